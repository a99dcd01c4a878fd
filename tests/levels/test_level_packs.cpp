// The shipped level packs: every one-player solution, played through the
// real simulation, wins its level before the clock runs out; a level left
// alone is lost; the packs checked for a person's timing win when every
// action comes a little early or late, and leave time on the clock, a spare
// of every skill given and, mostly, trundlets to spare; the catalogue sees
// fifteen packs of thirty; the other way of a level that offers two wins
// too; the two-player levels have their homes and flags.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdint.h>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "catalogue/LevelPacks.h"
#include "levels/LevelCompile.h"
#include "levels/LevelSource.h"
#include "levels/LevelTiming.h"
#include "play/Game.h"
#include "runner/Runner.h"
#include "world/Level.h"

namespace {

const int LEVELS_PER_PACK = 30;
const int TWO_PLAYER_LEVELS = 20;
const int SUPER_SPEED_CODE = 181;
const int SUPER_CLOCK_FACTOR = 4; // a super-speed clock second is this many normal ones
const int SUPER_DELAY_FACTOR = 3; // a person's delay at super speed, in normal-pace delays
const int SECONDS_PER_MINUTE = 60;
// The game of an 800 x 600 window: its view in level pixels, and the title's
// frame rate and zoom.
const int WIDE_VIEW_WIDTH = 400;
const int WIDE_VIEW_HEIGHT = 300;
const int GAME_FRAME_RATE = 25;
const int GAME_ZOOM = 2;
// Packs whose levels are checked for a person's timing, by folder; the
// others are still to be remade for it, and the test says so for each.
const char* const TIMING_CHECKED_PACKS[] = {"meadow", "burrow", "thicket", "quarry", "harbour",
                                            "glacier", "canyon", "marsh", "orchard", "foundry",
                                            "lagoon", "summit", "cavern", "tundra", "volcano"};
#ifdef TRUNDLETS_FEW_TIMING_TRIALS
// The sanitizer build checks memory, not timing: the same figures come out
// of the normal build, so it plays the trials of a few levels only.
const int TIMED_LEVELS_PER_PACK = 2;
#else
const int TIMED_LEVELS_PER_PACK = LEVELS_PER_PACK;
#endif
// Left on the clock once the solution has ended its level (the last home,
// the closing nuke and the end countdown all count): a person slower
// than the replay still finishes in time.
const int CLOCK_LEFT_PERCENT = 40;
const int CLOCK_LEFT_SECONDS = 45;
// Of each pack's levels, at least this share must be won with trundlets to spare.
const int SAVE_MARGIN_PARTS = 2;
const int SAVE_MARGIN_WHOLE = 3;
#ifdef TRUNDLETS_FEW_TIMING_TRIALS
const int ROOM_LEVELS_PER_PACK = 2; // the same figures come out of the normal build
#else
const int ROOM_LEVELS_PER_PACK = 30;
#endif
// With this set to a folder, each pack's entry writes <folder>/<pack>.txt:
// every timed level's trials, won or lost one by one, so that two versions of
// the trials can be compared level by level with diff.
const char* const TIMING_DUMP_VARIABLE = "TRUNDLETS_TIMING_DUMP";

struct PackLevel {
    std::string source;   // levels/1player/<pack>/NN_name.lvl.txt
    std::string solution; // beside it, .sol
    std::string compiled; // data/levels/1player/standard/<pack>/NN_name.lvl
    int pack;
    int code; // level code: pack x 30 + place in the pack
};

std::string PackFolderName(int pack) {
    std::string folder = LevelPacks::PACKS[pack].folder;
    folder.erase(folder.size() - 1);
    return folder.substr(folder.rfind('/') + 1);
}

std::vector<PackLevel> ShippedLevels() {
    std::vector<PackLevel> levels;
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p) {
        std::vector<std::string> sources =
            ListLevelSources(std::string(TRUNDLETS_SOURCE_DIR) + "/levels/1player/" + PackFolderName(p));
        for (size_t i = 0; i < sources.size(); ++i) {
            PackLevel l;
            l.source = sources[i];
            l.solution = sources[i].substr(0, sources[i].size() - 8) + ".sol";
            std::string name = sources[i].substr(sources[i].rfind('/') + 1);
            l.compiled = LevelPacks::PACKS[p].folder + CompiledLevelName(name);
            l.pack = p;
            l.code = p * LEVELS_PER_PACK + (int)i;
            levels.push_back(l);
        }
    }
    return levels;
}

