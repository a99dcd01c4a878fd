// Headless level runner: the game's own load, Init and step, driven by a
// replay instead of a player.
#include "runner/Runner.h"

#include <SDL.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <sstream>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {
// The screen the runner opens for the game; RunnerGame passes half of each size to the Game
// constructor, so changing these changes the game's own dimensions too.
const int SCREEN_W = 640;
const int SCREEN_H = 400;
const int SCREEN_BPP = 32;          // the terrain surface and the sheets are 32-bit
const int GAME_FRAME_RATE = 25;     // as the title screen builds the game
const int GAME_ZOOM = 2;
const int GAME_BUFFER_OPTION = 4;   // not consulted by the game

// The one Game of the process, made on first use by RunnerGame and kept for every later level, so
// a list run plays each level on the same object.
Game* runnerGame = NULL;

// The 64-bit FNV-1a offset basis and prime: each byte is XORed into the hash, then the hash is
// multiplied by the prime.
const uint64_t FNV_OFFSET = 1469598103934665603ULL;
const uint64_t FNV_PRIME = 1099511628211ULL;

void HashBytes(uint64_t* h, const void* data, size_t n)
{
    const unsigned char* p = (const unsigned char*)data;
    for (size_t i = 0; i < n; i++) {
        *h ^= p[i];
        *h *= FNV_PRIME;
    }
}

// Hashes the value's in-memory bytes after it has been widened to long long, so a field hashes the
// same whatever its own integer type is.
void HashInt(uint64_t* h, long long v)
{
    HashBytes(h, &v, sizeof(v));
}

// Tests hash the terrain surface, several megabytes, after every step of
// whole rounds: the walk goes word by word in four independent lanes
// (folded at the end of each row) so that the multiplies need not wait for
// each other, and it is built optimised and uninstrumented even in the
// sanitizer build, where it would otherwise take most of a test's time. It
// reads nothing but the surface's own rows.
#if defined(__GNUC__) && !defined(__clang__)
#define TERRAIN_HASH_FAST __attribute__((optimize("O2"), no_sanitize_address, no_sanitize_undefined))
#elif defined(__clang__)
#define TERRAIN_HASH_FAST __attribute__((no_sanitize("address", "undefined")))
#else
#define TERRAIN_HASH_FAST
#endif
// A word read in place at any alignment (no call to memcpy, which the
// sanitizer build would intercept).
#if defined(__GNUC__)
typedef uint64_t __attribute__((may_alias, aligned(1))) TerrainWord;
#endif

// This is not plain FNV-1a of the bytes, so its values cannot be compared with HashBytes over the
// same pixels. Each row restarts four lanes from the running hash (h, h+1, h+2, h+3). Each lane
// takes every fourth 8-byte word of each 32-byte block, and the lanes are folded into h with an
// xor-shift by 29. For a 100-byte row, 96 bytes go through the lanes and the last 4 bytes go one
// at a time. Bytes between rowBytes and pitch are never read.
TERRAIN_HASH_FAST uint64_t HashTerrain(uint64_t h, const unsigned char* pixels, int rows, int pitch, size_t rowBytes)
{
    const size_t LANE_BYTES = 4 * sizeof(uint64_t);
    for (int y = 0; y < rows; y++) {
        const unsigned char* row = pixels + (size_t)y * pitch;
        size_t i = 0;
        uint64_t a = h, b = h + 1, c = h + 2, d = h + 3;
        for (; i + LANE_BYTES <= rowBytes; i += LANE_BYTES) {
#if defined(__GNUC__)
            const TerrainWord* w = (const TerrainWord*)(row + i);
#else
            uint64_t w[4];
            memcpy(w, row + i, sizeof(w));
#endif
            a = (a ^ w[0]) * FNV_PRIME;
            b = (b ^ w[1]) * FNV_PRIME;
            c = (c ^ w[2]) * FNV_PRIME;
            d = (d ^ w[3]) * FNV_PRIME;
        }
        // The lanes are folded in a fixed order a, b, c, d, and the shift mixes the high bits back
        // down, so two rows whose words are swapped between lanes still hash apart.
        uint64_t lanes[4] = {a, b, c, d};
        for (int k = 0; k < 4; k++) {
            h = (h ^ lanes[k]) * FNV_PRIME;
            h ^= h >> 29;
        }
        // Handles the bytes of a row that are left over after its last whole 32-byte block, a
        // count from 0 to 31, with plain byte-wise FNV-1a.
        for (; i < rowBytes; i++) {
            h ^= row[i];
            h *= FNV_PRIME;
        }
    }
    return h;
}

