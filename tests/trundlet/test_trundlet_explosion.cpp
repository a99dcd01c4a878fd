// Explosion particles and the generator they draw from: the same particles
// on every machine and build, their flight, and their drawing.
#include <gtest/gtest.h>

#include "trundlet/TerrainFixture.h"
#include "world/Random.h"

namespace {

// A trundlet at (x, y) one step before the end of its warning animation.
Trundlet* AboutToExplode(int x, int y)
{
    // Builds the pre-burst state by hand instead of stepping a bomber through its count.
    // PlaceWalker sets the walking and facing bits, SetToNuke arms the bomb, and the next lines
    // overwrite the rest.
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, x, y, true);
    t->SetToNuke();
    // The state is assigned, not or-ed, so only STATE_BOMBER remains. The movement table reaches
    // this same standing state 101 steps after BomberAt100.
    t->state = STATE_BOMBER;
    // A Nuke call before frame 16 must leave -1 alone, as NukeBeforeFrame16ChangesNothing checks.
    // A real burst turns it into -3, as BurstState checks.
    t->rawNukeCount = -1;
    // With frameMax 16 and frame 15, one AnimateFrame brings the frame to 16, where Nuke bursts. A
    // single Step therefore both bursts and takes the first explosion step, as
    // LeavesPlayAfterThe301stStep shows.
    t->frameMax = 16;
    t->frame = 15;
    return t;
}

// A trundlet that has just burst (Nuke run directly, no flight yet).
Trundlet* JustBurst(int x, int y, Terrain& terrain)
{
    Trundlet* t = AboutToExplode(x, y);
    // Frame 16 is set directly instead of by AnimateFrame, so Nuke bursts at once and moves the
    // frame on to 17. No Move has run yet, so the particles are exactly as generated.
    t->frame = 16;
    t->Nuke(terrain.surface);
    return t;
}

// Compares every field of all PARTICLE_COUNT particles and names the index of each mismatch. Both
// arrays must hold at least that many entries.
void ExpectSameParticles(const ExplosionParticle* a, const ExplosionParticle* b)
{
    for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) {
        EXPECT_EQ(a[i].position.x, b[i].position.x) << "particle " << i;
        EXPECT_EQ(a[i].position.y, b[i].position.y) << "particle " << i;
        EXPECT_EQ(a[i].velocity.x, b[i].velocity.x) << "particle " << i;
        EXPECT_EQ(a[i].velocity.y, b[i].velocity.y) << "particle " << i;
        EXPECT_EQ(a[i].life, b[i].life) << "particle " << i;
        EXPECT_EQ(a[i].colour, b[i].colour) << "particle " << i;
    }
}

} // namespace

// Pins the first five outputs for seed 1. Any change to the generator's arithmetic, or to integer
// widths on another platform, fails here first.
TEST(Random, SameSequenceOnEveryBuild)
{
    // The classic portable sequence: any platform's build must agree.
    Random::Seed(1);
    EXPECT_EQ(16838, Random::Next());
    EXPECT_EQ(5758, Random::Next());
    EXPECT_EQ(10113, Random::Next());
    EXPECT_EQ(17515, Random::Next());
    EXPECT_EQ(31051, Random::Next());
}

// sawHigh rules out outputs confined to the lower half of 0 .. RANDOM_MAX. The reseed pass shows
// the whole state lives in the seed, since the same 100 values come back.
TEST(Random, StaysInRangeAndRepeatsAfterReseeding)
{
    Random::Seed(6031769);
    int first[100];
    bool sawHigh = false;
    for (int i = 0; i < 100; i++) {
        first[i] = Random::Next();
        ASSERT_GE(first[i], 0);
        ASSERT_LE(first[i], Random::RANDOM_MAX);
        if (first[i] > Random::RANDOM_MAX / 2) sawHigh = true;
    }
    EXPECT_TRUE(sawHigh);
    Random::Seed(6031769);
    for (int i = 0; i < 100; i++) EXPECT_EQ(first[i], Random::Next());
}

// Comparing Random::seed shows the early call draws nothing. A stray draw would shift every later
// particle and break the identical-explosion guarantee.
TEST(Explosion, NukeBeforeFrame16ChangesNothing)
{
    Terrain terrain;
    Trundlet* t = AboutToExplode(300, STAND_Y);
    Random::Seed(4242);
    uint32_t seedBefore = Random::seed;
    int stateBefore = t->GetState();
    t->Nuke(terrain.surface);
    EXPECT_EQ(seedBefore, Random::seed) << "the generator is not touched";
    EXPECT_EQ(stateBefore, t->GetState());
    EXPECT_EQ(15, t->GetFrame());
    EXPECT_EQ(-1, t->GetRawNukeCount());
    delete t;
}

