#include "sound_wave.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include "sound_server.h"
#include "sound_wavefile.h"

namespace platform::audio {
namespace {

Q_LOGGING_CATEGORY(lcWave, "tessaro.sound.wave", QtWarningMsg)

// Slack past the sound's own length before the wait gives up on the backend's "ended".
constexpr qint64 kEndMarginMs = 750;
// How often the wait looks at the sink while it lets paint and timer events run.
constexpr int kTickMs = 10;

}  // namespace

struct WaveClip::Data {
    WaveData wave;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

WaveClip::WaveClip(std::unique_ptr<Data> data) : d_(std::move(data)) {}
WaveClip::~WaveClip() = default;

std::unique_ptr<WaveClip> WaveClip::open(const QString& path,
                                         const std::function<void()>& whileWaiting) {
    // A missing file or folder, or a file that is no wave, is known before the audio system
    // is asked anything.
    if (!QFileInfo(path).isFile()) {
        return nullptr;
    }
    std::optional<WaveData> wave = readWave(path);
    if (!wave) {
        return nullptr;
    }
    // Qt Multimedia needs an application object; without one there is nothing to play on.
    if (!QCoreApplication::instance() || !serverWatch().mayConnect(whileWaiting)) {
        return nullptr;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull() || !output.isFormatSupported(wave->format)) {
        return nullptr;
    }
    auto data = std::make_unique<Data>();
    data->wave = std::move(*wave);
    data->buffer.setData(data->wave.pcm);
    data->sink = std::make_unique<QAudioSink>(output, data->wave.format);
    return std::unique_ptr<WaveClip>(new WaveClip(std::move(data)));
}

bool WaveClip::playWait() {
    Data& clip = *d_;
    clip.buffer.close();
    clip.buffer.open(QIODevice::ReadOnly);
    clip.sink->start(&clip.buffer);
    if (clip.sink->error() != QAudio::NoError) {
        clip.sink->stop();
        return false;
    }

    // The tick wakes the wait even when no other event comes, so it can see the end.
    QTimer tick;
    tick.start(kTickMs);
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 length = clip.wave.durationMs;
    bool ok = true;
    qint64 idleAt = -1;
    while (true) {
        // Sleeps until the next event (at worst the tick); input stays queued for later.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
        const QAudio::State state = clip.sink->state();
        const qint64 ms = elapsed.elapsed();
        if (state == QAudio::IdleState && idleAt < 0) {
            idleAt = ms;
        }
        if (state == QAudio::StoppedState) {
            ok = clip.sink->error() == QAudio::NoError;
            break;
        }
        // The sink runs dry once the last bytes are handed to the server, which is a little
        // before they are heard; the header's length says when the sound has really ended.
        if (state == QAudio::IdleState && ms >= length) {
            break;
        }
        if (ms >= length + kEndMarginMs) {
            break;
        }
    }
    qCDebug(lcWave) << "cue of" << length << "ms: sink ran dry at" << idleAt << "ms, ended at"
                    << elapsed.elapsed() << "ms, ok" << ok;
    clip.sink->stop();
    clip.buffer.close();
    return ok;
}

}  // namespace platform::audio
