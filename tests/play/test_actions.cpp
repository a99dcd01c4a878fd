// The player's input on a fixture level: which trundlet a click picks, the
// action record it writes, the nuke double click, the release-rate buttons,
// edge scrolling, steel stopping the digging skills, inspect mode and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "presentation/StatusPanel.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

// The empty action and index of an action record.
const int NONE = DataBuffer::NET_NONE;
// Also the pickedIndex value that means nothing is picked.
const int SLOTS = Game::SLOT_COUNT;
// Loads set introFrame to this; the nuke tests use INTRO - 1 for a frame still inside the intro.
const int INTRO = 35;

// Window points of panel icons in the 640 layout.
const int ICON_Y = 370;
// Icon x values in the 640 layout; ICON_Y is the row all four share.
const int NUKE_X = 370;
const int PAUSE_X = 340;
const int BUILDER_ICON_X = 210;
const int DIGGER_ICON_X = 300;

// The pointer for pick scenarios: window point, and the view's scroll.
const int VIEW_X = 100;
// Window point (300, 150) with the scroll at 100 is terrain (400, 150).
const int POINTER_X = 300;
const int POINTER_Y = 150;
const int PX = POINTER_X + VIEW_X; // terrain pixels
const int PY = POINTER_Y;

// The kinds of trundlet the pick scenarios place; EXPLODING and SAVED replace the whole state, and
// GUEST_WALKER belongs to player 2.
enum Kind { WALKER, BLOCKER, BOMBING_WALKER, BOMBING_BLOCKER, CLIMBING_WALKER, EXPLODING, SAVED, GUEST_WALKER };

// A negative distance puts the trundlet right of the pointer.
struct Placed {
    int slot;
    int distance; // terrain pixels the trundlet stands left of the pointer
    Kind kind;
};

// All tests share the process's one game, so TearDown puts back what they change.
class ActionTest : public ::testing::Test {
protected:
    Game* game;

    // Every test starts from a freshly loaded 10-trundlet flat level.
    void SetUp() override
    {
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
        Load(PlayFixtureFlatLevel(10), false);
    }

    void TearDown() override
    {
        game->SetInspectTrundletMode(false);
        game->statusPanel->SetSelectedIcon(STATE_CLIMBER);
        game->musicOff = false;
    }

    // Each load overwrites the same "actions" file and clears the local action record, so later
    // checks see only what the test's own input wrote.
    void Load(const LevelWriter& level, bool twoPlayerHost)
    {
        std::string path = PlayFixtureWrite(level, "actions");
        if (twoPlayerHost)
            PlayFixtureLoad2(game, path, 0);
        else
            PlayFixtureLoad(game, path);
        game->introFrame = INTRO;
        game->localAction.action = NONE;
        game->localAction.index = NONE;
    }

    // Brings a slot to life at (x, y) for player 1; the given state replaces whatever SetAlive
    // left.
    Trundlet* Put(int slot, int x, int y, int state)
    {
        Trundlet* t = game->trundlets[slot];
        t->SetAlive((short)x, (short)y);
        t->state = state;
        t->SetPlayerNum(1);
        return t;
    }

    // Places the trundlet at the pointer's height, distance pixels left of it, facing right, then
    // adds the kind's flags; bombers start counting down at 50.
    void PutKind(const Placed& p)
    {
        Trundlet* t = Put(p.slot, PX - p.distance, PY, STATE_FACING_RIGHT);
        switch (p.kind) {
        case WALKER: t->state |= STATE_WALKING; break;
        case BLOCKER: t->state |= STATE_BLOCKING; break;
        case BOMBING_WALKER: t->state |= STATE_WALKING | STATE_BOMBER; t->rawNukeCount = 50; break;
        case BOMBING_BLOCKER: t->state |= STATE_BLOCKING | STATE_BOMBER; t->rawNukeCount = 50; break;
        case CLIMBING_WALKER: t->state |= STATE_WALKING | STATE_CLIMBER; break;
        case EXPLODING: t->state = STATE_EXPLODING; break;
        case SAVED: t->state = STATE_SAVED; break;
        case GUEST_WALKER: t->state |= STATE_WALKING; t->SetPlayerNum(2); break;
        }
    }

