// Counts the drawn pixels of every object of a loaded level that terrain
// covers or that lie outside the visible level.
#include "levels/LevelSight.h"

#include <algorithm>
#include <climits>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "world/Level.h"
#include "world/trundlets_level.h"

namespace {

// A player must see where the crowd comes from and where it goes; a trap or
// hazard may sit in a slot, but most of it must show before it acts.
const int ENTRANCE_EXIT_HIDDEN_PERCENT = 10;
// Faults applies these as 100 * hidden <= percent * drawn.
const int TRAP_HAZARD_HIDDEN_PERCENT = 25;
const int DECOR_HIDDEN_PERCENT = 10;
// The game's smallest window: a load needs a screen for its surfaces.
const int TOOL_SCREEN_W = 640;
const int TOOL_SCREEN_H = 400;
const int TOOL_SCREEN_BPP = 32;

// Where one kind's data sits in the level record: the count, a cap on it, x and y arrays with a
// 4-byte stride, and for kinds with several pictures a picture table, a per-object index into it,
// and the table's size.
struct KindRecord {
    Level::PictureCategory category;
    unsigned int count, capacity, x, y;
    unsigned int kinds, kind, kindCount; // 0 when the whole kind shares one picture
};

// Indexed by SightKind, so its order must follow that enum.
const KindRecord KIND_RECORDS[SIGHT_KINDS] = {
    {Level::PICTURE_ENTRANCE, REC_ENTRANCE_COUNT, LEVEL_MAX_ENTRANCES, REC_ENTRANCE_X, REC_ENTRANCE_Y, 0, 0, 0},
    {Level::PICTURE_EXIT, REC_EXIT_COUNT, LEVEL_MAX_EXITS, REC_EXIT_X, REC_EXIT_Y, 0, 0, 0},
    {Level::PICTURE_TRAP, REC_TRAP_COUNT, LEVEL_MAX_TRAPS, REC_TRAP_X, REC_TRAP_Y, REC_TRAP_KINDS, REC_TRAP_KIND,
     LEVEL_TRAP_KIND_COUNT},
    {Level::PICTURE_HAZARD, REC_HAZARD_COUNT, LEVEL_MAX_HAZARDS, REC_HAZARD_X, REC_HAZARD_Y, REC_HAZARD_KINDS,
     REC_HAZARD_KIND, LEVEL_HAZARD_KIND_COUNT},
    {Level::PICTURE_UNINTERACTIVE, REC_UNINTERACTIVE_COUNT, LEVEL_MAX_UNINTERACTIVES, REC_UNINTERACTIVE_X,
     REC_UNINTERACTIVE_Y, REC_UNINTERACTIVE_KINDS, REC_UNINTERACTIVE_KIND, LEVEL_UNINTERACTIVE_KIND_COUNT},
};

// The frame the game draws an object of that kind in before play begins.
int RestingFrame(Level* level, int kind, unsigned int i, const tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h) {
    // The exit's unsigned base frame is capped at INT_MAX so the cast cannot turn negative. Trap
    // and decoration indexes beyond their vectors fall back to frame 0.
    switch (kind) {
    case SIGHT_ENTRANCE: return level->entranceFrame;
    case SIGHT_EXIT: return h->baseFrame > (unsigned int)INT_MAX ? INT_MAX : (int)h->baseFrame;
    case SIGHT_TRAP: return i < level->trapStates.size() ? level->trapStates[i] : 0;
    case SIGHT_HAZARD: return level->hazardFrame;
    default: return i < level->animFrames.size() ? level->animFrames[i]->frame : 0;
    }
}

// Rows above LEVEL_HIDDEN_ROWS and anything off the map count as hidden, just as terrain does. The
// terrain byte at the pixel selects its entry in drawnSolid.
bool Covered(Level* level, int x, int y) {
    if (x < 0 || x >= TERRAIN_MAP_WIDTH || y < LEVEL_HIDDEN_ROWS || y >= TERRAIN_MAP_HEIGHT) return true;
    return level->drawnSolid[level->terrain[x][y]] != 0;
}

} // namespace

