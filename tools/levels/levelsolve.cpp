// Level solver: plays a level's plan lines in the real simulation (through
// the runner library) and writes the exact replay that they produced as the
// level's solution. With --search it nudges the plan's numbers until the
// level is won, and with --update writes the nudged numbers back into the
// source so that source and solution agree.
//
//   trundlets_levelsolve [--search] [--update] [--force] <levels folder> <data folder> [pack ...]
//   trundlets_levelsolve --one [--search] [--update] <source.lvl.txt> <level file>
//
// Run from the build folder (the game reads data/ below it). A solution is
// rewritten only when its source changed (the source's hash is kept in the
// solution's header) or with --force; "# other route" comments do not count
// as a change, since they say how else the level is won, not how the
// solution plays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/LevelPacks.h"
#include "levels/LevelCompile.h"
#include "levels/LevelPlan.h"
#include "levels/LevelSource.h"
#include "levels/LevelTiming.h"
#include "play/Game.h"
#include "runner/Runner.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

const int TRUNDLET_ROWS = 9;          // level pixels from a trundlet's top to its feet
const int NUKE = 8;
// Once the level is won and nobody has come home for this long, the rest
// are stuck (blockers, the pen): the plan ends the level with the nuke, as
// a player would, instead of waiting out the clock.
const int IDLE_BEFORE_NUKE = 250;
// ... unless some are still walking: they may be on their way home from
// the far end of the level, so the plan waits longer for them.
const int IDLE_WALKERS_BEFORE_NUKE = 1100;
const int SEARCH_DELTAS[] = {1, -1, 2, -2, 3, -3, 4, -4, 6, -6, 8, -8, 10, -10, 13, -13, 16, -16};
// How far either way an action's window is looked for: beyond this the
// action is as good as untimed.
const int WINDOW_REACH = 48;
const int CENTRING_PASSES = 2;
const int LEVELS_PER_PACK = 30;
const int PERSON_MEAN_DELAY = (TIMING_EARLY + TIMING_LATE) / 2; // steps
const int AFTER_DELTAS[] = {10, -10, 20, -20, 40, -40, 80, -80, 120, -120, 160, 200, 300};
const char* const OTHER_ROUTE_COMMENT = "# other route: ";

// Bits that refuse each skill, and the bit each skill gives (stock order).
const int REFUSE[8] = {0x140F00, 0x100F00, 0x100C00, 0x160C08, 0x180708 | 0x20000,
                       0x160F08, 0x160F08, 0x160F08};
const int GIVES[8] = {STATE_CLIMBER, STATE_FLOATER, STATE_BOMBER, STATE_BLOCKING,
                      STATE_BUILDING, STATE_BASHING, STATE_MINING, STATE_DIGGING};

