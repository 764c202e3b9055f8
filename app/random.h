// The game's random source, which the shuffle draws on: a Mersenne Twister
// seeded from the system clock.
#pragma once

#include "core/services.h"

#include <cstdint>
#include <random>

class SystemRandom : public core::RandomSource {
public:
    void seedFromClock() override;
    float next() override;
private:
    std::mt19937 engine_;
    std::uint32_t seeds_ = 0;
};
