// A small seeded noise generator: the data tools must give the same bytes on
// every build, so they never use the C library's rand().
#include "NoiseSource.h"

NoiseSource::NoiseSource(uint32_t seed)
    : state(seed ? seed : 0x9E3779B9u)
{
    for (int i = 0; i < 8; i++) Next();
}

uint32_t NoiseSource::Next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float NoiseSource::Unit()
{
    return (float)(Next() >> 8) / 16777216.0f;
}

float NoiseSource::White()
{
    return Unit() * 2.0f - 1.0f;
}

int NoiseSource::Below(int n)
{
    return (int)(((uint64_t)Next() * (uint64_t)n) >> 32);
}
