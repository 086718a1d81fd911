// Background music: MIDI files played with FluidSynth.
#pragma once

#include <QString>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;

namespace sound::audio {

// One MIDI file open at a time. play() returns at once and the music goes on in FluidSynth's
// own thread; stop() pauses it, close() ends it.
//
// Sound goes to PulseAudio, or ALSA when there is no PulseAudio. With neither (a headless
// test machine) the synth renders in real time into /dev/null through FluidSynth's file
// driver, so the player still runs at the music's own pace and play() still succeeds; if
// even that fails the player runs on the system clock with no output at all.
// The synth and its output are made on the first open and kept, so later songs start fast.
// A build without FluidSynth, or a machine without the library or a soundfont, opens
// nothing.
class Sequencer {
  public:
    Sequencer();
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // False when a song is already open, the file is missing or is no MIDI file, or there
    // is nothing to play it with.
    bool open(const QString& file);
    // Each false when nothing is open. A song that has played to its end starts again.
    bool play();
    bool stop();
    bool close();

    // The file that is open, empty when none.
    QString file() const { return file_; }
    // Which output the synth found ("pulseaudio", "alsa", "file", "none"); empty before the
    // first open.
    QString output() const { return output_; }

  private:
    bool ensureSynth();
    bool startPlayer();
    void endPlayer(bool keepOutput = true);

    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    QString output_;
    QString file_;  // empty when nothing is open
};

}  // namespace sound::audio