// Orders by step alone; ParseReplay's stable_sort keeps file order among equal steps, so its
// duplicate-step message names the earlier line as the holder of the step.
bool ActionBefore(const RunnerAction& a, const RunnerAction& b)
{
    return a.step < b.step;
}
}

// Returns true at once when a video surface already exists, so it is cheap to call before every
// level.
bool RunnerOpenScreen()
{
    if (SDL_GetVideoSurface() != NULL)
        return true;
    // The dummy drivers are set only when the environment names none, so a developer can still
    // choose a real driver to watch a run.
    if (getenv("SDL_VIDEODRIVER") == NULL)
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (getenv("SDL_AUDIODRIVER") == NULL)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Video is started only when it is not already up.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_Init(SDL_INIT_VIDEO) < 0) {
        printf("(runner) SDL video failed to start: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SDL_SWSURFACE) == NULL) {
        printf("(runner) no %dx%d %d-bit screen: %s\n", SCREEN_W, SCREEN_H, SCREEN_BPP, SDL_GetError());
        return false;
    }
    return true;
}

// When the screen cannot be opened this returns NULL and leaves runnerGame unset, so the next call
// tries again.
Game* RunnerGame()
{
    if (runnerGame == NULL && RunnerOpenScreen())
        runnerGame = new Game(SCREEN_W / 2, SCREEN_H / 2, GAME_FRAME_RATE, GAME_ZOOM, false, GAME_BUFFER_OPTION);
    return runnerGame;
}

namespace {
// The lines of a replay or list text with their comments cut off, blank
// ones left out, each with its line number.
std::vector<std::pair<int, std::string> > TextLines(const std::string& text)
{
    // Line numbers count every line of the text, the blank and comment-only ones too, so the
    // messages point at the real line of the file.
    std::vector<std::pair<int, std::string> > lines;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        lineNumber++;
        // Everything from the first '#' to the end of the line is a comment; a kept line keeps its
        // other spaces and any '\r'.
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        if (line.find_first_not_of(" \t\r\v\f") != std::string::npos)
            lines.push_back(std::make_pair(lineNumber, line));
    }
    return lines;
}

}

// Appends to *text without clearing it first. *error is meaningful only when the function returns
// false.
bool ReadWholeFile(const std::string& path, std::string* text, int* error)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL) {
        *error = errno;
        return false;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0)
        text->append(buffer, n);
    // A folder opens, on some systems, and then reads as nothing at all.
    bool failed = ferror(f) != 0;
    *error = errno;
    fclose(f);
    return !failed;
}

// Each line must hold exactly three whole numbers: a fourth word, or a number that does not parse,
// rejects the line. A bad line is reported and skipped and the other lines are still checked, so
// one pass reports every error. On a false return *actions still holds the lines that were good.
bool ParseReplay(const std::string& text, const std::string& name, std::vector<RunnerAction>* actions)
{
    actions->clear();
    bool good = true;
    std::vector<std::pair<int, std::string> > lines = TextLines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        int lineNumber = lines[i].first;
        const std::string& line = lines[i].second;
        std::istringstream all(line);
        long step = 0, action = 0, slot = 0;
        std::string extra;
        if (!(all >> step >> action >> slot) || (all >> extra)) {
            printf("%s:%d: expected \"step action slot\" (three whole numbers)\n", name.c_str(), lineNumber);
            good = false;
            continue;
        }
        if (step < 1 || step > RUNNER_MAX_STEPS) {
            printf("%s:%d: step %ld is outside 1-%d\n", name.c_str(), lineNumber, step, (int)RUNNER_MAX_STEPS);
            good = false;
            continue;
        }
        if (action < 0 || action > RUNNER_NUKE) {
            printf("%s:%d: action %ld is outside 0-8\n", name.c_str(), lineNumber, action);
            good = false;
            continue;
        }
        if (action != RUNNER_NUKE && (slot < 0 || slot >= Game::SLOT_COUNT)) {
            printf("%s:%d: slot %ld is outside 0-159\n", name.c_str(), lineNumber, slot);
            good = false;
            continue;
        }
        RunnerAction a;
        a.step = (int)step;
        a.action = (int)action;
        a.slot = action == RUNNER_NUKE ? Game::SLOT_COUNT : (int)slot;
        a.line = lineNumber;
        actions->push_back(a);
    }
    // RunnerPlayStep walks the actions with a cursor that only moves forward, so they must be in
    // step order. The replay file itself may list them in any order.
    std::stable_sort(actions->begin(), actions->end(), ActionBefore);
    // One action record per step, as a player's one click per game frame.
    for (size_t i = 1; i < actions->size(); i++) {
        if ((*actions)[i].step == (*actions)[i - 1].step) {
            printf("%s:%d: step %d already has an action (line %d)\n", name.c_str(), (*actions)[i].line,
                   (*actions)[i].step, (*actions)[i - 1].line);
            good = false;
        }
    }
    return good;
}

