// The one-player road through the real level information page: start a
// level, play it to its end, see the result, and come back to the next
// level after a win or the same level after giving up.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "gamescreens/GameScreenFixture.h"
#include "play/Game.h"
#include "screens/OnePlayerGameOver.h"
#include "screens/OnePlayerGameScreen.h"
#include "screens/OnePlayerLevelSelect.h"
#include "world/Level.h"

namespace {

const int KEY_RETURN = 13;
const int MIDDLE_X = 320;
const int MIDDLE_Y = 100;
const int FRAME_LIMIT = 6000; // display frames; the fixture level ends long before

class OnePlayerRoadTest : public GameScreenTest {
protected:
    OnePlayerLevelSelect* page = nullptr;

    void SetUp() override {
        GameScreenTest::SetUp();
        if (HasFatalFailure()) return;
        MenuItem::plevelSelect = nullptr;
        page = new OnePlayerLevelSelect(title);
        MakeIdle();
    }
    void TearDown() override {
        delete page;
        GameScreenTest::TearDown();
    }

    // Runs frames until `target` is current and idle; false at the limit.
    bool RunUntilIdleOn(MenuItem** current, MenuItem* target, int left = 0) {
        for (int i = 0; i < FRAME_LIMIT; i++) {
            if (*current == target && target->scrlock()) return true;
            *current = RunFrame(*current, MIDDLE_X, MIDDLE_Y, left);
        }
        return false;
    }

    // One click in the middle of the window: pressed in one frame, released in the next.
    MenuItem* Click(MenuItem* current) {
        current = RunFrame(current, MIDDLE_X, MIDDLE_Y, 1);
        return RunFrame(current, MIDDLE_X, MIDDLE_Y, 0);
    }
};

TEST_F(OnePlayerRoadTest, WinMovesOnGivingUpComesBackToTheSameLevel) {
    LevelWriter home = FlatLevel(2, 1, 5);
    home.exits.push_back(LevelWriterPoint(240, FLOOR_Y));
    const int code = 60;
    UseLevels({WriteLevel(home, "road_home"), WriteLevel(FlatLevel(10, 5, 5), "road_flat")}, code);
    ASSERT_EQ(page, MenuItem::plevelSelect);
    OnePlayerGameScreen* screen = page->gameScreen;
    ASSERT_NE(nullptr, screen);
    OnePlayerGameOver* result = screen->gameOver;
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(title, screen->previous);
    EXPECT_EQ(title, result->previous);

    MenuItem* current = title;
    title->SetCurrentScreen(page);
    ASSERT_TRUE(RunUntilIdleOn(&current, page));
    EXPECT_EQ(1, page->levelNumber);

    // Start, and play until the level ends by itself.
    page->SetKey(KEY_RETURN);
    ASSERT_TRUE(RunUntilIdleOn(&current, screen));
    ASSERT_TRUE(RunUntilIdleOn(&current, result)) << "the level did not end";
    EXPECT_EQ(100, result->percentRescued);
    EXPECT_TRUE(MenuItem::config->GetLevelComplete(code));

    // The left button goes on to the next level.
    current = Click(current);
    ASSERT_TRUE(RunUntilIdleOn(&current, page));
    EXPECT_EQ(2, page->levelNumber);
    EXPECT_EQ(10, game->currentLevel->GetNumTrundlets());

    // Giving up records nothing and the page shows the same level again.
    page->SetKey(KEY_RETURN);
    ASSERT_TRUE(RunUntilIdleOn(&current, screen));
    current = current->SendEscape();
    ASSERT_TRUE(RunUntilIdleOn(&current, result));
    EXPECT_FALSE(MenuItem::config->GetLevelComplete(code + 1));
    current = Click(current);
    ASSERT_TRUE(RunUntilIdleOn(&current, page));
    EXPECT_EQ(2, page->levelNumber);

    // The right button on the result page leads to the title.
    page->SetKey(KEY_RETURN);
    ASSERT_TRUE(RunUntilIdleOn(&current, screen));
    current = current->SendEscape();
    ASSERT_TRUE(RunUntilIdleOn(&current, result));
    current = RunFrame(current, MIDDLE_X, MIDDLE_Y, 0, 1);
    ASSERT_TRUE(RunUntilIdleOn(&current, title));
}

} // namespace
