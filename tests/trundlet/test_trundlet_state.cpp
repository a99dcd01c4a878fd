// Trundlet state rules: entering and leaving play, the skill refusals, the
// SetState rules, the frame counters, the bomber countdown, blocker contact
// and the click box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trundlet/TerrainFixture.h"

namespace {

// Every state bit, for sweeping the refusal rules.
const int ALL_BITS[] = {
    STATE_FACING_LEFT, STATE_FACING_RIGHT, STATE_WALKING,  STATE_FALLING,         STATE_BUILDING,
    STATE_DIGGING,     STATE_CLIMBER,      STATE_FLOATER,  STATE_BOMBER,          STATE_BLOCKING,
    STATE_SPLATTING,   STATE_EXITING,      STATE_SHRUGGING, STATE_BASHING,        STATE_MINING,
    STATE_EXPLODING,   STATE_UMBRELLA_OPENING, STATE_CLIMBING, STATE_HOISTING,    STATE_DROWNING,
    STATE_BURNING,     STATE_SAVED,
};

// Each row pairs a skill's granting member (called through the member pointer) with the bit it
// sets and the mask of start bits under which the grant must fail; RefusalTable and
// NothingIsGivenOutOfPlay loop over these rows.
struct Skill {
    const char* name;
    bool (Trundlet::*give)();
    int ownBit;
    // The sweep also counts the skill's own bit as refusing, so the bomber row listing
    // STATE_BOMBER changes nothing; the masks are an independent statement of the rules, not read
    // from Trundlet.
    int refusedWhile; // bits that refuse it, written out from the rules
};

// Exploding and saved trundlets take no skill either (a bad record from the
// other machine must not bring them back), so they sit in every row.
const Skill SKILLS[] = {
    {"climber", &Trundlet::SetToClimber, STATE_CLIMBER,
     STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_HOISTING | STATE_BURNING |
         STATE_EXPLODING | STATE_SAVED},
    {"floater", &Trundlet::SetToFloater, STATE_FLOATER,
     STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_BURNING | STATE_EXPLODING |
         STATE_SAVED},
    {"bomber", &Trundlet::SetToNuke, STATE_BOMBER,
     STATE_BOMBER | STATE_SPLATTING | STATE_EXITING | STATE_BURNING | STATE_EXPLODING | STATE_SAVED},
    {"blocker", &Trundlet::SetToBlocker, STATE_BLOCKING,
     STATE_FALLING | STATE_SPLATTING | STATE_EXITING | STATE_CLIMBING | STATE_HOISTING | STATE_BURNING |
         STATE_EXPLODING | STATE_SAVED},
    {"builder", &Trundlet::SetToBuilder, STATE_BUILDING,
     STATE_FALLING | STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_CLIMBING | STATE_DROWNING |
         STATE_BURNING | STATE_EXPLODING | STATE_SAVED},
    {"basher", &Trundlet::SetToBasher, STATE_BASHING,
     STATE_FALLING | STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_CLIMBING |
         STATE_HOISTING | STATE_BURNING | STATE_EXPLODING | STATE_SAVED},
    {"miner", &Trundlet::SetToMiner, STATE_MINING,
     STATE_FALLING | STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_CLIMBING |
         STATE_HOISTING | STATE_BURNING | STATE_EXPLODING | STATE_SAVED},
    {"digger", &Trundlet::SetToDigger, STATE_DIGGING,
     STATE_FALLING | STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_CLIMBING |
         STATE_HOISTING | STATE_BURNING | STATE_EXPLODING | STATE_SAVED},
};

// Holds every field a refused skill must leave alone, so a refusal can be checked as "nothing
// moved" rather than only "the state bit is absent".
struct Snapshot {
    int state, frame, frameMax, rawNukeCount, fallDistance, blockBuiltCount, x, y;
    bool pingPong;
};

// Reads the fields directly, including through position, so t must come with a position object, as
// NewTrundlet's trundlets do.
Snapshot Snap(Trundlet* t)
{
    return {t->state, t->frame, t->frameMax, t->rawNukeCount, t->fallDistance, t->blockBuiltCount,
            t->position->x, t->position->y, t->pingPongAnimState};
}

// Each field gets its own EXPECT with the same label, so a failing sweep row names both the skill,
// the bit and the exact field that changed.
void ExpectSame(const Snapshot& a, const Snapshot& b, const std::string& what)
{
    EXPECT_EQ(a.state, b.state) << what;
    EXPECT_EQ(a.frame, b.frame) << what;
    EXPECT_EQ(a.frameMax, b.frameMax) << what;
    EXPECT_EQ(a.rawNukeCount, b.rawNukeCount) << what;
    EXPECT_EQ(a.fallDistance, b.fallDistance) << what;
    EXPECT_EQ(a.blockBuiltCount, b.blockBuiltCount) << what;
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.pingPong, b.pingPong) << what;
}