// Remembers the first step at which enough were saved with time on the clock,
// and how long the level's clock seconds were.
struct WinWatch {
    int needed;
    int winStep;
    int clockSecond; // steps per clock second, plus one (Game::framesPerClockSecond)
    int clockBase;   // the same at normal speed
};

void Watch(Game* game, int step, void* user) {
    WinWatch* w = (WinWatch*)user;
    if (step == 1) {
        w->needed = game->currentLevel->GetTrundletsToBeSaved();
        w->clockSecond = game->framesPerClockSecond;
        w->clockBase = game->clockBase;
    }
    if (w->winStep < 0 && (int)game->savedCount >= w->needed && game->timeRemaining > 0) w->winStep = step;
}

// Watch, with the level ended once its outcome is certain: what is checked
// is whether it is won, and when.
void WatchUntilCertain(Game* game, int step, void* user) {
    Watch(game, step, user);
    StopClockOnceCertain(game, step, 0);
}

class LevelPacks_ : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RunnerOpenScreen() && RunnerGame() != NULL); }
};

TEST_F(LevelPacks_, FifteenPacksOfThirtyEachWithASolution) {
    std::vector<PackLevel> levels = ShippedLevels();
    std::vector<int> perPack(LevelPacks::PACK_COUNT, 0);
    for (size_t i = 0; i < levels.size(); ++i) {
        ++perPack[levels[i].pack];
        FILE* f = fopen(levels[i].solution.c_str(), "r");
        EXPECT_TRUE(f != NULL) << "no solution beside " << levels[i].source;
        if (f) fclose(f);
        f = fopen(levels[i].compiled.c_str(), "rb");
        EXPECT_TRUE(f != NULL) << "not compiled: " << levels[i].compiled;
        if (f) fclose(f);
    }
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p)
        EXPECT_EQ(LEVELS_PER_PACK, perPack[p]) << "pack " << PackFolderName(p);
}

TEST_F(LevelPacks_, EverySolutionWinsBeforeTheClockRunsOut) {
    std::vector<PackLevel> levels = ShippedLevels();
    int won = 0, superRuns = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        std::vector<RunnerAction> actions;
        ASSERT_TRUE(ReadReplay(levels[i].solution, &actions)) << levels[i].solution;
        // The game plays the super-speed level with its super flag set.
        bool superSpeed = levels[i].code == SUPER_SPEED_CODE;
        if (superSpeed) ++superRuns;
        WinWatch watch = {0, -1, 0, 0};
        RunResult r = RunLevelFile(levels[i].compiled, actions, WatchUntilCertain, &watch, superSpeed);
        bool ok = r.loaded && r.won && watch.winStep > 0;
        EXPECT_TRUE(ok) << levels[i].source << (superSpeed ? " (super speed)" : "") << ": " << FormatRunSummary(r);
        EXPECT_EQ(superSpeed ? SUPER_CLOCK_FACTOR * watch.clockBase : watch.clockBase, watch.clockSecond)
            << levels[i].source;
        if (ok) ++won;
    }
    printf("levels won %d of %d\n", won, (int)levels.size());
    EXPECT_EQ(1, superRuns) << "the super-speed level was not among the shipped ones";
    EXPECT_EQ((int)levels.size(), won);
    EXPECT_EQ(LevelPacks::PACK_COUNT * LEVELS_PER_PACK, (int)levels.size());
}

TEST_F(LevelPacks_, DoingNothingLoses) {
    std::vector<PackLevel> levels = ShippedLevels();
    int lost = 0, tried = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        ++tried;
        RunResult r = RunLevelFile(levels[i].compiled, std::vector<RunnerAction>(), StopClockOnceCertain, 0,
                                   levels[i].code == SUPER_SPEED_CODE);
        EXPECT_TRUE(r.loaded) << levels[i].compiled;
        EXPECT_FALSE(r.won) << levels[i].source << " is won with no actions: " << FormatRunSummary(r);
        if (r.loaded && !r.won) ++lost;
    }
    printf("levels lost without actions %d of %d\n", lost, tried);
    EXPECT_EQ(tried, lost);
}

// The skills a replay gives, in order (the nuke left out).
std::vector<int> SkillsGiven(const std::vector<RunnerAction>& actions) {
    std::vector<int> skills;
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i].action != RUNNER_NUKE) skills.push_back(actions[i].action);
    return skills;
}

