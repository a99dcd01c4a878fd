// Human timing of a solution: a person gives each skill a little early or
// late. A trial plays the solution with every action moved by its own
// random delay; a level fit for people wins nearly all its trials. The
// solver uses the same moves to find the window in which each action works.
#ifndef TOOLS_LEVELS_LEVELTIMING_H
#define TOOLS_LEVELS_LEVELTIMING_H

#include <string>
#include <vector>

#include "runner/Runner.h"

// Delays of a person at a normal pace, and the wider ones beginners get.
const int TIMING_EARLY = -3;          // steps
const int TIMING_LATE = 5;            // steps
const int TIMING_BEGINNER_EARLY = -6; // steps
const int TIMING_BEGINNER_LATE = 10;  // steps
// The check of a level: trials per range of delays, the share of them a
// level must win, and the seed of a level's trials (plus its level code).
const int TIMING_TRIALS = 20;
const int TIMING_PERCENT = 95;        // at -3..+5
const int TIMING_BEGINNER_PERCENT = 90; // at -6..+10, in the beginners' packs
const int TIMING_BEGINNER_PACKS = 2;
const unsigned long long TIMING_SEED = 18;

// A small random source of its own, so that trials come out the same with
// every compiler and library.
struct TimingRandom {
    unsigned long long state;
    explicit TimingRandom(unsigned long long seed);
    int Between(int lo, int hi); // lo..hi inclusive
};

// The replay with action i moved by delays[i] steps, in step order; no
// action before step 1, and two actions never on one step (the game takes
// one a step: the later one waits for the next step, as a second click would).
std::vector<RunnerAction> ShiftedReplay(const std::vector<RunnerAction>& actions, const std::vector<int>& delays);

// Plays `trials` trials of the replay with delays drawn from early..late and
// returns how many were won; `wins`, when given, gets each trial's outcome in
// the order the trials were drawn.
int TimingTrialsWon(const std::string& levelFile, const std::vector<RunnerAction>& actions, int early, int late,
                    int trials, TimingRandom* random, bool superSpeed, std::vector<bool>* wins = 0);

// The replays of those trials, drawn as TimingTrialsWon draws them: trial by
// trial, a delay for each action in replay order.
std::vector<std::vector<RunnerAction> > TimingTrialReplays(const std::vector<RunnerAction>& actions, int early,
                                                           int late, int trials, TimingRandom* random);

// Plays every replay on one load of the level and returns how many were won,
// each won or lost as RunLevelFile plays it; `wins`, when given, gets each
// replay's outcome. A replay stops as soon as its outcome is certain, and
// the steps that replays share (the same actions on the same steps) are
// played once: the state before they part is kept and put back.
int ReplaysWon(const std::string& levelFile, const std::vector<std::vector<RunnerAction> >& replays,
               bool superSpeed, std::vector<bool>* wins = 0);

// What the one-player level being played comes to, whatever happens after
// `step`: won once enough are home (saved trundlets stay saved, and the level
// ends soon after), lost once the saved ones, the trundlets in play not yet
// saved and those still to come are too few together (looked at every few
// steps), or as the level ended; else open.
enum { OUTCOME_OPEN, OUTCOME_WON, OUTCOME_LOST };
int CertainOutcome(Game* game, int step);

// A RunLevelFile hook: once the outcome is certain the clock is stopped, so
// the level ends a countdown later, won or lost as it would have been.
void StopClockOnceCertain(Game* game, int step, void* user);

// The random source of the trials of the level with this level code.
TimingRandom TimingTrialsRandom(int levelCode);

// Whether the replay wins with action `index` moved by `delay` steps and
// the others where they are.
bool WinsWithOneMoved(const std::string& levelFile, const std::vector<RunnerAction>& actions, size_t index, int delay,
                      bool superSpeed);

// The steps by which action `index` can be moved either way (up to `reach`)
// and the level still be won: the window around the action, as
// earliest (<= 0) and latest (>= 0) delay. The window is taken to be one
// run of delays; it is found by doubling, then halving towards its ends.
void ActionWindow(const std::string& levelFile, const std::vector<RunnerAction>& actions, size_t index, int reach,
                  bool superSpeed, int* earliest, int* latest);

#endif