// A trundlet in play whose state is set directly, with recognisable counters.
void Prepare(Trundlet* t, int state)
{
    // SetAlive runs first because it resets state and counters (see SetAliveFallsFacingRight); the
    // assignments after it are the ones that survive.
    t->SetAlive(100, 40);
    t->state = state;
    // 5, 7, 9 and 4 differ from every value SetState writes, so RulesTable reads them as "kept"
    // and any other number as "reset".
    t->frame = 5;
    t->frameMax = 7;
    t->fallDistance = 9;
    t->blockBuiltCount = 4;
    t->pingPongAnimState = true;
    // animInc -1 with pingPongAnimState true sets up the opposite of what SetState leaves (1 and
    // false), so RulesTable can see both reset.
    t->animInc = -1;
}

} // namespace

TEST(TrundletLife, NewTrundletIsOutOfPlay)
{
    // Built with the constructor rather than NewTrundlet; the last argument ends up in the static
    // Trundlet::zoom shared by all trundlets.
    Trundlet t(T_WIDTH, T_HEIGHT, 0, 0, Z);
    // State 0 is out of play: no skill is given and GetAliveState is false until SetAlive.
    EXPECT_EQ(0, t.GetState());
    EXPECT_FALSE(t.GetAliveState());
    EXPECT_EQ(1, t.GetPlayerNum());
    EXPECT_EQ(Z, Trundlet::zoom);
}

TEST(TrundletLife, SetAliveFallsFacingRight)
{
    Trundlet* t = NewTrundlet();
    t->SetPlayerNum(2);
    t->SetAlive(100, 40);
    EXPECT_EQ(0xA, t->GetState());
    // frameMax 3 is the same value the falling rows of RulesTable expect, and -2 is the
    // not-a-bomber count that CountingDown also returns.
    EXPECT_EQ(3, t->GetFrameMax());
    EXPECT_EQ(-2, t->GetRawNukeCount());
    EXPECT_EQ(0, t->GetFrame());
    EXPECT_EQ(0, t->GetFallDistance());
    // -1 means no blocker contact is recorded; CheckForBlocker writes a blocker's index here.
    EXPECT_EQ(-1, t->GetInThisTrundletIndex());
    EXPECT_EQ(100, t->GetX());
    EXPECT_EQ(40, t->GetY());
    EXPECT_EQ(2, t->GetPlayerNum()) << "the owner stays as last set";
    delete t;
}

TEST(TrundletLife, SetDeadTakesOutOfPlayAndSetsGravity)
{
    Trundlet* t = NewTrundlet();
    // gravity is static and shared; zeroing it first shows SetDead itself writes (0, 20) rather
    // than leaving an earlier value.
    Trundlet::gravity->x = 0;
    Trundlet::gravity->y = 0;
    PlaceWalker(t, 100, 40, true);
    // Making it a bomber first shows SetDead also clears a running countdown back to -2.
    t->SetToNuke();
    t->SetDead();
    EXPECT_EQ(0, t->GetState());
    EXPECT_EQ(-2, t->GetRawNukeCount());
    EXPECT_EQ(0, Trundlet::gravity->x);
    EXPECT_EQ(20, Trundlet::gravity->y);
    delete t;
}

TEST(TrundletLife, ExitWaterAndFireEndTheCountdown)
{
    // Each case applies one way of ending a bomber's run; all three keep the facing bit, drop
    // walking and the bomber bit, and reset count and frame.
    struct Case {
        const char* name;
        void (Trundlet::*apply)();
        int expected;
    } cases[] = {
        {"home", &Trundlet::SetGoingHome, STATE_FACING_RIGHT | STATE_EXITING},
        {"water", &Trundlet::SetDrowning, STATE_FACING_RIGHT | STATE_DROWNING},
        {"fire", &Trundlet::SetBurning, STATE_FACING_RIGHT | STATE_BURNING},
    };
    for (const Case& c : cases) {
        Trundlet* t = NewTrundlet();
        PlaceWalker(t, 100, 40, true);
        // On a walker SetToNuke starts the count at 100, so the -2 that follows shows the count
        // was cleared.
        ASSERT_TRUE(t->SetToNuke());
        (t->*c.apply)();
        EXPECT_EQ(c.expected, t->GetState()) << c.name;
        EXPECT_EQ(-2, t->GetRawNukeCount()) << c.name;
        EXPECT_EQ(-2, t->CountingDown()) << c.name;
        EXPECT_EQ(0, t->GetFrame()) << c.name;
        delete t;
    }
}

