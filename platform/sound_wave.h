// Wave cues on the default audio output, with Qt Multimedia.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform::audio {

// One wave file, read whole and made ready on the default output.
//
// Qt 6.4 with no sound server lists no audio outputs, and its players can claim to be
// playing forever. So the open fails at once when there is no output, and the wait is
// bounded by the length read from the WAV header plus a margin: a cue can never hang the
// game, whatever the backend reports. A server that does not answer at all is caught before
// Qt is asked (serverWatch).
class WaveClip {
  public:
    // The clip, or nullptr when the file is missing, is not a wave we can play, or there is
    // no output to play it on. `whileWaiting` runs while the sound server is being asked.
    static std::unique_ptr<WaveClip> open(const QString& path,
                                          const std::function<void()>& whileWaiting = {});
    ~WaveClip();
    WaveClip(const WaveClip&) = delete;
    WaveClip& operator=(const WaveClip&) = delete;

    // Plays from the start and returns when the sound has ended; false if the output
    // refused or reported an error. Paint and timer events keep running meanwhile; user
    // input waits.
    bool playWait();

  private:
    struct Data;
    explicit WaveClip(std::unique_ptr<Data> data);
    std::unique_ptr<Data> d_;
};

}  // namespace platform::audio