// Room for a person beyond the clock: every skill the solution gives still
// has one in stock when the level ends, so a wasted try is not the end of
// it, and most levels are won with trundlets to spare, so one lost on the
// way is not the end either.
TEST_F(LevelPacks_, SolutionsLeaveASpareOfEverySkillAndMostSaveMoreThanNeeded) {
    std::vector<PackLevel> levels = ShippedLevels();
    std::vector<int> played(LevelPacks::PACK_COUNT, 0), spareSaved(LevelPacks::PACK_COUNT, 0);
    for (size_t i = 0; i < levels.size(); ++i) {
        const PackLevel& l = levels[i];
        if (l.code % LEVELS_PER_PACK >= ROOM_LEVELS_PER_PACK) continue;
        std::vector<RunnerAction> actions;
        ASSERT_TRUE(ReadReplay(l.solution, &actions)) << l.solution;
        RunResult r = RunLevelFile(l.compiled, actions, 0, 0, l.code == SUPER_SPEED_CODE);
        EXPECT_TRUE(r.won) << l.source << ": " << FormatRunSummary(r);
        std::vector<int> given(SOURCE_SKILLS, 0);
        std::vector<int> skills = SkillsGiven(actions);
        for (size_t a = 0; a < skills.size(); ++a) ++given[skills[a]];
        const std::vector<int>& stock = RunnerGame()->currentLevel->tools;
        ASSERT_EQ((size_t)SOURCE_SKILLS, stock.size()) << l.compiled;
        for (int t = 0; t < SOURCE_SKILLS; ++t)
            EXPECT_TRUE(given[t] == 0 || stock[t] > 0)
                << l.source << ": the solution gives " << given[t] << " " << SOURCE_SKILL_NAMES[t]
                << "(s) and leaves none to spare";
        ++played[l.pack];
        if (r.saved > r.needed) ++spareSaved[l.pack];
    }
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p) {
        printf("room %s: %d of %d levels won with trundlets to spare\n", PackFolderName(p).c_str(), spareSaved[p],
               played[p]);
        EXPECT_GT(played[p], 0) << "pack " << PackFolderName(p);
        EXPECT_GE(SAVE_MARGIN_WHOLE * spareSaved[p], SAVE_MARGIN_PARTS * played[p])
            << "pack " << PackFolderName(p) << ": too few levels saved with trundlets to spare";
    }
}

// A level that offers two ways on (a fork in the first packs, a mound in
// the later ones) keeps the way its solution does not take beside it as a
// replay of its own (NN_name.route, written by tools/levels/check_routes.py):
// that way must win too, it must give other skills than the solution does
// (else the route is the solution again), and every source that names
// another route must have one.
TEST_F(LevelPacks_, OtherRoutesWinToo) {
    std::vector<PackLevel> levels = ShippedLevels();
    int offered = 0, won = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        std::string route = levels[i].source.substr(0, levels[i].source.size() - 8) + ".route";
        std::string text;
        int error = 0;
        ASSERT_TRUE(ReadWholeFile(levels[i].source, &text, &error)) << levels[i].source << ": " << strerror(error);
        bool named = text.find("\n# other route: ") != std::string::npos;
        FILE* f = fopen(route.c_str(), "r");
        bool present = f != NULL;
        if (f) fclose(f);
        EXPECT_EQ(named, present) << levels[i].source << (named ? " names another route but has no " : " has ")
                                  << route << (named ? "" : " but names no other route");
        if (!present) continue;
        ++offered;
        std::vector<RunnerAction> actions;
        ASSERT_TRUE(ReadReplay(route, &actions)) << route;
        std::vector<RunnerAction> solution;
        ASSERT_TRUE(ReadReplay(levels[i].solution, &solution)) << levels[i].solution;
        EXPECT_NE(SkillsGiven(solution), SkillsGiven(actions)) << route << " gives the solution's skills";
        RunResult r = RunLevelFile(levels[i].compiled, actions, 0, 0, false);
        EXPECT_TRUE(r.won) << route << ": " << FormatRunSummary(r);
        if (r.won) ++won;
    }
    printf("other routes won %d of %d\n", won, offered);
    EXPECT_GT(offered, 0) << "no level offers another route";
}