TEST(TrundletLife, ChangeDirectionSwapsFacing)
{
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, 40, true);
    // ChangeDirection returns the new state: the first call turns right to left, the second back
    // again.
    EXPECT_EQ(STATE_FACING_LEFT | STATE_WALKING, t->ChangeDirection());
    EXPECT_EQ(STATE_FACING_RIGHT | STATE_WALKING, t->ChangeDirection());
    // With neither facing bit set it still ends facing left.
    t->state = STATE_WALKING; // no facing at all: turns left
    EXPECT_EQ(STATE_FACING_LEFT | STATE_WALKING, t->ChangeDirection());
    delete t;
}

// One table: for every skill and every state bit (added to a walker), the
// skill is refused exactly when the bit is in its row or is its own bit.
TEST(TrundletSkills, RefusalTable)
{
    // 8 skills times 22 bits gives 176 fresh trundlets, each deleted at the end of its pass.
    for (const Skill& skill : SKILLS) {
        for (int bit : ALL_BITS) {
            Trundlet* t = NewTrundlet();
            int start = STATE_FACING_RIGHT | STATE_WALKING | bit;
            // Adding FACING_LEFT to a right-facing walker would set both facing bits, so that case
            // starts as a plain left-facing walker instead.
            if (bit == STATE_FACING_LEFT) start = STATE_FACING_LEFT | STATE_WALKING;
            Prepare(t, start);
            Snapshot before = Snap(t);
            // The expected outcome comes from the table alone, so a rule change must be made in
            // SKILLS as well as in Trundlet.
            bool refused = (skill.refusedWhile & bit) || bit == skill.ownBit;
            bool granted = (t->*skill.give)();
            std::string what = std::string(skill.name) + " on bit 0x" + std::to_string(bit);
            EXPECT_EQ(!refused, granted) << what;
            // On a grant only the own bit is checked, since what else changes differs per skill
            // and GrantedActivityEndsTheOldOne covers it; on a refusal every snapshot field must
            // match.
            if (granted) {
                EXPECT_TRUE(t->state & skill.ownBit) << what;
            } else {
                ExpectSame(before, Snap(t), what);
            }
            delete t;
        }
    }
}

TEST(TrundletSkills, NothingIsGivenOutOfPlay)
{
    for (const Skill& skill : SKILLS) {
        // Without SetAlive the state is 0, and every skill must fail, including climber and
        // floater, which on a live walker only add a bit.
        Trundlet* t = NewTrundlet();
        EXPECT_FALSE((t->*skill.give)()) << skill.name;
        EXPECT_EQ(0, t->GetState()) << skill.name;
        delete t;
    }
}

TEST(TrundletSkills, BlockerRefusesOnlyTheWarningAnimation)
{
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, 40, true);
    ASSERT_TRUE(t->SetToNuke());
    // 50 stands for a countdown still running, which must not stop the blocker skill.
    t->rawNukeCount = 50;
    EXPECT_TRUE(t->SetToBlocker()) << "a bomber still counting down may block";
    // Blocking replaces walking, but the bomber bit stays, so the trundlet blocks and still
    // explodes later.
    EXPECT_EQ(STATE_FACING_RIGHT | STATE_BLOCKING | STATE_BOMBER, t->GetState());
    EXPECT_EQ(50, t->GetRawNukeCount()) << "the countdown goes on";

    // State holding only the bomber bit with count -1 is what the countdown reaches in
    // CountdownRunsOneAStepThenWarns; this is the one bomber case the blocker refuses.
    t->state = STATE_BOMBER; // the warning animation
    t->rawNukeCount = -1;
    EXPECT_FALSE(t->SetToBlocker());
    EXPECT_EQ(STATE_BOMBER, t->GetState());
    delete t;
}

