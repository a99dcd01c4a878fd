// Trundlet movement as scenarios: a small terrain, a trundlet placed on it,
// a number of simulation steps, and the state and position that must follow.
// The movers only read the terrain, so no holes or bricks are cut here.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "trundlet/TerrainFixture.h"

namespace {

// Short names for the state bits used in the table. An expected state is the exact or of these
// bits, because the test compares whole values.
const int R = STATE_FACING_RIGHT;
const int L = STATE_FACING_LEFT;
const int WALK = STATE_WALKING;
const int FALL = STATE_FALLING;

// The usual start: x just left of the features that the fixtures put at 110.
const int START_X = 108;
// A walker moves Z = 2 columns per step (ten steps from 108 end at 128), so the first step from
// START_X lands on column 110.
const int FEATURE_X = 110;

// Fixtures.
void Floor(Terrain& t) { t.Floor(); }

// Raises everything right of column 110 to H rows above FLOOR_TOP. In the table, a 2-row step is
// taken in one step. Higher steps rise H - 2 first and the last 2 on the next step, up to 12 rows;
// 14 rows is treated as a wall.
template <int H>
void StepUp(Terrain& t)
{
    t.Floor();
    t.Ground(FEATURE_X, TERRAIN_W - FEATURE_X, FLOOR_TOP - H);
}

// Lowers everything right of column 110 by D rows. In the table, drops of up to 8 are walked down
// in one step. A drop of 10 turns the walker into a faller that walks again by the third step.
template <int D>
void StepDown(Terrain& t)
{
    t.Ground(0, FEATURE_X, FLOOR_TOP);
    t.Ground(FEATURE_X, TERRAIN_W - FEATURE_X, FLOOR_TOP + D);
}

// A wall 50 rows high from column 110.
void Wall(Terrain& t)
{
    // In the table, the climber reaches y 146 after 18 steps and hoists at (106, 136) on the 19th.
    // It walks on top at (110, 130) on the 26th.
    t.Floor();
    t.Solid(FEATURE_X, 150, TERRAIN_W - FEATURE_X, FLOOR_TOP - 150);
}

// A tall wall with a ledge jutting left over the climber's column.
void Overhang(Terrain& t)
{
    // The ledge fills columns 90 .. 109 of rows 150 .. 159, over the climber at x 108. Climbing up
    // from y 180, it gives up facing left at y 158 on its 12th step.
    t.Floor();
    t.Solid(FEATURE_X, 100, TERRAIN_W - FEATURE_X, FLOOR_TOP - 100);
    t.Solid(90, 150, FEATURE_X - 90, 10);
}

// A pit from column 110 whose bottom (row 330) lies deeper than a safe fall.
void DeepPit(Terrain& t)
{
    // Row 330 lies 130 rows below FLOOR_TOP. The walker splats at y 312, so its box of T_HEIGHT 18
    // rows ends right above row 330.
    t.Ground(0, FEATURE_X, FLOOR_TOP);
    t.Ground(FEATURE_X, TERRAIN_W - FEATURE_X, 330);
}

// Nothing at all: only the surface's edges are solid.
void Empty(Terrain&) {}

// Floor on the right of column 104, a deeper one on its left.
void LedgeEdge(Terrain& t)
{
    // Columns 0 .. 103 hold a floor at row 260; columns 104 and up hold one at FLOOR_TOP. A
    // floater at x 100 facing right tests x + 4 = 104 and lands on the upper floor. Facing left,
    // it tests column 100 and falls on to y 242, 18 rows above row 260.
    t.Ground(0, 104, 260);
    t.Ground(104, TERRAIN_W - 104, FLOOR_TOP);
}

// Builder obstacles.
void BrickRoofAhead(Terrain& t) // terrain 8 ahead and 4 above the builder's y
{
    t.Floor();
    // Covers columns 108 .. 120 and rows 150 .. 177. The builder turns left without moving from x
    // 100.
    t.Solid(108, 150, 13, 28);
}
void LowCeiling(Terrain& t) // just above the builder's head once it steps up
{
    t.Floor();
    // Covers columns 90 .. 106 and rows 170 .. 179. The builder has already stepped up to (104,
    // STAND_Y - 2) when it turns.
    t.Solid(90, 170, 17, 10);
}
template <int TOP>
void RiseAhead(Terrain& t) // terrain ahead of the stair rising to row TOP
{
    t.Floor();
    // The table uses rows 190 and 184, which leave the builder walking left at STAND_Y - 9 and
    // STAND_Y - 15. Rows 182 and 180 leave it facing right at (104, STAND_Y - 2).
    t.Ground(106, TERRAIN_W - 106, TOP);
}

// A block 10 wide to bash, on the floor.
void BashBlock(Terrain& t)
{
    t.Floor();
    // The block covers columns 120 .. 129 and rows 150 .. 199. The basher from x 108 is bashing at
    // 110 after 11 steps. It walks on at 130, the block's far edge, after 45 steps.
    t.Solid(120, 150, 10, FLOOR_TOP - 150);
}

// A long block to bash whose floor ends at column 136.
void BashOverGap(Terrain& t)
{
    t.Ground(0, 136, FLOOR_TOP);
    // The floor covers columns 0 .. 135, under a 60-wide block from column 120. The basher is
    // still bashing at 132 after 58 steps and gives up at 134 on the 59th, before the floor ends.
    t.Solid(120, 150, 60, FLOOR_TOP - 150);
}

// A floor 40 rows thick over empty space.
void ThinFloor(Terrain& t) { t.Solid(0, FLOOR_TOP, TERRAIN_W, 40); }
// The same with a post under it two zooms wide at column 116.
void ThinFloorWithPost(Terrain& t)
{
    ThinFloor(t);
    // The post fills columns 116 and 117 from row 240, which is 16 = 8 * Z columns right of a
    // digger at x 100. Under ThinFloor alone, the digger walks out at y 222 after 112 steps; with
    // the post, it keeps digging.
    t.Solid(116, 240, 2, 60);
}

// These set floor edges for the miner and blocker rows. A right-facing miner from 100 stops at 136
// before the end at 140. A left-facing one stops at 52 before the start at 60. A blocker at 100
// walks off once the floor ends at its own column.
void FloorEndsAt140(Terrain& t) { t.Ground(0, 140, FLOOR_TOP); }
void FloorStartsAt60(Terrain& t) { t.Ground(60, TERRAIN_W - 60, FLOOR_TOP); }
void FloorEndsAt100(Terrain& t) { t.Ground(0, 100, FLOOR_TOP); }

// Starts.
void WalkerRight(Trundlet* t) { PlaceWalker(t, START_X, STAND_Y, true); }
void WalkerLeftAt100(Trundlet* t) { PlaceWalker(t, 100, STAND_Y, false); }
void WalkerAt100(Trundlet* t) { PlaceWalker(t, 100, STAND_Y, true); }
void ClimberRight(Trundlet* t)
{
    WalkerRight(t);
    t->SetToClimber();
}
// From y 60, the fall to STAND_Y spans 120 rows, 60 sub-steps of Z. It is counted as a fall
// distance of 61 and splats (see SplatKeepsTheFallDistanceItLandedWith); starting from 62 counts
// one less, and the trundlet lands.
void FallerFrom62(Trundlet* t) { t->SetAlive(100, 62); }
void FallerFrom60(Trundlet* t) { t->SetAlive(100, 60); }
void FloaterFrom0(Trundlet* t)
{
    // The fast fall takes 3 sub-steps of Z per Step, so 11 steps reach y 66. The 12th step starts
    // opening the umbrella, and the fall slows.
    t->SetAlive(100, 0);
    t->SetToFloater();
}
void SlowFloater(Trundlet* t, bool right)
{
    t->SetAlive(100, 100);
    if (!right) t->ChangeDirection();
    t->SetToFloater();
    t->fallDistance = 40; // past the umbrella's opening
}
void FloaterFallen32(Trundlet* t)
{
    t->SetAlive(100, 100);
    t->SetToFloater();
    t->fallDistance = 32; // the last distance that still drops fast
}
void SlowFloaterRight(Trundlet* t) { SlowFloater(t, true); }
void SlowFloaterLeft(Trundlet* t) { SlowFloater(t, false); }
void BuilderAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetToBuilder();
}
void BasherRight(Trundlet* t)
{
    WalkerRight(t);
    t->SetToBasher();
}
void DiggerAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetToDigger();
}
void MinerRightAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetToMiner();
}
void MinerLeftAt100(Trundlet* t)
{
    WalkerLeftAt100(t);
    t->SetToMiner();
}
void BlockerAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetToBlocker();
}
void ExiterAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetGoingHome();
}
void DrownerAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetDrowning();
}
void BurnerAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetBurning();
}
void BomberAt100(Trundlet* t)
{
    WalkerAt100(t);
    t->SetToNuke();
}
// A bomber three steps from the end of its count, falling into nothing.
void FallingBomber(Trundlet* t)
{
    // In empty space it falls for 3 steps of 3 sub-steps of Z, 18 rows down to y 38. There the
    // count ends and it stands in the air; the burst follows 16 steps later.
    t->SetAlive(100, 20);
    t->SetToNuke();
    t->rawNukeCount = 3;
}
void WalkingExiter(Trundlet* t)
{
    WalkerAt100(t);
    // The bit is or-ed in while walking. The walker keeps moving, 16 columns in 8 steps, with the
    // bit still set.
    t->state |= STATE_EXITING;
}