    // Button 1 is a click; Idle sends the same point with button 0, which still picks but writes
    // nothing.
    void Click(int x, int y) { game->SetMouseClick(x, y, 1); }
    void Idle() { game->SetMouseClick(POINTER_X, POINTER_Y, 0); }
};

// ---------------------------------------------------------------------------
// Which trundlet a click picks

TEST_F(ActionTest, PickRules)
{
    // The click box runs from 20 pixels left of the pointer to 16 right of it: with the pointer at
    // terrain x 400, trundlets from x 380 to 416 are candidates, and 379 or 417 are not.
    struct Scenario {
        const char* name;
        int skill;
        std::vector<Placed> placed;
        int picked;      // slot, SLOTS for none
        int action;      // the record's action after the click
        int statusCount; // times the pick changed
    } scenarios[] = {
        {"nearest of three", STATE_CLIMBER, {{0, 10, WALKER}, {1, 5, WALKER}, {2, 7, WALKER}}, 1, Level::TOOL_CLIMBER, 2},
        {"equal distance keeps the first", STATE_CLIMBER, {{0, 6, WALKER}, {1, 6, WALKER}}, 0, Level::TOOL_CLIMBER, 1},
        {"bomber keeps a blocker over a nearer walker", STATE_BOMBER, {{0, 3, BLOCKER}, {1, 2, WALKER}}, 0,
         Level::TOOL_BOMBER, 1},
        {"bomber moves from a blocker to a nearer blocker", STATE_BOMBER, {{0, 5, BLOCKER}, {1, 3, BLOCKER}}, 1,
         Level::TOOL_BOMBER, 2},
        {"bomber leaves a bombing blocker for a nearer walker", STATE_BOMBER,
         {{0, 5, BOMBING_BLOCKER}, {1, 3, WALKER}}, 1, Level::TOOL_BOMBER, 2},
        {"bomber prefers a farther blocker that counts down", STATE_BOMBER, {{0, 3, WALKER}, {1, 8, BOMBING_BLOCKER}},
         1, Level::TOOL_BOMBER, 2},
        {"bomber leaves a nearer walker already counting down", STATE_BOMBER,
         {{0, 3, BOMBING_WALKER}, {1, 8, WALKER}}, 1, Level::TOOL_BOMBER, 2},
        {"builder looks past a blocker", STATE_BUILDING, {{0, 3, BLOCKER}, {1, 8, WALKER}}, 1, Level::TOOL_BUILDER, 2},
        {"miner looks past a blocker", STATE_MINING, {{0, 3, BLOCKER}, {1, 8, WALKER}}, 1, Level::TOOL_MINER, 2},
        {"basher looks past a blocker", STATE_BASHING, {{0, 3, BLOCKER}, {1, 8, WALKER}}, 1, Level::TOOL_BASHER, 2},
        {"digger does not look past a blocker", STATE_DIGGING, {{0, 3, BLOCKER}, {1, 8, WALKER}}, 0,
         Level::TOOL_DIGGER, 1},
        {"climber keeps a nearer blocker", STATE_CLIMBER, {{0, 3, BLOCKER}, {1, 8, WALKER}}, 0, Level::TOOL_CLIMBER, 1},
        {"a climber is passed over for a farther walker", STATE_CLIMBER, {{0, 3, CLIMBING_WALKER}, {1, 8, WALKER}}, 1,
         Level::TOOL_CLIMBER, 2},
        {"a nearer climber does not take the pick", STATE_CLIMBER, {{0, 8, WALKER}, {1, 3, CLIMBING_WALKER}}, 0,
         Level::TOOL_CLIMBER, 1},
        {"exploding and saved trundlets are not candidates", STATE_CLIMBER,
         {{0, 2, EXPLODING}, {1, 3, SAVED}, {2, 9, WALKER}}, 2, Level::TOOL_CLIMBER, 1},
        {"outside the click box", STATE_CLIMBER, {{0, 21, WALKER}}, SLOTS, NONE, 0},
        {"right edge of the click box", STATE_CLIMBER, {{0, 20, WALKER}}, 0, Level::TOOL_CLIMBER, 1},
        {"left edge of the click box", STATE_CLIMBER, {{0, -16, WALKER}}, 0, Level::TOOL_CLIMBER, 1},
        {"beyond the left edge", STATE_CLIMBER, {{0, -17, WALKER}}, SLOTS, NONE, 0},
        {"later slots win nothing by order alone", STATE_CLIMBER, {{5, 4, WALKER}, {140, 4, WALKER}}, 5,
         Level::TOOL_CLIMBER, 1},
    };
    // Each scenario reloads the level, then sets the scroll and skill, because the load happens
    // before them.
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        Load(PlayFixtureFlatLevel(10), false);
        game->statusPanel->viewport.x = VIEW_X;
        game->statusPanel->SetSelectedIcon(s.skill);
        for (const Placed& p : s.placed)
            PutKind(p);
        // Window (300, 150) points at terrain (400, 150), where PutKind measured every distance
        // from.
        Click(POINTER_X, POINTER_Y);
        EXPECT_EQ(s.picked, game->pickedIndex);
        if (s.picked < SLOTS)
            EXPECT_EQ(game->trundlets[s.picked], game->pickedTrundlet);
        else
            EXPECT_TRUE(game->pickedTrundlet == NULL);
        EXPECT_EQ(s.action, game->localAction.action);
        EXPECT_EQ(s.action == NONE ? NONE : s.picked, game->localAction.index);
        // statusCount is checked only when something should be picked.
        EXPECT_EQ(s.statusCount, s.picked < SLOTS ? game->statusPanel->statusCount : 0);
    }
}

