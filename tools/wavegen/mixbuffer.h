// A mono mix of soft synthetic notes, for the game's cues.
#pragma once

#include <vector>

namespace wavegen {

// How one note sounds. Partials are multiples of the base pitch; the higher ones die away
// sooner, as on a struck bar, which keeps the tone round rather than buzzy.
struct Timbre {
    std::vector<double> partials{1.0};
    double attack = 0.01;   // seconds; never zero, a hard onset clicks
    double decay = 0.5;     // seconds for the loudness to fall to about a third
    double release = 0.04;  // seconds of fade at the note's end
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
};

class MixBuffer {
  public:
    MixBuffer(double seconds, int sampleRate);

    // Adds a note starting at `start` for `length` seconds. `glideFrom` (a pitch ratio) lets
    // the note slide into its pitch over `glideTime`, like a bubble.
    void addNote(double start, double length, double freq, double gain, const Timbre& timbre,
                 double glideFrom = 1.0, double glideTime = 0.0);

    // A couple of faint echoes so the cue sounds like a room rather than a wire.
    void addRoom(double delay, double feedback);

    // Scales so the loudest sample sits at `peakDb` dBFS and fades the last few ms to zero.
    void finish(double peakDb);

    const std::vector<double>& samples() const { return samples_; }
    int sampleRate() const { return rate_; }

  private:
    std::vector<double> samples_;
    int rate_;
};

}  // namespace wavegen
