// The game's own pseudo-random generator. Every build on every platform draws
// the same sequence from the same seed, so the two machines of a two-player
// round see identical explosion particles; the level page's stamp jitter
// draws from the same sequence.
#ifndef WORLD_RANDOM_H
#define WORLD_RANDOM_H

#include <stdint.h>

class Random {
public:
    // Largest value Next() can return; Next() covers 0 to this.
    static constexpr int RANDOM_MAX = 32767;

    static uint32_t seed;       // generator state; 1 until the first Seed()

    // Restarts the sequence: the same seed always gives the same draws.
    static void Seed(uint32_t value);
    // Next draw, 0 to RANDOM_MAX.
    static int Next();
};

#endif
