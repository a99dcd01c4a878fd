// Vector arithmetic, the pausable stopwatch and the integer helpers.
#include <SDL.h>
#include <gtest/gtest.h>

#include "world/Timer.h"
#include "world/Vector2D.h"
#include "world/utility.h"

// Builds a Vector2D from two ints, since the tests fill x and y field by field.
static Vector2D V(int x, int y)
{
    Vector2D v;
    v.x = x;
    v.y = y;
    return v;
}

TEST(Vector2D, Operations)
{
    Vector2D a = V(1, 1);
    Vector2D b = V(2, -3);
    a.Add(&b);
    EXPECT_EQ(3, a.x);
    EXPECT_EQ(-2, a.y);

    Vector2D c = V(3, 4);
    EXPECT_EQ(5, c.GetLength());
    // The expected (0,0) for (3,4) fits integer components: 3/5 and 4/5 both truncate to 0, while
    // (0,7) over length 7 gives (0,1).
    Vector2D n = c.Normalize();
    EXPECT_EQ(0, n.x);
    EXPECT_EQ(0, n.y);
    Vector2D d = V(0, 7);
    n = d.Normalize();
    EXPECT_EQ(0, n.x);
    EXPECT_EQ(1, n.y);
    // Subtract returns a new vector, unlike Add above, which changed a in place.
    Vector2D s = c.Subtract(&d);
    EXPECT_EQ(3, s.x);
    EXPECT_EQ(-3, s.y);
    EXPECT_EQ(3, c.x); // unchanged
    // (3,4)·(0,7) = 3*0 + 4*7 = 28.
    EXPECT_EQ(28, c.Dot(&d));
    Vector2D m = c.Multiply(-2);
    EXPECT_EQ(-6, m.x);
    EXPECT_EQ(-8, m.y);
    Vector2D zero = V(0, 0);
    n = zero.Normalize();
    EXPECT_EQ(0, n.x);
    EXPECT_EQ(0, n.y);
}

// Each timer test starts the SDL timer subsystem and quits SDL afterwards, so SDL_Delay and
// SDL_GetTicks work and no state carries over between tests.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, SDL_Init(SDL_INIT_TIMER)); }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(TimerTest, NewTimerReadsZeroAndPauseOfStoppedChangesNothing)
{
    Timer t;
    EXPECT_EQ(0, t.get_ticks());
    EXPECT_FALSE(t.is_started());
    t.pause();
    EXPECT_FALSE(t.is_paused());
    t.unpause();
    EXPECT_EQ(0, t.start_ticks);
    EXPECT_EQ(0, t.paused_ticks);
}

TEST_F(TimerTest, PauseFreezesAndUnpauseContinues)
{
    Timer t;
    // About 20 ms run before the pause, so the frozen reading is at least 20; the 30 ms delay
    // afterwards must not move it.
    t.start();
    SDL_Delay(20);
    t.pause();
    int atPause = t.get_ticks();
    EXPECT_GE(atPause, 20);
    SDL_Delay(30);
    EXPECT_EQ(atPause, t.get_ticks());
    // The time counted since the unpause is at most the time between just
    // before it and just after the reading: the 30 ms of the pause are not
    // counted however long the machine took over either call.
    Uint32 beforeUnpause = SDL_GetTicks();
    t.unpause();
    EXPECT_FALSE(t.is_paused());
    int after = t.get_ticks();
    int sinceUnpause = (int)(SDL_GetTicks() - beforeUnpause);
    EXPECT_GE(after, atPause);
    // The lower bound holds because unpause resumes from the frozen count rather than restarting
    // at zero.
    EXPECT_LE(after - atPause, sinceUnpause);
    t.stop();
    EXPECT_EQ(0, t.get_ticks());
}

TEST_F(TimerTest, UnpauseWithoutPauseChangesNothing)
{
    Timer t;
    t.start();
    int start = t.start_ticks;
    t.unpause();
    EXPECT_EQ(start, t.start_ticks);
    EXPECT_TRUE(t.is_started());
}

// Each case pairs a helper with its inputs and expected result, so one loop checks many helpers,
// and the name tags any failure.
struct BinaryCase {
    const char* name;
    int (*fn)(int, int);
    int a, b, expected;
};

