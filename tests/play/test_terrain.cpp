// Terrain changes of builders, diggers, bashers, miners and explosions,
// and the steel and one-way stops, on a fixture level whose sprite-sheet
// masks are solid rectangles.
#include <gtest/gtest.h>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

// Where the fixture level puts steel and a leftward one-way area (level
// pixels), and trundlet positions (terrain pixels) inside their tests.
const int STEEL_X1 = 495, STEEL_X2 = 505;
const int ONEWAY_X1 = 695, ONEWAY_X2 = 705;
const int AREA_Y1 = 140, AREA_Y2 = 160;
const int AT_STEEL_X = 1000;
const int AT_ONEWAY_X = 1400;
const int OPEN_X = 2000;
const int Y = FIXTURE_STANDING_Y;
// A block of solid terrain around every tested position.
const int BLOCK_LEFT = 60, BLOCK_TOP = 60, BLOCK_W = 120, BLOCK_H = 100;

class TerrainTest : public ::testing::Test {
protected:
    Game* game;
    Trundlet* t;

    void SetUp() override
    {
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
        LevelWriter level = PlayFixtureFlatLevel(1);
        level.steel.push_back(LevelWriterArea(STEEL_X1, AREA_Y1, STEEL_X2, AREA_Y2));
        level.oneWays.push_back(LevelWriterArea(ONEWAY_X1, AREA_Y1, ONEWAY_X2, AREA_Y2, 0));
        PlayFixtureLoad(game, PlayFixtureWrite(level, "terrain"));
        t = game->trundlets[0];
    }

    // A trundlet at (x, Y) in the given activity and facing, at a frame.
    void Place(int x, int activity, bool right, int frame)
    {
        t->SetAlive((short)x, (short)Y);
        t->state = activity | (right ? STATE_FACING_RIGHT : STATE_FACING_LEFT);
        t->frame = frame;
    }

    void SolidBlock(int x)
    {
        PlayFixtureFill(game, x - BLOCK_LEFT, Y - BLOCK_TOP, BLOCK_W, BLOCK_H, true);
    }

    int SolidInBlock(int x)
    {
        return PlayFixtureSolidIn(game, x - BLOCK_LEFT, Y - BLOCK_TOP, BLOCK_W, BLOCK_H);
    }

    // Exactly the rectangle (x, y, w, h) was emptied inside the block at bx.
    void ExpectHole(int bx, int x, int y, int w, int h)
    {
        EXPECT_EQ(0, PlayFixtureSolidIn(game, x, y, w, h));
        EXPECT_EQ(BLOCK_W * BLOCK_H - w * h, SolidInBlock(bx));
    }
};

TEST_F(TerrainTest, BrickExtentsForBothFacings)
{
    // zoom 2: facing left from x - 10 to x + 1, facing right from x + 2 to x + 13,
    // one brick (2 rows) at the feet.
    struct Case {
        bool right;
        int first, last;
    } cases[] = {{false, -10, 1}, {true, 2, 13}};
    for (const Case& c : cases) {
        PlayFixtureFill(game, OPEN_X - 40, Y - 20, 80, 60, false);
        Place(OPEN_X, STATE_BUILDING, c.right, 9);
        game->DoBuildAction(t);
        int feet = Y + t->GetHeight();
        EXPECT_EQ(12 * 2, PlayFixtureSolidIn(game, OPEN_X + c.first, feet, 12, 2)) << "right " << c.right;
        EXPECT_EQ(12 * 2, PlayFixtureSolidIn(game, OPEN_X - 40, Y - 20, 80, 60)) << "right " << c.right;
        EXPECT_EQ(0u, PlayFixturePixel(game, OPEN_X + c.first - 1, feet));
        EXPECT_EQ(0u, PlayFixturePixel(game, OPEN_X + c.last + 1, feet));
        EXPECT_NE(0u, PlayFixturePixel(game, OPEN_X + c.last, feet + 1));
    }
}

TEST_F(TerrainTest, BrickIsLaidOnSteelToo)
{
    PlayFixtureFill(game, AT_STEEL_X - 40, Y - 20, 80, 60, false);
    Place(AT_STEEL_X, STATE_BUILDING, true, 9);
    game->DoBuildAction(t);
    EXPECT_EQ(24, PlayFixtureSolidIn(game, AT_STEEL_X + 2, Y + 18, 12, 2));
}

TEST_F(TerrainTest, DiggerCutsItsRectangleOnFramesZeroEightAndFifteen)
{
    for (int frame = 0; frame < 16; frame++) {
        SolidBlock(OPEN_X);
        Place(OPEN_X, STATE_DIGGING, true, frame);
        game->DoDigAction(t);
        bool cuts = frame == 0 || frame == 8 || frame == 15;
        if (cuts)
            ExpectHole(OPEN_X, OPEN_X - 8, Y + 14, 18, 6);
        else
            EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(OPEN_X)) << "frame " << frame;
        EXPECT_TRUE(t->GetState() & STATE_DIGGING) << "frame " << frame;
    }
}

TEST_F(TerrainTest, DiggerOnSteelStopsAndRemovesNothing)
{
    SolidBlock(AT_STEEL_X);
    Place(AT_STEEL_X, STATE_DIGGING, true, 0);
    game->DoDigAction(t);
    EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(AT_STEEL_X));
    EXPECT_FALSE(t->GetState() & STATE_DIGGING);
    EXPECT_TRUE(t->GetState() & STATE_WALKING);
}

