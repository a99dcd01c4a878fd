// Shared by the picture-data tests: a headless 32-bit screen so the game's
// loaders can convert to the display format, and raw pixel helpers.
#ifndef TESTS_DATA_GFX_GFXTESTSUPPORT_H
#define TESTS_DATA_GFX_GFXTESTSUPPORT_H

#include <SDL.h>
#include <gtest/gtest.h>

#include "presentation/PictureFixtures.h"

namespace gfxtest {

class VideoEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(640, 400, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
    }
};

using fixtures::Px;

inline bool Is(SDL_Surface* s, int x, int y, int r, int g, int b)
{
    return Px(s, x, y) == SDL_MapRGB(s->format, (Uint8)r, (Uint8)g, (Uint8)b);
}

} // namespace gfxtest

#endif