// The probe keeps a file that cannot be opened apart from one that opens but cannot be read, and
// each gets its own message.
bool ReadReplay(const std::string& path, std::vector<RunnerAction>* actions)
{
    actions->clear();
    std::string text;
    int error = 0;
    FILE* probe = fopen(path.c_str(), "rb");
    if (probe == NULL) {
        printf("(runner) cannot open replay file \"%s\"\n", path.c_str());
        return false;
    }
    fclose(probe);
    if (!ReadWholeFile(path, &text, &error)) {
        printf("(runner) cannot read replay file \"%s\": %s\n", path.c_str(), strerror(error));
        return false;
    }
    return ParseReplay(text, path, actions);
}

// A line is "[--super] level [replay]", and "--super" counts only as the first word. For example,
// "--super a.lvl r.txt" gives superSpeed true, level a.lvl and replay r.txt. Any other word
// starting with '-' in the level's place rejects the line.
bool ParseRunList(const std::string& text, const std::string& name, std::vector<RunListEntry>* entries)
{
    entries->clear();
    bool good = true;
    std::vector<std::pair<int, std::string> > lines = TextLines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        std::istringstream fields(lines[i].second);
        std::vector<std::string> words;
        std::string word;
        while (fields >> word)
            words.push_back(word);
        RunListEntry e;
        // words is never empty here, because TextLines keeps only lines that have a non-blank
        // character.
        e.superSpeed = words[0] == "--super";
        e.line = lines[i].first;
        size_t first = e.superSpeed ? 1 : 0;
        size_t files = words.size() - first;
        if (files < 1 || files > 2 || words[first][0] == '-') {
            printf("%s:%d: expected \"[--super] level-file [replay-file]\"\n", name.c_str(), e.line);
            good = false;
            continue;
        }
        e.level = words[first];
        e.replay = files == 2 ? words[first + 1] : std::string();
        entries->push_back(e);
    }
    return good;
}

// Returns RUNNER_EXIT_BAD_INPUT when any replay could not be read; otherwise RUNNER_EXIT_LOST when
// any level was lost, and RUNNER_EXIT_WON only when all were won. A level that fails to load
// counts as lost, not bad.
int RunLevelList(const std::vector<RunListEntry>& entries)
{
    int won = 0, lost = 0, bad = 0;
    for (size_t i = 0; i < entries.size(); i++) {
        const RunListEntry& e = entries[i];
        std::vector<RunnerAction> actions;
        if (!e.replay.empty() && !ReadReplay(e.replay, &actions)) {
            printf("%s: bad replay, not played\n", e.level.c_str());
            bad++;
            continue;
        }
        RunResult r = RunLevelFile(e.level, actions, 0, 0, e.superSpeed);
        printf("%s: %s\n", e.level.c_str(), FormatRunSummary(r).c_str());
        fflush(stdout);
        if (r.won)
            won++;
        else
            lost++;
    }
    printf("levels %d won %d lost %d bad %d\n", (int)entries.size(), won, lost, bad);
    if (bad > 0)
        return RUNNER_EXIT_BAD_INPUT;
    return lost > 0 ? RUNNER_EXIT_LOST : RUNNER_EXIT_WON;
}

namespace {
int Usage()
{
    printf("usage: trundlets_run [--super] <level file> [replay file]\n"
           "       trundlets_run --list <list file>\n");
    return RUNNER_EXIT_BAD_INPUT;
}
}

