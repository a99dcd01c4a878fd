// The one-player road through the real program, headless: the main form
// opens the window and builds the real title screen; keys go through the
// main loop's event handling and the mouse through the screens' frame
// routine. Title, level page, a level that the trundlets win by walking
// home, the result page, the next level, back to the title, and Escape
// there saving the progress, which the next run reads.
#include <gtest/gtest.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/Game.h"
#include "screens/MainForm.h"
#include "screens/OnePlayerGameOver.h"
#include "screens/OnePlayerGameScreen.h"
#include "screens/OnePlayerLevelSelect.h"
#include "screens/TitleScreenMenu.h"
#include "world/Level.h"

using namespace onep;

namespace {

const int FRAME_LIMIT = 4000; // display frames; the fixture level ends long before

// One frame of the main loop, with the mouse given by the test instead of
// read from SDL.
void Frame(MainForm& form, int x = 0, int y = 0, int left = 0, int right = 0) {
    form.handle_sdl_events();
    if (!form.currentScreen) return;
    form.currentScreen = form.currentScreen->SetMouse(x, y, left, right);
    form.currentScreen->Draw(form.screen);
    SDL_Flip(form.screen);
}

bool RunUntilIdleOn(MainForm& form, MenuItem* target) {
    for (int i = 0; i < FRAME_LIMIT; i++) {
        if (form.currentScreen == target && target->scrlock()) return true;
        Frame(form);
    }
    return false;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgramRoad, TitleToAWonLevelToTheNextAndTheProgressSurvivesTheRun) {
    std::string savePath = FreshProfile("road");
    LevelLoader* loader = FixtureCatalogue(
        {WriteLevel(FloorLevel("Walk home", 2, 1, 50, 5, true), "road0"),
         WriteLevel(FloorLevel("Next one", 10, 5, 50, 5, false), "road1")},
        0, "Road");
    MenuItem::levelLoader = loader;

    MainForm form(640, 400, false, false, 4);
    ASSERT_TRUE(form.Init(640, 400, 32, false, 4));
    TitleScreenMenu* title = dynamic_cast<TitleScreenMenu*>(form.currentScreen);
    ASSERT_NE(nullptr, title) << "the root screen is the title screen";
    OnePlayerLevelSelect* page = title->onePlayerScreen;
    ASSERT_NE(nullptr, page);
    OnePlayerGameScreen* play = page->gameScreen;
    ASSERT_NE(nullptr, play);
    OnePlayerGameOver* result = play->gameOver;
    ASSERT_NE(nullptr, result);

    // The title brightens in; the set and the sound mode are chosen there.
    ASSERT_TRUE(RunUntilIdleOn(form, title));
    Press(KEY_UP);
    Press(KEY_M);
    Frame(form);
    EXPECT_EQ(1, MenuItem::currentLevelSet);
    EXPECT_EQ(1, MenuItem::currentSoundSetting);
    EXPECT_TRUE(MenuItem::game->musicOff);
    Press(KEY_DOWN);
    Press(KEY_M);
    Frame(form);
    EXPECT_EQ(0, MenuItem::currentLevelSet);
    EXPECT_EQ(0, MenuItem::currentSoundSetting);
    EXPECT_FALSE(MenuItem::game->musicOff);
    Press(KEY_ONE);
    ASSERT_TRUE(RunUntilIdleOn(form, page));
    EXPECT_EQ(1, page->levelNumber);
    EXPECT_EQ("Walk home", page->levelName);
    EXPECT_EQ(2, page->numTrundlets);

    // Into the game, at fast speed, until the level ends by itself.
    Press(KEY_RETURN);
    ASSERT_TRUE(RunUntilIdleOn(form, play));
    Press(KEY_S);
    Frame(form);
    EXPECT_EQ(0, play->frameDelay);
    ASSERT_TRUE(RunUntilIdleOn(form, result)) << "the level did not end";
    EXPECT_EQ(100, result->percentRescued);
    EXPECT_TRUE(MenuItem::config->GetLevelComplete(0));
    EXPECT_FALSE(MenuItem::config->GetLevelComplete(1));
    // The win is written as soon as it is recorded.
    EXPECT_EQ("0\n--\n000.000.000.000\n0\n", FileText(savePath));

    // A left click on the result page goes on to the next level.
    Frame(form, 320, 200, 1);
    Frame(form, 320, 200, 0);
    ASSERT_TRUE(RunUntilIdleOn(form, page));
    EXPECT_EQ(2, page->levelNumber);
    EXPECT_EQ("Next one", page->levelName);
    EXPECT_EQ(10, MenuItem::game->currentLevel->GetNumTrundlets());

    // Escape back to the title.
    Press(KEY_ESCAPE);
    ASSERT_TRUE(RunUntilIdleOn(form, title));

    // Escape on the title: the real loop saves, ends and tears down.
    Press(KEY_ESCAPE);
    form.MainLoop();
    EXPECT_EQ(nullptr, form.currentScreen);
    EXPECT_EQ(nullptr, MenuItem::game);
    EXPECT_EQ("0\n--\n000.000.000.000\n0\n", FileText(savePath));

    // The next run reads the progress: the won level is marked and the
    // title places the level index past it.
    loader->levelSet = 0;
    loader->levelInPack = 0;
    MainForm again(640, 400, false, false, 4);
    ASSERT_TRUE(again.Init(640, 400, 32, false, 4));
    title = dynamic_cast<TitleScreenMenu*>(again.currentScreen);
    ASSERT_NE(nullptr, title);
    ASSERT_NE(nullptr, MenuItem::config);
    EXPECT_TRUE(MenuItem::config->GetLevelComplete(0));
    EXPECT_EQ(1, loader->levelInPack);
    ASSERT_TRUE(RunUntilIdleOn(again, title));
    Press(KEY_ESCAPE);
    again.MainLoop();
    EXPECT_EQ(nullptr, again.currentScreen);
    EXPECT_EQ("0\n--\n000.000.000.000\n0\n", FileText(savePath));
    MenuItem::levelLoader = nullptr;
    delete loader;
}

} // namespace