// The host picks its own slot 0 at distance 8 over the guest's slot 80 at distance 2; the guest
// and the one-player game take the nearer slot 80.
TEST_F(ActionTest, OnlyTheLocalSideIsPicked)
{
    LevelWriter level = PlayFixtureFlatLevel(10);
    struct Case {
        StatusPanel::GameType type;
        int picked;
    } cases[] = {
        {StatusPanel::TWO_PLAYER_SERVER, 0},  // the guest's nearer trundlet is not the host's
        {StatusPanel::TWO_PLAYER_CLIENT, 80},
        {StatusPanel::ONE_PLAYER, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Rewrites the same file each round, then loads it as one player, host or guest.
        std::string path = PlayFixtureWrite(level, "sides");
        if (c.type == StatusPanel::ONE_PLAYER)
            PlayFixtureLoad(game, path);
        else
            PlayFixtureLoad2(game, path, c.type == StatusPanel::TWO_PLAYER_SERVER ? 0 : 1);
        game->introFrame = INTRO;
        game->localAction.action = NONE;
        game->localAction.index = NONE;
        game->statusPanel->viewport.x = VIEW_X;
        PutKind({0, 8, WALKER});
        PutKind({80, 2, GUEST_WALKER});
        Click(POINTER_X, POINTER_Y);
        EXPECT_EQ(c.picked, game->pickedIndex);
        EXPECT_EQ(c.picked, game->localAction.index);
    }
}

// With button 0 the pick and status text are made but no action record is written.
TEST_F(ActionTest, WithoutAClickThePickIsMadeButNoActionWritten)
{
    game->statusPanel->viewport.x = VIEW_X;
    PutKind({3, 4, WALKER});
    Idle();
    EXPECT_EQ(3, game->pickedIndex);
    EXPECT_EQ(NONE, game->localAction.action);
    EXPECT_EQ("Walker", game->statusPanel->statusText);
    EXPECT_EQ(1, game->statusPanel->statusCount);

    // The pick lives for one call: the pointer moved off, nothing is picked.
    game->SetMouseClick(POINTER_X + 200, POINTER_Y, 0);
    // SLOTS in pickedIndex means no pick.
    EXPECT_EQ(SLOTS, game->pickedIndex);
    EXPECT_TRUE(game->pickedTrundlet == NULL);
    EXPECT_EQ("", game->statusPanel->statusText);
    EXPECT_EQ(0, game->statusPanel->statusCount);
}

// With no builders left the pick is still made, but no action record is written.
TEST_F(ActionTest, EmptyStockWritesNoAction)
{
    LevelWriter level = PlayFixtureFlatLevel(10);
    level.tools[Level::TOOL_BUILDER] = 0;
    Load(level, false);
    game->statusPanel->viewport.x = VIEW_X;
    game->statusPanel->SetSelectedIcon(STATE_BUILDING);
    PutKind({0, 4, WALKER});
    Click(POINTER_X, POINTER_Y);
    EXPECT_EQ(0, game->pickedIndex);
    EXPECT_EQ(NONE, game->localAction.action);
    EXPECT_EQ(NONE, game->localAction.index);
}

// Each state shows the first name that fits, and a bomber that is walking still shows as Walker;
// the stale text set first proves each Idle writes its own.
TEST_F(ActionTest, StatusTextNamesTheFirstFittingState)
{
    struct Case {
        int state;
        const char* text;
    } cases[] = {
        {STATE_FALLING | STATE_CLIMBER | STATE_FLOATER, "Faller"},
        {STATE_WALKING | STATE_CLIMBER | STATE_FLOATER, "Athlete"},
        {STATE_WALKING | STATE_FLOATER, "Floater"},
        {STATE_WALKING | STATE_CLIMBER, "Climber"},
        {STATE_WALKING | STATE_BOMBER, "Walker"},
        {STATE_BOMBER, "Bomber"},
        {STATE_BUILDING, "Builder"},
        {STATE_DIGGING, "Digger"},
        {STATE_MINING, "Miner"},
        {STATE_BASHING, "Basher"},
        {STATE_BLOCKING, "Blocker"},
        {STATE_SHRUGGING, ""},
    };
    game->statusPanel->viewport.x = VIEW_X;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Trundlet* t = Put(0, PX - 4, PY, STATE_FACING_RIGHT | c.state);
        t->rawNukeCount = (c.state & STATE_BOMBER) ? 50 : -2;
        game->statusPanel->SetSelectedStatus("stale", 5);
        Idle();
        EXPECT_EQ(c.text, game->statusPanel->statusText);
        // Empty text leaves the count at 0.
        EXPECT_EQ(c.text[0] ? 1 : 0, game->statusPanel->statusCount);
    }
}