int RunnerMain(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "--list") == 0) {
        std::string text;
        int error = 0;
        if (!ReadWholeFile(argv[2], &text, &error)) {
            printf("(runner) cannot read list file \"%s\": %s\n", argv[2], strerror(error));
            return RUNNER_EXIT_BAD_INPUT;
        }
        std::vector<RunListEntry> entries;
        if (!ParseRunList(text, argv[2], &entries))
            return RUNNER_EXIT_BAD_INPUT;
        return RunLevelList(entries);
    }
    bool superSpeed = false;
    int first = 1;
    if (first < argc && strcmp(argv[first], "--super") == 0) {
        superSpeed = true;
        first++;
    }
    // With no arguments, or only "--super", files is 0 and Usage is returned before argv[first] is
    // read.
    int files = argc - first;
    if (files < 1 || files > 2 || argv[first][0] == '-')
        return Usage();
    std::vector<RunnerAction> actions;
    if (files == 2 && !ReadReplay(argv[first + 1], &actions))
        return RUNNER_EXIT_BAD_INPUT;
    RunResult result = RunLevelFile(argv[first], actions, 0, 0, superSpeed);
    printf("%s\n", FormatRunSummary(result).c_str());
    fflush(stdout);
    return result.won ? RUNNER_EXIT_WON : RUNNER_EXIT_LOST;
}

// Builds a catalogue of one set that holds one level: levelSetStarts {0, 1} makes set 0 run from
// file 0 up to, but not including, file 1.
void RunnerOneLevelCatalogue(const std::string& levelPath, LevelLoader* loader)
{
    loader->levelFiles.assign(1, levelPath);
    loader->levelSetStarts.assign(1, 0);
    loader->levelSetStarts.push_back(1);
    loader->levelSet = 0;
    loader->levelInPack = 0;
}

// The open is only a check, so a missing file gets its own message before the game is touched. The
// game is returned even when the level did not load, so the caller can still read the level's
// needed count from it; *loaded tells which case it was.
Game* RunnerStartLevel(const std::string& levelPath, bool superSpeed, bool* loaded)
{
    *loaded = false;
    FILE* f = fopen(levelPath.c_str(), "rb");
    if (f == NULL) {
        printf("(runner) cannot open level file \"%s\"\n", levelPath.c_str());
        return NULL;
    }
    fclose(f);

    Game* game = RunnerGame();
    if (game == NULL)
        return NULL;

    LevelLoader loader;
    RunnerOneLevelCatalogue(levelPath, &loader);

    // Set for the whole run, as the level page leaves it for the game screen.
    game->superMode = superSpeed;
    game->LoadLevel(&loader);
    game->Init(StatusPanel::ONE_PLAYER);

    // A level with no trundlets is treated the same as one that failed to load: *loaded stays
    // false and the run is lost.
    if (game->currentLevel->GetNumTrundlets() <= 0)
        printf("(runner) level file \"%s\" did not load, or has no trundlets: lost\n", levelPath.c_str());
    else
        *loaded = true;
    return game;
}

// *next is a cursor kept across the steps of one run. Actions whose step is already past are
// skipped, so only an action whose step equals this one is applied, and at most one is applied per
// call. A nuke goes straight to StartNuke. A skill goes out through the frame's net data, and only
// when ChooseSkillAction accepts it.
void RunnerPlayStep(Game* game, const std::vector<RunnerAction>& actions, size_t* next, int step)
{
    DataBuffer::NetData local;
    local.action = DataBuffer::NET_NONE;
    local.index = DataBuffer::NET_NONE;
    while (*next < actions.size() && actions[*next].step < step)
        (*next)++;
    if (*next < actions.size() && actions[*next].step == step) {
        const RunnerAction& a = actions[*next];
        if (a.action == RUNNER_NUKE) {
            if (!game->StartNuke())
                printf("(runner) step %d (line %d): the nuke cannot start now\n", step, a.line);
        } else {
            int chosen = game->ChooseSkillAction(a.action, a.slot);
            if (chosen == DataBuffer::NET_NONE) {
                printf("(runner) step %d (line %d): skill %d cannot be given to slot %d\n", step, a.line,
                       a.action, a.slot);
            } else {
                local.action = (unsigned char)chosen;
                local.index = (unsigned char)a.slot;
            }
        }
        (*next)++;
    }
    // Called on every step, with NET_NONE in both fields when there is no action, so the game
    // advances one frame per step whatever the replay holds.
    game->ProcessFrame(&local, NULL);
}

