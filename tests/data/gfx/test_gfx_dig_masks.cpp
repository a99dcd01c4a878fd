// The generated sprite sheet's dig masks, as the game cuts with them: a
// basher facing either way bashes right through a thick wall and walks on
// beyond it, and a miner facing either way keeps mining down a thick block.
// Played with the real sheet in data/ and the game's own trundlet turn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "runner/Runner.h"
#include "world/Level.h"
#include "world/Trundlet.h"
#include "writer/LevelWriter.h"

namespace {

const int ZOOM = 2;
const int HIDDEN_ROWS = 8;     // level rows above the visible ones
const int TRUNDLET_H = 18;     // terrain pixels
const int TRUNDLET_W = 12;     // terrain pixels
const int BASH_START_GAP = 8;  // terrain pixels between the basher and the wall face
const int MAX_STEPS = 4000;    // far more than any of these cuts needs
const int WALK_ON_STEPS = 40;  // steps of walking after the bash, 2 terrain pixels each

// The world, in level pixels (file rows: visible row + 8).
const int FLOOR_TOP = 150;
const int WALL_TOP = 110;
const int WALL_THICK = 30; // 60 terrain pixels
const int RIGHT_WALL_X = 400;
const int LEFT_WALL_X = 800;
const int BLOCK_TOP = 90;
const int BLOCK_W = 200;
const int RIGHT_BLOCK_X = 1000;
const int LEFT_BLOCK_X = 1300;

int TerrainX(int levelX) { return levelX * ZOOM; }
int TerrainY(int levelY) { return (levelY - HIDDEN_ROWS) * ZOOM; }

unsigned int Pixel(Game* game, int x, int y)
{
    SDL_Surface* s = game->currentLevel->GetBackground();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 1;
    return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
}

class DigMasks : public ::testing::Test {
protected:
    Game* game;
    Trundlet* t;

    static void SetUpTestSuite() { ASSERT_TRUE(RunnerOpenScreen()); }

    // A floor across the level, two walls and two blocks standing on it,
    // loaded afresh (so every case starts on uncut terrain).
    void LoadWorld()
    {
        game = RunnerGame();
        ASSERT_TRUE(game != NULL);
        LevelWriter level;
        level.name = "dig masks";
        level.archiveName = "soil";
        level.trundletCount = 1;
        level.toSave = 1;
        level.releaseRate = 1;
        level.minutes = 9;
        level.cameraX = 160;
        for (int i = 0; i < 8; i++)
            level.tools[i] = 10;
        level.terrainPalette[1] = WriterColour(160, 100, 40);
        level.entranceId = 0;
        level.exitId = 0;
        level.entrances.push_back(LevelWriterPoint(100, 100));
        level.objects.push_back(LevelWriterObject::Rectangle(0, FLOOR_TOP, 1599, 167, 1));
        const int walls[2] = {RIGHT_WALL_X, LEFT_WALL_X};
        for (int x : walls)
            level.objects.push_back(
                LevelWriterObject::Rectangle(x, WALL_TOP, x + WALL_THICK - 1, FLOOR_TOP - 1, 1));
        const int blocks[2] = {RIGHT_BLOCK_X, LEFT_BLOCK_X};
        for (int x : blocks)
            level.objects.push_back(
                LevelWriterObject::Rectangle(x, BLOCK_TOP, x + BLOCK_W - 1, FLOOR_TOP - 1, 1));
        char folder[] = "/tmp/trundlets-digmasks-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder) != NULL);
        std::string path = std::string(folder) + "/dig_masks.lvl";
        ASSERT_TRUE(level.WriteFile(path));
        LevelLoader loader;
        loader.levelFiles.push_back(path);
        loader.levelSetStarts.push_back(0);
        loader.levelSetStarts.push_back(1);
        game->superMode = false;
        game->LoadLevel(&loader);
        game->Init(StatusPanel::ONE_PLAYER);
        remove(path.c_str());
        rmdir(folder);
        ASSERT_GT(game->currentLevel->GetNumTrundlets(), 0);
        t = game->trundlets[0];
    }

