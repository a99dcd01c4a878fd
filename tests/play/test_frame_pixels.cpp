// Busy game frames (tests/play/DrawScene.h), drawn by Game::Draw and
// DrawCursor, are the same pixel for pixel as the recorded ones: in the
// one-player game, from the guest's side of a two-player game (the swapped
// sheet, the home totals and the strip the trundlets keep off), and with
// every kind of object in view, partly behind the terrain.
// The hashes were recorded from the drawing as it was before it was made
// faster; a deliberate change of the picture records them afresh (the test
// prints the new values).
#include <gtest/gtest.h>

#include <SDL.h>

#include "play/DrawScene.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

struct FrameCase {
    const char* name;
    DrawSceneKind scene;
    int viewX;          // terrain pixels, or -1 for the scene's own
    bool twoPlayer;
    uint64_t frame;     // the screen after Draw and DrawCursor
    uint64_t overview;  // the map after the frame's marks
    int drawn;          // trundlet sprites drawn
};

const FrameCase CASES[] = {
    {"one player", SCENE_BUSY, -1, false, 0x9cc0908bedffb9e6ULL, 0xe7f38bc9ee413943ULL, 160},
    {"two-player guest", SCENE_BUSY, -1, true, 0x2980bc5ed11cfcc6ULL, 0xe7f38bc9ee413943ULL, 149},
    {"every object", SCENE_OBJECTS, -1, false, 0x4c81ed21760d6b0aULL, 0x0b563b43cb7bbe43ULL, 0},
    {"every object, scrolled past the end", SCENE_OBJECTS, 2771, false, 0x8a86d01cc3816986ULL, 0x0b563b43cb7bbe43ULL, 0},
};

TEST(FramePixels, BusyFrameIsTheRecordedPicture)
{
    for (const FrameCase& c : CASES) {
        Game* game = DrawSceneSetUp(c.scene);
        ASSERT_TRUE(game != NULL);
        SDL_Surface* screen = SDL_GetVideoSurface();
        if (c.scene == SCENE_OBJECTS) {
            // Objects part way through their animations, the trap firing.
            for (int step = 0; step < 5; step++)
                game->currentLevel->Animate();
            if (!game->currentLevel->trapStates.empty())
                game->currentLevel->trapStates[0] = 3;
        }
        if (c.viewX >= 0)
            game->statusPanel->viewport.x = (Sint16)c.viewX;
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
