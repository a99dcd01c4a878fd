// The real screen graph below a title screen, headless, with a catalogue of
// fixture two-player levels: what the two-player page tests start from.
#ifndef TESTS_TWOPLAYER_TWOPLAYERPAGESFIXTURE_H
#define TESTS_TWOPLAYER_TWOPLAYERPAGESFIXTURE_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twoplayer/PageLine.h"

class LevelLoader;
class MenuItem;
class TitleScreenMenu;
class TwoPlayerSetupScreen;
class ClientSetup;
class ServerLevelSelect;
class ClientLevelSelect;

namespace twop {

const int FIXTURE_LEVELS = 3; // "Round 1" to "Round 3", six trundlets, release rate 90

class TwoPlayerPagesTest : public testing::Test {
protected:
    SDL_Surface* display = nullptr;
    LevelLoader* loader = nullptr;
    TitleScreenMenu* title = nullptr;
    TwoPlayerSetupScreen* choice = nullptr;
    ClientSetup* address = nullptr;
    ServerLevelSelect* hostPage = nullptr;
    ClientLevelSelect* guestPage = nullptr;
    // The link's receive time-out as the test found it: a test may shorten
    // it, and TearDown puts it back for the next.
    int savedTimeout = 0;

    void SetUp() override;
    void TearDown() override;

    // Builds the title and every screen below it for a window of this size.
    void Build(int width = 640, int height = 400);

    static void MakeIdle();

    // Switches from the title to `page` and runs it until it is idle.
    MenuItem* Enter(MenuItem* page);

    // Runs frames on `current` with the pointer in the middle of the view.
    MenuItem* Frames(MenuItem* current, int count);

    // A left click: pressed in one frame routine, released in the next.
    static void Click(MenuItem* page, int x, int y);

    // The text of the lines at row y, joined.
    static std::string TextAt(const std::vector<PageLine>& lines, int y);
};

} // namespace twop

#endif
