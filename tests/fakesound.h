// A sound that records what the game asks of it instead of playing.
#pragma once

#include <QStringList>
#include <functional>

#include "platform/events.h"
#include "platform/sound.h"

class FakeSound : public platform::Sound {
  public:
    QStringList rolled;  // every wave file asked for, in order
    // Runs while that cue "plays", so a test can look at the game right then.
    std::function<void(const QString&)> onRoll;
    // As with the audio folder gone or no device: every cue is asked for, none plays.
    bool silent = false;
    int played = 0;

    QStringList midi;  // "play <file>", "stop"
    bool midiAnswer = true;

    // How often the game asked for a cue.
    int count(platform::Cue cue) const { return int(rolled.count(platform::cueFile(cue))); }

    void roll(const QString& waveFile) override {
        // Held as the real one holds it: timers and input wait until the cue is over.
        const platform::CueGuard guard;
        rolled << waveFile;
        if (onRoll) {
            onRoll(waveFile);
        }
        played += silent ? 0 : 1;
    }
    bool playMidiFile(const QString& midiFile) override {
        midi << QStringLiteral("play ") + midiFile;
        return midiAnswer;
    }
    bool stopMidi() override {
        midi << QStringLiteral("stop");
        return midiAnswer;
    }
};