unsigned long long Hash(const std::string& text) {
    unsigned long long h = 1469598103934665603ULL;
    for (size_t i = 0; i < text.size(); ++i) {
        h ^= (unsigned char)text[i];
        h *= 1099511628211ULL;
    }
    return h;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PlanRun {
    std::vector<PlanLine> lines;
    std::vector<int> fired;       // step the line's action went in, -1 not yet
    std::vector<int> stockBefore; // the stock when it went in
    std::vector<RunnerAction> actions;
    std::vector<bool> wasted;     // per action: refused, left out of the solution
    std::vector<int> actionLine;  // plan line of each action, -1 the closing nuke
    int needed;
    int winStep;                  // first step with enough saved, -1 never
    int timeAtWin;                // seconds left then
    int lastSaved;
    int lastSaveStep;
    bool nuked;
    bool autoNuke;
};

bool Accepts(int state, int skill) {
    if (skill == NUKE) return true;
    if (state == 0 || (state & REFUSE[skill]) || (state & GIVES[skill])) return false;
    if (skill == 3 && state == STATE_BOMBER) return false;
    return true;
}

int traceSlot = -1;   // --trace: the slot whose moves are printed
int traceEvery = 10;

void Trace(Game* game, int step) {
    if (traceSlot < 0 || step % traceEvery != 0) return;
    Trundlet* t = game->trundlets[traceSlot];
    printf("trace step %d slot %d state %#x x %d feet %d frame %d saved %u active %d stock %d/%d/%d\n", step, traceSlot,
           t->GetState(), t->GetX() / 2, t->GetY() / 2 + TRUNDLET_ROWS, t->GetFrame(), game->savedCount,
           game->activeCount, game->currentLevel->tools[0], game->currentLevel->tools[5], game->currentLevel->tools[6]);
}

void Hook(Game* game, int step, void* user) {
    PlanRun* run = (PlanRun*)user;
    Level* level = game->currentLevel;
    Trace(game, step);
    if ((int)game->savedCount != run->lastSaved) {
        run->lastSaved = (int)game->savedCount;
        run->lastSaveStep = step;
    }
    if (run->winStep < 0 && (int)game->savedCount >= run->needed && game->timeRemaining > 0) {
        run->winStep = step;
        run->timeAtWin = game->timeRemaining;
    }
    // An action that went in on this step but used no stock was refused:
    // the line tries again.
    for (size_t i = 0; i < run->lines.size(); ++i) {
        if (run->fired[i] != step || run->lines[i].skill == NUKE) continue;
        if (level->tools[run->lines[i].skill] == run->stockBefore[i]) {
            run->fired[i] = -1;
            for (size_t a = 0; a < run->actions.size(); ++a)
                if (run->actions[a].step == step) run->wasted[a] = true;
        }
    }
    int next = step + 1;
    for (size_t i = 0; i < run->lines.size(); ++i) {
        const PlanLine& p = run->lines[i];
        if (run->fired[i] >= 0) continue;
        if (p.after != PLAN_NO_VALUE) {
            int previous = i > 0 ? run->fired[i - 1] : 1;
            if (previous < 0 || next < previous + p.after) continue;
        }
        if (p.step != PLAN_NO_VALUE && next < p.step) continue;
        if (p.skill == NUKE) {
            if (game->introFrame < 35 || game->nuked) continue;
        } else {
            if (p.slot >= game->player1Released) continue;
            Trundlet* t = game->trundlets[p.slot];
            int state = t->GetState();
            if (!Accepts(state, p.skill) || !level->ToolAvailable((Level::ToolType)p.skill)) continue;
            int x = t->GetX() / 2;
            int feet = t->GetY() / 2 + TRUNDLET_ROWS;
            bool right = (state & STATE_FACING_RIGHT) != 0;
            if (p.x != PLAN_NO_VALUE) {
                if (p.facing > 0 && !(right && x >= p.x)) continue;
                if (p.facing < 0 && !(!right && x <= p.x)) continue;
                if (p.facing == 0 && abs(x - p.x) > 1) continue;
            }
            if (p.below != PLAN_NO_VALUE && feet < p.below) continue;
            if (p.above != PLAN_NO_VALUE && feet >= p.above) continue;
            if (p.walking && !(state & STATE_WALKING)) continue;
        }
        RunnerAction a;
        a.step = next;
        a.action = p.skill;
        a.slot = p.skill == NUKE ? 0 : p.slot;
        a.line = 0;
        run->actions.push_back(a);
        run->wasted.push_back(false);
        run->actionLine.push_back((int)i);
        run->fired[i] = next;
        run->stockBefore[i] = p.skill == NUKE ? 0 : level->tools[p.skill];
        if (p.skill == NUKE) run->nuked = true;
        return; // one action per step
    }
    bool allFired = true;
    for (size_t i = 0; i < run->fired.size(); ++i) allFired = allFired && run->fired[i] >= 0;
    int walkers = 0;
    for (int i = 0; i < game->player1Released; ++i)
        if (game->trundlets[i]->GetState() & STATE_WALKING) ++walkers;
    int idle = walkers > 0 ? IDLE_WALKERS_BEFORE_NUKE : IDLE_BEFORE_NUKE;
    if (run->autoNuke && allFired && !run->nuked && run->winStep >= 0 &&
        game->player1Released >= level->GetNumTrundlets() && game->activeCount > 0 &&
        step - run->lastSaveStep > idle) {
        RunnerAction a;
        a.step = next;
        a.action = NUKE;
        a.slot = 0;
        a.line = 0;
        run->actions.push_back(a);
        run->wasted.push_back(false);
        run->actionLine.push_back(-1);
        run->nuked = true;
    }
}

struct Outcome {
    RunResult result;
    int winStep;
    int timeAtWin;
    std::vector<RunnerAction> solution;
    bool won() const { return winStep >= 0; }
    // Ordering of attempts in the search: won first, then more saved, then sooner.
    long long Score() const {
        return (won() ? 1000000000LL : 0) + result.saved * 1000000LL - (won() ? winStep : 0);
    }
};

Outcome Play(const std::string& levelFile, const std::vector<PlanLine>& lines, bool autoNuke) {
    PlanRun run;
    run.lines = lines;
    run.fired.assign(lines.size(), -1);
    run.stockBefore.assign(lines.size(), 0);
    run.needed = 0;
    run.winStep = -1;
    run.timeAtWin = 0;
    run.lastSaved = 0;
    run.lastSaveStep = 0;
    run.nuked = false;
    run.autoNuke = autoNuke;
    // The needed count is known only after the load; the hook reads it from
    // the level on its first call.
    Game* game = RunnerGame();
    (void)game;
    struct First {
        static void Hook(Game* g, int step, void* user) {
            PlanRun* r = (PlanRun*)user;
            if (step == 1) r->needed = g->currentLevel->GetTrundletsToBeSaved();
            ::Hook(g, step, user);
        }
    };
    Outcome o;
    o.result = RunLevelFile(levelFile, run.actions, First::Hook, &run);
    o.winStep = o.result.won ? run.winStep : -1;
    o.timeAtWin = run.timeAtWin;
    for (size_t a = 0; a < run.actions.size(); ++a)
        if (!run.wasted[a]) o.solution.push_back(run.actions[a]);
    return o;
}

std::vector<PlanLine> PlanOf(const LevelSource& source, std::string* error) {
    std::vector<PlanLine> lines;
    for (size_t i = 0; i < source.plans.size(); ++i) {
        if (!ParsePlanLine(source.plans[i], &lines, error)) {
            *error = source.path + ": plan '" + source.plans[i] + "': " + *error;
            lines.clear();
            return lines;
        }
    }
    return lines;
}

// Greedy search over the plan's numbers, one line at a time.
Outcome Search(const std::string& levelFile, std::vector<PlanLine>* lines, Outcome best) {
    for (int pass = 0; pass < 2 && !best.won(); ++pass) {
        for (size_t i = 0; i < lines->size(); ++i) {
            PlanLine& p = (*lines)[i];
            for (int field = 0; field < 2; ++field) {
                int* value = field == 0 ? &p.x : &p.after;
                if (*value == PLAN_NO_VALUE) continue;
                const int* deltas = field == 0 ? SEARCH_DELTAS : AFTER_DELTAS;
                int count = field == 0 ? (int)(sizeof SEARCH_DELTAS / sizeof(int))
                                       : (int)(sizeof AFTER_DELTAS / sizeof(int));
                int original = *value, chosen = original;
                for (int d = 0; d < count; ++d) {
                    *value = original + deltas[d];
                    if (field == 1 && *value < 0) continue;
                    Outcome o = Play(levelFile, *lines, true);
                    if (o.Score() > best.Score()) {
                        best = o;
                        chosen = *value;
                    }
                }
                *value = chosen;
                if (best.won()) return best;
            }
        }
    }
    return best;
}

struct WinStep {
    int needed;
    int winStep;
    int timeAtWin;
};

void WatchWin(Game* game, int step, void* user) {
    WinStep* w = (WinStep*)user;
    if (step == 1) w->needed = game->currentLevel->GetTrundletsToBeSaved();
    if (w->winStep < 0 && (int)game->savedCount >= w->needed && game->timeRemaining > 0) {
        w->winStep = step;
        w->timeAtWin = game->timeRemaining;
    }
}

// Moves each action to the middle of the window of steps in which it still
// wins the level (the others staying where they are), so that a person a
// little early or late still wins. The plan fires an action at the first
// step its condition holds, which is the window's very edge. Returns the
// narrowest window, in steps.
int CentreActions(const std::string& levelFile, Outcome* o) {
    std::vector<RunnerAction>& actions = o->solution;
    // A later action pinned to the edge of its own window narrows the
    // earlier ones' windows; a second pass measures them again once every
    // action sits in its middle.
    for (int pass = 0; pass < CENTRING_PASSES; ++pass)
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].action == NUKE) continue; // the closing nuke: any time will do
        int earliest, latest;
        ActionWindow(levelFile, actions, i, WINDOW_REACH, false, &earliest, &latest);
        if (traceSlot >= 0)
            printf("window of action %d (step %d skill %d slot %d): %d..+%d\n", (int)i, actions[i].step,
                   actions[i].action, actions[i].slot, earliest, latest);
        // The middle of the window, less the mean of a person's delay (they
        // are more often late than early).
        std::vector<int> delays(actions.size(), 0);
        delays[i] = (earliest + latest) / 2 - PERSON_MEAN_DELAY;
        actions = ShiftedReplay(actions, delays);
    }
    // The windows a player meets are those of the actions where they ended:
    // moving one action moves the edges of the others' windows too.
    int narrowest = 2 * WINDOW_REACH;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].action == NUKE) continue;
        int earliest, latest;
        ActionWindow(levelFile, actions, i, WINDOW_REACH, false, &earliest, &latest);
        if (latest - earliest < narrowest) narrowest = latest - earliest;
    }
    WinStep w = {0, -1, 0};
    o->result = RunLevelFile(levelFile, actions, WatchWin, &w);
    o->winStep = o->result.won ? w.winStep : -1;
    o->timeAtWin = w.timeAtWin;
    return narrowest;
}