// GetState equals STATE_EXPLODING exactly, so the facing and skill bits are gone. explosionFrame
// starts at 0, frame moves from 16 to 17 and the nuke counter from -1 to -3.
TEST(Explosion, BurstState)
{
    Terrain terrain;
    Trundlet* t = JustBurst(300, STAND_Y, terrain);
    EXPECT_EQ(STATE_EXPLODING, t->GetState()) << "facing and skills are dropped";
    EXPECT_EQ(0, t->GetExplosionFrame());
    EXPECT_EQ(17, t->GetFrame());
    EXPECT_EQ(-3, t->GetRawNukeCount());
    EXPECT_EQ(0, t->CountingDown());
    delete t;
}

// The bounds follow from the formulas traced in DrawOrderOfTheFirstParticle. d % 5 - 2 gives
// columns x - 2 .. x + 2 and d % 8 + 8 gives rows y + 8 .. y + 15. With Z = 2, (d % 350 - 175) * Z
// gives speeds -350 .. 348, and 1500 + d % 10 gives lives 1500 .. 1509. Every particle here has a
// nonzero horizontal speed and an upward vertical one.
TEST(Explosion, ParticlesStartAroundTheTrundletAndFlyUp)
{
    Terrain terrain;
    const int x = 300, y = STAND_Y;
    Trundlet* t = JustBurst(x, y, terrain);
    for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) {
        const ExplosionParticle& p = t->particles[i];
        EXPECT_EQ(0, p.position.x % explodeScale) << i;
        EXPECT_EQ(0, p.position.y % explodeScale) << i;
        EXPECT_GE(p.position.x / explodeScale, x - 2) << i;
        EXPECT_LE(p.position.x / explodeScale, x + 2) << i;
        EXPECT_GE(p.position.y / explodeScale, y + 8) << i;
        EXPECT_LE(p.position.y / explodeScale, y + 15) << i;
        EXPECT_NE(0, p.velocity.x) << i;
        EXPECT_EQ(0, p.velocity.x % Z) << i;
        EXPECT_GE(p.velocity.x, -175 * Z) << i;
        EXPECT_LE(p.velocity.x, 174 * Z) << i;
        EXPECT_LT(p.velocity.y, 0) << i;
        EXPECT_GE(p.velocity.y, -349 * 2 * Z) << i;
        EXPECT_EQ(0, p.velocity.y % (2 * Z)) << i;
        EXPECT_GE(p.life, 1500) << i;
        EXPECT_LE(p.life, 1509) << i;
    }
    delete t;
}

// d[0] to d[7] are the first eight draws after seeding 6031769. The two ASSERTs ensure none is
// discarded for a zero speed, so each draw maps to one field. Positions are hundredths of a
// terrain pixel: with d[0] % 5 == 3, x 300 gives (300 + 1) * 100 = 30100. The colour is drawn blue
// first, so red comes from d[7].
TEST(Explosion, DrawOrderOfTheFirstParticle)
{
    // Both machines must consume the generator identically: x, y, the two
    // speeds, life, then blue, green and red.
    Terrain terrain;
    const int x = 300, y = STAND_Y;
    Random::Seed(6031769);
    int d[8];
    for (int& v : d) v = Random::Next();
    ASSERT_NE(0, d[2] % 350 - 175) << "no redraw in this sequence's first particle";
    ASSERT_NE(0, d[3] % 350);
    Trundlet* t = JustBurst(x, y, terrain);
    const ExplosionParticle& p = t->particles[0];
    EXPECT_EQ((x + d[0] % 5 - 2) * 100, p.position.x);
    EXPECT_EQ((y + d[1] % 8 + 8) * 100, p.position.y);
    EXPECT_EQ((d[2] % 350 - 175) * Z, p.velocity.x);
    EXPECT_EQ(-2 * Z * (d[3] % 350), p.velocity.y);
    EXPECT_EQ(1500 + d[4] % 10, p.life);
    EXPECT_EQ(SDL_MapRGB(terrain.surface->format, (Uint8)(d[7] % 256), (Uint8)(d[6] % 256), (Uint8)(d[5] % 256)),
              p.colour);
    delete t;
}