TEST(TrundletSkills, GrantedActivityEndsTheOldOne)
{
    // Activity skills replace the old activity bit (digging, drowning, walking) but keep facing
    // and the climber and floater bits; climber and bomber only add their bit beside the activity.
    struct Case {
        const char* name;
        bool (Trundlet::*give)();
        int from;
        int expected;
    } cases[] = {
        {"builder ends digging", &Trundlet::SetToBuilder, STATE_FACING_RIGHT | STATE_DIGGING,
         STATE_FACING_RIGHT | STATE_BUILDING},
        {"basher ends drowning", &Trundlet::SetToBasher, STATE_FACING_RIGHT | STATE_DROWNING,
         STATE_FACING_RIGHT | STATE_BASHING},
        {"digger keeps the skills", &Trundlet::SetToDigger,
         STATE_FACING_LEFT | STATE_WALKING | STATE_CLIMBER | STATE_FLOATER,
         STATE_FACING_LEFT | STATE_DIGGING | STATE_CLIMBER | STATE_FLOATER},
        {"climber only adds", &Trundlet::SetToClimber, STATE_FACING_RIGHT | STATE_BASHING,
         STATE_FACING_RIGHT | STATE_BASHING | STATE_CLIMBER},
        {"bomber only adds", &Trundlet::SetToNuke, STATE_FACING_RIGHT | STATE_MINING,
         STATE_FACING_RIGHT | STATE_MINING | STATE_BOMBER},
    };
    for (const Case& c : cases) {
        Trundlet* t = NewTrundlet();
        Prepare(t, c.from);
        EXPECT_TRUE((t->*c.give)()) << c.name;
        EXPECT_EQ(c.expected, t->GetState()) << c.name;
        delete t;
    }
}

TEST(TrundletSkills, BomberOnAFloatingFloaterStopsThePingPong)
{
    Trundlet* t = NewTrundlet();
    t->SetAlive(100, 40);
    // Adds the floater bit after SetAlive, and the next lines give the ping-pong settings of a
    // floating animation that SetToNuke must undo.
    t->state |= STATE_FLOATER;
    t->pingPongAnimState = true;
    t->animInc = -1;
    t->frame = 4;
    // The grant resets ping-pong and animInc but leaves the frame at 4, and starts the count at
    // 100.
    EXPECT_TRUE(t->SetToNuke());
    EXPECT_FALSE(t->GetPingPongAnimState());
    EXPECT_EQ(1, t->GetAnimInc());
    EXPECT_EQ(4, t->GetFrame()) << "the bomber bit alone does not restart the animation";
    EXPECT_EQ(100, t->GetRawNukeCount());
    delete t;
}