// Clears the list first, so a missing or empty level leaves objects empty rather than stale.
void LevelSight::Measure(Level* level) {
    objects.clear();
    if (level == NULL || level->record == NULL || level->emptyLevel) return;
    const unsigned char* record = level->record;
    for (int kind = 0; kind < SIGHT_KINDS; ++kind) {
        const KindRecord& k = KIND_RECORDS[kind];
        unsigned int count = LevelReadU32(record, k.count);
        // Caps a count read from the file so the array reads stay within the record's per-kind
        // arrays.
        if (count > k.capacity) count = k.capacity;
        for (unsigned int i = 0; i < count; ++i) {
            // The box starts inverted, INT_MAX to INT_MIN, so the first drawn pixel sets every
            // edge. An object with no pixels keeps that inverted box.
            SightObject o = {kind, (int)i, LevelReadI32(record, k.x + 4 * i), LevelReadI32(record, k.y + 4 * i), 0, 0,
                             INT_MAX, INT_MAX, INT_MIN, INT_MIN};
            unsigned int id;
            // Entrances and exits carry no kind table: one record field names the picture for all
            // of them.
            if (k.kinds == 0) {
                id = LevelReadU32(record, kind == SIGHT_ENTRANCE ? REC_ENTRANCE_ID : REC_EXIT_ID);
            } else {
                unsigned int which = LevelReadU32(record, k.kind + 4 * i);
                // An out-of-range kind index yields UINT_MAX, so no picture is found and drawn
                // stays 0, which Faults reports as a missing picture.
                id = which < k.kindCount ? LevelReadU32(record, k.kinds + 4 * which) : UINT_MAX;
            }
            tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h = NULL;
            tagDSX_SPRITE* frames = NULL;
            // frameCount must be above 0 before frameCount - 1 is used as the last frame.
            if (id != UINT_MAX && level->FindPicture(k.category, id, &h, &frames) && h->frameCount > 0) {
                // Clamped as the drawing clamps it.
                int f = RestingFrame(level, kind, i, h);
                // Example: frame -3 becomes 0, and frame 7 of a 5-frame picture becomes 4.
                unsigned int frame = f < 0 ? 0 : (unsigned int)f;
                if (frame > h->frameCount - 1) frame = h->frameCount - 1;
                const tagDSX_SPRITE& s = frames[frame];
                // The picture's handle point sits at the object's position, so its top-left corner
                // is the position less the handle.
                int left = o.x - h->handleX, top = o.y - h->handleY;
                for (unsigned int r = 0; r < s.height; ++r)
                    for (unsigned int c = 0; c < s.width; ++c) {
                        // A pixel value of 0 is transparent and is neither counted nor boxed.
                        if (s.pixels[r * s.width + c] == 0) continue;
                        ++o.drawn;
                        o.left = std::min(o.left, left + (int)c);
                        o.right = std::max(o.right, left + (int)c);
                        o.top = std::min(o.top, top + (int)r);
                        o.bottom = std::max(o.bottom, top + (int)r);
                        if (Covered(level, left + (int)c, top + (int)r)) ++o.hidden;
                    }
            }
            objects.push_back(o);
        }
    }
}

// setenv runs before SDL_Init, and only when the variable is unset, so an explicitly chosen driver
// still wins.
bool LevelSight::OpenScreen(const char* tool) {
    if (getenv("SDL_VIDEODRIVER") == NULL) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0 || SDL_SetVideoMode(TOOL_SCREEN_W, TOOL_SCREEN_H, TOOL_SCREEN_BPP, SDL_SWSURFACE) == NULL) {
        printf("%s: no screen to load levels on: %s\n", tool, SDL_GetError());
        return false;
    }
    return true;
}

