// A small seeded noise generator: the data tools must give the same bytes on
// every build, so they never use the C library's rand().
#ifndef TRUNDLETS_TOOLS_NOISESOURCE_H
#define TRUNDLETS_TOOLS_NOISESOURCE_H

#include <cstdint>

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed);
    uint32_t Next();             // xorshift32
    float White();               // uniform in [-1, 1)
    float Unit();                // uniform in [0, 1)
    int Below(int n);            // uniform in 0 .. n - 1 (n > 0)
    uint32_t state;
};

#endif
