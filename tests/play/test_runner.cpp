// The headless runner: a level and replay that wins, one that loses, a
// missing level file, replay parsing, a replay that cannot be read, lists
// of levels in one process, and determinism of the whole step.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "runner/Runner.h"
#include "world/Trundlet.h"

namespace {

// Two trundlets drop at level x 200 and walk right, away from the exit on
// the left. Only a blocker in front of them turns the second one home.
LevelWriter BlockerLevel()
{
    LevelWriter level = PlayFixtureFlatLevel(2);
    // One home meets this target, so the winning replay's result of saved 1 out of released 2
    // still counts as a win.
    level.toSave = 1;
    // A one-minute clock keeps a run short when the replay does not bring anyone home.
    level.minutes = 1;
    // The only exit is at x 150, left of the drop at 200. Walkers head right, so without a blocker
    // turning them, nobody is expected home.
    level.exits.push_back(LevelWriterPoint(150, FIXTURE_FLOOR_Y));
    return level;
}

// A replay line is step, action and slot, in that order, as ReplayParsing checks. Text after '#'
// is ignored, and the replay must be parsed before RunLevelFile can use it.
const char* const WINNING_REPLAY = "# slot 0 blocks once it has landed and walked a little\n"
                                   "150 3 0\n";

class RunnerTest : public ::testing::Test {
protected:
    // Every test plays on the one fixture Game. If it cannot be made, the test stops before any
    // run.
    void SetUp() override { ASSERT_TRUE(PlayFixtureGame() != NULL); }
};

TEST_F(RunnerTest, ReplayThatWins)
{
    std::vector<RunnerAction> actions;
    // The second argument only names the text in error messages; ReplayParsing shows it as the
    // "bad:" prefix.
    ASSERT_TRUE(ParseReplay(WINNING_REPLAY, "winning", &actions));
    RunResult r = RunLevelFile(PlayFixtureWrite(BlockerLevel(), "blocker"), actions);
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(2, r.released);
    EXPECT_EQ(1, r.saved);
    EXPECT_EQ(1, r.needed);
    EXPECT_TRUE(r.won);
    // The run must outlast the 35 intro steps; nothing is released before they end.
    EXPECT_GT(r.steps, 35);
    // The summary is space-separated: released, saved, needed, steps and time left, then "won" or
    // "lost".
    EXPECT_EQ("released 2 saved 1 needed 1 steps " + std::to_string(r.steps) + " time " +
                  std::to_string(r.timeLeft) + " won",
              FormatRunSummary(r));
}

TEST_F(RunnerTest, WithoutTheReplayTheLevelIsLost)
{
    // With an empty action list the level runs untouched to its end.
    RunResult r = RunLevelFile(PlayFixtureWrite(BlockerLevel(), "blocker"), std::vector<RunnerAction>());
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(2, r.released);
    EXPECT_EQ(0, r.saved);
    EXPECT_FALSE(r.won);
    EXPECT_NE(std::string::npos, FormatRunSummary(r).find(" lost"));
}

TEST_F(RunnerTest, MissingLevelFileIsLostWithAMessage)
{
    testing::internal::CaptureStdout();
    // The path does not exist. The runner must report it and return without playing.
    RunResult r = RunLevelFile("no/such/level.lvl", std::vector<RunnerAction>());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(r.loaded);
    EXPECT_FALSE(r.won);
    // No level was loaded, so no step was played.
    EXPECT_EQ(0, r.steps);
    EXPECT_NE(std::string::npos, out.find("cannot open level file \"no/such/level.lvl\""));
}

TEST_F(RunnerTest, DamagedLevelFileIsLost)
{
    // The bytes make a valid level until the value at LVL_VERSION is set to 6 below. The test then
    // expects loaded false, so the runner must refuse that file rather than play it.
    std::vector<unsigned char> bytes = BlockerLevel().Build();
    WriterPutU32(bytes, LVL_VERSION, 6);
    std::string path = PlayFixtureEnter() + "/data/levels/damaged.lvl";
    ASSERT_TRUE(WriterWriteFile(path, bytes));
    RunResult r = RunLevelFile(path, std::vector<RunnerAction>());
    EXPECT_FALSE(r.loaded);
    EXPECT_FALSE(r.won);
}

TEST_F(RunnerTest, ReplayParsing)
{
    std::vector<RunnerAction> actions;
    EXPECT_TRUE(ParseReplay("\n# only a comment\n  40 7 3  # dig\n36 8 160\n", "ok", &actions));
    ASSERT_EQ(2u, actions.size());
    EXPECT_EQ(36, actions[0].step); // sorted by step
    // Action 8 with slot 160 parses as the nuke.
    EXPECT_EQ(RUNNER_NUKE, actions[0].action);
    EXPECT_EQ(40, actions[1].step);
    EXPECT_EQ(7, actions[1].action);
    EXPECT_EQ(3, actions[1].slot);
    EXPECT_EQ(3, actions[1].line);

    // Each text must be rejected: too few fields, too many fields, step 0, action 9, slot 160 with
    // a non-nuke action, a non-number step, and two actions in one step. Each rejection must print
    // a message starting with the given name.
    const char* bad[] = {"40 7\n", "40 7 3 9\n", "0 1 1\n", "40 9 1\n", "40 1 160\n", "x 1 1\n", "40 1 1\n40 2 2\n"};
    for (const char* text : bad) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ParseReplay(text, "bad", &actions)) << text;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, out.find("bad:")) << text;
    }
    // A replay file that does not exist cannot be read.
    EXPECT_FALSE(ReadReplay("no/such/replay.txt", &actions));
}