// ---------------------------------------------------------------------------
// Steel under the digger, ahead of the miner and the basher

TEST_F(ActionTest, SteelRefusesDiggerMinerAndBasher)
{
    // Steel under the floor from level column 290 to 310: the plain test
    // holds for terrain x 584 to 631, the widened one for 568 to 647.
    LevelWriter level = PlayFixtureFlatLevel(10);
    // Steel under level columns 290 to 310, rows 150 to 167, in the floor under the trundlets.
    level.steel.push_back(LevelWriterArea(290, 150, 310, 167));
    Load(level, false);
    const int y = FIXTURE_STANDING_Y;
    // From the cases: a miner's probe is 8 pixels ahead facing right and 6 facing left (578 gives
    // 586, 636 gives 630), and a basher's is 10 and 8 (560 gives 570, 640 gives 632), tested
    // against the widened range.
    struct Case {
        int x;
        bool right;
        int skill;
        int tool;
        bool steel;
    } cases[] = {
        {600, true, STATE_DIGGING, Level::TOOL_DIGGER, true},     // (600, y + 2)
        {640, true, STATE_DIGGING, Level::TOOL_DIGGER, false},    // column 320, past the steel
        {578, true, STATE_MINING, Level::TOOL_MINER, true},       // ahead at 586
        {578, false, STATE_MINING, Level::TOOL_MINER, false},     // behind at 572
        {636, false, STATE_MINING, Level::TOOL_MINER, true},      // ahead at 630
        {636, true, STATE_MINING, Level::TOOL_MINER, false},      // 644
        {560, true, STATE_BASHING, Level::TOOL_BASHER, true},     // ahead at 570, widened
        {550, true, STATE_BASHING, Level::TOOL_BASHER, false},    // 560
        {640, false, STATE_BASHING, Level::TOOL_BASHER, true},    // 632
        {640, true, STATE_BASHING, Level::TOOL_BASHER, false},    // 650
        {600, true, STATE_BUILDING, Level::TOOL_BUILDER, false},  // builders lay bricks on steel
        {600, true, STATE_CLIMBER, Level::TOOL_CLIMBER, false},
    };
    // With the scroll at 400, Click(c.x - 400, y + 4) lands on the trundlet at terrain (c.x, y).
    game->statusPanel->viewport.x = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " right " << c.right << " tool " << c.tool);
        // Every slot is killed first, so slot 7 is the only candidate.
        for (int i = 0; i < SLOTS; i++)
            game->trundlets[i]->SetDead();
        Put(7, c.x, y, STATE_WALKING | (c.right ? STATE_FACING_RIGHT : STATE_FACING_LEFT));
        game->statusPanel->SetSelectedIcon(c.skill);
        game->localAction.action = NONE;
        game->localAction.index = NONE;
        Click(c.x - 400, y + 4);
        EXPECT_EQ(7, game->pickedIndex);
        EXPECT_EQ(c.steel ? NONE : c.tool, game->localAction.action);
        EXPECT_EQ(c.steel ? NONE : 7, game->localAction.index);
    }
}

