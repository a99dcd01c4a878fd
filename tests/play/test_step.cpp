// Scenario tests of the simulation step on fixture levels: release timing,
// two-player release turns, nuke requests, the end countdown, pause, homes,
// leaving the level, the clock, and what a peer's action record may do.
#include <gtest/gtest.h>

#include <vector>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "runner/Runner.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

// The intro lasts 35 steps; the first release can come in step 36 at the earliest.
const int INTRO = 35;
// An empty action record, as both the local and the peer side send when nobody acts.
const DataBuffer::NetData NONE = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};

// A walker of the given side in a slot, on the floor.
void PlaceWalker(Game* game, int slot, int player)
{
    // x 1000 on the standing line puts the walker on the fixture floor, clear of the level's
    // sides.
    Trundlet* t = game->trundlets[slot];
    t->SetAlive(1000, FIXTURE_STANDING_Y);
    t->SetPlayerNum(player);
    t->SetToWalker();
}

// Each test reloads a fixture level into the one shared Game, so any field a test changes by hand
// must be restored.
class StepTest : public ::testing::Test {
protected:
    Game* game;

    void SetUp() override
    {
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
        // The two-player release counts are set before each test, because
        // RoundEndCountsWinnerAndNextCounts changes them.
        game->blueCount = game->greenCount = 40;
    }

    void TearDown() override
    {
        // Restores the counts, the round wins and the clock speed that some tests change, so the
        // next test on the shared Game starts from the same values.
        game->blueCount = game->greenCount = 40;
        game->blueWins = game->greenWins = 0;
        game->superMode = false;
    }

    // One-player games get NULL for the peer record; two-player games get both records in the same
    // step.
    void Step(DataBuffer::NetData local = NONE, DataBuffer::NetData remote = NONE)
    {
        bool two = game->gameType != StatusPanel::ONE_PLAYER;
        game->ProcessFrame(&local, two ? &remote : NULL);
    }
};

TEST_F(StepTest, ReleaseTimingFollowsTheRate)
{
    // The first trundlet drops in step 36 at every rate; then one every
    // 60 - rate * 60 / 105 steps.
    const int rates[] = {1, 2, 10, 33, 50, 51, 67, 98, 99};
    // Integer division shapes the gaps: rate 1 gives 60 - 0 = 60, rate 50 gives 60 - 28 = 32, and
    // rate 98 and rate 99 both give 60 - 56 = 4.
    for (int rate : rates) {
        LevelWriter level = PlayFixtureFlatLevel(4);
        level.releaseRate = rate;
        PlayFixtureLoad(game, PlayFixtureWrite(level, "release"));
        std::vector<int> drops;
        // Stops after three drops; the 300-step bound keeps a broken rate from looping forever.
        for (int step = 1; step <= 300 && drops.size() < 3; step++) {
            int before = game->player1Released;
            Step();
            if (game->player1Released != before)
                drops.push_back(step);
        }
        ASSERT_EQ(3u, drops.size()) << "rate " << rate;
        int gap = 60 - rate * 60 / 105;
        EXPECT_EQ(36, drops[0]) << "rate " << rate;
        EXPECT_EQ(gap, drops[1] - drops[0]) << "rate " << rate;
        EXPECT_EQ(gap, drops[2] - drops[1]) << "rate " << rate;
    }
}

TEST_F(StepTest, InitRestartsTheReleaseCounterFromTheRate)
{
    struct Case {
        int rate, counter;
    } cases[] = {{1, 60}, {50, 33}, {99, 6}};
    for (const Case& c : cases) {
        LevelWriter level = PlayFixtureFlatLevel(4);
        level.releaseRate = c.rate;
        PlayFixtureLoad(game, PlayFixtureWrite(level, "counter"));
        EXPECT_EQ(c.counter, game->releaseCounter);
        EXPECT_EQ(c.rate, game->minReleaseRate);
    }
}

