// A headless stage for the game screens: a window, the process's one Game
// reading the build folder's generated data, a catalogue of level files
// written for the test, stand-ins for the title screen and the level
// information page, and one display frame as the main loop runs it.
#ifndef TESTS_GAMESCREENS_GAMESCREENFIXTURE_H
#define TESTS_GAMESCREENS_GAMESCREENFIXTURE_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/MenuItem.h"
#include "writer/LevelWriter.h"

class Game;
class LevelLoader;
class OnePlayerGameScreen;

// Stand-in for the pages around the game screen: counts how often it was
// made the target of a switch.
class StubScreen : public MenuItem {
public:
    std::string name;
    int inits = 0;

    StubScreen(const std::string& screenName, MenuItem* previousScreen)
        : MenuItem(previousScreen), name(screenName) {}
    void Init() override {
        inits++;
        MenuItem::Init();
    }
    void DrawSelf(SDL_Surface*) override {}
    void HandleKey(int) override {}
    void HandleMouse(int, int, long, long) override {}
};

// Level y of the top of the fixture floor (visible row + 8).
const int FLOOR_Y = 150;

// A level on a flat floor across the whole level with one entrance at level
// (200, 120), no exits, release rate 50, `minutes` on the clock and ten of
// every skill.
LevelWriter FlatLevel(unsigned int count, unsigned int toSave, unsigned int minutes);

// Writes the level into the test's private folder; returns its path.
std::string WriteLevel(const LevelWriter& level, const std::string& name);

// The process's Game, built as the title screen builds it for a 640 x 400
// window; null when the generated data is missing.
Game* FixtureGame();

class GameScreenTest : public testing::Test {
public:
    static const int kWidth = 640;  // window pixels
    static const int kHeight = 400; // window pixels
    static const int kIdleFadeOut = 172;

protected:
    SDL_Surface* display = nullptr;
    Game* game = nullptr;
    LevelLoader* loader = nullptr;
    StubScreen* title = nullptr;     // the root: previous of the game screen and the result page
    StubScreen* levelPage = nullptr; // what the result page's left click leads to

    void SetUp() override;
    void TearDown() override;

    // Makes `paths` the catalogue: one pack holding these files, with level
    // codes from `firstCode` (the files are padded out to reach it).
    void UseLevels(const std::vector<std::string>& paths, int firstCode = 0);

    // What the level information page does before it starts the game
    // screen: loads the catalogue's current level, sets the speed and the
    // super flag by the level code, and starts the game for one player.
    void PrepareLevel(OnePlayerGameScreen* screen);

    static void MakeIdle() {
        MenuItem::fadingOut = kIdleFadeOut;
        MenuItem::fadingIn = 0;
    }

public:
    // One display frame as the main loop runs it; answers the screen current next.
    MenuItem* RunFrame(MenuItem* current, int x, int y, int left = 0, int right = 0);
};

// The stage with a one-player game screen over the title stand-in, idle, no
// fade; the screen goes with the test.
class OnePlayerScreenFixture : public GameScreenTest {
protected:
    OnePlayerGameScreen* screen = nullptr;

    void SetUp() override;
    void TearDown() override;
};

#endif
