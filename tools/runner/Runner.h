// Headless level runner: plays one level file from its entrance intro to
// its end through the game's own step, with a scripted list of actions, and
// reports what happened. Used by trundlets_run and, in-process, by tests.
#ifndef RUNNER_RUNNER_H
#define RUNNER_RUNNER_H

#include <stdint.h>
#include <string>
#include <vector>

class Game;
class LevelLoader;

// One replay line: give `action` (0-7 a skill, 8 the nuke) to the trundlet
// in `slot` in simulation step `step` (1 is the first step after Init).
struct RunnerAction {
    int step;   // simulation steps after Init, from 1
    int action; // Level::ToolType 0-7, or RUNNER_NUKE
    int slot;   // trundlet slot 0-159; not used by the nuke
    int line;   // line of the replay file, for messages; 0 when not from a file
};

enum {
    RUNNER_NUKE = 8,            // replay action of the nuke
    RUNNER_MAX_STEPS = 400000   // a level that has not ended by then counts as lost
};

struct RunResult {
    bool loaded;   // the level file was read and has trundlets
    int released;  // trundlets released
    int saved;     // trundlets that reached a home
    int needed;    // the level's to-be-saved count
    int steps;     // simulation steps run
    int timeLeft;  // seconds on the clock at the end (may be below 0)
    bool won;      // saved >= needed on a level that loaded and ended
};

// Called after every step with the step number (1 for the first).
typedef void (*RunnerStepHook)(Game* game, int step, void* user);

// Starts SDL video with a 640 x 400 32-bit screen (the dummy driver unless
// SDL_VIDEODRIVER says otherwise). Safe to call more than once.
bool RunnerOpenScreen();

// The one Game of this process, made on first use after RunnerOpenScreen.
// The level folders, sprite sheet and graphical objects are read from
// data/ below the working directory.
Game* RunnerGame();

// A whole file appended to *text; false, with errno's reason in *error, when
// it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string* text, int* error);

// Parses replay text; every bad line is reported on standard output with
// `name` and its line number. False when any line is bad.
bool ParseReplay(const std::string& text, const std::string& name, std::vector<RunnerAction>* actions);
// Reads and parses a replay file; false when it cannot be read or is bad.
bool ReadReplay(const std::string& path, std::vector<RunnerAction>* actions);

// Loads the level through Game::LoadLevel, runs Game::Init for one player
// and steps with Game::ProcessFrame until Game::IsGameComplete. With
// `superSpeed` the game's super flag is set before Init, as the level page
// sets it for the super-speed level: a clock second then lasts 71 steps.
RunResult RunLevelFile(const std::string& levelPath, const std::vector<RunnerAction>& actions,
                       RunnerStepHook hook = 0, void* user = 0, bool superSpeed = false);

// The start of RunLevelFile: the level loaded and Game::Init run. Null when
// the file cannot be opened; *loaded is false (and said) when the level did
// not load or has no trundlets to play.
Game* RunnerStartLevel(const std::string& levelPath, bool superSpeed, bool* loaded);

// Makes `loader` a catalogue of exactly this one level file, so that the
// game's own load path (Game::LoadLevel through LevelLoader::GetLevel)
// reads it.
void RunnerOneLevelCatalogue(const std::string& levelPath, LevelLoader* loader);

// One step of RunLevelFile: the action of the replay due at `step` given as
// the click handling gives it, then Game::ProcessFrame. *next is the first
// action not yet reached; actions before `step` are passed over.
void RunnerPlayStep(Game* game, const std::vector<RunnerAction>& actions, size_t* next, int step);

// Everything the steps of a one-player level read or change: the game's own
// fields, every trundlet, the level's stock, traps, counters, record and
// terrain surface, and the panel's totals. Put back into the same Game with
// the same level still loaded, play goes on exactly as it went on from the
// moment it was taken: trials that share their first steps play them once.
struct RunnerSnapshot {
    std::vector<unsigned char> game;      // the Game object, byte for byte
    std::vector<unsigned char> trundlets; // each slot's Trundlet object, byte for byte
    std::vector<int> positions;           // each slot's x and y, terrain pixels
    std::vector<int> levelCounters;       // animation counters and frames, then the entrance frame
    std::vector<int> tools;               // stock per skill
    std::vector<int> trapStates;          // per trap
    std::vector<unsigned char> record;    // the level record as far as the file filled it
    std::vector<unsigned char> terrain;   // the terrain surface's pixel rows
    std::vector<int> panel;               // the panel's figures, then its home arrivals
    std::vector<int>* panelStock;         // the stock the panel shows: the level's, or null
};

void TakeRunnerSnapshot(Game* game, RunnerSnapshot* snapshot);
void RestoreRunnerSnapshot(Game* game, const RunnerSnapshot& snapshot);

// "released 20 saved 15 needed 10 steps 2345 time 120 won"
std::string FormatRunSummary(const RunResult& result);

// Exit status of trundlets_run.
enum {
    RUNNER_EXIT_WON = 0,       // the level (every level of a list) was won
    RUNNER_EXIT_LOST = 1,      // a level was lost, or did not load
    RUNNER_EXIT_BAD_INPUT = 2  // bad arguments, list or replay
};

// One line of a level list: "[--super] level-file [replay-file]".
struct RunListEntry {
    std::string level;
    std::string replay; // empty: no actions
    bool superSpeed;
    int line;           // of the list file
};

// Parses a level list; every bad line is reported with `name` and its line
// number. False when any line is bad.
bool ParseRunList(const std::string& text, const std::string& name, std::vector<RunListEntry>* entries);

// Plays every level of the list with the one Game, one summary line each
// ("<level>: released ... won"), then "levels N won W lost L bad B". A
// replay that cannot be read or parsed is reported and its level not
// played. Returns the exit status: bad input before lost before won.
int RunLevelList(const std::vector<RunListEntry>& entries);

// trundlets_run's command line: see tools/runner/README.md.
int RunnerMain(int argc, char** argv);

// A hash of the terrain surface, the fields of every trundlet in play and the
// game's counters: two machines (or two runs) in the same state give the
// same value.
// Without `withTerrain` the terrain surface is left out, which makes it a
// hundred times cheaper: for comparing two machines at every step, with the
// whole state compared every so often.
uint64_t GameStateHash(Game* game, bool withTerrain = true);

#endif