// One table row. fixture lays terrain on a blank surface and start puts a fresh out-of-play
// trundlet into play. After steps simulation steps, the state, x and y must match exactly.
struct Scenario {
    const char* name;
    void (*fixture)(Terrain&);
    void (*start)(Trundlet*);
    int steps;
    int state;
    int x, y;
};

// Rows that share a fixture and a start form timelines: the same setup stepped further.
// Neighbouring rows thus pin the exact step on which each state change happens, e.g. 20 versus 21
// steps from y 60.
const Scenario SCENARIOS[] = {
    // Walking on level ground and over steps.
    {"walker on level ground", Floor, WalkerRight, 10, R | WALK, START_X + 20, STAND_Y},
    {"walker facing left", Floor, WalkerLeftAt100, 5, L | WALK, 90, STAND_Y},
    {"step 2 high: up in one step", StepUp<2>, WalkerRight, 1, R | WALK, 110, STAND_Y - 2},
    {"step 4 high: first step", StepUp<4>, WalkerRight, 1, R | WALK, 110, STAND_Y - 2},
    {"step 4 high: on top", StepUp<4>, WalkerRight, 2, R | WALK, 112, STAND_Y - 4},
    {"step 6 high: first step", StepUp<6>, WalkerRight, 1, R | WALK, 110, STAND_Y - 4},
    {"step 6 high: on top", StepUp<6>, WalkerRight, 2, R | WALK, 112, STAND_Y - 6},
    {"step 8 high: first step", StepUp<8>, WalkerRight, 1, R | WALK, 110, STAND_Y - 6},
    {"step 8 high: on top", StepUp<8>, WalkerRight, 2, R | WALK, 112, STAND_Y - 8},
    {"step 10 high: first step", StepUp<10>, WalkerRight, 1, R | WALK, 110, STAND_Y - 8},
    {"step 10 high: on top", StepUp<10>, WalkerRight, 2, R | WALK, 112, STAND_Y - 10},
    {"step 12 high: rises the most", StepUp<12>, WalkerRight, 1, R | WALK, 110, STAND_Y - 10},
    {"step 12 high: on top", StepUp<12>, WalkerRight, 2, R | WALK, 112, STAND_Y - 12},
    {"step 14 high is a wall: turns in place", StepUp<14>, WalkerRight, 1, L | WALK, START_X, STAND_Y},
    {"drop 2", StepDown<2>, WalkerRight, 1, R | WALK, 110, STAND_Y + 2},
    {"drop 4", StepDown<4>, WalkerRight, 1, R | WALK, 110, STAND_Y + 4},
    {"drop 8 is walked down", StepDown<8>, WalkerRight, 1, R | WALK, 110, STAND_Y + 8},
    {"walking -> falling: drop 10", StepDown<10>, WalkerRight, 1, R | FALL, 110, STAND_Y},
    {"falling -> walking after a short drop", StepDown<10>, WalkerRight, 3, R | WALK, 110, STAND_Y + 10},
    {"walking with exiting set still walks", Floor, WalkingExiter, 8, R | WALK | STATE_EXITING, 116, STAND_Y},

    // Falling, splatting, floating.
    {"falling -> walking after 60 sub-steps", Floor, FallerFrom62, 20, R | WALK, 100, STAND_Y},
    {"61 sub-steps: still falling before", Floor, FallerFrom60, 20, R | FALL, 100, STAND_Y},
    {"falling -> splatting after 61 sub-steps", Floor, FallerFrom60, 21, R | STATE_SPLATTING, 100, STAND_Y + 2},
    {"splatting before frame 15", Floor, FallerFrom60, 35, R | STATE_SPLATTING, 100, STAND_Y + 2},
    {"splatting -> out of play at frame 15", Floor, FallerFrom60, 36, 0, 100, STAND_Y + 2},
    {"walk into a deep pit: falling", DeepPit, WalkerRight, 22, R | FALL, 110, 306},
    {"walk into a deep pit: splat on its bottom", DeepPit, WalkerRight, 23, R | STATE_SPLATTING, 110, 312},
    {"floater: fast for 33 sub-steps", Floor, FloaterFrom0, 11, R | FALL | STATE_FLOATER, 100, 66},
    {"floater: umbrella starts opening", Floor, FloaterFrom0, 12,
     R | FALL | STATE_FLOATER | STATE_UMBRELLA_OPENING, 100, 68},
    {"floater: umbrella still opening", Floor, FloaterFrom0, 14,
     R | FALL | STATE_FLOATER | STATE_UMBRELLA_OPENING, 100, 72},
    {"floater: umbrella open", Floor, FloaterFrom0, 15, R | FALL | STATE_FLOATER, 100, 72},
    {"floater: one step above the floor", Floor, FloaterFrom0, 69, R | FALL | STATE_FLOATER, 100, 180},
    {"falling -> walking: a floater never splats", Floor, FloaterFrom0, 70, R | WALK | STATE_FLOATER, 100, 182},
    {"floater with 32 fallen still drops fast", Floor, FloaterFallen32, 1, R | FALL | STATE_FLOATER, 100, 106},
    {"slow floater facing right lands by x + 4", LedgeEdge, SlowFloaterRight, 41, R | WALK | STATE_FLOATER, 100,
     182},
    {"slow floater facing left tests its own x", LedgeEdge, SlowFloaterLeft, 41, L | FALL | STATE_FLOATER, 100,
     182},
    {"slow floater facing left lands lower", LedgeEdge, SlowFloaterLeft, 71, L | WALK | STATE_FLOATER, 100, 242},

    // Climbing and hoisting.
    {"walking -> climbing: a climber at a wall", Wall, ClimberRight, 1,
     R | STATE_CLIMBER | STATE_CLIMBING, START_X, STAND_Y},
    {"climbing", Wall, ClimberRight, 18, R | STATE_CLIMBER | STATE_CLIMBING, START_X, 146},
    {"climbing -> hoisting at the top", Wall, ClimberRight, 19, R | STATE_CLIMBER | STATE_HOISTING, 106, 136},
    {"hoisting before frame 7", Wall, ClimberRight, 25, R | STATE_CLIMBER | STATE_HOISTING, 106, 136},
    {"hoisting -> walking at frame 7", Wall, ClimberRight, 26, R | STATE_CLIMBER | WALK, 110, 130},
    {"climbing under an overhang", Overhang, ClimberRight, 11, R | STATE_CLIMBER | STATE_CLIMBING, START_X, 160},
    {"climbing -> walking, turned: head hits", Overhang, ClimberRight, 12, L | STATE_CLIMBER | WALK, START_X,
     158},

    // Building and shrugging.
    {"builder lays a first brick", Floor, BuilderAt100, 14, R | STATE_BUILDING, 100, STAND_Y},
    {"builder steps up its stair", Floor, BuilderAt100, 15, R | STATE_BUILDING, 104, STAND_Y - 2},
    {"builder after 11 bricks", Floor, BuilderAt100, 179, R | STATE_BUILDING, 144, STAND_Y - 22},
    {"building -> shrugging at the 12th brick", Floor, BuilderAt100, 180, R | STATE_SHRUGGING, 148, STAND_Y - 24},
    {"shrugging before frame 7", Floor, BuilderAt100, 186, R | STATE_SHRUGGING, 148, STAND_Y - 24},
    {"shrugging -> walking at frame 7", Floor, BuilderAt100, 187, R | WALK, 148, STAND_Y - 24},
    {"building -> walking: blocked ahead", BrickRoofAhead, BuilderAt100, 15, L | WALK, 100, STAND_Y},
    {"building -> walking: head hit", LowCeiling, BuilderAt100, 15, L | WALK, 104, STAND_Y - 2},
    {"building -> walking: terrain ahead, 7 up", RiseAhead<190>, BuilderAt100, 15, L | WALK, 104, STAND_Y - 9},
    {"building -> walking: terrain ahead, 13 up", RiseAhead<184>, BuilderAt100, 15, L | WALK, 104, STAND_Y - 15},
    {"building -> walking: terrain ahead 15 up is a wall", RiseAhead<182>, BuilderAt100, 15, R | WALK, 104,
     STAND_Y - 2},
    {"building -> walking: a high wall ahead", RiseAhead<180>, BuilderAt100, 15, R | WALK, 104, STAND_Y - 2},

    // Bashing.
    {"basher first stroke", BashBlock, BasherRight, 11, R | STATE_BASHING, 110, STAND_Y},
    {"basher after a full cycle", BashBlock, BasherRight, 32, R | STATE_BASHING, 124, STAND_Y},
    {"basher at the block's far side", BashBlock, BasherRight, 44, R | STATE_BASHING, 128, STAND_Y},
    {"bashing -> walking: nothing left to bash", BashBlock, BasherRight, 45, R | WALK, 130, STAND_Y},
    {"basher before the floor ends", BashOverGap, BasherRight, 58, R | STATE_BASHING, 132, STAND_Y},
    {"bashing -> walking: no floor ahead", BashOverGap, BasherRight, 59, R | WALK, 134, STAND_Y},

    // Digging.
    {"digger sinks on frames 0, 8 and 15", ThinFloor, DiggerAt100, 16, R | STATE_DIGGING, 100, STAND_Y + 6},
    {"digger at the floor's underside", ThinFloor, DiggerAt100, 111, R | STATE_DIGGING, 100, 220},
    {"digging -> walking: nothing below", ThinFloor, DiggerAt100, 112, R | WALK, 100, 222},
    {"digger held by its probe 8z to the right", ThinFloorWithPost, DiggerAt100, 112, R | STATE_DIGGING, 100,
     222},

    // Mining.
    {"miner after one cycle", FloorEndsAt140, MinerRightAt100, 24, R | STATE_MINING, 104, STAND_Y + 2},
    {"miner before the floor ends", FloorEndsAt140, MinerRightAt100, 206, R | STATE_MINING, 132, STAND_Y + 16},
    {"mining -> walking: no floor at the probe", FloorEndsAt140, MinerRightAt100, 207, R | WALK, 136,
     STAND_Y + 18},
    {"miner facing left probes right of its x", FloorStartsAt60, MinerLeftAt100, 278, L | STATE_MINING, 56,
     STAND_Y + 22},
    {"mining -> walking facing left", FloorStartsAt60, MinerLeftAt100, 279, L | WALK, 52, STAND_Y + 24},

    // Blocking.
    {"blocker on the floor stays", Floor, BlockerAt100, 50, R | STATE_BLOCKING, 100, STAND_Y},
    {"blocking -> walking: no floor", FloorEndsAt100, BlockerAt100, 1, R | WALK, 100, STAND_Y},

    // Exits, water, fire.
    {"exiting before frame 7", Floor, ExiterAt100, 6, R | STATE_EXITING, 100, STAND_Y},
    {"exiting -> saved", Floor, ExiterAt100, 7, STATE_SAVED, 100, STAND_Y},
    {"saved stays put", Floor, ExiterAt100, 30, STATE_SAVED, 100, STAND_Y},
    {"drowning before frame 16", Floor, DrownerAt100, 15, R | STATE_DROWNING, 100, STAND_Y},
    {"drowning -> out of play", Floor, DrownerAt100, 16, 0, 100, STAND_Y},
    {"burning before frame 16", Floor, BurnerAt100, 15, R | STATE_BURNING, 100, STAND_Y},
    {"burning -> out of play", Floor, BurnerAt100, 16, 0, 100, STAND_Y},

    // Bomber.
    {"bomber walks while counting", Floor, BomberAt100, 100, R | WALK | STATE_BOMBER, 300, STAND_Y},
    {"bomber counting -> warning: stands still", Floor, BomberAt100, 101, STATE_BOMBER, 300, STAND_Y},
    {"warning before frame 16", Floor, BomberAt100, 116, STATE_BOMBER, 300, STAND_Y},
    {"warning -> exploding at frame 16", Floor, BomberAt100, 117, STATE_EXPLODING, 300, STAND_Y},
    {"exploding on its 300th step", Floor, BomberAt100, 416, STATE_EXPLODING, 300, STAND_Y},
    {"exploding -> out of play after its 301st step", Floor, BomberAt100, 417, 0, 300, STAND_Y},
    {"bomber falling stops in the air", Empty, FallingBomber, 4, STATE_BOMBER, 100, 38},
    {"and explodes there 16 steps later", Empty, FallingBomber, 20, STATE_EXPLODING, 100, 38},
};