    // A walker standing at (x, feet row - height), facing as asked.
    void PlaceWalker(int x, int feetRow, bool right)
    {
        t->SetAlive((short)x, (short)(feetRow - TRUNDLET_H));
        t->state = STATE_WALKING | (right ? STATE_FACING_RIGHT : STATE_FACING_LEFT);
        t->frame = 0;
    }

    // Plays the trundlet's turns while it holds the activity; the steps taken.
    int PlayWhile(int activity)
    {
        int steps = 0;
        while ((t->GetState() & activity) && steps < MAX_STEPS) {
            game->AnimateTrundlet(t);
            steps++;
        }
        return steps;
    }
};

struct Facing {
    const char* name;
    bool right;
};

const Facing FACINGS[] = {{"right", true}, {"left", false}};

TEST_F(DigMasks, BasherBashesThroughAThickWallEitherWay)
{
    for (const Facing& f : FACINGS) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
        int wallX = TerrainX(f.right ? RIGHT_WALL_X : LEFT_WALL_X);
        int wallEnd = wallX + TerrainX(WALL_THICK) - 1;
        int floorY = TerrainY(FLOOR_TOP);
        int startX = f.right ? wallX - BASH_START_GAP : wallEnd + BASH_START_GAP;
        PlaceWalker(startX, floorY - ZOOM, f.right);
        ASSERT_TRUE(t->SetToBasher());
        int steps = PlayWhile(STATE_BASHING);
        ASSERT_LT(steps, MAX_STEPS) << "still bashing";
        EXPECT_TRUE(t->GetState() & STATE_WALKING);
        int midRow = t->position->y + TRUNDLET_H / 2;
        int left = 0;
        for (int x = wallX; x <= wallEnd; ++x)
            if (Pixel(game, x, midRow) != 0)
                ++left;
        EXPECT_EQ(0, left) << "wall pixels left at mid-body height after " << steps << " steps";
        // Out through the far side, still heading the same way.
        for (int i = 0; i < WALK_ON_STEPS; ++i)
            game->AnimateTrundlet(t);
        EXPECT_TRUE(t->GetState() & STATE_WALKING);
        EXPECT_EQ(f.right, (t->GetState() & STATE_FACING_RIGHT) != 0);
        if (f.right)
            EXPECT_GT(t->position->x, wallEnd);
        else
            EXPECT_LT(t->position->x + TRUNDLET_W, wallX);
        EXPECT_EQ(floorY - ZOOM - TRUNDLET_H, t->position->y) << "walks on the floor";
    }
}

TEST_F(DigMasks, MinerMinesDownAThickBlockEitherWay)
{
    for (const Facing& f : FACINGS) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
        int blockX = TerrainX(f.right ? RIGHT_BLOCK_X : LEFT_BLOCK_X);
        int blockEnd = blockX + TerrainX(BLOCK_W) - 1;
        int topY = TerrainY(BLOCK_TOP);
        int floorY = TerrainY(FLOOR_TOP);
        // Start a quarter in from the back edge, so the diagonal stays inside.
        int startX = f.right ? blockX + TerrainX(BLOCK_W) / 4 : blockEnd - TerrainX(BLOCK_W) / 4;
        PlaceWalker(startX, topY - ZOOM, f.right);
        ASSERT_TRUE(t->SetToMiner());
        int steps = 0;
        while ((t->GetState() & STATE_MINING) && t->position->y + TRUNDLET_H < floorY && steps < MAX_STEPS) {
            game->AnimateTrundlet(t);
            steps++;
        }
        ASSERT_TRUE(t->GetState() & STATE_MINING)
            << "stopped mining with its feet at " << t->position->y + TRUNDLET_H << ", the block's foot at "
            << floorY << ", after " << steps << " steps";
        EXPECT_EQ(f.right, (t->GetState() & STATE_FACING_RIGHT) != 0);
        // Down the block's whole height, about two forward for one down.
        int down = t->position->y - (topY - ZOOM - TRUNDLET_H);
        int forward = f.right ? t->position->x - startX : startX - t->position->x;
        EXPECT_GE(down, floorY - topY - ZOOM);
        EXPECT_GE(forward, down * 3 / 2);
        EXPECT_LE(forward, down * 5 / 2 + TRUNDLET_W);
    }
}

} // namespace