// The path is copied because LoadLevel takes a non-const pointer. stdout is flushed before each
// dup2 so earlier output goes to the terminal and the load's output goes to /dev/null. If dup or
// open fails, the load runs with its log still on stdout.
bool LevelSight::LoadQuietly(Level* level, const std::string& path) {
    std::string p = path;
    fflush(stdout);
    int kept = dup(STDOUT_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    if (kept >= 0 && quiet >= 0) dup2(quiet, STDOUT_FILENO);
    level->LoadLevel(&p);
    fflush(stdout);
    if (kept >= 0 && quiet >= 0) dup2(kept, STDOUT_FILENO);
    if (quiet >= 0) close(quiet);
    if (kept >= 0) close(kept);
    return !level->emptyLevel;
}

// Truncates toward zero: 3 hidden of 40 drawn gives 7, not 7.5. The 100LL keeps the product from
// overflowing an int.
int LevelSight::HiddenPercent(const SightObject& object) {
    return object.drawn == 0 ? 0 : (int)(100LL * object.hidden / object.drawn);
}

int LevelSight::AllowedPercent(int kind) {
    if (kind == SIGHT_ENTRANCE || kind == SIGHT_EXIT) return ENTRANCE_EXIT_HIDDEN_PERCENT;
    if (kind == SIGHT_TRAP || kind == SIGHT_HAZARD) return TRAP_HAZARD_HIDDEN_PERCENT;
    return DECOR_HIDDEN_PERCENT;
}

const char* LevelSight::KindName(int kind) {
    static const char* const NAMES[SIGHT_KINDS] = {"entrance", "exit", "trap", "hazard", "decoration"};
    return kind >= 0 && kind < SIGHT_KINDS ? NAMES[kind] : "object";
}

// Builds the messages in object order, which is kind order and then file order within a kind.
std::vector<std::string> LevelSight::Faults(const LevelSource& source, bool twoPlayer) const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < objects.size(); ++i) {
        const SightObject& o = objects[i];
        if (o.kind == SIGHT_DECOR && !twoPlayer) continue;
        // A picture that draws nothing cannot be measured: the data folder
        // lacks it, and passing it unseen would hide the fault.
        bool missing = o.drawn == 0;
        // Hidden beyond the allowance: compared in whole pixels, so 10 % of a
        // picture is allowed exactly.
        if (!missing && 100LL * o.hidden <= (long long)AllowedPercent(o.kind) * o.drawn) continue;
        int line = 0;
        size_t at = (size_t)o.index;
        if (o.kind == SIGHT_ENTRANCE && at < source.entranceLines.size()) line = source.entranceLines[at];
        if (o.kind == SIGHT_EXIT && at < source.exitLines.size()) line = source.exitLines[at];
        if (o.kind == SIGHT_TRAP && at < source.traps.size()) line = source.traps[at].line;
        if (o.kind == SIGHT_HAZARD && at < source.hazards.size()) line = source.hazards[at].line;
        if (o.kind == SIGHT_DECOR && at < source.decor.size()) line = source.decor[at].line;
        // snprintf cuts a message that does not fit 256 bytes instead of overrunning the buffer.
        char buffer[256];
        if (missing)
            snprintf(buffer, sizeof buffer, "%s:%d: %s %d draws no pixels: its picture is missing from data/",
                     source.path.c_str(), line, KindName(o.kind), o.index + 1);
        else
            snprintf(buffer, sizeof buffer,
                 "%s:%d: %s %d at %d %d is %.1f %% hidden behind terrain or outside the level (at most %d %% "
                 "may be); its picture spans %d..%d, rows %d..%d",
                 source.path.c_str(), line, KindName(o.kind), o.index + 1, o.x, o.y - LEVEL_HIDDEN_ROWS,
                 100.0 * o.hidden / o.drawn, AllowedPercent(o.kind), o.left, o.right, o.top - LEVEL_HIDDEN_ROWS,
                 o.bottom - LEVEL_HIDDEN_ROWS);
        lines.push_back(buffer);
    }
    return lines;
}