// The hook, when given, runs after each step with the game in its new state. Replay actions whose
// step comes after the level has ended are never applied and are not reported.
RunResult RunLevelFile(const std::string& levelPath, const std::vector<RunnerAction>& actions,
                       RunnerStepHook hook, void* user, bool superSpeed)
{
    RunResult result;
    result.loaded = false;
    result.released = result.saved = result.needed = result.steps = result.timeLeft = 0;
    result.won = false;

    bool loaded = false;
    Game* game = RunnerStartLevel(levelPath, superSpeed, &loaded);
    if (game == NULL)
        return result;
    // needed is filled in before the check on loaded, so even a level that does not load reports
    // the count it asks for.
    result.needed = game->currentLevel->GetTrundletsToBeSaved();
    if (!loaded)
        return result;
    result.loaded = true;

    size_t next = 0;
    int step = 0;
    while (!game->IsGameComplete() && step < RUNNER_MAX_STEPS) {
        step++;
        RunnerPlayStep(game, actions, &next, step);
        if (hook != NULL)
            hook(game, step, user);
    }
    if (!game->IsGameComplete())
        printf("(runner) level \"%s\" had not ended after %d steps: lost\n", levelPath.c_str(), step);

    result.released = game->player1Released + game->player2Released;
    result.saved = (int)game->savedCount;
    result.steps = step;
    result.timeLeft = game->timeRemaining;
    // won needs the game to have ended; a level still running at RUNNER_MAX_STEPS is lost whatever
    // its counts are.
    result.won = game->IsGameComplete() && game->WasGameWon();
    return result;
}

namespace {
// CopyChangedBlocks compares in blocks of this size: a size of 10000 bytes is split into blocks of
// 4096, 4096 and 1808.
const size_t TERRAIN_BLOCK = 4096; // bytes compared at a time

// Bytes of a plain object, so that every field it has or is given later
// is kept; whatever it points to is the same object before and after.
void CopyBytes(const void* object, size_t size, std::vector<unsigned char>* bytes, size_t at)
{
    // The vector grows when needed but never shrinks, so every trundlet can be written at its own
    // offset in one shared buffer.
    if (bytes->size() < at + size)
        bytes->resize(at + size);
    memcpy(&(*bytes)[at], object, size);
}

// The terrain between a snapshot and play differs in a few places only:
// reading both and writing the blocks that differ is quicker than writing all.
void CopyChangedBlocks(unsigned char* to, const unsigned char* from, size_t size)
{
    for (size_t at = 0; at < size; at += TERRAIN_BLOCK) {
        size_t n = size - at < TERRAIN_BLOCK ? size - at : TERRAIN_BLOCK;
        if (memcmp(to + at, from + at, n) != 0)
            memcpy(to + at, from + at, n);
    }
}

// The level's and the panel's counters that a step moves, in the order the
// snapshot keeps them: taking and putting back walk the same list.
const size_t LEVEL_COUNTERS = 6;
// Gives pointers to the fields rather than their values, so TakeRunnerSnapshot and
// RestoreRunnerSnapshot walk one list in one order. A counter added here must also raise
// LEVEL_COUNTERS.
void LevelCounters(Level* level, int* counters[LEVEL_COUNTERS])
{
    int* fields[LEVEL_COUNTERS] = {&level->waterFrame,    &level->oneWayScroll,  &level->spareCounter1,
                                   &level->hazardFrame,   &level->spareCounter2, &level->entranceFrame};
    memcpy(counters, fields, sizeof fields);
}

const size_t PANEL_FIGURES = 5;
void PanelFigures(StatusPanel* panel, int* figures[PANEL_FIGURES])
{
    int* fields[PANEL_FIGURES] = {&panel->secondsLeft, &panel->numOut, &panel->percentIn,
                                  &panel->currentReleaseRate, &panel->minReleaseRate};
    memcpy(figures, fields, sizeof fields);
}
}