// The game places the starting view from the level's camera x and does not
// keep it inside the level: every level's camera must, with its first
// entrance in view, in the 640 layout (the runner's game) and in the 800
// one (a game with its wider view).
TEST_F(LevelPacks_, TheViewStartsOnTheEntranceInsideTheLevel) {
    std::vector<PackLevel> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    Game wide(WIDE_VIEW_WIDTH, WIDE_VIEW_HEIGHT, GAME_FRAME_RATE, GAME_ZOOM, false, 0);
    for (size_t i = 0; i < levels.size(); ++i) {
        bool loaded = false;
        Game* narrow = RunnerStartLevel(levels[i].compiled, false, &loaded);
        ASSERT_TRUE(narrow != NULL && loaded) << levels[i].compiled;
        LevelLoader loader;
        RunnerOneLevelCatalogue(levels[i].compiled, &loader);
        wide.LoadLevel(&loader);
        wide.Init(StatusPanel::ONE_PLAYER);
        Game* games[2] = {narrow, &wide};
        for (Game* game : games) {
            int left = game->statusPanel->viewport.x;       // terrain pixels
            int width = game->zoom * game->viewWidth;       // terrain pixels
            int entrance = game->currentLevel->GetEntranceX(0); // terrain pixels
            SCOPED_TRACE(std::to_string(game->viewWidth) + " level pixels wide");
            EXPECT_GE(left, 0) << levels[i].source;
            EXPECT_LE(left + width, game->currentLevel->GetBackgroundWidth()) << levels[i].source;
            EXPECT_TRUE(entrance >= left && entrance < left + width)
                << levels[i].source << ": entrance at " << entrance << ", view " << left << ".." << left + width;
        }
    }
}

TEST_F(LevelPacks_, CatalogueListsThePacksAndTheSuperSpeedLevel) {
    LevelLoader loader;
    loader.Setup();
    ASSERT_EQ(LevelPacks::PACK_COUNT * LEVELS_PER_PACK, (int)loader.levelFiles.size());
    for (int p = 0; p <= LevelPacks::PACK_COUNT; ++p) EXPECT_EQ(p * LEVELS_PER_PACK, loader.levelSetStarts[p]);
    EXPECT_EQ(TWO_PLAYER_LEVELS, (int)loader.twoPlayerLevelFiles.size());
    // Code 181 is pack 6 (canyon), index 1: the one level played at super speed.
    loader.SetLevelSet(SUPER_SPEED_CODE / LEVELS_PER_PACK);
    loader.SetLevel(SUPER_SPEED_CODE % LEVELS_PER_PACK);
    EXPECT_TRUE(loader.SuperTrundlet());
    Level* level = RunnerGame()->currentLevel;
    level->LoadLevel(loader.GetLevel());
    EXPECT_STREQ("Marathon", level->GetLevelName());
    EXPECT_GE(level->GetNumTrundlets(), 40);
}

// A person gives each skill a few steps early or late: every action of the
// solution moved by its own delay, the level must still be won nearly
// always. One test per pack, so that ctest can spread them over cores.
class PackTiming : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(RunnerOpenScreen() && RunnerGame() != NULL); }
};

// What one pack's trials at one range of delays came to.
struct TimingFigures {
    int early, late, percent; // the delays tried and the share of trials a level must win
    int levels, passed, won, trials;
    FILE* dump;               // each level's trials, one line a level; null for none

    // Plays the trials of one level; false when it wins too few.
    bool Try(const PackLevel& l, const std::vector<RunnerAction>& actions, TimingRandom* random) {
        std::vector<bool> outcomes;
        int wins = TimingTrialsWon(l.compiled, actions, early, late, TIMING_TRIALS, random,
                                   l.code == SUPER_SPEED_CODE, &outcomes);
        if (dump) {
            std::string each;
            for (size_t i = 0; i < outcomes.size(); ++i) each += outcomes[i] ? '1' : '0';
            fprintf(dump, "%s %d..+%d won %d of %d: %s\n", l.source.substr(l.source.rfind('/') + 1).c_str(),
                    early, late, wins, TIMING_TRIALS, each.c_str());
        }
        bool ok = wins * 100 >= percent * TIMING_TRIALS;
        ++levels;
        passed += ok;
        won += wins;
        trials += TIMING_TRIALS;
        EXPECT_TRUE(ok) << l.source << ": won " << wins << " of " << TIMING_TRIALS << " trials with delays of "
                        << early << " to +" << late << " steps";
        return ok;
    }

    void Print(const std::string& pack) const {
        printf("timing %s: %d of %d levels pass, %d of %d trials won (%.1f %%) at %d..+%d steps\n", pack.c_str(),
               passed, levels, won, trials, trials ? 100.0 * won / trials : 0.0, early, late);
    }
};