TEST_F(RunnerTest, AFolderOrUnreadableReplayIsABadReplay)
{
    // A folder path opens but cannot be read as a replay, and must give the quoted "cannot read"
    // message.
    std::string folder = PlayFixtureEnter() + "/data/levels";
    std::vector<RunnerAction> actions;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadReplay(folder, &actions));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("cannot read replay file \"" + folder + "\"")) << out;

    // The program stops with the bad-input status and plays nothing.
    std::string level = PlayFixtureWrite(BlockerLevel(), "blocker");
    // The argument order is program name, level file, replay file. A bad third argument must stop
    // the program before the level is played.
    const char* args[] = {"trundlets_run", level.c_str(), folder.c_str()};
    testing::internal::CaptureStdout();
    int status = RunnerMain(3, (char**)args);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(RUNNER_EXIT_BAD_INPUT, status);
    // Without "released" in the output, no summary was printed, so no level was run.
    EXPECT_EQ(std::string::npos, out.find("released")) << out;
}

// Several levels in one process with the one Game: each gives what it gives
// alone, and the status tells the worst of them.
TEST_F(RunnerTest, ListPlaysEveryLevelWithTheOneGame)
{
    std::string level = PlayFixtureWrite(BlockerLevel(), "blocker");
    std::string replay = PlayFixtureEnter() + "/blocker.txt";
    ASSERT_TRUE(WriterWriteFile(replay, std::vector<unsigned char>(WINNING_REPLAY, WINNING_REPLAY + strlen(WINNING_REPLAY))));
    std::vector<RunnerAction> actions;
    ASSERT_TRUE(ReadReplay(replay, &actions));
    // This single run's summary is the reference: each list below must print exactly this line for
    // the level.
    std::string alone = FormatRunSummary(RunLevelFile(level, actions));

    struct Case {
        std::string list;
        int status;
        const char* total;
    };
    // A list line holds a level and, optionally, a replay; extra spaces, blank lines and '#'
    // comments are allowed. A lost level turns the status to lost. A replay that cannot be read
    // counts as bad and outranks a loss, while the other level still plays and wins.
    const Case cases[] = {
        {"# two wins\n" + level + " " + replay + "\n\n" + level + "   " + replay + "  # again\n", RUNNER_EXIT_WON,
         "levels 2 won 2 lost 0 bad 0"},
        {level + "\n" + level + " " + replay + "\n", RUNNER_EXIT_LOST, "levels 2 won 1 lost 1 bad 0"},
        {level + " no/such/replay.txt\n" + level + " " + replay + "\n", RUNNER_EXIT_BAD_INPUT,
         "levels 2 won 1 lost 0 bad 1"},
    };
    for (const Case& c : cases) {
        std::vector<RunListEntry> entries;
        ASSERT_TRUE(ParseRunList(c.list, "list", &entries)) << c.list;
        testing::internal::CaptureStdout();
        int status = RunLevelList(entries);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.status, status) << c.list;
        EXPECT_NE(std::string::npos, out.find(c.total)) << out;
        // Each list repeats the winning level, and its line must match the single run. So playing
        // several levels on the shared Game leaves nothing behind that changes a later result.
        EXPECT_NE(std::string::npos, out.find(level + ": " + alone)) << out;
    }

    std::vector<RunListEntry> entries;
    // A leading --super sets superSpeed for that entry only. The level and replay fields follow
    // it.
    ASSERT_TRUE(ParseRunList("--super " + level + " " + replay + "\n", "list", &entries));
    ASSERT_EQ(1u, entries.size());
    EXPECT_TRUE(entries[0].superSpeed);
    EXPECT_EQ(replay, entries[0].replay);
    // These are rejected: three fields, a flag with no level, and an unknown flag. Each message
    // must carry the list name and line number 1.
    const char* bad[] = {"a b c\n", "--super\n", "--fast level\n"};
    for (const char* text : bad) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ParseRunList(text, "list", &entries)) << text;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, out.find("list:1:")) << out;
    }
}