// SetState as a table: start state, argument, and what follows.
TEST(TrundletSetState, RulesTable)
{
    // The usual start state and, for the walking rows, the expected end state.
    const int WALKER = STATE_FACING_RIGHT | STATE_WALKING;
    // Columns: start state, forced count before the call, SetState argument, then the expected
    // state and counters; the kept markers match Prepare's values.
    struct Case {
        const char* name;
        int from;
        int rawNukeBefore;
        int bit;
        int state;
        int frame;        // 5 = kept
        int frameMax;     // 7 = kept
        int rawNukeCount;
        int fallDistance; // 9 = kept
        int blockBuiltCount; // 4 = kept
    } cases[] = {
        {"walk from falling", STATE_FACING_RIGHT | STATE_FALLING, 30, STATE_WALKING, WALKER, 0, 7, -2, 0, 4},
        {"walk keeps a bomber's count", STATE_FACING_RIGHT | STATE_FALLING | STATE_BOMBER, 30, STATE_WALKING,
         WALKER | STATE_BOMBER, 0, 7, 30, 0, 4},
        {"walk on a walker", WALKER, 30, STATE_WALKING, WALKER, 5, 7, 30, 9, 4},
        {"walking wins over digging", STATE_FACING_RIGHT | STATE_FALLING, -2, STATE_WALKING | STATE_DIGGING,
         WALKER, 0, 7, -2, 0, 4},
        {"dig", WALKER, -2, STATE_DIGGING, STATE_FACING_RIGHT | STATE_DIGGING, 0, 15, -2, 9, 4},
        {"build", WALKER, -2, STATE_BUILDING, STATE_FACING_RIGHT | STATE_BUILDING, 0, 15, -2, 9, 0},
        {"block", WALKER, -2, STATE_BLOCKING, STATE_FACING_RIGHT | STATE_BLOCKING, 0, 15, -2, 9, 4},
        {"bash", WALKER, -2, STATE_BASHING, STATE_FACING_RIGHT | STATE_BASHING, 0, 31, -2, 9, 4},
        {"mine", WALKER, -2, STATE_MINING, STATE_FACING_RIGHT | STATE_MINING, 0, 23, -2, 9, 4},
        {"splat exactly", STATE_FACING_RIGHT | STATE_FALLING, -2, STATE_SPLATTING,
         STATE_FACING_RIGHT | STATE_SPLATTING, 0, 16, -2, 9, 4},
        {"splat with falling is a fall", WALKER, -2, STATE_SPLATTING | STATE_FALLING,
         STATE_FACING_RIGHT | STATE_FALLING, 0, 3, -2, 0, 4},
        {"fall keeps a bomber", WALKER | STATE_BOMBER, 60, STATE_FALLING,
         STATE_FACING_RIGHT | STATE_FALLING | STATE_BOMBER, 0, 3, 60, 0, 4},
        {"exit", WALKER, -2, STATE_EXITING, STATE_FACING_RIGHT | STATE_EXITING, 0, 7, -2, 9, 4},
        {"drown", WALKER, -2, STATE_DROWNING, STATE_FACING_RIGHT | STATE_DROWNING, 0, 16, -2, 9, 4},
        {"burn", WALKER, -2, STATE_BURNING, STATE_FACING_RIGHT | STATE_BURNING, 0, 16, -2, 9, 4},
        {"bomber only adds its bit", WALKER, -2, STATE_BOMBER, WALKER | STATE_BOMBER, 5, 7, 100, 9, 4},
        {"bomber twice keeps the count", WALKER | STATE_BOMBER, 42, STATE_BOMBER, WALKER | STATE_BOMBER, 5, 7, 42,
         9, 4},
        {"shrug", STATE_FACING_RIGHT | STATE_BUILDING, -2, STATE_SHRUGGING,
         STATE_FACING_RIGHT | STATE_SHRUGGING, 0, 7, -2, 9, 4},
        {"floater only adds", WALKER, -2, STATE_FLOATER, WALKER | STATE_FLOATER, 5, 7, -2, 9, 4},
        {"climber only adds", WALKER, -2, STATE_CLIMBER, WALKER | STATE_CLIMBER, 5, 7, -2, 9, 4},
        {"facing is not set", WALKER, -2, STATE_FACING_LEFT, WALKER, 5, 7, -2, 9, 4},
        {"exploding is not set", WALKER, -2, STATE_EXPLODING, WALKER, 5, 7, -2, 9, 4},
        {"climbing is not set", WALKER, -2, STATE_CLIMBING, WALKER, 5, 7, -2, 9, 4},
        {"zero is out of play", WALKER | STATE_CLIMBER, -2, 0, 0, 5, 7, -2, 9, 4},
        {"activity keeps the movers' own bits",
         STATE_FACING_LEFT | STATE_BASHING | STATE_UMBRELLA_OPENING | STATE_HOISTING | STATE_CLIMBING |
             STATE_EXITING | STATE_BURNING | STATE_SAVED,
         -2, STATE_DIGGING,
         STATE_FACING_LEFT | STATE_DIGGING | STATE_UMBRELLA_OPENING | STATE_HOISTING | STATE_CLIMBING |
             STATE_EXITING | STATE_BURNING | STATE_SAVED,
         0, 15, -2, 9, 4},
    };
    // For example "dig" from WALKER expects frame 0, frameMax 15, fallDistance still 9 and
    // blockBuiltCount still 4, while "build" also zeroes blockBuiltCount; "walk from falling"
    // drops the count to -2, but with the bomber bit set the 30 is kept.
    for (const Case& c : cases) {
        Trundlet* t = NewTrundlet();
        Prepare(t, c.from);
        // Overwrites the count Prepare's SetAlive left, since some rows start mid-countdown (30,
        // 60, 42); the cast to short matches CountdownDigits.
        t->rawNukeCount = (short)c.rawNukeBefore;
        t->SetState(c.bit);
        EXPECT_EQ(c.state, t->GetState()) << c.name;
        EXPECT_EQ(c.frame, t->GetFrame()) << c.name;
        EXPECT_EQ(c.frameMax, t->GetFrameMax()) << c.name;
        EXPECT_EQ(c.rawNukeCount, t->GetRawNukeCount()) << c.name;
        EXPECT_EQ(c.fallDistance, t->GetFallDistance()) << c.name;
        EXPECT_EQ(c.blockBuiltCount, t->GetBlockBuiltCount()) << c.name;
        EXPECT_FALSE(t->GetPingPongAnimState()) << c.name << ": every call ends the ping-pong";
        // Checked for every row, including the ones that change nothing else, such as "facing is
        // not set".
        EXPECT_EQ(1, t->GetAnimInc()) << c.name;
        delete t;
    }
}

TEST(TrundletFrames, PingPongShowsEachEndTwice)
{
    Trundlet* t = NewTrundlet();
    // Starting one below frameMax 7 with ping-pong on: 6 to 7, 7 shown again as the direction
    // flips, down to 0, 0 again, then 1, giving the 11 frames below.
    t->frameMax = 7;
    t->frame = 6;
    t->animInc = 1;
    t->pingPongAnimState = true;
    std::vector<int> seen;
    for (int i = 0; i < 11; i++) {
        t->AnimateFrame();
        seen.push_back(t->GetFrame());
    }
    EXPECT_EQ((std::vector<int>{7, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1}), seen);
    delete t;
}

