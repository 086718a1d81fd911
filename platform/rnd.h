// The game's random source: re-seeding from the clock never makes the draws repeat.
#pragma once

#include "core/random.h"

namespace platform {

class ClockRandom : public core::RandomSource {
  public:
    ClockRandom();
    // Mixes the clock into the state instead of replacing it: two re-seeds in the same
    // clock tick still give different draws.
    void Randomize() override;
    double Rnd() override;

  private:
    quint64 state_;
};

}  // namespace platform