// ---------------------------------------------------------------------------
// Nuke and pause icons

TEST_F(ActionTest, NukeDoubleClickWithinSixGameFrames)
{
    // Gap 1 clicks again with no Idle between; up to gap 6 the second click nukes, from gap 7 it
    // starts a new double click.
    for (int gap = 1; gap <= 9; gap++) {
        SCOPED_TRACE(testing::Message() << "second click " << gap << " frames after the first");
        Load(PlayFixtureFlatLevel(10), false);
        Click(NUKE_X, ICON_Y);
        EXPECT_EQ(1, game->nukeClicks);
        for (int i = 1; i < gap; i++)
            Idle();
        EXPECT_FALSE(game->nuked);
        Click(NUKE_X, ICON_Y);
        if (gap <= 6) {
            EXPECT_TRUE(game->nuked);
            EXPECT_EQ(0, game->nukeClicks);
            EXPECT_EQ(0, game->nukeTimer);
            EXPECT_EQ(SLOTS, game->pickedIndex);
        } else {
            // Too late: this click starts a new double click.
            EXPECT_FALSE(game->nuked);
            EXPECT_EQ(1, game->nukeClicks);
        }
        EXPECT_EQ(NONE, game->localAction.action); // one player: never an action record
    }
}

TEST_F(ActionTest, NukeIsUsedUpWithoutEffectDuringTheIntro)
{
    // One frame before INTRO is still the intro.
    game->introFrame = INTRO - 1;
    Click(NUKE_X, ICON_Y);
    Click(NUKE_X, ICON_Y);
    EXPECT_FALSE(game->nuked);
    EXPECT_EQ(0, game->nukeClicks);
    // A third click is a first click again.
    game->introFrame = INTRO;
    Click(NUKE_X, ICON_Y);
    EXPECT_FALSE(game->nuked);
    Click(NUKE_X, ICON_Y);
    EXPECT_TRUE(game->nuked);
}

