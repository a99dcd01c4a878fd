// Timing trials and action windows, played through the runner.
#include "levels/LevelTiming.h"

#include <algorithm>
#include <cstdio>

#include "play/Game.h"
#include "world/Level.h"
#include "world/Trundlet.h"

TimingRandom::TimingRandom(unsigned long long seed) : state(seed * 2862933555777941757ULL + 3037000493ULL) {}

int TimingRandom::Between(int lo, int hi) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (int)((state >> 33) % (unsigned long long)(hi - lo + 1));
}

TimingRandom TimingTrialsRandom(int levelCode) {
    return TimingRandom(TIMING_SEED * 1000 + (unsigned long long)levelCode);
}

namespace {

bool EarlierStep(const RunnerAction& a, const RunnerAction& b) { return a.step < b.step; }

// Once enough are home the level is won whatever comes next: saved trundlets
// stay saved, and the level then ends within the entrance intro, one step
// and the countdown after a nuke. Nearer the runner's step limit than this,
// a replay plays on as RunLevelFile would.
const int END_WITHIN = 300; // steps
// Counting who could still come home takes a walk over the slots: done every
// so many steps, it finds a loss only a few steps later.
const int LOSS_CHECK_STEPS = 32;

// The outcome after a step of a trial, as the runner's trials always ended:
// with the clock stopped at the win.
int Settled(Game* game, int step, const std::string& levelFile) {
    int certain = CertainOutcome(game, step);
    if (certain != OUTCOME_OPEN) return certain;
    if ((int)game->savedCount >= game->currentLevel->GetTrundletsToBeSaved() && game->timeRemaining > 0)
        game->timeRemaining = 0;
    if (step >= RUNNER_MAX_STEPS) {
        printf("(runner) level \"%s\" had not ended after %d steps: lost\n", levelFile.c_str(), step);
        return OUTCOME_LOST;
    }
    return OUTCOME_OPEN;
}

bool SameAction(const RunnerAction& a, const RunnerAction& b) {
    return a.step == b.step && a.action == b.action && a.slot == b.slot && a.line == b.line;
}

// The replays of one level played on its one load.
struct TrialPlay {
    Game* game;
    std::string levelFile;
    const std::vector<std::vector<RunnerAction> >* replays;
    std::vector<int> outcomes;              // OUTCOME_ per replay
    std::vector<RunnerSnapshot>* snapshots; // one per depth of parting

    // Action `k` of replay `r`, or null when it has no more.
    const RunnerAction* Action(int r, size_t k) const {
        const std::vector<RunnerAction>& actions = (*replays)[r];
        return k < actions.size() ? &actions[k] : 0;
    }

    // Plays the replays of `group` on from `step`. They have the same first
    // `shared` actions, all played by now, and no other action before `step`.
    void Play(const std::vector<int>& group, size_t shared, int step, size_t depth) {
        const RunnerAction* first = Action(group[0], shared);
        while (first != 0) {
            bool same = true;
            for (size_t i = 1; i < group.size() && same; ++i) {
                const RunnerAction* other = Action(group[i], shared);
                same = other != 0 && SameAction(*first, *other);
            }
            if (!same) break;
            first = Action(group[0], ++shared);
        }
        // The first step on which the group's replays may differ; a group
        // that is one replay, or replays all alike, plays to its end.
        int parting = RUNNER_MAX_STEPS + 1;
        for (size_t i = 0; i < group.size() && group.size() > 1; ++i) {
            const RunnerAction* a = Action(group[i], shared);
            if (a != 0 && a->step < parting) parting = a->step;
        }
        const std::vector<RunnerAction>& lead = (*replays)[group[0]];
        size_t next = 0;
        int outcome = OUTCOME_OPEN;
        while (outcome == OUTCOME_OPEN && step + 1 < parting) {
            ++step;
            RunnerPlayStep(game, lead, &next, step);
            outcome = Settled(game, step, levelFile);
        }
        if (outcome != OUTCOME_OPEN) {
            for (size_t i = 0; i < group.size(); ++i) outcomes[group[i]] = outcome;
            return;
        }
        // Part the group by its next action, in the order the replays came.
        std::vector<std::vector<int> > parts;
        for (size_t i = 0; i < group.size(); ++i) {
            const RunnerAction* a = Action(group[i], shared);
            size_t p = 0;
            for (; p < parts.size(); ++p) {
                const RunnerAction* b = Action(parts[p][0], shared);
                if (a == 0 ? b == 0 : b != 0 && SameAction(*a, *b)) break;
            }
            if (p == parts.size()) parts.push_back(std::vector<int>());
            parts[p].push_back(group[i]);
        }
        if (snapshots->size() <= depth) snapshots->resize(depth + 1);
        TakeRunnerSnapshot(game, &(*snapshots)[depth]);
        for (size_t p = 0; p < parts.size(); ++p) {
            if (p > 0) RestoreRunnerSnapshot(game, (*snapshots)[depth]);
            Play(parts[p], shared, step, depth + 1);
        }
    }
};

} // namespace