struct MaskCase {
    bool right;
    int frame;
    int dx, dy, w, h; // expected hole relative to the position; w 0 for none
};

TEST_F(TerrainTest, BasherMasksByFrameAndFacing)
{
    // Frames 3/19, 4/20 and 5/21 use mask entries 1, 2 and 3 (sheet sizes
    // right 5x9, 8x9, 7x9; left 6x9, 8x9, 9x9), at (x, y + 2) facing right
    // and (x - 16, y + 2) facing left; the other frames cut nothing.
    const int rightW[4] = {0, 5, 8, 7};
    const int leftW[4] = {0, 6, 8, 9};
    for (int facing = 0; facing < 2; facing++) {
        bool right = facing == 1;
        int cuts = 0;
        for (int frame = 0; frame < 32; frame++) {
            SolidBlock(OPEN_X);
            Place(OPEN_X, STATE_BASHING, right, frame);
            game->DoBasherAction(t);
            int k = frame % 16;
            if (k >= 3 && k <= 5) {
                int entry = k - 2;
                int w = 2 * (right ? rightW[entry] : leftW[entry]);
                ExpectHole(OPEN_X, right ? OPEN_X : OPEN_X - 16, Y + 2, w, 18);
                cuts++;
            } else {
                EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(OPEN_X)) << "frame " << frame;
            }
            EXPECT_TRUE(t->GetState() & STATE_BASHING);
        }
        EXPECT_EQ(6, cuts);
    }
}

TEST_F(TerrainTest, MinerMasksOnFramesZeroToThree)
{
    // Entry k on frame k, placed at the entry's anchor times zoom.
    const MaskCase cases[] = {
        {true, 0, -12, -4, 20, 8},  {true, 1, 2, -4, 10, 18},  {true, 2, 2, 0, 16, 18},
        {true, 3, 2, 4, 14, 18},    {false, 0, -6, -4, 20, 8}, {false, 1, -10, -4, 12, 18},
        {false, 2, -16, -4, 16, 18}, {false, 3, -20, 4, 18, 18},
    };
    for (const MaskCase& c : cases) {
        SolidBlock(OPEN_X);
        Place(OPEN_X, STATE_MINING, c.right, c.frame);
        game->DoMinerAction(t);
        ExpectHole(OPEN_X, OPEN_X + c.dx, Y + c.dy, c.w, c.h);
    }
    for (int frame = 4; frame < 24; frame++) {
        SolidBlock(OPEN_X);
        Place(OPEN_X, STATE_MINING, true, frame);
        game->DoMinerAction(t);
        EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(OPEN_X)) << "frame " << frame;
    }
}

TEST_F(TerrainTest, SteelStopsBasherAndMiner)
{
    const int activities[] = {STATE_BASHING, STATE_MINING};
    for (int activity : activities) {
        SolidBlock(AT_STEEL_X);
        Place(AT_STEEL_X, activity, true, activity == STATE_BASHING ? 3 : 0);
        if (activity == STATE_BASHING)
            game->DoBasherAction(t);
        else
            game->DoMinerAction(t);
        EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(AT_STEEL_X));
        EXPECT_FALSE(t->GetState() & activity);
        EXPECT_TRUE(t->GetState() & STATE_WALKING);
    }
}

TEST_F(TerrainTest, OneWayAreaStopsOnlyTheBasherAgainstItsArrows)
{
    // The area points left: a basher facing right stops, one facing left bashes.
    SolidBlock(AT_ONEWAY_X);
    Place(AT_ONEWAY_X, STATE_BASHING, true, 3);
    game->DoBasherAction(t);
    EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(AT_ONEWAY_X));
    EXPECT_TRUE(t->GetState() & STATE_WALKING);

    SolidBlock(AT_ONEWAY_X);
    Place(AT_ONEWAY_X, STATE_BASHING, false, 3);
    game->DoBasherAction(t);
    EXPECT_TRUE(t->GetState() & STATE_BASHING);
    ExpectHole(AT_ONEWAY_X, AT_ONEWAY_X - 16, Y + 2, 12, 18);
}

TEST_F(TerrainTest, ExplosionBlastsItsMaskExceptNextToSteel)
{
    // The explosion mask is 29 x 23 sheet pixels, placed 16 pixels up and left.
    SolidBlock(OPEN_X);
    Place(OPEN_X, STATE_EXPLODING, true, 0);
    game->DoExplosion(t);
    ExpectHole(OPEN_X, OPEN_X - 16, Y - 16, 58, 46);

    // Inside the widened steel test (13 level pixels right of the area,
    // tested 8 terrain pixels left of the trundlet) the terrain stays whole;
    // one level pixel further it is blasted.
    const int lastSteel = (STEEL_X2 + 13) * 2 + 1 + 8;
    const int nearSteel[] = {AT_STEEL_X, lastSteel};
    for (int x : nearSteel) {
        SolidBlock(x);
        Place(x, STATE_EXPLODING, true, 0);
        game->DoExplosion(t);
        EXPECT_EQ(BLOCK_W * BLOCK_H, SolidInBlock(x)) << "x " << x;
    }
    SolidBlock(lastSteel + 2);
    Place(lastSteel + 2, STATE_EXPLODING, true, 0);
    game->DoExplosion(t);
    ExpectHole(lastSteel + 2, lastSteel + 2 - 16, Y - 16, 58, 46);
}

} // namespace