// What one pack's solutions leave on the clock once each has ended its
// level, played as written.
struct ClockFigures {
    int levels, roomy;
    int tightest, tightestClock; // the fewest seconds left, and that level's clock; -1 before the first

    void Check(const std::string& pack, const PackLevel& l, const std::vector<RunnerAction>& actions) {
        RunResult r = RunLevelFile(l.compiled, actions, 0, 0, false);
        int clock = RunnerGame()->currentLevel->GetTimeInMinutes() * SECONDS_PER_MINUTE;
        bool ok = r.won && r.timeLeft * 100 >= CLOCK_LEFT_PERCENT * clock && r.timeLeft >= CLOCK_LEFT_SECONDS;
        ++levels;
        roomy += ok;
        if (tightest < 0 || r.timeLeft < tightest) {
            tightest = r.timeLeft;
            tightestClock = clock;
        }
        char level[8];
        snprintf(level, sizeof level, "%02d", l.code % LEVELS_PER_PACK);
        EXPECT_TRUE(ok) << "clock " << pack << " " << level << " (" << l.source << "): " << r.timeLeft << " of "
                        << clock << " seconds left when the solution has ended the level"
                        << (r.won ? "" : ", and it is not won");
    }

    void Print(const std::string& pack) const {
        printf("clock %s: %d of %d levels leave >= %d %% and >= %d s, tightest %d s of %d\n", pack.c_str(), roomy,
               levels, CLOCK_LEFT_PERCENT, CLOCK_LEFT_SECONDS, tightest, tightestClock);
    }
};

TEST_P(PackTiming, SolutionsWinWithAPersonsTiming) {
    int pack = GetParam();
    std::string name = PackFolderName(pack);
    bool checked = false;
    for (size_t i = 0; i < sizeof TIMING_CHECKED_PACKS / sizeof TIMING_CHECKED_PACKS[0]; ++i)
        checked = checked || name == TIMING_CHECKED_PACKS[i];
    if (!checked) {
        printf("timing %s: NOT YET CHECKED for a person's timing\n", name.c_str());
        return;
    }
    FILE* dump = NULL;
    if (getenv(TIMING_DUMP_VARIABLE) != NULL) {
        std::string path = std::string(getenv(TIMING_DUMP_VARIABLE)) + "/" + name + ".txt";
        dump = fopen(path.c_str(), "w");
        EXPECT_TRUE(dump != NULL) << "cannot write " << path;
    }
    ClockFigures clock = {0, 0, -1, 0};
    TimingFigures normal = {TIMING_EARLY, TIMING_LATE, TIMING_PERCENT, 0, 0, 0, 0, dump};
    TimingFigures beginner = {TIMING_BEGINNER_EARLY, TIMING_BEGINNER_LATE, TIMING_BEGINNER_PERCENT, 0, 0, 0, 0, dump};
    std::vector<PackLevel> levels = ShippedLevels();
    for (size_t i = 0; i < levels.size(); ++i) {
        const PackLevel& l = levels[i];
        if (l.pack != pack || l.code % LEVELS_PER_PACK >= TIMED_LEVELS_PER_PACK) continue;
        std::vector<RunnerAction> actions;
        ASSERT_TRUE(ReadReplay(l.solution, &actions)) << l.solution;
        // The super-speed race has a clock of its own: the solution must also
        // win on it at the normal pace (SuperSpeedLevelRunsTheSameWithALongerClock).
        if (l.code != SUPER_SPEED_CODE) clock.Check(name, l, actions);
        TimingRandom random = TimingTrialsRandom(l.code);
        if (l.code == SUPER_SPEED_CODE) {
            // At super speed the game steps on every display frame instead of
            // every third: a person's reaction spans three times the steps.
            TimingFigures fast = {SUPER_DELAY_FACTOR * TIMING_EARLY, SUPER_DELAY_FACTOR * TIMING_LATE, TIMING_PERCENT,
                                  0, 0, 0, 0, dump};
            fast.Try(l, actions, &random);
            fast.Print(name + " " + l.source.substr(l.source.rfind('/') + 1) + " (super speed)");
            continue;
        }
        normal.Try(l, actions, &random);
        if (pack < TIMING_BEGINNER_PACKS) beginner.Try(l, actions, &random);
    }
    if (dump) fclose(dump);
    ASSERT_GT(normal.levels, 0) << "no levels in pack " << name;
    clock.Print(name);
    normal.Print(name);
    if (pack < TIMING_BEGINNER_PACKS) beginner.Print(name);
}