// Which side each release turn placed: 1 host, 2 guest, 0 nobody.
std::vector<int> ReleaseSides(Game* game, int blue, int green)
{
    // With 120 trundlets at rate 99 there are enough turns for both sides to run out. Type 0 loads
    // the Game as host.
    LevelWriter level = PlayFixtureFlatLevel(120);
    level.releaseRate = 99;
    PlayFixtureLoad2(game, PlayFixtureWrite(level, "sides"), 0);
    // The counts are set after loading, and the release turns that follow must use them.
    game->blueCount = blue;
    game->greenCount = green;
    std::vector<int> sides;
    DataBuffer::NetData none = NONE;
    // Every release turn is recorded, including turns that release nobody, until 120 turns have
    // passed.
    while (game->releaseTurns < 120) {
        int p1 = game->player1Released, p2 = game->player2Released, turns = game->releaseTurns;
        DataBuffer::NetData local = none, remote = none;
        game->ProcessFrame(&local, &remote);
        if (game->releaseTurns != turns)
            sides.push_back(game->player1Released != p1 ? 1 : game->player2Released != p2 ? 2 : 0);
    }
    return sides;
}

TEST_F(StepTest, TwoPlayerReleasesBlueSixtyGreenForty)
{
    std::vector<int> sides = ReleaseSides(game, 60, 40);
    ASSERT_EQ(120u, sides.size());
    for (int turn = 0; turn < 120; turn++) {
        // For the first 80 turns host and guest alternate, 40 each, which uses up the guest. The
        // host's last 20 then take the next 20 turns in a row, and the last 20 turns release
        // nobody.
        int expected = turn < 80 ? (turn % 2 == 0 ? 1 : 2) : turn < 100 ? 1 : 0;
        EXPECT_EQ(expected, sides[turn]) << "turn " << turn;
    }
    EXPECT_EQ(60, game->player1Released);
    EXPECT_EQ(40, game->player2Released);
    // Each side's trundlets sit in its own slots; guests start facing left.
    EXPECT_EQ(0, game->trundlets[60]->GetState());
    EXPECT_EQ(0, game->trundlets[120]->GetState());
}

TEST_F(StepTest, TwoPlayerReleasesBlueFortyGreenSixty)
{
    std::vector<int> sides = ReleaseSides(game, 40, 60);
    ASSERT_EQ(120u, sides.size());
    for (int turn = 0; turn < 120; turn++) {
        // Here the host runs out after the 80 alternating turns. The guest's last 20 come only on
        // odd turns, and each even turn releases nobody: the two sides do not share spare turns
        // alike.
        int expected = turn < 80 ? (turn % 2 == 0 ? 1 : 2) : (turn % 2 == 1 ? 2 : 0);
        EXPECT_EQ(expected, sides[turn]) << "turn " << turn;
    }
    EXPECT_EQ(40, game->player1Released);
    EXPECT_EQ(60, game->player2Released);
}

TEST_F(StepTest, GuestTrundletStartsFacingLeft)
{
    LevelWriter level = PlayFixtureFlatLevel(4);
    PlayFixtureLoad2(game, PlayFixtureWrite(level, "facing"), 1);
    // Enough steps for each side's first trundlet to drop. The host's is in slot 0 and the guest's
    // in slot 80.
    PlayFixtureSteps(game, INTRO + 1 + 32);
    EXPECT_EQ(1, game->trundlets[0]->GetPlayerNum());
    EXPECT_TRUE(game->trundlets[0]->GetState() & STATE_FACING_RIGHT);
    EXPECT_EQ(2, game->trundlets[80]->GetPlayerNum());
    EXPECT_TRUE(game->trundlets[80]->GetState() & STATE_FACING_LEFT);
}

TEST_F(StepTest, NukeRequestsInTheSameStepStartTheNukeInTheNext)
{
    const int types[] = {0, 1};
    for (int type : types) {
        PlayFixtureLoad2(game, PlayFixtureWrite(PlayFixtureFlatLevel(10), "nuke"), type);
        PlayFixtureSteps(game, INTRO + 5);
        DataBuffer::NetData nuke = {DataBuffer::NET_ACTION_NUKE, DataBuffer::NET_NONE};
        // Both sides ask in the same step. The requests are recorded, but the nuke waits for the
        // next step.
        Step(nuke, nuke);
        EXPECT_TRUE(game->hostNukeRequest);
        EXPECT_TRUE(game->guestNukeRequest);
        EXPECT_FALSE(game->nuked);
        Step();
        EXPECT_TRUE(game->nuked) << "type " << type;
        // The nuke timer starts from 0 in the step that starts the nuke.
        EXPECT_EQ(0, game->nukeTimer);
    }
}