// Replaces the source's plan lines by the given ones (single-slot lines
// only; a range line is kept as written).
bool UpdateSource(const std::string& path, const std::vector<PlanLine>& lines) {
    std::string text = ReadAll(path);
    std::istringstream in(text);
    std::ostringstream out;
    std::string line;
    size_t next = 0;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string key;
        w >> key;
        if (key == "plan" && next < lines.size()) {
            std::string rest = line.substr(line.find("plan") + 4);
            std::vector<PlanLine> parsed;
            std::string error;
            ParsePlanLine(rest, &parsed, &error);
            if (parsed.size() == 1) out << "plan " << PlanLineText(lines[next]) << "\n";
            else out << line << "\n";
            next += parsed.empty() ? 1 : parsed.size();
        } else {
            out << line << "\n";
        }
    }
    if (out.str() == text) return true;
    FILE* f = fopen(path.c_str(), "w");
    if (!f) return false;
    fputs(out.str().c_str(), f);
    fclose(f);
    return true;
}

std::string SolutionPath(const std::string& source) {
    return source.substr(0, source.size() - strlen(".lvl.txt")) + ".sol";
}

std::string HashLine(const std::string& sourceText) {
    char line[64];
    snprintf(line, sizeof line, "# source %016llx\n", Hash(sourceText));
    return line;
}

