#include "app/random.h"

#include <chrono>

void SystemRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Two games started within one clock tick still get different boards.
    engine_.seed(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32) ^ (++seeds_ * 0x9E3779B9u));
}

float SystemRandom::next()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}