TEST_F(StepTest, NukeRequestsStepsApartStartAfterTheSecond)
{
    // Host asks locally, guest three steps later; and the other way round.
    const int types[] = {0, 1};
    for (int type : types) {
        PlayFixtureLoad2(game, PlayFixtureWrite(PlayFixtureFlatLevel(10), "nuke2"), type);
        PlayFixtureSteps(game, INTRO + 5);
        DataBuffer::NetData nuke = {DataBuffer::NET_ACTION_NUKE, DataBuffer::NET_NONE};
        Step(nuke, NONE);
        // With type 0 the Game is host, so its local request is the host's; with type 1 it is the
        // guest's.
        bool hostAsked = type == 0;
        EXPECT_EQ(hostAsked, game->hostNukeRequest);
        EXPECT_EQ(!hostAsked, game->guestNukeRequest);
        Step();
        Step();
        Step(NONE, nuke);
        EXPECT_TRUE(game->hostNukeRequest && game->guestNukeRequest);
        // Both requests are now set, but the nuke still starts only in the step after the second
        // request.
        EXPECT_FALSE(game->nuked);
        Step();
        EXPECT_TRUE(game->nuked);
    }
}

TEST_F(StepTest, NukeSetsOneTrundletCountingPerStep)
{
    LevelWriter level = PlayFixtureFlatLevel(3);
    // At rate 99 the gap is 4, so all three drop in steps 36, 40 and 44, inside the 55 steps
    // played.
    level.releaseRate = 99;
    PlayFixtureLoad(game, PlayFixtureWrite(level, "nuke3"));
    PlayFixtureSteps(game, INTRO + 20);
    ASSERT_EQ(3, game->player1Released);
    // StartNuke is called directly, skipping the two-sided request.
    ASSERT_TRUE(game->StartNuke());
    Step(); // nukeTimer 1: nobody yet
    Step(); // the first in slot order
    int counting = 0;
    // Only slot 0 counts down after the second step; the others still wait their turn.
    for (int i = 0; i < 3; i++)
        if (game->trundlets[i]->GetState() & STATE_BOMBER)
            counting++;
    EXPECT_EQ(1, counting);
    EXPECT_TRUE(game->trundlets[0]->GetState() & STATE_BOMBER);
    // Two more steps reach slots 1 and 2, one per step.
    Step();
    Step();
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(game->trundlets[i]->GetState() & STATE_BOMBER) << "slot " << i;
}

TEST_F(StepTest, TimeOutEndsTheLevelTwentyFourStepsLater)
{
    PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(10), "timeout"));
    PlayFixtureSteps(game, INTRO);
    game->timeRemaining = 1;
    // From here on the countdown drops by one each step and the level is complete once it reaches
    // 1.
    Step(); // the first clock second ends at once: time 0, countdown 25
    EXPECT_EQ(0, game->timeRemaining);
    EXPECT_EQ(25, game->endCountdown);
    for (int i = 1; i < 24; i++) {
        Step();
        // Asking three times shows that IsGameComplete does not move the countdown itself.
        for (int ask = 0; ask < 3; ask++)
            EXPECT_FALSE(game->IsGameComplete()) << "step " << i;
    }
    Step();
    EXPECT_TRUE(game->IsGameComplete());
    EXPECT_TRUE(game->IsGameComplete());
    // Once complete, the countdown stays at 1 no matter how many more steps run.
    PlayFixtureSteps(game, 10);
    EXPECT_EQ(1, game->endCountdown);
    EXPECT_TRUE(game->IsGameComplete());
}

TEST_F(StepTest, NukeWithNobodyLeftCountsDownTwoHundredFifty)
{
    PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(10), "nukeend"));
    PlayFixtureSteps(game, INTRO);
    // Nobody has been released yet. Once the nuke starts, no more are released, so nobody is ever
    // active.
    ASSERT_TRUE(game->StartNuke());
    Step(); // no release while the nuke runs, nobody active
    EXPECT_EQ(250, game->endCountdown);
    // 250 minus 248 leaves 2; the next step brings it to 1, and the level is complete.
    PlayFixtureSteps(game, 248);
    EXPECT_FALSE(game->IsGameComplete());
    Step();
    EXPECT_TRUE(game->IsGameComplete());
}