TEST(TrundletFrames, WrapsWithoutPingPong)
{
    Trundlet* t = NewTrundlet();
    t->frameMax = 7;
    t->frame = 6;
    t->animInc = 1;
    // Without ping-pong the frame goes 6 to 7, then wraps to 0 and keeps counting up.
    t->pingPongAnimState = false;
    std::vector<int> seen;
    for (int i = 0; i < 3; i++) {
        t->AnimateFrame();
        seen.push_back(t->GetFrame());
    }
    EXPECT_EQ((std::vector<int>{7, 0, 1}), seen);
    delete t;
}

TEST(TrundletFrames, SetToWalkerOnAWalkerKeepsTheFrame)
{
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, 40, true);
    // Like the "walk on a walker" row: the frame is kept because the trundlet was already walking,
    // but ping-pong is still cleared.
    t->frame = 5;
    t->pingPongAnimState = true;
    t->SetToWalker();
    EXPECT_EQ(5, t->GetFrame());
    EXPECT_FALSE(t->GetPingPongAnimState());
    delete t;
}

TEST(TrundletBomber, CountdownDigits)
{
    // The digits fit count / 20 with C++ truncation toward zero (99 gives 4, 19 gives 0, -3 gives
    // 0); only -2 comes back unchanged, as the not-a-bomber value.
    struct Case {
        int count;
        int digit;
    } cases[] = {{100, 5}, {99, 4}, {80, 4}, {79, 3}, {60, 3}, {59, 2}, {40, 2}, {39, 1},
                 {20, 1},  {19, 0}, {1, 0},  {0, 0},  {-1, 0}, {-3, 0}, {-2, -2}};
    Trundlet* t = NewTrundlet();
    for (const Case& c : cases) {
        t->rawNukeCount = (short)c.count;
        EXPECT_EQ(c.digit, t->CountingDown()) << "count " << c.count;
    }
    delete t;
}

TEST(TrundletBomber, CountdownRunsOneAStepThenWarns)
{
    Terrain terrain;
    // A floor under STAND_Y keeps the walker standing, so only the countdown changes the state
    // while Step advances it.
    terrain.Floor();
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, STAND_Y, true);
    EXPECT_EQ(-2, t->CountingDown()) << "not a bomber";
    ASSERT_TRUE(t->SetToNuke());
    EXPECT_EQ(5, t->CountingDown());
    // One step lowers the count from 100 to 99 and the digit from 5 to 4.
    Step(t, terrain);
    EXPECT_EQ(99, t->GetRawNukeCount());
    EXPECT_EQ(4, t->CountingDown());
    // 99 more steps bring the count to 0 while the trundlet still walks with the bomber bit.
    Step(t, terrain, 99);
    EXPECT_EQ(0, t->GetRawNukeCount());
    EXPECT_EQ(STATE_FACING_RIGHT | STATE_WALKING | STATE_BOMBER, t->GetState());
    // The step after 0 enters the warning: only the bomber bit is left, count -1, a 16-frame
    // animation from frame 0, digit 0.
    Step(t, terrain);
    EXPECT_EQ(STATE_BOMBER, t->GetState()) << "the warning drops facing, activity and skills";
    EXPECT_EQ(-1, t->GetRawNukeCount());
    EXPECT_EQ(16, t->GetFrameMax());
    EXPECT_EQ(0, t->GetFrame());
    EXPECT_EQ(0, t->CountingDown());
    delete t;
}

