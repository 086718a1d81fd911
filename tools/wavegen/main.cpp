// wavegen: synthesises the game's three sound cues into a folder.
//   wavegen <output folder>
// start.wav: a bright rising jingle; drop.wav: a soft pop; win.wav: a cheerful fanfare.
// Every cue is gentle by design: soft onsets, round timbres, peaks at -3 dBFS.
#include <cmath>
#include <cstdio>
#include <string>

#include "mixbuffer.h"
#include "wavwriter.h"

namespace {

using wavegen::MixBuffer;
using wavegen::Timbre;

constexpr int kRate = 44100;
constexpr double kPeakDb = -3.0;

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double pitch(int note) {
    return 440.0 * std::exp2((note - 69) / 12.0);
}

// A glockenspiel-like bar: bright but round, rings out.
Timbre bell() {
    Timbre t;
    t.partials = {1.0, 0.30, 0.10, 0.04};
    t.attack = 0.006;
    t.decay = 0.45;
    t.release = 0.05;
    return t;
}

// A soft horn for the fanfare: more partials, slow onset, holds its loudness.
Timbre horn() {
    Timbre t;
    t.partials = {1.0, 0.45, 0.25, 0.12, 0.06, 0.03};
    t.attack = 0.03;
    t.decay = 2.5;
    t.release = 0.06;
    return t;
}

MixBuffer startCue() {
    MixBuffer mix(1.5, kRate);
    const Timbre b = bell();
    // C major climbing an octave and a third; each bar rings under the next.
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        const double at = 0.11 * i;
        mix.addNote(at, 1.5 - at, pitch(notes[i]), i == 4 ? 0.9 : 0.7, b);
    }
    // The top note is doubled an octave down so the ending has body, not just sparkle.
    Timbre warm = horn();
    warm.decay = 0.9;
    warm.release = 0.4;
    mix.addNote(0.44, 1.06, pitch(72), 0.35, warm);
    mix.addNote(0.44, 1.06, pitch(79), 0.25, warm);
    mix.addRoom(0.09, 0.18);
    mix.finish(kPeakDb);
    return mix;
}

MixBuffer dropCue() {
    MixBuffer mix(0.3, kRate);
    // A bubble-like "plip": a sine that slides up into its pitch and dies away fast.
    Timbre pop;
    pop.partials = {1.0, 0.12};
    pop.attack = 0.004;
    pop.decay = 0.09;
    pop.release = 0.05;
    mix.addNote(0.0, 0.3, pitch(79), 1.0, pop, 0.66, 0.04);
    // A faint chime a fifth above gives it a friendly ring.
    Timbre chime = bell();
    chime.decay = 0.12;
    mix.addNote(0.02, 0.28, pitch(86), 0.25, chime);
    mix.finish(kPeakDb);
    return mix;
}

MixBuffer winCue() {
    MixBuffer mix(2.0, kRate);
    const Timbre h = horn();
    // Ta-ta-ta-taaa, ta-taaaa: a pickup triplet into a held chord.
    struct Step {
        double at, length;
        int note;
    };
    const Step tune[] = {{0.00, 0.13, 67}, {0.13, 0.13, 72}, {0.26, 0.13, 76},
                         {0.39, 0.32, 79}, {0.71, 0.14, 76}, {0.85, 1.15, 79}};
    for (const Step& s : tune) {
        mix.addNote(s.at, s.length, pitch(s.note), 0.8, h);
    }
    // The closing chord: a warm C major under the last note, with a little vibrato.
    Timbre pad = h;
    pad.attack = 0.08;
    pad.decay = 1.6;
    pad.release = 0.5;
    pad.vibratoHz = 5.0;
    pad.vibratoDepth = 0.004;
    for (int note : {60, 64, 72}) {
        mix.addNote(0.85, 1.15, pitch(note), 0.45, pad);
    }
    // Sparkles on top when the chord lands.
    const Timbre b = bell();
    mix.addNote(0.85, 1.15, pitch(84), 0.35, b);
    mix.addNote(1.0, 1.0, pitch(88), 0.3, b);
    mix.addNote(1.15, 0.85, pitch(91), 0.25, b);
    mix.addRoom(0.11, 0.2);
    mix.finish(kPeakDb);
    return mix;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavegen <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        MixBuffer mix;
    } cues[] = {{"start.wav", startCue()}, {"drop.wav", dropCue()}, {"win.wav", winCue()}};
    for (const auto& cue : cues) {
        const std::string path = dir + "/" + cue.name;
        if (!wavegen::writeWav(path, cue.mix.samples(), cue.mix.sampleRate())) {
            std::fprintf(stderr, "wavegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
