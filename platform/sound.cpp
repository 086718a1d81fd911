#include "sound.h"

#include <QFileInfo>

#include "app.h"
#include "events.h"
#include "services.h"
#include "sound_midi.h"
#include "sound_wave.h"

namespace platform {
namespace {

class RealSound : public Sound {
  public:
    void roll(const QString& waveFile) override {
        // Held from the open on: asking the sound server may take a moment, and windows
        // repaint meanwhile while timers and input wait as for the cue itself.
        const CueGuard guard;
        const auto clip = audio::WaveClip::open(waveFile, DoEvents);
        if (clip) {
            clip->playWait();
        }
    }

    bool playMidiFile(const QString& midiFile) override {
        if (!QFileInfo(midiFile).isFile()) {
            return false;
        }
        // Each step runs whatever the one before it said: a stop with nothing open is normal.
        sequencer_.stop();
        sequencer_.close();
        sequencer_.open(midiFile);
        return sequencer_.play();
    }

    bool stopMidi() override {
        const bool stopped = sequencer_.stop();
        sequencer_.close();
        return stopped;
    }

  private:
    audio::Sequencer sequencer_;
};

}  // namespace

QString cueFile(Cue cue) {
    const char* name = cue == Cue::Start           ? "start.wav"
                       : cue == Cue::PictureChange ? "drop.wav"
                                                   : "win.wav";
    return App::DataPath() + QStringLiteral("/audio/") + QLatin1String(name);
}

Sound& sound() {
    if (Sound* standIn = services().sound) {
        return *standIn;
    }
    static RealSound real;
    return real;
}

}  // namespace platform
