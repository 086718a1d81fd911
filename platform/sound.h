// The game's sounds: short cues that play to their end, and background MIDI music.
#pragma once

#include <QString>

namespace platform {

// Plays one wave file to its end, then returns. While it plays, windows repaint and timers
// are held (a CueGuard is alive), and mouse and key input waits until the cue is over.
// A file that cannot be opened, or no audio output, returns at once without a word: a cue
// is a nicety, never a reason to stop the game.
void Roll(const QString& waveFile);

// Starts a MIDI file playing in the background and returns at once; the song before it is
// stopped and closed first. Returns true if the music is now playing. A missing path or a
// folder returns false before any device is touched.
bool PlayMidiFile(const QString& midiFile);

// Stops the background music. Returns false when nothing was playing.
bool StopMidi();

}  // namespace platform