// The snapshot is taken after the burst step. The generator is then reseeded to 99 and drawn 37
// times, and the first trundlet flies and draws for 20 more steps. The second burst at the same
// place must still match, so a burst cannot depend on where the generator was left.
TEST(Explosion, TwoExplosionsAtOnePlaceAreIdentical)
{
    Terrain terrain;
    terrain.Floor();
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 320, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Rect view;
    view.x = 0;
    view.y = 0;
    view.w = 640;
    view.h = 320;

    Trundlet* first = AboutToExplode(300, STAND_Y);
    Step(first, terrain);
    ASSERT_EQ(STATE_EXPLODING, first->GetState());
    ExplosionParticle snapshot[Trundlet::PARTICLE_COUNT];
    for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) snapshot[i] = first->particles[i];

    // Whatever happens in between: other draws from the generator, drawing,
    // more flight.
    Random::Seed(99);
    for (int i = 0; i < 37; i++) Random::Next();
    for (int i = 0; i < 20; i++) {
        Step(first, terrain);
        first->DrawExplosion(screen, &view, 640, 320);
    }

    Trundlet* second = AboutToExplode(300, STAND_Y);
    Step(second, terrain);
    ExpectSameParticles(snapshot, second->particles);

    delete first;
    delete second;
    SDL_FreeSurface(screen);
}

// Each Move adds the velocity to the position and then 20 to the vertical speed. After two moves,
// y has gained v + (v + 20) = 2v + 20 and the speed has gained 40. x moves by 2v and its speed is
// unchanged.
TEST(Explosion, ParticlesFlyUnderGravity)
{
    Terrain terrain;
    Trundlet* t = JustBurst(300, STAND_Y, terrain);
    ExplosionParticle start[Trundlet::PARTICLE_COUNT];
    for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) start[i] = t->particles[i];
    t->Move(terrain.surface);
    t->Move(terrain.surface);
    for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) {
        const ExplosionParticle& p = t->particles[i];
        // Two steps: moved by v, then by v + g; the velocity gained 2g.
        EXPECT_EQ(start[i].position.x + 2 * start[i].velocity.x, p.position.x) << i;
        EXPECT_EQ(start[i].position.y + 2 * start[i].velocity.y + 20, p.position.y) << i;
        EXPECT_EQ(start[i].velocity.x, p.velocity.x) << i;
        EXPECT_EQ(start[i].velocity.y + 40, p.velocity.y) << i;
    }
    delete t;
}

// The first Step bursts (frame 15 to 16) and also takes explosion step 1. ShallIDrawExplosion is
// true only after that step, so the hole is cut once. Steps 3 to 300 bring explosionFrame to 300,
// and the 301st clears the state, both frames and the alive flag.
TEST(Explosion, LeavesPlayAfterThe301stStep)
{
    Terrain terrain;
    terrain.Floor();
    Trundlet* t = AboutToExplode(300, STAND_Y);
    Step(t, terrain); // bursts and takes the first explosion step
    EXPECT_EQ(1, t->GetExplosionFrame());
    EXPECT_TRUE(t->ShallIDrawExplosion());
    Step(t, terrain);
    EXPECT_FALSE(t->ShallIDrawExplosion()) << "the hole is blasted once";
    for (int n = 3; n <= 300; n++) Step(t, terrain);
    EXPECT_EQ(300, t->GetExplosionFrame());
    EXPECT_EQ(STATE_EXPLODING, t->GetState());
    Step(t, terrain);
    EXPECT_EQ(0, t->GetState());
    EXPECT_EQ(0, t->GetExplosionFrame());
    EXPECT_EQ(0, t->GetFrame());
    EXPECT_FALSE(t->GetAliveState());
    delete t;
}

// Every particle starts with life 0, so only those set by Put are drawn or counted. The view sits
// at terrain (1000, 40). The width and height passed to DrawExplosion (100 by 80 below) are the
// limits checked, not the view's own size.
class ExplosionDrawing : public ::testing::Test {
protected:
    SDL_Surface* screen;
    SDL_Rect view;
    Trundlet* t;
    static constexpr Uint32 COLOUR = 0x123456;