INSTANTIATE_TEST_SUITE_P(EveryPack, PackTiming, ::testing::Range(0, (int)LevelPacks::PACK_COUNT));

// Super speed stretches the clock and nothing else: the same replay plays out
// step for step, and the clock loses about a quarter of the seconds.
TEST_F(LevelPacks_, SuperSpeedLevelRunsTheSameWithALongerClock) {
    std::vector<PackLevel> levels = ShippedLevels();
    const PackLevel* marathon = NULL;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].code == SUPER_SPEED_CODE) marathon = &levels[i];
    ASSERT_TRUE(marathon != NULL);
    std::vector<RunnerAction> actions;
    ASSERT_TRUE(ReadReplay(marathon->solution, &actions));
    WinWatch normalWatch = {0, -1, 0, 0}, superWatch = {0, -1, 0, 0};
    RunResult normal = RunLevelFile(marathon->compiled, actions, Watch, &normalWatch, false);
    RunResult fast = RunLevelFile(marathon->compiled, actions, Watch, &superWatch, true);
    ASSERT_TRUE(normal.loaded && fast.loaded);
    EXPECT_EQ(normalWatch.clockBase, normalWatch.clockSecond);
    EXPECT_EQ(SUPER_CLOCK_FACTOR * superWatch.clockBase, superWatch.clockSecond);
    EXPECT_EQ(normal.steps, fast.steps);
    EXPECT_EQ(normal.saved, fast.saved);
    EXPECT_EQ(normal.released, fast.released);
    EXPECT_EQ(normalWatch.winStep, superWatch.winStep);
    EXPECT_TRUE(fast.won);
    int start = RunnerGame()->currentLevel->GetTimeInMinutes() * SECONDS_PER_MINUTE;
    int usedNormal = start - normal.timeLeft;
    int usedSuper = start - fast.timeLeft;
    EXPECT_GT(usedSuper, 0);
    // Both clocks counted the same steps, to within one super-speed second
    // (a second lasts framesPerClockSecond - 1 steps: 17 and 71, not quite
    // a quarter, which shows on a long race).
    int normalSteps = usedNormal * (normalWatch.clockSecond - 1);
    int superSteps = usedSuper * (superWatch.clockSecond - 1);
    EXPECT_NEAR(normalSteps, superSteps, superWatch.clockSecond) << "normal " << usedNormal << " s, super " << usedSuper
                                                                 << " s";
}

// The state after each step of a run from `from` on: the game without the
// terrain every step, with it on the first steps and every so many.
struct StepHashes {
    int from;                       // steps before the first one kept
    std::vector<uint64_t> hashes;   // per step from from + 1
};

const int TERRAIN_HASH_STEPS = 64;
const int TERRAIN_HASH_FIRST = 8;   // steps after `from` hashed with the terrain

void KeepHash(Game* game, int step, void* user) {
    StepHashes* h = (StepHashes*)user;
    if (step > h->from)
        h->hashes.push_back(GameStateHash(game, step <= h->from + TERRAIN_HASH_FIRST || step % TERRAIN_HASH_STEPS == 0));
}

// The first step after which a trap is firing, or -1.
void FindTrapFiring(Game* game, int step, void* user) {
    int* first = (int*)user;
    const std::vector<int>& traps = game->currentLevel->trapStates;
    for (size_t i = 0; i < traps.size() && *first < 0; ++i)
        if (traps[i] != 0) *first = step;
}

// A level of the test's own with a trap on the crowd's path and a replay of
// two climbers, for when no shipped solution walks trundlets into a trap:
// a trap's state must be put back with the rest. Written in the working
// directory; false when it cannot be written or compiled.
bool WriteTrapFixture(PackLevel* l) {
    const char* const SOURCE =
        "name Snapshot trap\n"
        "rating Easy\n"
        "trundlets 6\n"
        "save 1\n"
        "rate 90\n"
        "minutes 2\n"
        "skills climber 4\n"
        "theme meadow\n"
        "entrance 100 120\n"
        "exit 700 150\n"
        "trap 0 400 150\n"
        "texture 1 0 150 1599 159\n";
    const char* const REPLAY = "100 0 0\n140 0 1\n";
    l->source = "snapshot_trap.lvl.txt";
    l->solution = "snapshot_trap.sol";
    l->compiled = "snapshot_trap.lvl";
    l->pack = -1;
    l->code = -1;
    const char* texts[2] = {SOURCE, REPLAY};
    const std::string* paths[2] = {&l->source, &l->solution};
    for (int i = 0; i < 2; ++i) {
        FILE* f = fopen(paths[i]->c_str(), "w");
        if (f == NULL) return false;
        bool written = fputs(texts[i], f) >= 0;
        if (fclose(f) != 0 || !written) return false;
    }
    std::vector<std::string> errors;
    return CompileLevelFile(l->source, l->compiled, false, &errors);
}