int CertainOutcome(Game* game, int step) {
    if (game->IsGameComplete()) return game->WasGameWon() ? OUTCOME_WON : OUTCOME_LOST;
    int needed = game->currentLevel->GetTrundletsToBeSaved();
    if ((int)game->savedCount >= needed && game->WasGameWon() && step + END_WITHIN <= RUNNER_MAX_STEPS)
        return OUTCOME_WON;
    if (step % LOSS_CHECK_STEPS != 0) return OUTCOME_OPEN;
    int still = game->currentLevel->GetNumTrundlets() - game->releaseTurns;
    int possible = (int)game->savedCount + (still > 0 ? still : 0);
    for (int i = 0; i < Game::SLOT_COUNT && possible < needed; ++i) {
        int state = game->trundlets[i]->state;
        if (state != 0 && !(state & STATE_SAVED)) ++possible;
    }
    return possible < needed ? OUTCOME_LOST : OUTCOME_OPEN;
}

void StopClockOnceCertain(Game* game, int step, void*) {
    if (!game->IsGameComplete() && CertainOutcome(game, step) != OUTCOME_OPEN && game->timeRemaining > 0)
        game->timeRemaining = 0;
}

std::vector<RunnerAction> ShiftedReplay(const std::vector<RunnerAction>& actions, const std::vector<int>& delays) {
    std::vector<RunnerAction> moved = actions;
    for (size_t i = 0; i < moved.size() && i < delays.size(); ++i) moved[i].step = std::max(1, moved[i].step + delays[i]);
    std::stable_sort(moved.begin(), moved.end(), EarlierStep);
    for (size_t i = 1; i < moved.size(); ++i)
        if (moved[i].step <= moved[i - 1].step) moved[i].step = moved[i - 1].step + 1;
    return moved;
}

int ReplaysWon(const std::string& levelFile, const std::vector<std::vector<RunnerAction> >& replays,
               bool superSpeed, std::vector<bool>* wins) {
    if (wins) wins->assign(replays.size(), false);
    if (replays.empty()) return 0;
    bool loaded = false;
    Game* game = RunnerStartLevel(levelFile, superSpeed, &loaded);
    if (game == NULL || !loaded) return 0;
    TrialPlay play;
    play.game = game;
    play.levelFile = levelFile;
    play.replays = &replays;
    // Kept from level to level: a snapshot holds megabytes of terrain.
    static std::vector<RunnerSnapshot> snapshots;
    play.snapshots = &snapshots;
    play.outcomes.assign(replays.size(), OUTCOME_OPEN);
    std::vector<int> all;
    for (size_t i = 0; i < replays.size(); ++i) all.push_back((int)i);
    play.Play(all, 0, 0, 0);
    int won = 0;
    for (size_t i = 0; i < replays.size(); ++i) {
        if (play.outcomes[i] == OUTCOME_WON) ++won;
        if (wins) (*wins)[i] = play.outcomes[i] == OUTCOME_WON;
    }
    return won;
}

std::vector<std::vector<RunnerAction> > TimingTrialReplays(const std::vector<RunnerAction>& actions, int early,
                                                           int late, int trials, TimingRandom* random) {
    std::vector<std::vector<RunnerAction> > replays;
    std::vector<int> delays(actions.size(), 0);
    for (int t = 0; t < trials; ++t) {
        for (size_t i = 0; i < delays.size(); ++i) delays[i] = random->Between(early, late);
        replays.push_back(ShiftedReplay(actions, delays));
    }
    return replays;
}

int TimingTrialsWon(const std::string& levelFile, const std::vector<RunnerAction>& actions, int early, int late,
                    int trials, TimingRandom* random, bool superSpeed, std::vector<bool>* wins) {
    return ReplaysWon(levelFile, TimingTrialReplays(actions, early, late, trials, random), superSpeed, wins);
}

namespace {

bool Won(const std::string& levelFile, const std::vector<RunnerAction>& actions, bool superSpeed) {
    return ReplaysWon(levelFile, std::vector<std::vector<RunnerAction> >(1, actions), superSpeed) == 1;
}

} // namespace

bool WinsWithOneMoved(const std::string& levelFile, const std::vector<RunnerAction>& actions, size_t index, int delay,
                      bool superSpeed) {
    std::vector<int> delays(actions.size(), 0);
    delays[index] = delay;
    return Won(levelFile, ShiftedReplay(actions, delays), superSpeed);
}

namespace {

// The farthest delay in one direction (sign +1 or -1) that still wins.
int WindowEdge(const std::string& levelFile, const std::vector<RunnerAction>& actions, size_t index, int reach,
               int sign, bool superSpeed) {
    int good = 0, bad = reach + 1;
    for (int d = 1; d <= reach; d *= 2) {
        if (!WinsWithOneMoved(levelFile, actions, index, sign * d, superSpeed)) { bad = d; break; }
        good = d;
    }
    if (bad == reach + 1 && good < reach) {
        if (WinsWithOneMoved(levelFile, actions, index, sign * reach, superSpeed)) return sign * reach;
        bad = reach;
    }
    while (bad - good > 1) {
        int mid = (good + bad) / 2;
        if (WinsWithOneMoved(levelFile, actions, index, sign * mid, superSpeed)) good = mid;
        else bad = mid;
    }
    return sign * good;
}

} // namespace

void ActionWindow(const std::string& levelFile, const std::vector<RunnerAction>& actions, size_t index, int reach,
                  bool superSpeed, int* earliest, int* latest) {
    *earliest = WindowEdge(levelFile, actions, index, reach, -1, superSpeed);
    *latest = WindowEdge(levelFile, actions, index, reach, 1, superSpeed);
}