TEST_F(StepTest, LevelWithoutTrundletsEndsRightAfterTheIntro)
{
    PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(0), "empty"));
    PlayFixtureSteps(game, INTRO);
    // -1 means no countdown has started during the intro.
    EXPECT_EQ(-1, game->endCountdown);
    Step();
    // In the first step after the intro, no trundlets are left to release and none are active, so
    // the usual 25-step countdown starts. Percent done stays 0 with nobody saved.
    EXPECT_EQ(25, game->endCountdown);
    EXPECT_EQ(0u, game->GetPercentDone());
}

TEST_F(StepTest, PauseFreezesEverything)
{
    PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(10), "pause"));
    PlayFixtureSteps(game, INTRO + 40);
    game->timeRemaining = 0; // the end countdown starts in the next step
    Step();
    ASSERT_EQ(25, game->endCountdown);
    // Pause toggles. The second call below resumes, and the first step after that takes the
    // countdown to 24.
    game->Pause();
    uint64_t before = GameStateHash(game);
    PlayFixtureSteps(game, 50);
    EXPECT_EQ(before, GameStateHash(game));
    EXPECT_EQ(25, game->endCountdown);
    game->Pause();
    Step();
    EXPECT_EQ(24, game->endCountdown);
    EXPECT_NE(before, GameStateHash(game));
}

TEST_F(StepTest, AHomeCountsOnce)
{
    // One trundlet drops at level x 200 and walks right into the exit.
    LevelWriter level = PlayFixtureFlatLevel(1);
    level.toSave = 1;
    level.exits.push_back(LevelWriterPoint(240, FIXTURE_FLOOR_Y));
    PlayFixtureLoad(game, PlayFixtureWrite(level, "home"));
    int step = 0;
    // Bounded so a trundlet that never arrives fails the assert instead of hanging.
    while (game->savedCount == 0 && step < 2000) {
        Step();
        step++;
    }
    ASSERT_EQ(1u, game->savedCount);
    EXPECT_EQ(1, game->BlueHome() + game->GreenHome());
    EXPECT_TRUE(game->trundlets[0]->GetState() & STATE_SAVED);
    // A trundlet at home stays saved and is not counted again in later steps.
    PlayFixtureSteps(game, 100);
    EXPECT_EQ(1u, game->savedCount);
    EXPECT_EQ(1, game->BlueHome() + game->GreenHome());
    EXPECT_TRUE(game->IsGameComplete());
    EXPECT_TRUE(game->WasGameWon());
}

TEST_F(StepTest, FallingBelowRow158Dies)
{
    // No floor: the trundlet falls from its entrance until its top reaches
    // 158 x zoom terrain rows.
    LevelWriter level = PlayFixtureFlatLevel(1);
    // Without the floor object there is no floor, so the trundlet falls straight from its
    // entrance.
    level.objects.clear();
    PlayFixtureLoad(game, PlayFixtureWrite(level, "fall"));
    Trundlet* t = game->trundlets[0];
    PlayFixtureSteps(game, INTRO + 1);
    ASSERT_NE(0, t->GetState());
    int lastY = t->position->y;
    int step = 0;
    while (t->GetState() != 0 && step < 500) {
        // lastY holds the position just before the step in which the trundlet died.
        lastY = t->position->y;
        Step();
        step++;
    }
    ASSERT_EQ(0, t->GetState());
    // With zoom 2, row 158 is y 316: alive while above it, dead once it reaches it.
    EXPECT_LT(lastY, 158 * 2);
    EXPECT_GE(t->position->y, 158 * 2);
}