// A blocker at (200, STAND_Y); the other trundlet's box is inside when its x
// lies within 4z of the blocker's and its foot row (y + h - 2) between the
// blocker's y and y + h + 4z.
TEST(TrundletBlocker, ContactAtExactBounds)
{
    const int BX = 200, BY = STAND_Y;
    // The foot row is y + T_HEIGHT - 2, so this y puts the foot exactly on the blocker's y and
    // FOOT_MAX_Y puts it on BY + T_HEIGHT + 4Z; one pixel past either must be outside.
    const int FOOT_MIN_Y = BY - (T_HEIGHT - 2);          // foot row at the blocker's y
    const int FOOT_MAX_Y = BY + T_HEIGHT + 4 * Z - (T_HEIGHT - 2);
    struct Case {
        const char* name;
        int x, y;
        bool right;
        bool inside;
        bool turns;
    } cases[] = {
        {"left edge", BX - 4 * Z, BY, true, true, true},
        {"just left of the box", BX - 4 * Z - 1, BY, true, false, false},
        {"right edge", BX + 4 * Z, BY, false, true, true},
        {"just right of the box", BX + 4 * Z + 1, BY, false, false, false},
        {"left side facing away", BX - 2, BY, false, true, false},
        {"right side facing away", BX + 2, BY, true, true, false},
        {"same x", BX, BY, true, true, false},
        {"top", BX - 3 * Z, FOOT_MIN_Y, true, true, true},
        {"above the top", BX - 3 * Z, FOOT_MIN_Y - 1, true, false, false},
        {"bottom", BX - 3 * Z, FOOT_MAX_Y, true, true, true},
        {"below the bottom", BX - 3 * Z, FOOT_MAX_Y + 1, true, false, false},
    };
    // Each case uses a fresh right-facing blocker and walker; 7 is the index passed in and must be
    // stored only when the walker is inside the box.
    for (const Case& c : cases) {
        Trundlet* blocker = NewTrundlet();
        PlaceWalker(blocker, BX, BY, true);
        ASSERT_TRUE(blocker->SetToBlocker());
        Trundlet* t = NewTrundlet();
        PlaceWalker(t, c.x, c.y, c.right);
        t->CheckForBlocker(blocker, 7);
        EXPECT_EQ(c.inside ? 7 : -1, t->GetInThisTrundletIndex()) << c.name;
        bool facesRight = (t->GetState() & STATE_FACING_RIGHT) != 0;
        // A walker turns only when inside and heading toward the blocker's x (left of it facing
        // right, or right of it facing left); at the same x it does not turn.
        EXPECT_EQ(c.turns ? !c.right : c.right, facesRight) << c.name;
        delete t;
        delete blocker;
    }
}

TEST(TrundletBlocker, TurnsOncePerContact)
{
    Trundlet* blocker = NewTrundlet();
    PlaceWalker(blocker, 200, STAND_Y, true);
    ASSERT_TRUE(blocker->SetToBlocker());
    Trundlet* t = NewTrundlet();
    // 3Z left of the blocker and facing right: inside the box and heading in.
    PlaceWalker(t, 200 - 3 * Z, STAND_Y, true);

    t->CheckForBlocker(blocker, 4);
    EXPECT_EQ(STATE_FACING_LEFT | STATE_WALKING, t->GetState());
    EXPECT_EQ(4, t->GetInThisTrundletIndex());

    // With index 4 already stored, the next check does not turn again, so the manual turn back to
    // the right stays.
    t->ChangeDirection(); // whatever it does inside the box, no second turn
    t->CheckForBlocker(blocker, 4);
    EXPECT_EQ(STATE_FACING_RIGHT | STATE_WALKING, t->GetState());

    // Outside the box the check clears the stored index, so coming back in at 200 - 3Z turns the
    // walker left again.
    t->SetX(100); // leaves the box: the contact is forgotten
    t->CheckForBlocker(blocker, 4);
    EXPECT_EQ(-1, t->GetInThisTrundletIndex());
    t->SetX(200 - 3 * Z);
    t->CheckForBlocker(blocker, 4);
    EXPECT_EQ(STATE_FACING_LEFT | STATE_WALKING, t->GetState());
    delete t;
    delete blocker;
}

TEST(TrundletBlocker, LeavingAnotherBlockerKeepsTheContact)
{
    Trundlet* blocker = NewTrundlet();
    PlaceWalker(blocker, 200, STAND_Y, true);
    ASSERT_TRUE(blocker->SetToBlocker());
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 600, STAND_Y, true);
    // The stored index names a different blocker; checking against blocker 4 from outside its box
    // must leave it at 9.
    t->inThisTrundletIndex = 9;
    t->CheckForBlocker(blocker, 4);
    EXPECT_EQ(9, t->GetInThisTrundletIndex());
    delete t;
    delete blocker;
}

