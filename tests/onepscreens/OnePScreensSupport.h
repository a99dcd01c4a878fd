// A headless stage for the title screen, the level information page and the
// designer: a 32-bit window, a private profile folder for the save file,
// fixture levels written with the level writer, a catalogue made of them,
// and one display frame as the main loop runs it.
#ifndef TESTS_ONEPSCREENS_ONEPSCREENSSUPPORT_H
#define TESTS_ONEPSCREENS_ONEPSCREENSSUPPORT_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writer/LevelWriter.h"

class LevelLoader;
class MenuItem;

namespace onep {

const int KEY_RETURN = 13;
const int KEY_ESCAPE = 27;
const int KEY_SPACE = 32;
const int KEY_ONE = 49;
const int KEY_TWO = 50;
const int KEY_M = 109;
const int KEY_S = 115;
const int KEY_UP = 273;
const int KEY_DOWN = 274;
const int KEY_RIGHT = 275;
const int KEY_LEFT = 276;

const int IDLE_FADE_OUT = 172; // counter units: the fade length
const int FLOOR_Y = 150;       // level y of the fixture floor's top

// A level on a flat floor across the whole level with its entrance at level
// (200, 120) and ten of every skill. With `withExit` an exit stands 40 pixels
// right of the entrance, so the trundlets walk home by themselves.
LevelWriter FloorLevel(const std::string& name, unsigned int count, unsigned int toSave, int rate, int minutes,
                       bool withExit);

// Writes a level into the process's private folder; returns its path.
std::string WriteLevel(const LevelWriter& level, const std::string& fileName);

// The process's private folder (made on first use, removed at exit).
std::string PrivateFolder();

// Points the profile folder at a fresh, empty folder below the private one
// and returns the save file's path there.
std::string FreshProfile(const std::string& name);

// A catalogue of one pack holding `paths`, the pack starting at level code
// `firstCode` (the list is padded with empty paths before it), named `name`.
LevelLoader* FixtureCatalogue(const std::vector<std::string>& paths, int firstCode, const std::string& name);

// The framework's statics as an idle program with nothing built leaves them.
void ResetScreenStatics();

// Opens (or reuses) the 32-bit window; null when it cannot be opened.
SDL_Surface* Window(int width, int height);

// One display frame as the main loop runs it: the mouse, the current
// screen's turn, drawing; answers the screen current next.
MenuItem* RunFrame(MenuItem* current, SDL_Surface* display, int x, int y, int left, int right = 0);

// Queues a key press and its release, for the main loop's event handling.
void Press(int key);

// Runs frames until `target` is current and idle, at most `limit` frames.
bool RunUntilIdleOn(MenuItem** current, MenuItem* target, SDL_Surface* display, int limit = 100);

// Counts the pixels in a rectangle that differ between two surfaces of the same size and format.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect area);

// A new surface of the display's size and format, filled with black.
SDL_Surface* BlankLike(SDL_Surface* display);

} // namespace onep

#endif
