// Timing trials and action windows, played through the runner.
#include "levels/LevelTiming.h"

#include <algorithm>

#include "play/Game.h"
#include "world/Level.h"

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

// A trial only asks whether the level is won: once enough are home with
// time on the clock, the clock is stopped so the level ends there, instead
// of playing on until the last trundlet is home.
void EndAtTheWin(Game* game, int, void*) {
    if (game->timeRemaining > 0 && (int)game->savedCount >= game->currentLevel->GetTrundletsToBeSaved())
        game->timeRemaining = 0;
}

bool Won(const std::string& levelFile, const std::vector<RunnerAction>& actions, bool superSpeed) {
    return RunLevelFile(levelFile, actions, EndAtTheWin, 0, superSpeed).won;
}

} // namespace

std::vector<RunnerAction> ShiftedReplay(const std::vector<RunnerAction>& actions, const std::vector<int>& delays) {
    std::vector<RunnerAction> moved = actions;
    for (size_t i = 0; i < moved.size() && i < delays.size(); ++i) moved[i].step = std::max(1, moved[i].step + delays[i]);
    std::stable_sort(moved.begin(), moved.end(), EarlierStep);
    for (size_t i = 1; i < moved.size(); ++i)
        if (moved[i].step <= moved[i - 1].step) moved[i].step = moved[i - 1].step + 1;
    return moved;
}

int TimingTrialsWon(const std::string& levelFile, const std::vector<RunnerAction>& actions, int early, int late,
                    int trials, TimingRandom* random, bool superSpeed, std::vector<bool>* wins) {
    int won = 0;
    std::vector<int> delays(actions.size(), 0);
    if (wins) wins->clear();
    for (int t = 0; t < trials; ++t) {
        for (size_t i = 0; i < delays.size(); ++i) delays[i] = random->Between(early, late);
        bool w = Won(levelFile, ShiftedReplay(actions, delays), superSpeed);
        if (w) ++won;
        if (wins) wins->push_back(w);
    }
    return won;
}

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