TEST(Utility, BinaryFunctions)
{
    // Worked values: IntDivS(-7,2) truncates toward zero to -3; IntDivR rounds halves up, 6/4 =
    // 1.5 giving 2; NearestXtoY(4,10) picks the multiple 12 over 8.
    const BinaryCase cases[] = {
        {"Modulo", Modulo, 17, 5, 2},
        {"Modulo below divisor", Modulo, -3, 5, -3},
        {"IntDiv", IntDiv, 17, 5, 3},
        {"IntDiv zero quotient", IntDiv, 3, 5, 0},
        {"IntDivS negative", IntDivS, -7, 2, -3},
        {"IntDivS both negative", IntDivS, -7, -2, 3},
        {"IntDivR down", IntDivR, 5, 4, 1},
        {"IntDivR up from zero", IntDivR, 3, 4, 1},
        {"IntDivR half goes up", IntDivR, 6, 4, 2},
        {"IntDivR divisor one", IntDivR, 7, 1, 7},
        {"Max", Max, 3, 9, 9},
        {"Min", Min, 3, 9, 3},
        {"NearestXtoY", NearestXtoY, 4, 10, 12},
        {"NearestXtoY down", NearestXtoY, 4, 9, 8},
    };
    for (const BinaryCase& c : cases)
        EXPECT_EQ(c.expected, c.fn(c.a, c.b)) << c.name;
}

struct UnaryCase {
    const char* name;
    int (*fn)(int);
    int a, expected;
};

TEST(Utility, UnaryFunctions)
{
    // ClosestPowerOfTwo rounds 6 up to 8 and 5 down to 4, never below 4; IntSqrt gives 0 for
    // negatives and -1 once the input passes 4095*4095.
    const UnaryCase cases[] = {
        {"PowerOfTwo 0", PowerOfTwo, 0, 1},
        {"PowerOfTwo 5", PowerOfTwo, 5, 32},
        {"ClosestPowerOfTwo 6", ClosestPowerOfTwo, 6, 8},
        {"ClosestPowerOfTwo 5", ClosestPowerOfTwo, 5, 4},
        {"ClosestPowerOfTwo never below 4", ClosestPowerOfTwo, 1, 4},
        {"ClosestPowerOfTwo 100", ClosestPowerOfTwo, 100, 128},
        {"IntSqrt 17", IntSqrt, 17, 5},
        {"IntSqrt 16", IntSqrt, 16, 4},
        {"IntSqrt negative", IntSqrt, -4, 0},
        {"IntSqrt largest", IntSqrt, 4095 * 4095, 4095},
        {"IntSqrt too large", IntSqrt, 4095 * 4095 + 1, -1},
    };
    for (const UnaryCase& c : cases)
        EXPECT_EQ(c.expected, c.fn(c.a)) << c.name;
}

TEST(Utility, DivisionGlobals)
{
    // The globals keep their values between calls, so they are cleared first. Each call's values
    // are checked before the next call overwrites them.
    intdiv_returned = 0;
    intdiv = 0;
    IntDiv(2, 5); // a zero quotient leaves them alone
    EXPECT_EQ(0, intdiv_returned);
    EXPECT_EQ(0, intdiv);
    IntDiv(17, 5);
    EXPECT_EQ(3, intdiv_returned);
    EXPECT_EQ(15, intdiv);
    IntDivS(-7, 2);
    EXPECT_EQ(3, intdiv_returned);
    EXPECT_EQ(6, intdiv);
    IntDivR(7, 4);
    EXPECT_EQ(2, intdiv_returned);
    EXPECT_EQ(4, intdiv);
}

TEST(Utility, ParseIntIntoComponents)
{
    // Values below 10, negatives included, go wholly into units; 123 yields 12 tens, so tens is
    // not limited to one digit.
    struct Case { int n, tens, units; } cases[] = {{7, 0, 7}, {-12, 0, -12}, {10, 1, 0}, {47, 4, 7}, {99, 9, 9}, {123, 12, 3}};
    for (const Case& c : cases) {
        int tens = -1, units = -1;
        ParseIntIntoComponents(c.n, &tens, &units);
        EXPECT_EQ(c.tens, tens) << c.n;
        EXPECT_EQ(c.units, units) << c.n;
    }
}

TEST(Utility, FloatRoundAndStride)
{
    EXPECT_EQ(3, FloatRound(2.5f));
    EXPECT_EQ(2, FloatRound(2.4f));
    EXPECT_EQ(0, FloatRound(-0.7f)); // -0.2 truncates toward zero
    // The cases match rounding up to origin + k*stride: 10 becomes 13 (1 + 3*4), 2 becomes 5, and
    // 0 becomes 1.
    struct Case { int a, stride, origin, expected; } cases[] = {
        {10, 4, 1, 13}, {13, 4, 1, 13}, {0, 4, 1, 1}, {1, 4, 1, 1}, {2, 4, 1, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ToTheNearestStride(c.a, c.stride, c.origin)) << c.a;
}
