// A blank terrain surface of the game's size for trundlet tests, with helpers
// to lay solid blocks and to run simulation steps as the game does.
#ifndef TESTS_TRUNDLET_TERRAINFIXTURE_H
#define TESTS_TRUNDLET_TERRAINFIXTURE_H

#include <SDL.h>

#include "world/Trundlet.h"

const int TERRAIN_W = 3200;
const int TERRAIN_H = 336;
const int Z = 2;               // the game's zoom
const int T_WIDTH = 6 * Z;     // trundlet box, terrain pixels
const int T_HEIGHT = 9 * Z;
const int FLOOR_TOP = 200;     // top solid row of the usual floor
const int STAND_Y = FLOOR_TOP - T_HEIGHT - Z; // y of a trundlet standing on it

class Terrain {
public:
    SDL_Surface* surface;

    Terrain()
    {
        surface = SDL_CreateRGBSurface(SDL_SWSURFACE, TERRAIN_W, TERRAIN_H, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    }
    ~Terrain() { SDL_FreeSurface(surface); }

    // Fills columns x .. x + w - 1 and rows y .. y + h - 1 with a solid colour.
    void Solid(int x, int y, int w, int h)
    {
        SDL_Rect r;
        r.x = (Sint16)x;
        r.y = (Sint16)y;
        r.w = (Uint16)w;
        r.h = (Uint16)h;
        SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, 120, 80, 40));
    }

    // Solid from row top down to the bottom of the surface.
    void Ground(int x, int w, int top) { Solid(x, top, w, TERRAIN_H - top); }
    void Floor() { Ground(0, TERRAIN_W, FLOOR_TOP); }

    Uint32 Pixel(int x, int y) { return ((Uint32*)surface->pixels)[y * (surface->pitch / 4) + x]; }

private:
    Terrain(const Terrain&);
    Terrain& operator=(const Terrain&);
};

// A trundlet as the game makes each slot, out of play.
inline Trundlet* NewTrundlet()
{
    Trundlet* t = new Trundlet(T_WIDTH, T_HEIGHT, 0, 0, Z);
    t->SetDead();
    return t;
}

// Puts the trundlet into play walking at (x, y), facing right or left.
inline void PlaceWalker(Trundlet* t, int x, int y, bool right)
{
    t->SetAlive((short)x, (short)y);
    t->SetToWalker();
    if (!right) t->ChangeDirection();
}

// One simulation step of one trundlet, in the game's order.
inline void Step(Trundlet* t, Terrain& terrain, int steps = 1)
{
    for (int i = 0; i < steps; i++) {
        t->AnimateFrame();
        t->Move(terrain.surface);
    }
}

#endif