// Game and each Trundlet are copied byte for byte, pointers included, so a snapshot can only be
// put back into this same Game, with its same trundlet, level and panel objects. The positions are
// saved on their own because position is reached through a pointer, and the raw copy saves only
// that pointer.
void TakeRunnerSnapshot(Game* game, RunnerSnapshot* s)
{
    CopyBytes(game, sizeof(Game), &s->game, 0);
    s->positions.resize(2 * Game::SLOT_COUNT);
    for (int i = 0; i < Game::SLOT_COUNT; i++) {
        Trundlet* t = game->trundlets[i];
        CopyBytes(t, sizeof(Trundlet), &s->trundlets, i * sizeof(Trundlet));
        s->positions[2 * i] = t->position->x;
        s->positions[2 * i + 1] = t->position->y;
    }

    Level* level = game->currentLevel;
    int* counters[LEVEL_COUNTERS];
    LevelCounters(level, counters);
    s->levelCounters.clear();
    for (size_t i = 0; i < LEVEL_COUNTERS; i++)
        s->levelCounters.push_back(*counters[i]);
    // The animation frames are stored after the six fixed counters, in animFrames order; restoring
    // reads them back by the same index.
    for (size_t i = 0; i < level->animFrames.size(); i++)
        s->levelCounters.push_back(level->animFrames[i]->frame);
    s->tools = level->tools;
    s->trapStates = level->trapStates;
    // The record is saved only when the level has one, and then recordLength bytes of it;
    // otherwise the saved copy is empty.
    s->record.assign(level->record, level->record + (level->record ? level->recordLength : 0));
    SDL_Surface* terrain = level->terrainSurface;
    size_t terrainBytes = terrain != NULL ? (size_t)terrain->pitch * terrain->h : 0;
    // The size is pitch times height, so the padding at the end of each row is kept too. On the
    // first snapshot the resized vector is zero-filled, so every block that is not all zero gets
    // copied. Later snapshots write only the blocks that changed.
    s->terrain.resize(terrainBytes);
    if (terrainBytes > 0)
        CopyChangedBlocks(&s->terrain[0], (const unsigned char*)terrain->pixels, terrainBytes);

    StatusPanel* panel = game->statusPanel;
    int* figures[PANEL_FIGURES];
    PanelFigures(panel, figures);
    s->panel.clear();
    for (size_t i = 0; i < PANEL_FIGURES; i++)
        s->panel.push_back(*figures[i]);
    // The panel vector holds the five figures, then the count of blue arrivals, then the blue
    // arrivals, then the green ones. For example, 2 blue and 1 green give 5 + 1 + 2 + 1 = 9
    // entries.
    s->panel.push_back((int)panel->blueArrivals.size());
    s->panel.insert(s->panel.end(), panel->blueArrivals.begin(), panel->blueArrivals.end());
    s->panel.insert(s->panel.end(), panel->greenArrivals.begin(), panel->greenArrivals.end());
    s->panelStock = panel->skillCounts;
}

void RestoreRunnerSnapshot(Game* game, const RunnerSnapshot& s)
{
    // Putting Game's bytes back also restores the pointers it holds, which still point at this
    // game's own objects; the trundlets are then restored through those pointers.
    memcpy((void*)game, &s.game[0], sizeof(Game));
    for (int i = 0; i < Game::SLOT_COUNT; i++) {
        Trundlet* t = game->trundlets[i];
        memcpy((void*)t, &s.trundlets[i * sizeof(Trundlet)], sizeof(Trundlet));
        t->position->x = s.positions[2 * i];
        t->position->y = s.positions[2 * i + 1];
    }

    Level* level = game->currentLevel;
    int* counters[LEVEL_COUNTERS];
    LevelCounters(level, counters);
    for (size_t i = 0; i < LEVEL_COUNTERS; i++)
        *counters[i] = s.levelCounters[i];
    for (size_t i = 0; i < level->animFrames.size(); i++)
        level->animFrames[i]->frame = s.levelCounters[LEVEL_COUNTERS + i];
    level->tools = s.tools;
    level->trapStates = s.trapStates;
    // Copies s.record.size() bytes over the level's current record, relying on the record being
    // the one that was there when the snapshot was taken.
    if (!s.record.empty())
        memcpy(level->record, &s.record[0], s.record.size());
    SDL_Surface* terrain = level->terrainSurface;
    if (terrain != NULL && !s.terrain.empty())
        CopyChangedBlocks((unsigned char*)terrain->pixels, &s.terrain[0], s.terrain.size());

    StatusPanel* panel = game->statusPanel;
    int* figures[PANEL_FIGURES];
    PanelFigures(panel, figures);
    size_t f = PANEL_FIGURES;
    for (size_t i = 0; i < f; i++)
        *figures[i] = s.panel[i];
    // Index f holds the blue count. With blue 2, indices 6 and 7 go back to blueArrivals and index
    // 8 and after go back to greenArrivals.
    size_t blue = (size_t)s.panel[f];
    panel->blueArrivals.clear();
    panel->greenArrivals.clear();
    for (size_t i = f + 1; i < s.panel.size(); i++)
        (i < f + 1 + blue ? panel->blueArrivals : panel->greenArrivals)
            .push_back((StatusPanel::GameType)s.panel[i]);
    panel->skillCounts = s.panelStock;
}