// Each SCENARIOS row becomes one test case.
class Movement : public ::testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(Movement, Scenario)
{
    const Scenario& s = GetParam();
    Terrain terrain;
    s.fixture(terrain);
    Trundlet* t = NewTrundlet();
    s.start(t);
    Step(t, terrain, s.steps);
    // On failure, the state is printed in hex so its bits can be read off.
    EXPECT_EQ(s.state, t->GetState()) << std::hex << "state 0x" << t->GetState();
    EXPECT_EQ(s.x, t->GetX());
    EXPECT_EQ(s.y, t->GetY());
    delete t;
}

INSTANTIATE_TEST_SUITE_P(Trundlet, Movement, ::testing::ValuesIn(SCENARIOS),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             // Characters that are not letters or digits become underscores, and
                             // the table index is prefixed. "drop 2", at index 14, runs as
                             // 14_drop_2. The prefix also keeps the names unique.
                             std::string name;
                             for (const char* p = info.param.name; *p; p++)
                                 name += (isalnum((unsigned char)*p) ? *p : '_');
                             return std::to_string(info.index) + "_" + name;
                         });

// Details that the table's state and position do not show.

TEST(TrundletMovement, UmbrellaOpensIntoPingPong)
{
    Terrain terrain;
    terrain.Floor();
    Trundlet* t = NewTrundlet();
    FloaterFrom0(t);
    Step(t, terrain, 12);
    // After 12 steps, the opening animation has a frameMax of 3 and runs one way. By step 15, the
    // open umbrella swings back and forth over frameMax 7, restarting at frame 0.
    EXPECT_EQ(0, t->GetFrame());
    EXPECT_EQ(3, t->GetFrameMax());
    EXPECT_FALSE(t->GetPingPongAnimState());
    Step(t, terrain, 3);
    EXPECT_EQ(7, t->GetFrameMax());
    EXPECT_TRUE(t->GetPingPongAnimState());
    EXPECT_EQ(0, t->GetFrame());
    delete t;
}