// As two-player host the double click writes a nuke record instead of setting nuked.
TEST_F(ActionTest, TwoPlayerNukeIsAnActionRecord)
{
    Load(PlayFixtureFlatLevel(10), true);
    Click(NUKE_X, ICON_Y);
    EXPECT_EQ(NONE, game->localAction.action);
    Idle();
    Click(NUKE_X, ICON_Y);
    EXPECT_FALSE(game->nuked);
    EXPECT_EQ(DataBuffer::NET_ACTION_NUKE, game->localAction.action);
    EXPECT_EQ(NONE, game->localAction.index);
    EXPECT_EQ(0, game->nukeClicks);

    // During the intro the double click is spent and writes nothing.
    Load(PlayFixtureFlatLevel(10), true);
    // Frame 10 is inside the intro.
    game->introFrame = 10;
    Click(NUKE_X, ICON_Y);
    Click(NUKE_X, ICON_Y);
    EXPECT_EQ(NONE, game->localAction.action);
    EXPECT_EQ(0, game->nukeClicks);
}

// Both the pause icon and the p key toggle pause; as two-player host neither pauses.
TEST_F(ActionTest, PauseIconAndKeysPauseOnlyTheOnePlayerGame)
{
    Click(PAUSE_X, ICON_Y);
    EXPECT_TRUE(game->paused);
    Click(PAUSE_X, ICON_Y);
    EXPECT_FALSE(game->paused);
    // HandleKey returns the key it was given.
    EXPECT_EQ('p', game->HandleKey('p'));
    EXPECT_TRUE(game->paused);
    game->HandleKey('p');
    EXPECT_FALSE(game->paused);

    Load(PlayFixtureFlatLevel(10), true);
    Click(PAUSE_X, ICON_Y);
    EXPECT_FALSE(game->paused);
    game->HandleKey('p');
    EXPECT_FALSE(game->paused);
}

// m toggles the music; x changes neither the music nor the pause.
TEST_F(ActionTest, MusicKeyAndSkillKeys)
{
    EXPECT_EQ('m', game->HandleKey('m'));
    EXPECT_TRUE(game->musicOff);
    game->HandleKey('m');
    EXPECT_FALSE(game->musicOff);
    EXPECT_EQ('x', game->HandleKey('x'));
    EXPECT_FALSE(game->musicOff);
    EXPECT_FALSE(game->paused);

    game->statusPanel->SetSelectedIcon(STATE_CLIMBER);
    // From the climber, -1 gives the digger and 1 goes back; 0 gives the floater.
    game->SelectItem(-1);
    EXPECT_EQ(STATE_DIGGING, game->statusPanel->GetSelectedIcon());
    game->SelectItem(1);
    EXPECT_EQ(STATE_CLIMBER, game->statusPanel->GetSelectedIcon());
    game->SelectItem(0);
    EXPECT_EQ(STATE_FLOATER, game->statusPanel->GetSelectedIcon());
}

// ---------------------------------------------------------------------------
// Inspect mode