// The source without its other-route comments, so that a solution made
// before one was added to its source is still up to date.
std::string WithoutOtherRoutes(const std::string& text) {
    std::string kept;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        if (text.compare(at, strlen(OTHER_ROUTE_COMMENT), OTHER_ROUTE_COMMENT) != 0) kept.append(text, at, end - at);
        at = end;
    }
    return kept;
}

// 0 solved (or up to date), 1 not solved, 2 bad input.
int SolveOne(const std::string& sourcePath, const std::string& levelFile, bool search, bool update,
             bool force, int levelCode) {
    std::string text = ReadAll(sourcePath);
    std::string solPath = SolutionPath(sourcePath);
    std::string solution = ReadAll(solPath);
    if (!force && (solution.find(HashLine(text)) != std::string::npos ||
                   solution.find(HashLine(WithoutOtherRoutes(text))) != std::string::npos))
        return 0;
    LevelSource source;
    std::vector<std::string> errors;
    if (!ParseLevelSource(sourcePath, &source, &errors)) {
        for (size_t i = 0; i < errors.size(); ++i) printf("%s\n", errors[i].c_str());
        return 2;
    }
    std::string error;
    std::vector<PlanLine> lines = PlanOf(source, &error);
    if (!error.empty()) {
        printf("%s\n", error.c_str());
        return 2;
    }
    int keepTrace = traceSlot;
    traceSlot = -1;
    Outcome idle = Play(levelFile, std::vector<PlanLine>(), false);
    traceSlot = keepTrace;
    if (idle.result.won) printf("%s: won with no actions at all\n", sourcePath.c_str());
    Outcome o = Play(levelFile, lines, true);
    if (!o.won() && search) o = Search(levelFile, &lines, o);
    int narrowest = o.won() ? CentreActions(levelFile, &o) : 0;
    printf("%-55s %s win-step %d narrowest-window %d\n", sourcePath.c_str(), FormatRunSummary(o.result).c_str(),
           o.winStep, narrowest);
    for (size_t i = 0; traceSlot >= 0 && i < o.solution.size(); ++i)
        printf("action step %d skill %d slot %d\n", o.solution[i].step, o.solution[i].action, o.solution[i].slot);
    if (!o.won()) return 1;
    char trials[96] = "";
    if (levelCode >= 0) {
        // The level test's own trials, for the designer to see before it does.
        TimingRandom random = TimingTrialsRandom(levelCode);
        int normal = TimingTrialsWon(levelFile, o.solution, TIMING_EARLY, TIMING_LATE, TIMING_TRIALS, &random, false);
        int wide = levelCode / LEVELS_PER_PACK < TIMING_BEGINNER_PACKS
                       ? TimingTrialsWon(levelFile, o.solution, TIMING_BEGINNER_EARLY, TIMING_BEGINNER_LATE,
                                         TIMING_TRIALS, &random, false)
                       : TIMING_TRIALS;
        snprintf(trials, sizeof trials, "; trials won %d and %d of %d", normal, wide, TIMING_TRIALS);
        printf("%s: timing trials %d and %d of %d\n", sourcePath.c_str(), normal, wide, TIMING_TRIALS);
    }
    if (update && UpdateSource(sourcePath, lines)) text = ReadAll(sourcePath);
    std::string header = "# Solution of \"" + source.name + "\": step action slot (action 0-7 skill, 8 nuke)\n" +
                         HashLine(text);
    char summary[256];
    // The replay plays on past the win (the rest come home, the closing nuke,
    // the end countdown): the drafting tool fits the clock to where it ends.
    snprintf(summary, sizeof summary,
             "# won at step %d with %d seconds left; ends at step %d with %d seconds left; narrowest action window "
             "%d steps%s\n",
             o.winStep, o.timeAtWin, o.result.steps, o.result.timeLeft, narrowest, trials);
    header += summary;
    std::vector<ReplayAction> replay;
    for (size_t i = 0; i < o.solution.size(); ++i) {
        ReplayAction r = {o.solution[i].step, o.solution[i].action, o.solution[i].slot};
        replay.push_back(r);
    }
    return WriteReplay(solPath, replay, header) ? 0 : 2;
}