TEST_F(StepTest, LeavingTheLevelSidewaysDies)
{
    // Walkers turn at the level's sides (off-surface terrain is solid), so
    // only a trundlet placed beyond them is outside: x below 0 or at least
    // 1600 x zoom.
    struct Case {
        int x;
        bool dies;
    } cases[] = {{-2, true}, {0, false}, {3188, false}, {3200, true}};
    for (const Case& c : cases) {
        PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(0), "edge"));
        PlayFixtureSteps(game, INTRO);
        game->timeRemaining = 1000;
        PlaceWalker(game, 3, 1);
        game->trundlets[3]->position->x = c.x;
        // The walker is set falling and facing left; state 0 after one step means it has died.
        game->trundlets[3]->state = STATE_FALLING | STATE_FACING_LEFT;
        Step();
        EXPECT_EQ(c.dies, game->trundlets[3]->state == 0) << "x " << c.x;
    }
}

TEST_F(StepTest, ClockAtNormalAndSuperSpeed)
{
    struct Case {
        bool super;
        int firstSecond; // step after Init in which the first second ends
        int second;      // steps per second after that
    } cases[] = {{false, 36, 17}, {true, 35 + 54, 71}};
    for (const Case& c : cases) {
        PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(1), "clock"));
        game->superMode = c.super;
        // Init runs again after superMode is set, so the new speed takes effect; the test expects
        // 72 frames per clock second against 18.
        game->Init(StatusPanel::ONE_PLAYER);
        EXPECT_EQ(c.super ? 72 : 18, game->framesPerClockSecond);
        PlayFixtureSteps(game, c.firstSecond - 1);
        EXPECT_EQ(300, game->timeRemaining);
        Step();
        EXPECT_EQ(299, game->timeRemaining);
        PlayFixtureSteps(game, c.second - 1);
        EXPECT_EQ(299, game->timeRemaining);
        Step();
        EXPECT_EQ(298, game->timeRemaining);
        // Reset so the next case, and TearDown, start at normal speed.
        game->superMode = false;
    }
}

TEST_F(StepTest, TwoPlayerHasNoClock)
{
    PlayFixtureLoad2(game, PlayFixtureWrite(PlayFixtureFlatLevel(1), "noclock"), 0);
    // 200 steps are far past the first tick, yet the time stays at its starting 300.
    PlayFixtureSteps(game, 200);
    EXPECT_EQ(300, game->timeRemaining);
}

TEST_F(StepTest, InitTwiceGivesTheSameStart)
{
    PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(10), "again"));
    int viewX = game->statusPanel->viewport.x;
    int counter = game->releaseCounter;
    PlayFixtureSteps(game, 200);
    ASSERT_GT(game->player1Released, 0);
    // A second Init on the same level must undo 200 steps of play. Viewport, release counter and
    // clock go back to their first values, and every slot is empty again.
    game->Init(StatusPanel::ONE_PLAYER);
    EXPECT_EQ(viewX, game->statusPanel->viewport.x);
    EXPECT_EQ(300, game->timeRemaining);
    EXPECT_EQ(1, game->frameNumber);
    EXPECT_EQ(0, game->player1Released);
    EXPECT_EQ(0, game->releaseTurns);
    EXPECT_EQ(0, game->introFrame);
    EXPECT_EQ(counter, game->releaseCounter);
    EXPECT_EQ(game->clockBase, game->clockFrame);
    EXPECT_EQ(-1, game->endCountdown);
    EXPECT_EQ(0u, game->savedCount);
    for (int i = 0; i < Game::SLOT_COUNT; i++)
        EXPECT_EQ(0, game->trundlets[i]->GetState());
}

TEST_F(StepTest, TwoPlayerViewStartsAQuarterViewFurtherLeft)
{
    std::string path = PlayFixtureWrite(PlayFixtureFlatLevel(1), "view");
    PlayFixtureLoad(game, path);
    int one = game->statusPanel->viewport.x;
    PlayFixtureLoad2(game, path, 0);
    // Loading the same file as a two-player host moves the start view 80 to the left.
    EXPECT_EQ(one - 80, game->statusPanel->viewport.x);
}