TEST_F(ActionTest, InspectModeKeepsThePickAndAnIconClickGivesTheSkill)
{
    // Inspect mode: a play-area click picks without writing an action, and an icon click gives its
    // skill to the kept pick.
    game->SetInspectTrundletMode(true);
    game->statusPanel->viewport.x = VIEW_X;
    PutKind({4, 5, WALKER});
    // Slot 9 stands at terrain 340, window x 240.
    PutKind({9, 60, WALKER}); // far from the pointer

    // Moving the pointer alone picks nothing.
    Idle();
    EXPECT_TRUE(game->pickedTrundlet == NULL);

    Click(POINTER_X, POINTER_Y);
    EXPECT_EQ(game->trundlets[4], game->pickedTrundlet);
    EXPECT_EQ(NONE, game->localAction.action); // a play-area click only picks
    EXPECT_EQ(1, game->statusPanel->statusCount);

    // The pick stays while the pointer moves and after a click on empty ground.
    game->SetMouseClick(POINTER_X + 150, POINTER_Y, 0);
    EXPECT_EQ(game->trundlets[4], game->pickedTrundlet);
    Click(POINTER_X + 150, POINTER_Y + 100);
    EXPECT_EQ(game->trundlets[4], game->pickedTrundlet);

    // A click on the builder icon selects it and gives it to the kept pick.
    Click(BUILDER_ICON_X, ICON_Y);
    EXPECT_EQ(STATE_BUILDING, game->statusPanel->GetSelectedIcon());
    EXPECT_EQ(Level::TOOL_BUILDER, game->localAction.action);
    EXPECT_EQ(4, game->localAction.index);
    EXPECT_EQ(0, game->statusPanel->statusCount); // a panel click hides the count

    // A click on the other trundlet moves the pick there.
    Click(POINTER_X - 55, POINTER_Y);
    EXPECT_EQ(game->trundlets[9], game->pickedTrundlet);

    // A kept pick that has left play takes no skill.
    game->trundlets[9]->SetDead();
    game->localAction.action = NONE;
    game->localAction.index = NONE;
    // The icon is still selected, but the dead pick gets no skill.
    Click(DIGGER_ICON_X, ICON_Y);
    EXPECT_EQ(STATE_DIGGING, game->statusPanel->GetSelectedIcon());
    EXPECT_EQ(NONE, game->localAction.action);
}

// ---------------------------------------------------------------------------
// Release-rate buttons

TEST_F(ActionTest, ReleaseRateButtonsStopAtTheirBounds)
{
    Level* level = game->currentLevel;
    // The minimum rate is the level's own rate, 50.
    ASSERT_EQ(50, game->minReleaseRate);

    // Holding plus from 98 for three display frames: 99, and there it stays.
    level->SetReleaseRate(98);
    // Only the first held frame changes the rate, from 98 to 99; the next two leave it at 99 and
    // return false.
    EXPECT_TRUE(game->SetMousePosition(50, 360, 0, 0, 1));
    EXPECT_FALSE(game->SetMousePosition(50, 360, 0, 0, 1));
    EXPECT_FALSE(game->SetMousePosition(50, 360, 0, 0, 1));
    EXPECT_EQ(99, level->GetReleaseRate());

    // Holding minus stops at the level's own rate.
    level->SetReleaseRate(51);
    // 51 goes down to 50, and the second frame finds the minimum already reached.
    EXPECT_TRUE(game->SetMousePosition(20, 360, 0, 0, 1));
    EXPECT_FALSE(game->SetMousePosition(20, 360, 0, 0, 1));
    EXPECT_EQ(50, level->GetReleaseRate());

    // The buttons' edges (icon width 32): plus 38 < x <= 70, minus 9 <= x <= 28,
    // and only below the top of the panel, only while the button is held.
    struct Case {
        int x, y;
        long held;
        int change;
    } cases[] = {
        {38, 360, 1, 0}, {39, 360, 1, 1}, {70, 360, 1, 1}, {71, 360, 1, 0},
        {8, 360, 1, 0},  {9, 360, 1, -1}, {28, 360, 1, -1}, {29, 360, 1, 0},
        {50, 320, 1, 0}, {50, 321, 1, 1}, {50, 360, 0, 0}, {20, 360, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " held " << c.held);
        // Each case starts from 70, so one step up or down shows as 71 or 69.
        level->SetReleaseRate(70);
        bool changed = game->SetMousePosition(c.x, c.y, 0, 0, c.held);
        EXPECT_EQ(70 + c.change, level->GetReleaseRate());
        EXPECT_EQ(c.change != 0, changed);
    }

    // The two-player game has no release-rate buttons.
    Load(PlayFixtureFlatLevel(10), true);
    game->currentLevel->SetReleaseRate(70);
    EXPECT_FALSE(game->SetMousePosition(50, 360, 0, 0, 1));
    EXPECT_FALSE(game->SetMousePosition(20, 360, 0, 0, 1));
    EXPECT_EQ(70, game->currentLevel->GetReleaseRate());
}