TEST(TrundletMovement, FloaterLandingWhileOpeningKeepsTheUmbrellaBit)
{
    Terrain terrain;
    terrain.Floor();
    Trundlet* t = NewTrundlet();
    // Starts so that the umbrella begins to open two sub-steps above the floor.
    t->SetAlive(100, STAND_Y + 2 - 2 * 35);
    t->SetToFloater();
    // Landing ends the fall at STAND_Y + 2 without clearing STATE_UMBRELLA_OPENING, so the new
    // walker carries that bit along with STATE_FLOATER.
    Step(t, terrain, 13);
    EXPECT_EQ(R | WALK | STATE_FLOATER | STATE_UMBRELLA_OPENING, t->GetState());
    EXPECT_EQ(STAND_Y + 2, t->GetY());
    delete t;
}

TEST(TrundletMovement, BuilderCountsBricksAndRunsOut)
{
    Terrain terrain;
    terrain.Floor();
    Trundlet* t = NewTrundlet();
    BuilderAt100(t);
    int runOutWarnings = 0, bricks = 0;
    // Counts the steps on which ShallIBuildBlock is true while building: 12 over the 180 steps
    // that end in shrugging. The run-out flag rises only for the last three bricks, and the brick
    // count is back at 0 afterwards.
    for (int i = 0; i < 180; i++) {
        Step(t, terrain);
        if ((t->GetState() & STATE_BUILDING) && t->ShallIBuildBlock()) bricks++;
        if (t->GetBuilderRunOut()) runOutWarnings++;
    }
    EXPECT_EQ(12, bricks);
    EXPECT_EQ(3, runOutWarnings) << "for the 10th, 11th and 12th bricks";
    EXPECT_EQ(0, t->GetBlockBuiltCount());
    delete t;
}