// The timing trials start from kept states: one put back after play went
// elsewhere (other skills given, terrain dug and blown away, a trap fired,
// the clock run on) must play on step for step as a fresh load of the level
// does. Tried on a level for each kind of action the solutions use, and on
// one whose solution walks trundlets into a trap (a shipped one, else the
// test's own), kept the step before it first fires.
TEST_F(LevelPacks_, ASnapshotPutBackPlaysOnAsAFreshLoadDoes) {
    std::vector<PackLevel> levels = ShippedLevels();
    PackLevel fixture;
    ASSERT_TRUE(WriteTrapFixture(&fixture)) << "the trap fixture cannot be written in the working directory";
    levels.push_back(fixture); // last: a shipped solution that meets a trap comes first
    std::vector<bool> kindTried(RUNNER_NUKE + 1, false);
    bool trapTried = false;
    int tried = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string& file = levels[i].compiled;
        std::vector<RunnerAction> actions;
        ASSERT_TRUE(ReadReplay(levels[i].solution, &actions)) << levels[i].solution;
        if (actions.size() < 2 || levels[i].code == SUPER_SPEED_CODE) continue;
        size_t middle = actions.size() / 2;
        int kept = actions[middle].step - 1;
        bool newKind = false;
        for (size_t a = 0; a < actions.size(); ++a) newKind = newKind || !kindTried[actions[a].action];
        LevelSource source;
        std::vector<std::string> errors;
        if (!trapTried && ParseLevelSource(levels[i].source, &source, &errors) && !source.traps.empty()) {
            int firing = -1;
            RunLevelFile(file, actions, FindTrapFiring, &firing, false);
            if (firing > 1) {
                kept = firing - 1;
                trapTried = newKind = true;
            }
        }
        if (!newKind) continue;
        for (size_t a = 0; a < actions.size(); ++a) kindTried[actions[a].action] = true;
        ++tried;

        StepHashes fresh = {kept, std::vector<uint64_t>()};
        RunResult straight = RunLevelFile(file, actions, KeepHash, &fresh, false);
        Level* level = RunnerGame()->currentLevel;
        std::vector<int> freshTools = level->tools, freshTraps = level->trapStates;

        // Elsewhere: the rest of the solution a few steps late, then the nuke;
        // for a few steps (the trap still firing) or many.
        std::vector<int> late(actions.size(), 0);
        for (size_t a = middle; a < actions.size(); ++a) late[a] = 3;
        std::vector<RunnerAction> elsewhere = ShiftedReplay(actions, late);
        const int ELSEWHERE_STEPS[] = {3, 400};
        const int NUKE_AFTER = 300;
        for (size_t e = 0; e < sizeof ELSEWHERE_STEPS / sizeof ELSEWHERE_STEPS[0]; ++e) {
            bool loaded = false;
            Game* game = RunnerStartLevel(file, false, &loaded);
            ASSERT_TRUE(game != NULL && loaded) << file;
            size_t next = 0, other = 0;
            int step = 0;
            while (step < kept) RunnerPlayStep(game, actions, &next, ++step);
            RunnerSnapshot snapshot;
            TakeRunnerSnapshot(game, &snapshot);
            other = next;
            for (int s = kept + 1; s <= kept + ELSEWHERE_STEPS[e]; ++s) {
                if (s == kept + NUKE_AFTER) game->StartNuke();
                RunnerPlayStep(game, elsewhere, &other, s);
            }
            RestoreRunnerSnapshot(game, snapshot);
            StepHashes again = {kept, std::vector<uint64_t>()};
            while (!game->IsGameComplete() && step < RUNNER_MAX_STEPS) {
                RunnerPlayStep(game, actions, &next, ++step);
                KeepHash(game, step, &again);
            }
            std::string where = file + " put back after " + std::to_string(ELSEWHERE_STEPS[e]) + " steps elsewhere";
            EXPECT_EQ(straight.steps, step) << where;
            EXPECT_EQ(straight.saved, (int)game->savedCount) << where;
            EXPECT_TRUE(fresh.hashes == again.hashes) << where << ": the state parts from a fresh load's after step "
                                                      << kept;
            EXPECT_TRUE(freshTools == level->tools && freshTraps == level->trapStates) << where;
        }
    }
    EXPECT_TRUE(trapTried) << "no solution walks into a trap";
    EXPECT_GE(tried, 3);
    remove(fixture.source.c_str());
    remove(fixture.solution.c_str());
    remove(fixture.compiled.c_str());
}