TEST_F(StepTest, PeerRecordsOutsideTheSendersRightsChangeNothing)
{
    // On each side, a peer record for the receiver's own slot, for an empty
    // or exploding slot, or for a skill the peer has used up, must leave the
    // step exactly as an empty record would.
    LevelWriter level = PlayFixtureFlatLevel(10);
    // Nobody has a digger, and there is one builder for each side's separate stock.
    level.tools[TOOL_INDEX_DIGGER] = 0;
    level.tools[TOOL_INDEX_BUILDER] = 1;
    std::string path = PlayFixtureWrite(level, "peer");
    struct Case {
        int type;      // receiving side
        int action, slot;
        bool spendBuilderFirst;
    } cases[] = {
        {0, Level::TOOL_BASHER, 5, false},   // guest names a host slot
        {1, Level::TOOL_BASHER, 85, false},  // host names a guest slot
        {0, Level::TOOL_DIGGER, 85, false},  // guest has no diggers
        {1, Level::TOOL_DIGGER, 5, false},   // host has no diggers
        {0, Level::TOOL_BUILDER, 86, true},  // guest's only builder is spent
        {0, Level::TOOL_CLIMBER, 90, false}, // empty slot
    };
    for (const Case& c : cases) {
        uint64_t hashes[2];
        // Run 0 sends an empty peer record and run 1 sends the case's record. Equal hashes five
        // steps later mean the record changed nothing.
        for (int run = 0; run < 2; run++) {
            PlayFixtureLoad2(game, path, c.type);
            PlayFixtureSteps(game, INTRO);
            // Slots 5 and 6 hold host walkers and slots 85 and 86 hold guest walkers, matching
            // each side's slot range.
            PlaceWalker(game, 5, 1);
            PlaceWalker(game, 6, 1);
            PlaceWalker(game, 85, 2);
            PlaceWalker(game, 86, 2);
            // The peer's own slot: a guest slot when the Game hosts, a host slot when it is the
            // guest.
            int peerSlot = c.type == 0 ? 85 : 5;
            if (c.spendBuilderFirst) {
                // The peer uses its only builder. Its stock, peerTools, drops to 0 while the local
                // stock keeps its 1. A second builder request from the peer must then do nothing.
                DataBuffer::NetData build = {Level::TOOL_BUILDER, (unsigned char)peerSlot};
                Step(NONE, build);
                ASSERT_TRUE(game->trundlets[peerSlot]->GetState() & STATE_BUILDING);
                EXPECT_EQ(0, game->peerTools[Level::TOOL_BUILDER]);
                EXPECT_EQ(1, (*game->currentLevel->Tools())[Level::TOOL_BUILDER]);
            }
            // The record fields are bytes, so the action and slot are cast down.
            DataBuffer::NetData cheat = {(unsigned char)c.action, (unsigned char)c.slot};
            Step(NONE, run == 0 ? NONE : cheat);
            PlayFixtureSteps(game, 5);
            hashes[run] = GameStateHash(game);
        }
        EXPECT_EQ(hashes[0], hashes[1]) << "type " << c.type << " action " << c.action << " slot " << c.slot;
    }
}

TEST_F(StepTest, HonestPeerRecordIsAppliedWithoutTouchingTheLocalStock)
{
    LevelWriter level = PlayFixtureFlatLevel(10);
    level.tools[TOOL_INDEX_BASHER] = 2;
    PlayFixtureLoad2(game, PlayFixtureWrite(level, "honest"), 0);
    PlayFixtureSteps(game, INTRO);
    PlaceWalker(game, 85, 2);
    // An honest guest record for its own walker is applied.
    DataBuffer::NetData bash = {Level::TOOL_BASHER, 85};
    Step(NONE, bash);
    EXPECT_TRUE(game->trundlets[85]->GetState() & STATE_BASHING);
    // Only the peer's stock is charged: 2 becomes 1, and the local stock stays 2.
    EXPECT_EQ(1, game->peerTools[Level::TOOL_BASHER]);
    EXPECT_EQ(2, (*game->currentLevel->Tools())[Level::TOOL_BASHER]);
}

