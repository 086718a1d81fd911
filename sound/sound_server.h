// Asking the sound server whether it answers, before anything that would wait on it for good.
//
// A server that accepts connections but never replies (a hung PulseAudio or PipeWire) makes
// libpulse's simple API wait half a minute on the first sound, libcanberra and FluidSynth for
// good. So the game connects once itself, with a short bound, and only touches the audio
// libraries when the server has answered.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <mutex>

namespace sound::audio {

enum class ServerAnswer {
    Ready,    // the server took us in: the audio libraries will not hang on it
    Refused,  // no server, or it said no: the libraries fail fast on their own
    Silent,   // connected, but no answer within the bound
};

// Connects to the PulseAudio protocol server the usual way (PULSE_SERVER, client.conf, the
// user's runtime folder), never starting one, and waits at most `timeoutMs` for it to take
// the connection. `whileWaiting` runs about every 20 ms of the wait.
ServerAnswer askServer(int timeoutMs, const std::function<void()>& whileWaiting = {});

// Remembers a server that did not answer, so the game stays silent without asking again
// at every cue: it asks at most once per `retryMs`. Cues ask from their own thread and music
// from the GUI thread, so it may be used from both.
class ServerWatch {
  public:
    static constexpr int kAnswerWaitMs = 800;
    static constexpr int kRetryMs = 60'000;

    explicit ServerWatch(int answerWaitMs = kAnswerWaitMs, int retryMs = kRetryMs)
        : answerWaitMs_(answerWaitMs), retryMs_(retryMs) {}

    // False while the server is known not to answer; otherwise asks it (waiting at most
    // answerWaitMs) and says whether the audio libraries may connect.
    bool mayConnect(const std::function<void()>& whileWaiting = {});

  private:
    int answerWaitMs_;
    int retryMs_;
    std::mutex mutex_;           // guards silentSince_, not the asking
    QElapsedTimer silentSince_;  // valid while the last answer was Silent
};

// The one watch the game's sounds share. Never destroyed: a cue's thread may still be asking
// while the game exits.
ServerWatch& serverWatch();

}  // namespace sound::audio