TEST(TrundletBlocker, StopsDiggersBashersMinersButNotBlockers)
{
    struct Case {
        const char* name;
        bool (Trundlet::*give)();
        int expected;
    } cases[] = {
        {"basher", &Trundlet::SetToBasher, STATE_FACING_LEFT | STATE_WALKING},
        {"miner", &Trundlet::SetToMiner, STATE_FACING_LEFT | STATE_WALKING},
        {"digger", &Trundlet::SetToDigger, STATE_FACING_LEFT | STATE_WALKING},
        {"builder", &Trundlet::SetToBuilder, STATE_FACING_LEFT | STATE_BUILDING},
        {"blocker", &Trundlet::SetToBlocker, STATE_FACING_RIGHT | STATE_BLOCKING},
    };
    for (const Case& c : cases) {
        Trundlet* blocker = NewTrundlet();
        PlaceWalker(blocker, 200, STAND_Y, true);
        ASSERT_TRUE(blocker->SetToBlocker());
        Trundlet* t = NewTrundlet();
        // Four pixels left of the blocker, facing right, heading into the box.
        PlaceWalker(t, 196, STAND_Y, true);
        ASSERT_TRUE((t->*c.give)()) << c.name;
        t->CheckForBlocker(blocker, 1);
        // Basher, miner and digger end up walking left; the builder turns but keeps building; a
        // second blocker neither turns nor changes.
        EXPECT_EQ(c.expected, t->GetState()) << c.name;
        delete t;
        delete blocker;
    }
}

TEST(TrundletClickBox, ExactBounds)
{
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, 180, true);
    // The box spans 8Z left to 10Z right of x, and 4Z above y to T_HEIGHT + 8Z below it; the cases
    // show all four edges are inclusive.
    const int left = 100 - 8 * Z, right = 100 + 10 * Z, top = 180 - 4 * Z, bottom = 180 + T_HEIGHT + 8 * Z;
    struct Case {
        int x, y;
        bool within;
    } cases[] = {
        {left, top, true},          {right, bottom, true},      {left, bottom, true},
        {right, top, true},         {left - 1, top, false},     {left, top - 1, false},
        {right + 1, bottom, false}, {right, bottom + 1, false}, {110, 190, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.within, t->IsPointWithin(c.x, c.y)) << "(" << c.x << ", " << c.y << ")";
    delete t;
}

TEST(TrundletPredicates, FrameAndCounterQuestions)
{
    Trundlet* t = NewTrundlet();
    PlaceWalker(t, 100, 180, true);
    // After SetToBuilder the fields are forced, so the checks below test the predicates alone, not
    // the build animation.
    t->SetToBuilder();
    t->frame = 9;
    t->blockBuiltCount = 9;
    // ShallIBuildBlock depends on frame 9, and GetBuilderRunOut needs both frame 9 and
    // blockBuiltCount 10; the frame-8 checks show both return false there.
    EXPECT_TRUE(t->ShallIBuildBlock());
    EXPECT_FALSE(t->GetBuilderRunOut());
    t->blockBuiltCount = 10;
    EXPECT_TRUE(t->GetBuilderRunOut());
    t->frame = 8;
    EXPECT_FALSE(t->GetBuilderRunOut());
    EXPECT_FALSE(t->ShallIBuildBlock());

    // Back to walking before mining, so the miner starts from a plain walker.
    t->SetToWalker();
    t->SetToMiner();
    // Covers every frame up to the mine frameMax 23 from RulesTable; Mined is true only for frames
    // 0 to 3.
    for (int f = 0; f <= 23; f++) {
        t->frame = f;
        EXPECT_EQ(f <= 3, t->Mined()) << "frame " << f;
    }
    // The brolly threshold lies between 33 and 34: 33 is false, 34 is true.
    t->fallDistance = 33;
    EXPECT_FALSE(t->FallingFarEnoughToOpenBrolly());
    t->fallDistance = 34;
    EXPECT_TRUE(t->FallingFarEnoughToOpenBrolly());
    EXPECT_EQ(T_WIDTH / 2, t->getRadius());
    delete t;
}

TEST(TrundletCopy, MakeEqualToCopiesTheStateNotTheBox)
{
    Trundlet* a = NewTrundlet();
    PlaceWalker(a, 321, 123, false);
    a->SetToNuke();
    a->SetPlayerNum(2);
    a->frame = 3;
    a->inThisTrundletIndex = 12;
    // Built on the stack with a 20x30 size different from a's, so it is not deleted, and the size
    // checks show MakeEqualTo keeps b's own dimensions.
    Trundlet b(20, 30, 0, 0, Z);
    b.MakeEqualTo(a);
    EXPECT_EQ(321, b.GetX());
    EXPECT_EQ(123, b.GetY());
    EXPECT_EQ(a->GetState(), b.GetState());
    EXPECT_EQ(2, b.GetPlayerNum());
    EXPECT_EQ(3, b.GetFrame());
    EXPECT_EQ(100, b.GetRawNukeCount());
    EXPECT_EQ(12, b.GetInThisTrundletIndex());
    EXPECT_EQ(20, b.GetWidth());
    EXPECT_EQ(30, b.GetHeight());
    // b keeps its own position object: the coordinates are copied into it, not the pointer.
    EXPECT_NE(a->position, b.position);
    delete a;
}
