// The busy game frame that the drawing benchmark times and the frame test
// checks: 640 x 400, objects, terrain, one-way arrows, the panel with its
// map, and 160 trundlets in view in every kind of activity, some counting
// down. The sprite sheets are painted opaque so that every sprite pixel is
// really drawn, the dearest case for the blits.
#ifndef TESTS_PLAY_DRAWSCENE_H
#define TESTS_PLAY_DRAWSCENE_H

#include <SDL.h>
#include <stdint.h>

class Game;

enum DrawSceneKind {
    SCENE_BUSY = 0,    // hills, a one-way area with arrows, two entrances
    SCENE_OBJECTS = 1  // every kind of object in view, partly behind terrain; no trundlets
};

// Loads the scene's level into the fixture game and places the trundlets;
// null when there is no game or screen.
Game* DrawSceneSetUp(DrawSceneKind kind = SCENE_BUSY);

// FNV-1a over the surface's size and the used bytes of every row.
uint64_t DrawSceneSurfaceHash(SDL_Surface* surface);

#endif
