/*
 * Keeps a 64-bit state seeded from std::random_device and the clock; each Rnd advances it by a
 * constant step and scrambles it with mix.
 */
#include "rnd.h"

#include <chrono>
#include <random>

namespace platform {
namespace {
quint64 mix(quint64 z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

ClockRandom::ClockRandom() : state_(std::random_device{}()) {
    Randomize();
}

void ClockRandom::Randomize() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    state_ = mix(state_ + 0x9E3779B97F4A7C15ull) ^ quint64(now);
}

double ClockRandom::Rnd() {
    state_ += 0x9E3779B97F4A7C15ull;
    // The top 53 bits times 2^-53 give a double in [0, 1), the largest just under 1.
    return double(mix(state_) >> 11) * 0x1.0p-53;
}

}  // namespace platform
