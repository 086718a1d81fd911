/*
 * Builds a sound in a mono buffer of double samples: addNote sums additive-synthesis notes into
 * it, addRoom adds decaying echoes in place, and finish scales it to a peak level and fades its
 * end, so finish comes last.
 */
#include "mixbuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wavegen {

// Length rounds to the nearest sample: 1.5 s at 44100 Hz is 66150 samples.
MixBuffer::MixBuffer(double seconds, int sampleRate)
    : samples_(size_t(std::lround(seconds * sampleRate)), 0.0), rate_(sampleRate) {}

void MixBuffer::addNote(double start, double length, double freq, double gain, const Timbre& timbre,
                        double glideFrom, double glideTime) {
    const double twoPi = 2.0 * std::numbers::pi;
    const size_t first = size_t(std::max(0.0, start) * rate_);
    const size_t count = size_t(length * rate_);
    std::vector<double> phase(timbre.partials.size(), 0.0);
    // Samples past the buffer's end are dropped, so a late note is cut off.
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = double(i) / rate_;
        // Raised-cosine attack and release: smooth at both ends, so no clicks.
        double env = 1.0;
        if (t < timbre.attack) {
            env = 0.5 - 0.5 * std::cos(std::numbers::pi * t / timbre.attack);
        }
        const double left = length - t;
        if (left < timbre.release) {
            env *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, left) / timbre.release);
        }
        double pitch = freq;
        if (glideTime > 0.0 && t < glideTime) {
            const double k = t / glideTime;
            // The exponent equals (1-k)², so pitch starts at glideFrom × freq and settles on freq:
            // with 0.66, halfway gives 0.66^0.25, about 0.90 × freq.
            pitch = freq * std::pow(glideFrom, 1.0 - k * (2.0 - k));  // eases into the pitch
        }
        if (timbre.vibratoDepth > 0.0) {
            // Vibrato fades in, as a singer's would.
            const double depth = timbre.vibratoDepth * std::min(1.0, t / 0.25);
            pitch *= 1.0 + depth * std::sin(twoPi * timbre.vibratoHz * t);
        }
        double v = 0.0;
        for (size_t k = 0; k < timbre.partials.size(); ++k) {
            const double n = double(k + 1);
            // Phase accumulates per sample, even for skipped partials, so a gliding or vibrato
            // pitch stays continuous.
            phase[k] += twoPi * pitch * n / rate_;
            if (pitch * n >= rate_ / 2.0) {
                continue;  // above Nyquist it would fold back as a harsh whine
            }
            // Partial n decays n times faster than the fundamental.
            v += timbre.partials[k] * std::exp(-t * n / timbre.decay) * std::sin(phase[k]);
        }
        samples_[first + i] += gain * env * v;
    }
}

void MixBuffer::addRoom(double delay, double feedback) {
    const size_t d = size_t(delay * rate_);
    for (size_t i = d; i < samples_.size(); ++i) {
        // Reads samples already echoed, so each echo repeats again, weakened by feedback each
        // time.
        samples_[i] += feedback * samples_[i - d];
    }
}

void MixBuffer::finish(double peakDb) {
    double peak = 0.0;
    for (double s : samples_) {
        peak = std::max(peak, std::abs(s));
    }
    if (peak <= 0.0) {
        return;
    }
    // At -3 dB the peak is scaled to about 0.708.
    const double scale = std::pow(10.0, peakDb / 20.0) / peak;
    const size_t fade = std::min(samples_.size(), size_t(0.01 * rate_));
    for (size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] *= scale;
        const size_t left = samples_.size() - i;
        if (left <= fade) {
            // The last 10 ms (441 samples at 44100 Hz) ramp linearly down to exactly zero at the
            // final sample.
            samples_[i] *= double(left - 1) / double(fade);
        }
    }
}

}  // namespace wavegen
