#include "sound.h"

#include <QCoreApplication>
#include <QEventLoop>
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
        // Held from the start on: asking the sound server may take a moment, and windows
        // repaint meanwhile while timers and input wait as for the cue itself.
        const CueGuard guard;
        audio::CuePlayer player;
        bool over = false;
        QObject::connect(&player, &audio::CuePlayer::ended, [&over] { over = true; });
        if (!player.start(waveFile)) {
            return;
        }
        while (!over) {
            // Sleeps until the next event; the end comes as one. Input stays queued for later.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents);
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
