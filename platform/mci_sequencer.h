// The real "sequencer" device: plays MIDI files with FluidSynth, driven by command strings.
#pragma once

#include <QString>

#include "mci.h"
#include "mci_command.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;

namespace platform::mci {

// One MIDI file open at a time, under its alias. "play" returns at once and the music goes
// on in FluidSynth's own thread; "stop" pauses it, "close" ends it.
//
// Sound goes to PulseAudio, or ALSA when there is no PulseAudio. With neither (a headless
// test machine) the synth renders in real time into /dev/null through FluidSynth's file
// driver, so the player still runs at the music's own pace and "play" still succeeds; if
// even that fails the player runs on the system clock with no output at all.
// The synth and its output are made on the first open and kept, so later songs start fast.
class Sequencer : public StringLayer {
  public:
    Sequencer();
    ~Sequencer() override;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    int sendString(const QString& command, QString* returnString) override;

    // Which output the synth found ("pulseaudio", "alsa", "file", "none"); empty before the
    // first open.
    QString output() const { return output_; }

  private:
    int openFile(const Command& cmd);
    bool ensureSynth();
    bool startPlayer();
    void endPlayer(bool keepOutput = true);

    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    QString output_;
    QString alias_;  // empty when nothing is open
    QString file_;
};

}  // namespace platform::mci
