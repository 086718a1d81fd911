#include "sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSignalBlocker>

#include "desktop/app.h"
#include "sound/sound_midi.h"
#include "sound/sound_wave.h"

namespace sound {
namespace {

class RealSound : public Sound {
  public:
    RealSound() {
        connect(&player_, &audio::CuePlayer::ended, this, [this] { emit cueEnded(); });
    }

    bool play(const QString& waveFile) override { return player_.start(waveFile); }

    void stop() override {
        const QSignalBlocker quiet(this);
        player_.stop();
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
    audio::CuePlayer player_;
    audio::Sequencer sequencer_;
};

}  // namespace

QString cueFile(Cue cue) {
    const char* name = cue == Cue::Start           ? "start.wav"
                       : cue == Cue::PictureChange ? "drop.wav"
                                                   : "win.wav";
    return desktop::App::DataPath() + QStringLiteral("/audio/") + QLatin1String(name);
}

Sound& realSound() {
    // Made with the application and gone before it: its player's thread reports back to it.
    static QPointer<RealSound> real;
    if (!real) {
        real = new RealSound;
        real->setParent(QCoreApplication::instance());
    }
    return *real;
}

}  // namespace sound