// ---------------------------------------------------------------------------
// Edge scrolling

TEST_F(ActionTest, ScrollZonesInBothGameTypes)
{
    // The right limit: terrain width 3200 less the 640 pixels of the view.
    const int LIMIT = 2560;
    // One player scrolls only at x 0 or 1 on the left and 639 on the right, two players at x up to
    // 63; a nonzero fast value moves 8 pixels instead of 1, and the view is clamped to 0 and LIMIT
    // (from 5, fast, gives 0).
    struct Case {
        bool twoPlayer;
        int x;
        long fast;
        int from;
        int to;
        bool change;
    } cases[] = {
        {false, 1, 0, 100, 99, true},   {false, 0, 8, 100, 92, true},  {false, 2, 0, 100, 100, false},
        {false, 63, 0, 100, 100, false}, {false, 1, 0, 1, 0, false},   {false, 1, 1, 5, 0, false},
        {false, 1, 0, -40, 0, false},   {false, 639, 0, 100, 101, true}, {false, 639, 1, 100, 108, true},
        {false, 638, 0, 100, 100, false}, {false, 639, 0, LIMIT - 1, LIMIT, true},
        {false, 639, 0, LIMIT, LIMIT, false}, {false, 639, 1, LIMIT - 3, LIMIT, false},
        {true, 63, 0, 100, 99, true},   {true, 0, 1, 100, 92, true},   {true, 64, 0, 100, 100, false},
        {true, 63, 0, 1, 0, false},     {true, 639, 0, 100, 101, true}, {true, 639, 1, LIMIT, LIMIT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.twoPlayer ? "two players" : "one player") << " x " << c.x << " fast "
                                        << c.fast << " from " << c.from);
        // Reloads only when the case needs the other game type.
        if ((game->gameType != StatusPanel::ONE_PLAYER) != c.twoPlayer)
            Load(PlayFixtureFlatLevel(10), c.twoPlayer);
        game->statusPanel->viewport.x = (Sint16)c.from;
        bool changed = game->SetMousePosition(c.x, 150, 0, c.fast, 0);
        EXPECT_EQ(c.to, game->statusPanel->viewport.x);
        EXPECT_EQ(c.change, changed);
        EXPECT_EQ(c.x, game->mouseX);
        // The level's view rectangle is the panel's viewport itself.
        EXPECT_EQ(&game->statusPanel->viewport, game->currentLevel->viewRect);
    }
}

TEST_F(ActionTest, HeldButtonOnTheMiniMapMovesTheView)
{
    // In both game types; the map starts at window x 414 (16 terrain pixels
    // per map pixel, the view 40 map pixels wide).
    for (int twoPlayer = 0; twoPlayer < 2; twoPlayer++) {
        Load(PlayFixtureFlatLevel(10), twoPlayer != 0);
        game->statusPanel->viewport.x = 0;
        game->SetMousePosition(500, 370, 0, 0, 1);
        // Pressing at window x 500 moves the view to (500 - 414 - 20) * 16 = 1056, which centres
        // the 40-map-pixel view on the pointer.
        EXPECT_EQ((500 - 414 - 20) * 16, game->statusPanel->viewport.x);
        game->SetMousePosition(300, 370, 0, 0, 0);
        // With the button released the view stays where the press left it.
        EXPECT_EQ((500 - 414 - 20) * 16, game->statusPanel->viewport.x);
    }
}

} // namespace
