// A sound that records what the game asks of it instead of playing.
#pragma once

#include <QStringList>
#include <QTimer>
#include <functional>

#include "sound/sound.h"

class FakeSound : public sound::Sound {
  public:
    QStringList rolled;  // every wave file asked for, in order
    // Runs as a cue starts, so a test can look at the game right then.
    std::function<void(const QString&)> onRoll;
    // As with the audio folder gone or no device: every cue is asked for, none plays.
    bool silent = false;
    int played = 0;
    int stopped = 0;
    // How long a cue "plays"; it ends from the event loop in any case.
    int lengthMs = 0;

    QStringList midi;  // "play <file>", "stop"
    bool midiAnswer = true;

    // How often the game asked for a cue.
    int count(sound::Cue cue) const { return int(rolled.count(sound::cueFile(cue))); }

    bool play(const QString& waveFile) override {
        rolled << waveFile;
        if (onRoll) {
            onRoll(waveFile);
        }
        if (silent) {
            return false;
        }
        ++played;
        QTimer::singleShot(lengthMs, this, [this, cue = ++cues_] {
            if (cue == cues_) {
                emit cueEnded();
            }
        });
        return true;
    }
    void stop() override {
        ++stopped;
        ++cues_;
    }
    bool playMidiFile(const QString& midiFile) override {
        midi << QStringLiteral("play ") + midiFile;
        return midiAnswer;
    }
    bool stopMidi() override {
        midi << QStringLiteral("stop");
        return midiAnswer;
    }

  private:
    int cues_ = 0;
};
