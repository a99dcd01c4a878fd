// Hit tests of the level against the written areas and objects: row shifts,
// inclusive and exclusive bounds, directions, trap firing, trigger boxes.
#include "world/Level.h"

#include <climits>
#include <gtest/gtest.h>

#include "world/LevelTestSupport.h"

namespace {

// Which Level query a case calls; HOME returns an exit index, the others a bool.
enum HitKind { WATER, STEEL, WIDE_STEEL, ONEWAY_RIGHT, ONEWAY_LEFT, HAZARD, HOME };

struct HitCase {
    const char* what;
    HitKind kind;
    int x, y;      // terrain pixels
    int expected;  // 1/0 for the bool tests, the exit index (or -1) for HOME
};

// One level holding every kind of area of the cases below.
LevelWriter HitLevel()
{
    LevelWriter level = BasicLevel();
    // The cases find hits from screen x 200 to 239 and y 168 to 198; x 240, row 166 and the
    // surface row 200 miss.
    level.water.push_back(LevelWriterWater(100, 120, 100, 0));
    // The cases find its hit columns at px 52 to 65, two in from its left edge and five past its
    // right, and widened at 44 to 73; the second area, on row 40, serves the negative-x cases.
    level.steel.push_back(LevelWriterArea(50, 40, 60, 60));
    level.steel.push_back(LevelWriterArea(-2, 40, 0, 40));
    // Direction 1: the cases show leftward work blocked and rightward not, within px 995 to 1015,
    // five past each side.
    level.oneWays.push_back(LevelWriterArea(1000, 50, 1010, 60, 1));
    level.oneWays.push_back(LevelWriterArea(1200, 50, 1210, 60, 2)); // blocks both ways
    level.hazards.push_back(LevelWriterItem(0, 200, 50));             // trigger (0,0)-(3,3)
    level.exitId = 0;                                                 // trigger (-2,-4)-(2,0)
    // Exit 0 covers px 298 to 302 and exit 1, one to the right, 299 to 303, so px 300 lies in both
    // and 303 in exit 1 alone.
    level.exits.push_back(LevelWriterPoint(300, 100));
    level.exits.push_back(LevelWriterPoint(301, 100));
    return level;
}

class LevelHits : public testing::TestWithParam<HitCase> {
protected:
    // Loaded once for the suite and shared by every case; the cases only query it.
    static LevelWorld* world;
    static void SetUpTestSuite()
    {
        world = new LevelWorld;
        world->Load(HitLevel());
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = NULL;
    }
};
LevelWorld* LevelHits::world = NULL;

TEST_P(LevelHits, AnswerAsTheAreasSay)
{
    const HitCase& c = GetParam();
    Level* l = world->level;
    int got = 0;
    // Each kind calls its own method; a bool answer converts to 1 or 0 for the comparison.
    switch (c.kind) {
    case WATER: got = l->IsPointInWater(c.x, c.y); break;
    case STEEL: got = l->IsPointMetalArea(c.x, c.y); break;
    case WIDE_STEEL: got = l->IsPointExpandedMetalArea(c.x, c.y); break;
    case ONEWAY_RIGHT: got = l->IsPointOneWayArea(c.x, c.y, 1); break;
    case ONEWAY_LEFT: got = l->IsPointOneWayArea(c.x, c.y, 0); break;
    case HAZARD: got = l->IsPointInHazard(c.x, c.y); break;
    case HOME: got = l->IsPointInHome(c.x, c.y); break;
    }
    EXPECT_EQ(c.expected, got) << c.what << " at (" << c.x << ", " << c.y << ")";
}

// Coordinates are screen pixels at scale 2, so px = x / 2; the negative cases show -1 testing as
// column 0 and -3 as column -1, as division truncating toward zero gives.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelHits,
    testing::Values(
        HitCase{"water inside", WATER, 200, 168, 1},
        HitCase{"water right edge excluded", WATER, 240, 168, 0},
        HitCase{"water surface line excluded", WATER, 200, 200, 0},
        HitCase{"water above its reach", WATER, 200, 166, 0},
        HitCase{"water last column", WATER, 239, 198, 1},
        HitCase{"steel starts two columns in", STEEL, 102, 42, 0},
        HitCase{"steel from px 52", STEEL, 104, 42, 1},
        HitCase{"steel to five beyond", STEEL, 130, 42, 1},
        HitCase{"steel not six beyond", STEEL, 132, 42, 0},
        HitCase{"steel first row after the shift", STEEL, 104, 42, 1},
        HitCase{"steel row above", STEEL, 104, 40, 0},
        HitCase{"steel last row", STEEL, 104, 82, 1},
        HitCase{"steel row below", STEEL, 104, 84, 0},
        HitCase{"x -1 tests as column 0", STEEL, -1, 42, 1},
        HitCase{"x -3 tests as column -1", STEEL, -3, 42, 0},
        HitCase{"wide steel px 44", WIDE_STEEL, 88, 42, 1},
        HitCase{"wide steel px 43", WIDE_STEEL, 86, 42, 0},
        HitCase{"wide steel px 73", WIDE_STEEL, 146, 42, 1},
        HitCase{"wide steel px 74", WIDE_STEEL, 148, 42, 0},
        HitCase{"wide steel row 32", WIDE_STEEL, 100, 26, 1},
        HitCase{"wide steel row 31", WIDE_STEEL, 100, 24, 0},
        HitCase{"wide steel row 68", WIDE_STEEL, 100, 98, 1},
        HitCase{"wide steel row 69", WIDE_STEEL, 100, 100, 0},
        HitCase{"one-way with its arrows", ONEWAY_RIGHT, 2010, 70, 0},
        HitCase{"one-way against its arrows", ONEWAY_LEFT, 2010, 70, 1},
        HitCase{"one-way widened left edge", ONEWAY_LEFT, 1990, 50, 1},
        HitCase{"one-way past the left edge", ONEWAY_LEFT, 1988, 50, 0},
        HitCase{"one-way widened right and bottom", ONEWAY_LEFT, 2030, 90, 1},
        HitCase{"one-way past the right edge", ONEWAY_LEFT, 2032, 90, 0},
        HitCase{"one-way above", ONEWAY_LEFT, 1990, 48, 0},
        HitCase{"one-way below", ONEWAY_LEFT, 1990, 92, 0},
        HitCase{"direction 2 blocks rightward work", ONEWAY_RIGHT, 2410, 70, 1},
        HitCase{"direction 2 blocks leftward work", ONEWAY_LEFT, 2410, 70, 1},
        HitCase{"hazard box corner", HAZARD, 400, 68, 1},
        HitCase{"hazard box right column", HAZARD, 406, 74, 1},
        HitCase{"hazard right of the box", HAZARD, 408, 68, 0},
        HitCase{"hazard above the box", HAZARD, 400, 66, 0},
        HitCase{"hazard below the box", HAZARD, 400, 76, 0},
        HitCase{"overlapping exits answer the lower", HOME, 600, 160, 0},
        HitCase{"left edge of exit 0", HOME, 596, 160, 0},
        HitCase{"only exit 1", HOME, 606, 160, 1},
        HitCase{"right of both", HOME, 608, 160, -1},
        HitCase{"exit bottom row", HOME, 600, 168, 0},
        HitCase{"below the exits", HOME, 600, 170, -1},
        HitCase{"above the exits", HOME, 600, 158, -1},
        HitCase{"extreme point", HOME, INT_MAX, INT_MIN, -1}));

