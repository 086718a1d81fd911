// The game's sounds: three short cues that play to their end, and background MIDI music.
#pragma once

#include <QObject>
#include <QString>

namespace sound {

// The moments the game marks with a sound.
enum class Cue { Start, PictureChange, Win };

// The wave file of a cue in the data folder: audio/start.wav, drop.wav, win.wav.
QString cueFile(Cue cue);

// Everything the game asks of the sound system. The real one plays on the default audio
// output; tests hand the game a recording fake in Services::sound.
class Sound : public QObject {
    Q_OBJECT
  public:
    // Starts one wave file and returns at once. True: cueEnded() follows once, from the event
    // loop, when it is over. False when it cannot be played (no file, no audio output): a cue
    // is a nicety, never a reason to stop the game, so the caller simply goes on.
    virtual bool play(const QString& waveFile) = 0;
    // Cuts the running cue short, with no cueEnded(). Nothing when none plays.
    virtual void stop() = 0;

    // Starts a MIDI file playing in the background and returns at once; the song before it
    // is stopped and closed first. True if the music is now playing. A missing path or a
    // folder gives false before any device is touched.
    virtual bool playMidiFile(const QString& midiFile) = 0;

    // Stops the background music. False when nothing was playing.
    virtual bool stopMidi() = 0;

  signals:
    void cueEnded();
};

// The real sound, made on first use so a game that never makes a sound never touches the audio
// system. A test hands the game a recording fake instead (desktop/services.h).
Sound& realSound();

}  // namespace sound