// Collects one state hash per step from the runner's per-step callback.
struct HashLog {
    std::vector<uint64_t> hashes;
};

// This is the callback form RunLevelFile takes: the Game, an int it passes in (unused here), and
// the user pointer given to it.
void LogHash(Game* game, int, void* user)
{
    ((HashLog*)user)->hashes.push_back(GameStateHash(game));
}

TEST_F(RunnerTest, SameLevelAndReplayGiveTheSameStateAfterEveryStep)
{
    // Diggers, bashers, miners, builders, bombers and a nuke on a level
    // with walls, so that terrain and trundlets both change.
    LevelWriter level = PlayFixtureFlatLevel(12);
    // A fast release rate puts many trundlets on the level before the first action at step 90.
    level.releaseRate = 80;
    // Two solid rectangles standing on the floor give the walkers walls to work on.
    level.objects.push_back(LevelWriterObject::Rectangle(300, 120, 320, 149, 1));
    level.objects.push_back(LevelWriterObject::Rectangle(420, 100, 460, 149, 1));
    std::string path = PlayFixtureWrite(level, "busy");
    // The replay has nine actions, one per step: actions 0 to 7 on slots 0 to 7, then the nuke (8
    // with slot 160) at step 260.
    const char* replay = "90 5 0\n100 4 1\n130 2 2\n160 3 3\n190 6 4\n220 0 5\n230 1 6\n240 7 7\n"
                         "260 8 160\n";
    std::vector<RunnerAction> actions;
    ASSERT_TRUE(ParseReplay(replay, "busy", &actions));

    HashLog first, second;
    // Both runs share the one Game. Equal hashes therefore also show that a run leaves no state
    // that changes the next one.
    RunResult a = RunLevelFile(path, actions, LogHash, &first);

    RunResult b = RunLevelFile(path, actions, LogHash, &second);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    // There are more than 260 hashes, so the steps after the nuke are compared too.
    ASSERT_GT(first.hashes.size(), 260u);
    EXPECT_FALSE(a.won); // no exit: nobody is saved
    for (size_t i = 0; i < first.hashes.size(); i++)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "step " << i + 1;
    EXPECT_EQ(FormatRunSummary(a), FormatRunSummary(b));
    // The run did change the terrain: a replay-free run ends elsewhere.
    HashLog idle;
    // Entry 150 is step 151. The actions at steps 90, 100 and 130 have already been applied there,
    // so the hash must differ from the run without actions.
    RunLevelFile(path, std::vector<RunnerAction>(), LogHash, &idle);
    EXPECT_NE(idle.hashes[150], first.hashes[150]);
}

} // namespace