TEST(LevelTraps, IdleTrapsFireOneAtATime)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    // Two traps at one spot, to see that one hit fires only one of them.
    level.traps.push_back(LevelWriterItem(0, 300, 100));
    level.traps.push_back(LevelWriterItem(0, 300, 100));
    world.Load(level);
    Level* l = world.level;
    EXPECT_FALSE(l->IsPointInTrap(612, 160)) << "px 306 is right of the box";
    EXPECT_EQ((std::vector<int>{0, 0}), l->trapStates);
    // A hit fires the first idle trap, moving its state from 0 to 1, and answers true.
    EXPECT_TRUE(l->IsPointInTrap(600, 160));
    EXPECT_EQ((std::vector<int>{1, 0}), l->trapStates);
    EXPECT_TRUE(l->IsPointInTrap(610, 170)) << "far corner (305, 105)";
    EXPECT_EQ((std::vector<int>{1, 1}), l->trapStates);
    // With both traps fired, no idle trap is left to answer the hit.
    EXPECT_FALSE(l->IsPointInTrap(600, 160)) << "both firing";
}

TEST(LevelHitsMissingPictures, ExitsAndHazardsWithoutPicturesAreNeverHit)
{
    LevelWorld world;
    LevelWriter level = HitLevel();
    // Exit picture 7 and custom hazard picture 0 are not among the gathered pictures; the same
    // points that hit in HitLevel now miss.
    level.exitId = 7;
    level.hazardKinds[0] = LevelWriterCustomId(0);
    world.Load(level);
    EXPECT_EQ(-1, world.level->IsPointInHome(600, 160));
    EXPECT_FALSE(world.level->IsPointInHazard(400, 68));
}

TEST(LevelHitsExtremes, FarCoordinatesDoNotWrap)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    // Widening these bounds in 32 bits would wrap them round to the far side.
    level.steel.push_back(LevelWriterArea(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    // A water span at the very bottom of the int range must not wrap round into one covering (0,
    // 0).
    level.water.push_back(LevelWriterWater(INT_MIN, INT_MIN + 1, INT_MIN + 3, 0));
    level.oneWays.push_back(LevelWriterArea(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 1));
    level.hazards.push_back(LevelWriterItem(0, INT_MAX, INT_MAX));
    level.exits.push_back(LevelWriterPoint(INT_MIN, INT_MIN));
    world.Load(level);
    Level* l = world.level;
    EXPECT_TRUE(l->IsPointMetalArea(0, 0));
    // The widened steel test still holds at opposite corners of the int range.
    EXPECT_TRUE(l->IsPointExpandedMetalArea(INT_MAX, INT_MIN));
    EXPECT_FALSE(l->IsPointInWater(0, 0));
    EXPECT_FALSE(l->IsPointOneWayArea(0, 0, 0));
    EXPECT_FALSE(l->IsPointInHazard(0, 0));
    EXPECT_EQ(-1, l->IsPointInHome(0, 0));
}

} // namespace