TEST(TrundletMovement, SplatKeepsTheFallDistanceItLandedWith)
{
    Terrain terrain;
    terrain.Floor();
    Trundlet* t = NewTrundlet();
    FallerFrom60(t);
    Step(t, terrain, 21);
    // Landing from y 60 counts 61. The splat keeps that value instead of resetting it, and its
    // animation has 16 frames.
    EXPECT_EQ(61, t->GetFallDistance());
    EXPECT_EQ(16, t->GetFrameMax());
    delete t;
}

TEST(TrundletMovement, HelperTests)
{
    Terrain terrain;
    terrain.Floor();
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, STAND_Y, true);
    // On the floor, a probe Z rows below the trundlet's y finds terrain, and one at its y does
    // not. TestPixel reports any position outside the surface, left or below, as solid.
    EXPECT_TRUE(t->CheckFloor(0, Z, terrain.surface));
    EXPECT_FALSE(t->CheckFloor(0, 0, terrain.surface));
    EXPECT_TRUE(t->TestPixel(terrain.surface, -1, 0)) << "off the surface is solid";
    EXPECT_TRUE(t->TestPixel(terrain.surface, 0, TERRAIN_H));
    EXPECT_FALSE(t->TestPixel(terrain.surface, 0, 0));
    EXPECT_FALSE(t->CheckHeadHit(terrain.surface, STATE_WALKING));
    // With y moved to FLOOR_TOP, the head is inside the floor. CheckHeadHit then reports a hit
    // and, as a side effect, turns the trundlet: its state becomes L | WALK.
    t->SetY(FLOOR_TOP);
    EXPECT_TRUE(t->CheckHeadHit(terrain.surface, STATE_BUILDING));
    EXPECT_EQ(L | WALK, t->GetState());
    delete t;
}

TEST(TrundletMovement, WalkerNeverLeavesAnEnclosure)
{
    // Walls of 14 rows at both ends of a short floor: the walker paces
    // between them for ever, never rising above the floor.
    Terrain terrain;
    terrain.Floor();
    // Each wall is 14 rows, the height the table shows a walker turning from. The walls cover
    // columns 80 .. 89 and 150 .. 159, so x stays between 88 and 150.
    terrain.Solid(80, FLOOR_TOP - 14, 10, 14);
    terrain.Solid(150, FLOOR_TOP - 14, 10, 14);
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, STAND_Y, true);
    for (int i = 0; i < 500; i++) {
        Step(t, terrain);
        ASSERT_EQ(STAND_Y, t->GetY()) << "step " << i;
        ASSERT_GE(t->GetX(), 90 - Z);
        ASSERT_LE(t->GetX(), 150);
        ASSERT_TRUE(t->GetState() & WALK);
    }
    delete t;
}
