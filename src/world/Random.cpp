// A linear congruential generator in fixed 32-bit unsigned arithmetic, so the
// sequence does not depend on the C library, the compiler or the word size.
#include "world/Random.h"

namespace {

// Multiplier and increment of the classic portable generator; the draw keeps
// the upper 15 bits of the state, whose period is far better than the low ones.
const uint32_t MULTIPLIER = 1103515245u;
const uint32_t INCREMENT = 12345u;
const int DRAW_SHIFT = 16;

// A program that never seeds draws the same sequence as one seeded with 1.
const uint32_t DEFAULT_SEED = 1u;

} // namespace

uint32_t Random::seed = DEFAULT_SEED;

void Random::Seed(uint32_t value)
{
    seed = value;
}

int Random::Next()
{
    seed = seed * MULTIPLIER + INCREMENT;
    return (int)((seed >> DRAW_SHIFT) & (uint32_t)RANDOM_MAX);
}