TEST_F(LevelPacks_, TwoPlayerLevelsHaveTwoHomesWithTheirFlags) {
    std::vector<std::string> sources = ListLevelSources(std::string(TRUNDLETS_SOURCE_DIR) + "/levels/2player");
    ASSERT_EQ(TWO_PLAYER_LEVELS, (int)sources.size());
    Level* level = RunnerGame()->currentLevel;
    for (size_t i = 0; i < sources.size(); ++i) {
        std::string name = sources[i].substr(sources[i].rfind('/') + 1);
        std::string path = LevelPacks::TWO_PLAYER_FOLDER + CompiledLevelName(name);
        level->LoadLevel(&path);
        EXPECT_GT(level->GetNumTrundlets(), 0) << path;
        EXPECT_GE(level->greenFlag, 0) << path << ": no green flag";
        EXPECT_GE(level->blueFlag, 0) << path << ": no blue flag";
        EXPECT_NE(level->blueHomeExit, level->greenHomeExit) << path;
        LevelSource source;
        std::vector<std::string> errors;
        ASSERT_TRUE(ParseLevelSource(sources[i], &source, &errors)) << sources[i];
        EXPECT_EQ(2u, source.exits.size()) << sources[i];
    }
}

// Each two-player source says which way blue sets off and where its home
// is once the level's tweak record is applied; the compiled level, the
// catalogue's tweak table and Level::SwapFlags must agree with it, and green
// must get the same deal mirrored.
TEST_F(LevelPacks_, TwoPlayerTweaksFitTheirLevels) {
    std::vector<std::string> sources = ListLevelSources(std::string(TRUNDLETS_SOURCE_DIR) + "/levels/2player");
    ASSERT_EQ(TWO_PLAYER_LEVELS, (int)sources.size());
    LevelLoader loader;
    loader.Setup();
    Level* level = RunnerGame()->currentLevel;
    for (size_t i = 0; i < sources.size(); ++i) {
        LevelSource source;
        std::vector<std::string> errors;
        ASSERT_TRUE(ParseLevelSource(sources[i], &source, &errors)) << sources[i];
        std::string text;
        FILE* f = fopen(sources[i].c_str(), "r");
        ASSERT_TRUE(f != NULL);
        char line[256];
        while (fgets(line, sizeof line, f)) text += line;
        fclose(f);
        char walks[8] = "", home[8] = "", mode[8] = "";
        size_t at = text.find("Blue sets off ");
        ASSERT_NE(std::string::npos, at) << sources[i];
        ASSERT_EQ(3, sscanf(text.c_str() + at, "Blue sets off %7[a-z], its home is the %7[a-z] exit (%7[a-z])", walks,
                            home, mode))
            << sources[i];
        loader.currentTwoPlayerLevel = (int)i;
        LevelHack* hack = loader.Get2PlayerLevelHack();
        level->LoadLevel(&loader.twoPlayerLevelFiles[i]);
        if (hack->swapFlags) level->SwapFlags();
        bool blueRight = hack->turnPlayer1 != 1;
        bool greenRight = hack->turnPlayer2 == 1; // guests start turned left
        int middle = source.entrances[0].x;
        if (source.entrances.size() > 1) middle = (source.entrances[0].x + source.entrances[1].x) / 2;
        bool blueHomeRight = source.exits[level->blueHomeExit].x > middle;
        bool greenHomeRight = source.exits[level->greenHomeExit].x > middle;
        EXPECT_EQ(std::string(blueRight ? "right" : "left"), walks) << sources[i];
        EXPECT_EQ(std::string(blueHomeRight ? "right" : "left"), home) << sources[i];
        EXPECT_NE(blueHomeRight, greenHomeRight) << sources[i];
        bool blueHeadsHome = blueRight == blueHomeRight;
        bool greenHeadsHome = greenRight == greenHomeRight;
        EXPECT_EQ(blueHeadsHome, greenHeadsHome) << sources[i] << ": the two sides differ";
        EXPECT_EQ(std::string(blueHeadsHome ? "home" : "away"), mode) << sources[i];
    }
}

} // namespace