std::string FormatRunSummary(const RunResult& r)
{
    // snprintf cuts the summary at 159 characters rather than writing past the buffer.
    char line[160];
    snprintf(line, sizeof(line), "released %d saved %d needed %d steps %d time %d %s", r.released, r.saved,
             r.needed, r.steps, r.timeLeft, r.won ? "won" : "lost");
    return line;
}

// Every field is hashed in a fixed order, so adding, removing or moving a field changes every hash
// computed. Passing withTerrain false leaves out the surface, the most costly part of the hash.
uint64_t GameStateHash(Game* game, bool withTerrain)
{
    uint64_t h = FNV_OFFSET;
    SDL_Surface* terrain = game->currentLevel->GetBackground();
    if (terrain != NULL && withTerrain) {
        // The width and height are hashed first, so two surfaces whose pixel bytes match but whose
        // shapes differ still hash apart. Each row hashes w * BytesPerPixel bytes and leaves out
        // the pitch padding.
        HashInt(&h, terrain->w);
        HashInt(&h, terrain->h);
        h = HashTerrain(h, (const unsigned char*)terrain->pixels, terrain->h, terrain->pitch,
                        (size_t)terrain->w * terrain->format->BytesPerPixel);
    }
    for (int i = 0; i < Game::SLOT_COUNT; i++) {
        Trundlet* t = game->trundlets[i];
        HashInt(&h, t->state);
        // A slot out of play keeps whatever its last trundlet left behind,
        // which nothing reads until the slot is brought alive again.
        if (t->state == 0)
            continue;
        HashInt(&h, t->position->x);
        HashInt(&h, t->position->y);
        HashInt(&h, t->pingPongAnimState);
        HashInt(&h, t->playerNum);
        HashInt(&h, t->animInc);
        HashInt(&h, t->width);
        HashInt(&h, t->height);
        HashInt(&h, t->frame);
        HashInt(&h, t->frameMax);
        HashInt(&h, t->blockBuiltCount);
        HashInt(&h, t->rawNukeCount);
        HashInt(&h, t->fallDistance);
        HashInt(&h, t->explosionFrame);
        HashInt(&h, t->inThisTrundletIndex);
        // The particles are hashed only while the trundlet is exploding, the only state in which
        // they are counted.
        if (t->state & STATE_EXPLODING) {
            for (int p = 0; p < Trundlet::PARTICLE_COUNT; p++) {
                HashInt(&h, t->particles[p].position.x);
                HashInt(&h, t->particles[p].position.y);
                HashInt(&h, t->particles[p].velocity.x);
                HashInt(&h, t->particles[p].velocity.y);
                HashInt(&h, t->particles[p].life);
            }
        }
    }
    HashInt(&h, game->frameNumber);
    HashInt(&h, game->introFrame);
    HashInt(&h, game->player1Released);
    HashInt(&h, game->player2Released);
    HashInt(&h, game->releaseTurns);
    HashInt(&h, game->releaseCounter);
    HashInt(&h, game->activeCount);
    HashInt(&h, game->savedCount);
    HashInt(&h, game->nuked);
    if (game->nuked) // the timer is left over from the last nuke until the next starts
        HashInt(&h, game->nukeTimer);
    HashInt(&h, game->hostNukeRequest);
    HashInt(&h, game->guestNukeRequest);
    HashInt(&h, game->endCountdown);
    HashInt(&h, game->timeRemaining);
    HashInt(&h, game->BlueHome());
    HashInt(&h, game->GreenHome());
    return h;
}
