// Events pushed into SDL's queue as the window system would deliver them,
// for driving the real main loop headless.
#ifndef TESTS_BASE_PUSHEDEVENTS_H
#define TESTS_BASE_PUSHEDEVENTS_H

#include <SDL.h>

inline void PushKey(SDLKey key, Uint8 type)
{
    SDL_Event e;
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = 0;
    e.key.keysym.scancode = 0;
    SDL_PushEvent(&e);
}

#endif
