// Wave cues on the default audio output, with libpulse's simple API (pa_simple).
//
// Why pa_simple and not libcanberra, measured on Debian 12 against PulseAudio's null sink with
// the game's own cues (medians of 7):
// - packages: pa_simple is part of libpulse0, which the server check below needs anyway: none
//   more. libcanberra plays on PulseAudio only with libcanberra-pulse, which depends on a sound
//   server package: 87 more on a minimal system (7 for libcanberra0 alone, which then plays
//   on bare ALSA). Qt Multimedia, before, pulled 90.
// - memory: after the start cue +0.2 MB (pa_simple) against +0.5 MB, and libcanberra adds
//   0.25 MB more at start-up just by being linked.
// - timing: both report the end 5-8 ms after the sound's length; no server: both fail in
//   about 1 ms.
// - a hung server: connecting, pa_simple gives up after 30 s and libcanberra never; a server
//   stopped mid-cue holds pa_simple for good and libcanberra 30 s. So neither is trusted with
//   the game's time: serverWatch (sound_server.h) asks first, the cue runs on its own thread,
//   and the player gives up on it after a bound.
// - files: libcanberra opens the file by name itself, so a cue swapped for a pipe after our
//   check hangs it, and it plays only 8- and 16-bit PCM, not the 32-bit and float waves the
//   game's reader takes. pa_simple plays the samples we read.
// libcanberra would tag cues as event sounds for the desktop's volume settings; pa_simple
// cannot, and cues play as the game's own stream.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace sound::audio {

struct CueJob;

// Plays one wave file at a time on a thread of its own, so the thread that starts it never
// waits on the sound server; the end comes back as a signal on the player's thread.
//
// The wave's header is read and checked before the sound server is touched, so a missing file
// or one that is no wave we can play is refused at once; its samples are read on the cue's
// thread as they play, and at most kMaxCueMs of them (sound_wavefile.h). The server is asked
// first (serverWatch), and the end is reported at the latest when the sound's length (so at
// most kMaxCueMs), the server's answer time and a margin have passed: a server that hangs
// mid-cue cannot hold the game. A cue that outlives that bound leaves later cues silent until
// it is over, rather than piling up more threads waiting on the same server.
class CuePlayer : public QObject {
    Q_OBJECT
  public:
    // Slack past the sound's own length (and the server's answer) before the player gives up.
    static constexpr int kEndMarginMs = 750;

    explicit CuePlayer(QObject* parent = nullptr);
    // Stops a cue still playing, without waiting for it and without a signal.
    ~CuePlayer() override;

    // Starts `path` and returns at once. False, with no signal, when the file is missing or no
    // wave we can play, or there is no application to report to. True: ended() follows, once,
    // from the event loop (never from inside this call). A cue still playing is stopped
    // first, with its own ended(false).
    bool start(const QString& path);

    // Ends the cue now: ended(false) is emitted before this returns. Nothing if none plays.
    void stop();

    bool isPlaying() const { return bool(job_); }
    // How long until the player gives up on the cue that plays; -1 when none does.
    int giveUpInMs() const { return job_ ? deadline_.remainingTime() : -1; }

    // Cue threads, of every player, that have not finished yet: once none has, every end they
    // had to tell is waiting in the event queue.
    static int cueThreads();

  signals:
    // The cue is over. `played`: the whole sound went to the output. False when there was no
    // server, it did not answer, refused the sound, or the cue was stopped or gave up.
    void ended(bool played);

  private:
    friend struct CueJob;
    void jobEnded(const std::shared_ptr<CueJob>& job, bool played);
    void letGo();

    std::shared_ptr<CueJob> job_;
    QTimer deadline_;
};

}  // namespace sound::audio
