// One busy game frame (tests/play/DrawScene.h), drawn by Game::Draw and
// DrawCursor, is the same pixel for pixel as the recorded one, in the
// one-player game and from the guest's side of a two-player game (the
// swapped sheet, the home totals and the strip the trundlets keep off).
// The hashes were recorded from the drawing as it was before it was made
// faster; a deliberate change of the picture records them afresh (the test
// prints the new values).
#include <gtest/gtest.h>

#include <SDL.h>

#include "play/DrawScene.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "world/Trundlet.h"

namespace {

struct FrameCase {
    const char* name;
    bool twoPlayer;
    uint64_t frame;     // the screen after Draw and DrawCursor
    uint64_t overview;  // the map after the frame's marks
    int drawn;          // trundlet sprites drawn
};

const FrameCase CASES[] = {
    {"one player", false, 0x9cc0908bedffb9e6ULL, 0xe7f38bc9ee413943ULL, 160},
    {"two-player guest", true, 0x2980bc5ed11cfcc6ULL, 0xe7f38bc9ee413943ULL, 149},
};

TEST(FramePixels, BusyFrameIsTheRecordedPicture)
{
    for (const FrameCase& c : CASES) {
        Game* game = DrawSceneSetUp();
        ASSERT_TRUE(game != NULL);
        SDL_Surface* screen = SDL_GetVideoSurface();
        if (c.twoPlayer) {
            game->gameType = StatusPanel::TWO_PLAYER_CLIENT;
            game->statusPanel->SetGameMode(StatusPanel::TWO_PLAYER_CLIENT);
            for (int i = 0; i < Game::SLOT_COUNT; i += 2)
                game->trundlets[i]->SetPlayerNum(2);
            game->statusPanel->AddToBlueTotal(StatusPanel::TWO_PLAYER_CLIENT);
            game->statusPanel->AddToGreenTotal(StatusPanel::TWO_PLAYER_SERVER);
        }
        SDL_FillRect(screen, NULL, 0);
        game->Draw(screen);
        game->DrawCursor(screen);
        uint64_t frame = DrawSceneSurfaceHash(screen);
        uint64_t overview = DrawSceneSurfaceHash(game->statusPanel->overviewImage);
        EXPECT_EQ(c.frame, frame) << c.name << std::hex << ": frame 0x" << frame;
        EXPECT_EQ(c.overview, overview) << c.name << std::hex << ": overview 0x" << overview;
        EXPECT_EQ(c.drawn, game->drawnCount) << c.name;
        game->gameType = StatusPanel::ONE_PLAYER;
        game->statusPanel->SetGameMode(StatusPanel::ONE_PLAYER);
        game->statusPanel->ClearTotals();
    }
}

} // namespace
