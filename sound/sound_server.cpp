#include "sound_server.h"

#include <QLoggingCategory>
#include <algorithm>

#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace sound::audio {
namespace {

// Made once and never destroyed (not Q_LOGGING_CATEGORY): a cue's thread may ask the server
// while the game exits.
const QLoggingCategory& lcServer() {
    static const auto* category = new QLoggingCategory("tessaro.sound.server", QtWarningMsg);
    return *category;
}

constexpr int kSliceMs = 20;

}  // namespace

ServerAnswer askServer(int timeoutMs, const std::function<void()>& whileWaiting) {
    QElapsedTimer elapsed;
    elapsed.start();
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) {
        return ServerAnswer::Refused;
    }
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Tessaro");
    ServerAnswer answer = ServerAnswer::Refused;
    // The connect itself does not block: sockets are non-blocking and the handshake runs in
    // the loop below, which gives up at the deadline.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        answer = ServerAnswer::Silent;
        while (true) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                answer = ServerAnswer::Ready;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state)) {
                answer = ServerAnswer::Refused;
                break;
            }
            const qint64 left = timeoutMs - elapsed.elapsed();
            if (left <= 0) {
                break;
            }
            const int slice = int(std::min<qint64>(left, kSliceMs));
            if (pa_mainloop_prepare(loop, slice * 1000) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0) {
                answer = ServerAnswer::Refused;
                break;
            }
            if (whileWaiting) {
                whileWaiting();
            }
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    qCDebug(lcServer) << "sound server answer" << int(answer) << "after" << elapsed.elapsed()
                      << "ms";
    return answer;
}

bool ServerWatch::mayConnect(const std::function<void()>& whileWaiting) {
    {
        const std::lock_guard lock(mutex_);
        if (silentSince_.isValid() && !silentSince_.hasExpired(retryMs_)) {
            return false;
        }
    }
    // Asked without the lock: music on the GUI thread must not wait for a cue's question.
    const bool silent = askServer(answerWaitMs_, whileWaiting) == ServerAnswer::Silent;
    const std::lock_guard lock(mutex_);
    if (!silent) {
        silentSince_.invalidate();
        return true;
    }
    if (!silentSince_.isValid()) {
        qCInfo(lcServer, "the sound server does not answer; playing without sound");
    }
    silentSince_.start();
    return false;
}

ServerWatch& serverWatch() {
    static auto* watch = new ServerWatch;
    return *watch;
}

}  // namespace sound::audio