    void SetUp() override
    {
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 200, 100, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        view.x = 1000;
        view.y = 40;
        view.w = 200;
        view.h = 100;
        t = NewTrundlet();
        for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) t->particles[i].life = 0;
    }
    void TearDown() override
    {
        delete t;
        SDL_FreeSurface(screen);
    }
    // Positions are in hundredths of a terrain pixel, as the tests build them: (1000 + 50) * 100
    // is column 50 of the view.
    void Put(int i, int x, int y)
    {
        t->particles[i].position.x = x;
        t->particles[i].position.y = y;
        t->particles[i].life = 1500;
        t->particles[i].colour = COLOUR;
    }
    Uint32 Pixel(int x, int y) { return ((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x]; }
    // Counts the nonzero pixels of the whole screen, so drawing anywhere beyond the expected
    // square shows up.
    int Lit()
    {
        int n = 0;
        for (int y = 0; y < screen->h; y++)
            for (int x = 0; x < screen->w; x++)
                if (Pixel(x, y) != 0) n++;
        return n;
    }
};

TEST_F(ExplosionDrawing, DrawsAZoomSquareRelativeToTheView)
{
    // Places the particle at column 50, row 60 of the view. DrawExplosion returns the explosion
    // frame as set. A Z by Z square (2 by 2 here) lights exactly the 4 pixels from (50, 60) to
    // (51, 61).
    Put(0, (1000 + 50) * 100, (40 + 60) * 100);
    t->explosionFrame = 7;
    EXPECT_EQ(7, t->DrawExplosion(screen, &view, 100, 80));
    EXPECT_EQ(COLOUR, Pixel(50, 60));
    EXPECT_EQ(COLOUR, Pixel(51, 61));
    EXPECT_EQ(4, Lit()) << "one z by z square";
    EXPECT_NE(0, t->particles[0].life);
}

TEST_F(ExplosionDrawing, ViewBoundsAreInclusive)
{
    // Out-of-range particles get life 0. The division by 100 comes before the view is subtracted:
    // 99950 / 100 is 999, one column left of the view at 1000, so particle 4 goes. Offsets of
    // exactly 100 and 80 still draw.
    Put(0, (1000 + 100) * 100, (40 + 80) * 100); // exactly at width, height: kept
    Put(1, (1000 + 101) * 100, (40 + 10) * 100); // one right of the view
    Put(2, (1000 + 10) * 100, (40 + 81) * 100);  // one below
    Put(3, 1000 * 100, 40 * 100);                // the view's corner: kept
    Put(4, 1000 * 100 - 50, 40 * 100);           // half a pixel left of it: gone
    t->DrawExplosion(screen, &view, 100, 80);
    EXPECT_NE(0, t->particles[0].life);
    EXPECT_EQ(0, t->particles[1].life);
    EXPECT_EQ(0, t->particles[2].life);
    EXPECT_NE(0, t->particles[3].life);
    EXPECT_EQ(0, t->particles[4].life);
    EXPECT_EQ(COLOUR, Pixel(100, 80));
    EXPECT_EQ(COLOUR, Pixel(0, 0));
}

TEST_F(ExplosionDrawing, PositionsAreTruncatedTowardZero)
{
    // With the view at the origin, integer division truncates toward zero. -50 / 100 is 0 and
    // stays, -100 / 100 is -1 and goes, and -99 / 100 is row 0.
    view.x = 0;
    view.y = 0;
    Put(0, -50, 10 * 100);  // -0.5 truncates to column 0: kept
    Put(1, -100, 10 * 100); // -1: gone
    Put(2, 10 * 100, -99);  // row -0.99 truncates to 0: kept
    t->DrawExplosion(screen, &view, 100, 80);
    EXPECT_NE(0, t->particles[0].life);
    EXPECT_EQ(0, t->particles[1].life);
    EXPECT_NE(0, t->particles[2].life);
    EXPECT_EQ(COLOUR, Pixel(0, 10));
    EXPECT_EQ(COLOUR, Pixel(10, 0));
}

TEST_F(ExplosionDrawing, AParticleThatLeftTheViewIsNeverDrawnAgain)
{
    // Column 150 exceeds the width 100, so the first draw kills the particle. Moving it back to
    // column 20 does not revive it, because its life stays 0.
    Put(0, (1000 + 150) * 100, (40 + 10) * 100);
    t->DrawExplosion(screen, &view, 100, 80);
    EXPECT_EQ(0, t->particles[0].life);
    t->particles[0].position.x = (1000 + 20) * 100; // back in view
    t->DrawExplosion(screen, &view, 100, 80);
    EXPECT_EQ(0, Lit());
}
