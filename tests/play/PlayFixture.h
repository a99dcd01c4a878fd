// A small world for play tests: a private data folder with home-made
// pictures (a sprite sheet whose mask rectangles are solid mask colour, so
// every cut is a plain rectangle), one exit and one entrance picture and a
// texture archive, plus level files written with the level writer.
#ifndef TESTS_PLAY_PLAYFIXTURE_H
#define TESTS_PLAY_PLAYFIXTURE_H

#include <string>

#include "writer/LevelWriter.h"

class Game;

// Exit picture trigger box, level pixels from the exit's position.
const int FIXTURE_EXIT_LEFT = -2;
const int FIXTURE_EXIT_TOP = -4;
const int FIXTURE_EXIT_RIGHT = 2;
const int FIXTURE_EXIT_BOTTOM = 0;

// Level y (visible row + 8) of the top of the fixture floor.
const int FIXTURE_FLOOR_Y = 150;
// Terrain y of that floor's top row, and the y of a trundlet standing on it.
const int FIXTURE_FLOOR_TERRAIN_Y = (FIXTURE_FLOOR_Y - 8) * 2;
const int FIXTURE_STANDING_Y = FIXTURE_FLOOR_TERRAIN_Y - 18;

// Makes the private data folder (once per process) and changes into it.
// Returns the folder; empty on failure.
std::string PlayFixtureEnter();

// A level of `count` trundlets on a flat floor across the whole level,
// one entrance at level (200, 120), a short drop above the floor, no exits, release rate 50, 5 minutes, and
// ten of every skill.
LevelWriter PlayFixtureFlatLevel(unsigned int count);

// Writes the level below the fixture folder and returns its path.
std::string PlayFixtureWrite(const LevelWriter& level, const std::string& name);

// The process's Game (the runner's), with a 640 x 400 32-bit screen.
Game* PlayFixtureGame();

// Loads the level file into the game for one player and runs Init.
void PlayFixtureLoad(Game* game, const std::string& path);
// The same for one side of a two-player round (0 host, 1 guest).
void PlayFixtureLoad2(Game* game, const std::string& path, int type);

// Steps the game with no actions; returns false if it completed first.
void PlayFixtureSteps(Game* game, int steps);

// Milliseconds on a steady clock, for the link tests' bounds.
long long PlayFixtureNowMs();
// How often `part` stands in `text`.
int PlayFixtureCount(const std::string& text, const std::string& part);

// Terrain pixel, 0 empty.
unsigned int PlayFixturePixel(Game* game, int x, int y);
// Number of non-empty terrain pixels in a rectangle.
int PlayFixtureSolidIn(Game* game, int x, int y, int w, int h);
// Fills a terrain rectangle solid (1) or empty (0).
void PlayFixtureFill(Game* game, int x, int y, int w, int h, bool solid);

#endif
