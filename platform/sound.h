// The game's sounds: three short cues that play to their end, and background MIDI music.
#pragma once

#include <QString>

namespace platform {

// The moments the game marks with a sound.
enum class Cue { Start, PictureChange, Win };

// The wave file of a cue in the data folder: audio/start.wav, drop.wav, win.wav.
QString cueFile(Cue cue);

// Everything the game asks of the sound system. The real one plays on the default audio
// output; tests put a recording fake in Services::sound (services.h).
class Sound {
  public:
    virtual ~Sound() = default;

    // Plays one wave file to its end, then returns. While it plays, windows repaint and
    // timers are held (a CueGuard is alive), and mouse and key input waits until it is over.
    // A file that cannot be opened, or no audio output, returns at once without a word: a
    // cue is a nicety, never a reason to stop the game. (audio::CuePlayer, sound_wave.h,
    // plays a cue without holding anything and says when it has ended.)
    virtual void roll(const QString& waveFile) = 0;

    // Starts a MIDI file playing in the background and returns at once; the song before it
    // is stopped and closed first. True if the music is now playing. A missing path or a
    // folder gives false before any device is touched.
    virtual bool playMidiFile(const QString& midiFile) = 0;

    // Stops the background music. False when nothing was playing.
    virtual bool stopMidi() = 0;
};

// The stand-in sound, or the real one, made on first use so a game that never makes a sound
// never touches the audio system.
Sound& sound();

}  // namespace platform