std::string LastFolder(const std::string& path) {
    std::string trimmed = path.substr(0, path.size() - 1);
    return trimmed.substr(trimmed.rfind('/') + 1);
}

} // namespace

int main(int argc, char** argv) {
    bool search = false, update = false, force = false, one = false, trialsToo = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--search") search = true;
        else if (a == "--update") update = true;
        else if (a == "--force") force = true;
        else if (a == "--one") one = true;
        else if (a == "--trials") trialsToo = true;
        else if (a == "--trace" && i + 1 < argc) traceSlot = atoi(argv[++i]);
        else if (a == "--every" && i + 1 < argc) traceEvery = atoi(argv[++i]);
        else args.push_back(a);
    }
    if (args.size() < 2) {
        printf("usage: trundlets_levelsolve [--search] [--update] [--force] <levels folder> <data folder> [pack ...]\n"
               "       trundlets_levelsolve --one [--search] [--update] <source.lvl.txt> <level file>\n");
        return 2;
    }
    if (!RunnerOpenScreen() || !RunnerGame()) return 2;
    if (one) return SolveOne(args[0], args[1], search, update, true, -1);
    int solved = 0, failed = 0;
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p) {
        std::string pack = LastFolder(LevelPacks::PACKS[p].folder);
        if (args.size() > 2) {
            bool wanted = false;
            for (size_t i = 2; i < args.size(); ++i) wanted = wanted || args[i] == pack;
            if (!wanted) continue;
        }
        std::vector<std::string> sources = ListLevelSources(args[0] + "/1player/" + pack);
        for (size_t i = 0; i < sources.size(); ++i) {
            std::string name = sources[i].substr(sources[i].rfind('/') + 1);
            std::string levelFile = args[1] + "/" + std::string(LevelPacks::PACKS[p].folder).substr(5) +
                                    CompiledLevelName(name);
            int r = SolveOne(sources[i], levelFile, search, update, force,
                             trialsToo ? p * LEVELS_PER_PACK + (int)i : -1);
            if (r == 0) ++solved;
            else ++failed;
        }
    }
    printf("trundlets_levelsolve: %d solved, %d not solved\n", solved, failed);
    return failed == 0 ? 0 : 1;
}