TEST_F(StepTest, LocalRecordUsesTheLocalStock)
{
    LevelWriter level = PlayFixtureFlatLevel(10);
    level.tools[TOOL_INDEX_BLOCKER] = 1;
    PlayFixtureLoad(game, PlayFixtureWrite(level, "stock"));
    PlayFixtureSteps(game, INTRO);
    PlaceWalker(game, 5, 1);
    PlaceWalker(game, 6, 1);
    DataBuffer::NetData block5 = {Level::TOOL_BLOCKER, 5};
    DataBuffer::NetData block6 = {Level::TOOL_BLOCKER, 6};
    Step(block5);
    EXPECT_TRUE(game->trundlets[5]->GetState() & STATE_BLOCKING);
    EXPECT_EQ(0, (*game->currentLevel->Tools())[Level::TOOL_BLOCKER]);
    // With the stock at 0 the request is refused, and the stock does not go below 0.
    Step(block6); // the stock is empty: nothing happens and it stays at 0
    EXPECT_FALSE(game->trundlets[6]->GetState() & STATE_BLOCKING);
    EXPECT_EQ(0, (*game->currentLevel->Tools())[Level::TOOL_BLOCKER]);
}

TEST_F(StepTest, BlockerMadeThisStepTurnsLaterSlotsInTheSameStep)
{
    // A walker meets a fresh blocker in its own step when the blocker's slot
    // comes first, and only in the next step when it comes later.
    struct Case {
        int blockerSlot;
        bool turnsAtOnce;
    } cases[] = {{5, true}, {15, false}};
    for (const Case& c : cases) {
        PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(0), "blocker"));
        PlayFixtureSteps(game, INTRO);
        game->timeRemaining = 1000;
        // The walker in slot 10 stands at x 1000, and the blocker-to-be stands 8 to its right, at
        // x 1008.
        Trundlet* walker = game->trundlets[10];
        PlaceWalker(game, 10, 1);
        PlaceWalker(game, c.blockerSlot, 1);
        game->trundlets[c.blockerSlot]->position->x = 1008;
        // One plain step first, so the walker is confirmed walking right before the blocker
        // appears.
        Step();
        ASSERT_TRUE(walker->state & STATE_FACING_RIGHT);
        DataBuffer::NetData block = {Level::TOOL_BLOCKER, (unsigned char)c.blockerSlot};
        // Slots are stepped in order. A blocker in slot 5 is already blocking when slot 10 moves;
        // a blocker in slot 15 becomes one only after slot 10 has moved.
        Step(block);
        ASSERT_TRUE(game->trundlets[c.blockerSlot]->state & STATE_BLOCKING);
        EXPECT_EQ(c.turnsAtOnce, (walker->state & STATE_FACING_LEFT) != 0) << "blocker slot " << c.blockerSlot;
        Step();
        EXPECT_TRUE(walker->state & STATE_FACING_LEFT) << "blocker slot " << c.blockerSlot;
    }
}

TEST_F(StepTest, RoundEndCountsWinnerAndNextCounts)
{
    // Two trundlets of the host reach the blue home (exit 0); the round ends
    // by time... two-player has no clock, so by all released and none left.
    LevelWriter level = PlayFixtureFlatLevel(2);
    level.exits.push_back(LevelWriterPoint(240, FIXTURE_FLOOR_Y));
    level.exits.push_back(LevelWriterPoint(1500, FIXTURE_FLOOR_Y));
    // The Game hosts a round where only the host's two trundlets are released. They drop at 200
    // and walk right into the exit at 240.
    PlayFixtureLoad2(game, PlayFixtureWrite(level, "round"), 0);
    game->blueCount = 2;
    game->greenCount = 0;
    int step = 0;
    // Bounded so a round that never ends fails the assert.
    while (!game->IsGameComplete() && step < 5000) {
        Step();
        step++;
    }
    ASSERT_TRUE(game->IsGameComplete());
    EXPECT_EQ(2, game->BlueHome());
    EXPECT_EQ(0, game->GreenHome());
    EXPECT_EQ(1, game->blueWins);
    EXPECT_EQ(0, game->greenWins);
    // The test expects the next round's counts to come out 42 for blue and 40 for green, starting
    // from 2 and 0.
    EXPECT_EQ(42, game->blueCount);
    EXPECT_EQ(40, game->greenCount);
    EXPECT_TRUE(game->WasGameWon());
    // More steps after the round ended must not count the win again.
    PlayFixtureSteps(game, 10); // counted once
    EXPECT_EQ(1, game->blueWins);
}

} // namespace
