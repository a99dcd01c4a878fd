// The loaded level: reading and checking the level file, its archive and the
// graphical-object pictures, the terrain and preview surfaces, the object
// drawing, the animation counters, the skill stock and the hit tests.
#include "world/Level.h"

#include "world/GraphicsUtility.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if SDL_BYTEORDER != SDL_LIL_ENDIAN
#error "graphical-object headers are read in place and need a little-endian machine"
#endif

// 64-bit arithmetic lets record values, which may span the whole int range, be scaled, offset and
// compared without wrapping before they are clamped or saturated back to int.
typedef long long s64;
typedef unsigned long long u64;

// The terrain and pristine surfaces are TERRAIN_MAP_WIDTH * 2 by TERRAIN_MAP_HEIGHT * 2 pixels,
// and each map cell becomes a 2 x 2 block during play.
static const int PLAY_SCALE = 2;                 // terrain pixels per level pixel
static const int PREVIEW_WIDTH = 400;
static const int PREVIEW_HEIGHT = 80;
// Each preview pixel gathers a 4 x 2 block of the scale-1 pass, and the last non-zero pixel of the
// block in row order is the one kept.
static const int PREVIEW_BLOCK_X = 4;            // terrain pixels per preview pixel
static const int PREVIEW_BLOCK_Y = 2;
static const Uint8 PREVIEW_BLUE = 51;            // the preview's dark-blue ground
// Only these rows are ever drawn: the first LEVEL_HIDDEN_ROWS rows of the map are skipped, and map
// row LEVEL_HIDDEN_ROWS lands on surface row 0.
static const int VISIBLE_ROWS = TERRAIN_MAP_HEIGHT - LEVEL_HIDDEN_ROWS;
// AnimateEntrance steps 1, 2, …, 9, then 0, and it only advances from 1 to 8. Once the counter is
// 0 it stays there until a load sets it back to 1.
static const int ENTRANCE_OPEN_FRAMES = 9;       // frames 1 to 9, then 0 for good
// A trap fired by IsPointInTrap holds state 1. Each Animate raises it by one, and on reaching 8 it
// goes back to 0, so frames 1 to 7 are shown and the trap is armed again after seven calls.
static const int TRAP_FIRING_END = 8;            // state reached after frame 7: idle again
// waterFrame runs 0 to 7, eight values, while oneWayScroll runs 0 to scale * 7. At play scale that
// is 0 to 14.
static const int ANIM_CYCLE = 7;
static const int SPARE_CYCLE = 4;
// hazardFrame resets once it passes HAZARD_CYCLE + 1, so it takes the six values 0 to 5.
static const int HAZARD_CYCLE = 4;
// Object pixels are clamped to index 15, so a value of 200 draws in the last object colour.
static const int OBJECT_COLOURS = 16;            // object palette entries
// A water area hits the rows wy - 16 to wy - 1, with its surface row wy itself excluded.
static const int WATER_ABOVE = 16;               // rows of the water test above its surface line
// The ground the arrows test is read this many terrain pixels further along for each count of
// oneWayScroll. The sign follows the direction, so the pattern appears to move.
static const int ARROW_SCROLL_STEP = 2;          // terrain pixels per scroll count
// The pattern period is the smallest power of two above 15 * scale. That gives 16 at scale 1 and
// 32 at scale 2.
static const int ARROW_PATTERN_BITS = 15;        // the arrow pattern masks positions with this times the scale

// Hit-test geometry, level pixels. A trundlet's box top is passed in; the
// row shifts move the test to the rows that matter for each kind of object.
static const int STEEL_ROW_SHIFT = 19;
// Plain steel hits for px from x1 + 2 to x2 + 5 inclusive and py from y1 to y2, where py is the
// passed y / scale plus 19.
static const int STEEL_INSET_LEFT = 2;           // plain steel starts inside the left edge
static const int STEEL_REACH_RIGHT = 5;          // and ends beyond the right one
// The widened test grows the area by 6 to the left, 13 to the right, and 8 rows above and below.
static const int WIDE_STEEL_LEFT = 6;            // widened steel for explosions and skill checks
static const int WIDE_STEEL_RIGHT = 13;
static const int WIDE_STEEL_ROWS = 8;
// One-way areas are grown by 5 on every side, and the row tested is y / scale plus 20.
static const int ONEWAY_ROW_SHIFT = 20;
static const int ONEWAY_MARGIN = 5;
// A trap hits when px lies in tx to tx + 5 and py lies in ty to ty + 5, both inclusive, with py
// being y / scale plus 20.
static const int TRAP_ROW_SHIFT = 20;
static const int TRAP_BOX_REACH = 5;             // a trap's box is its position to position + 5
// Hazards and exits compare this shifted row against the trigger box in the picture's header.
static const int FEET_ROW_SHIFT = 16;            // hazards and exits: the trundlet's lowest row

// Untrusted-size limits: nothing real comes near them, and they keep SDL's
// 16-bit surface pitch and rectangle sizes from wrapping.
static const unsigned int MAX_ARCHIVE_BYTES = 16u * 1024 * 1024;
// Pictures larger than this are skipped as faulty rather than read into memory.
static const unsigned int MAX_PICTURE_BYTES = 4u * 1024 * 1024;
static const int MAX_PICTURE_SIDE = 1600;
static const unsigned int MAX_PICTURE_FRAMES = 4096;
// A picture file is a header of this size, then a table of 4-byte frame offsets, one per frame,
// then the pixel bytes.
static const unsigned int TGO_HEADER_BYTES = 0x70;
// A frame's pixels start at byte 8 + offset, and width * height bytes follow, one byte per pixel.
static const unsigned int TGO_FRAME_BASE = 8;    // frame offsets count from byte 8

// Pictures in the standard folder are list 0 and those in the custom folder are list 1;
// GRAPHIC_CUSTOM_BIT in a graphic id picks between them.
static const char* STANDARD_OBJECTS = "data/standard_graphical_objects/";
static const char* CUSTOM_OBJECTS = "data/custom_graphical_objects/";
// ReadArchive tries the custom folder first and falls back to the standard one only when the
// custom file is missing or too short.
static const char* STANDARD_ARCHIVES = "data/standard_texture_archives/";
static const char* CUSTOM_ARCHIVES = "data/custom_texture_archives/";

namespace {

// One row of one-way arrows between firstX and lastX (target pixels before
// `shift`): yellow where the pattern is set and the ground `o` further on is
// solid; off the ground row counts as solid, as getpixel answers. The caller
// has clipped the span to the target.
void arrowRow(Uint32* out, const Uint32* ground, s64 groundWidth, const unsigned char* pattern, int period,
              s64 firstX, s64 lastX, s64 o, s64 shift, Uint32 yellow)
{
    // Every X in the span is written back, even where nothing changes, so the caller's clipping
    // must keep X + shift inside the target row.
    for (s64 X = firstX; X <= lastX; X++) {
        s64 tx = X + o;
        // A NULL ground row, or a column off the ground surface, counts as solid, matching
        // getpixel's answer of 1 off the surface.
        bool solid = ground == NULL || tx < 0 || tx >= groundWidth || ground[tx] != 0;
        // period is a power of two, so X & (period - 1) is X modulo period. For example, with
        // period 32, X = 70 reads pattern cell 6.
        solid = solid && pattern[X & (period - 1)];
        // The old pixel is read and stored back when the cell is not lit, so each pixel gets a
        // store whichever case is chosen.
        Uint32 was = out[X + shift];
        out[X + shift] = solid ? yellow : was;
    }
}

} // namespace

// Graphic indexes of the two-player home flags among the uninteractive pictures.
static const unsigned int GREEN_FLAG_PICTURE = 0;
// CalculateTwoPLayerHomes compares these indexes after GRAPHIC_INDEX_BITS masks off the custom
// bit, so a custom picture with index 0 or 1 also counts as a flag.
static const unsigned int BLUE_FLAG_PICTURE = 1;

// Each picture category's lists and file count, standard then custom, in
// PictureCategory order (which is also the order they are gathered in).
namespace {
// The index into each pair below is the folder index used by LoadGraphicalObjects and FindPicture.
const int PICTURE_FOLDERS = 2; // standard, custom
// These pointer-to-member types let one table reach the matching Level vector or counter through
// this->*member.
typedef std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> Level::*HeaderList;
typedef std::vector<tagDSX_SPRITE*> Level::*SpriteList;
typedef int Level::*FileCount;
struct PictureLists {
    const char* name; // file names are <name>_<n>.tgo
    HeaderList headers[PICTURE_FOLDERS];
    SpriteList sprites[PICTURE_FOLDERS];
    FileCount files[PICTURE_FOLDERS];
};
// Entries must follow the PictureCategory values, because FindPicture indexes this table by
// category.
const PictureLists PICTURE_LISTS[] = {
    {"exit", {&Level::exitHeaders, &Level::customExitHeaders},
     {&Level::exitSprites, &Level::customExitSprites},
     {&Level::exitFiles, &Level::customExitFiles}},
    {"entrance", {&Level::entranceHeaders, &Level::customEntranceHeaders},
     {&Level::entranceSprites, &Level::customEntranceSprites},
     {&Level::entranceFiles, &Level::customEntranceFiles}},
    {"trap", {&Level::trapHeaders, &Level::customTrapHeaders},
     {&Level::trapSprites, &Level::customTrapSprites},
     {&Level::trapFiles, &Level::customTrapFiles}},
    {"hazard", {&Level::hazardHeaders, &Level::customHazardHeaders},
     {&Level::hazardSprites, &Level::customHazardSprites},
     {&Level::hazardFiles, &Level::customHazardFiles}},
    {"uninteractive", {&Level::uninteractiveHeaders, &Level::customUninteractiveHeaders},
     {&Level::uninteractiveSprites, &Level::customUninteractiveSprites},
     {&Level::uninteractiveFiles, &Level::customUninteractiveFiles}},
    {"water", {&Level::waterHeaders, &Level::customWaterHeaders},
     {&Level::waterSprites, &Level::customWaterSprites},
     {&Level::waterFiles, &Level::customWaterFiles}},
};
// The static_assert below breaks the build if a category is added to the enum without a table
// entry.
const int PICTURE_CATEGORIES = (int)(sizeof PICTURE_LISTS / sizeof PICTURE_LISTS[0]);
static_assert(PICTURE_CATEGORIES == Level::PICTURE_WATER + 1, "one entry per picture category");
} // namespace

// Names taken from files go into one-line messages: keep them on one line.
static std::string Printable(const std::string& text)
{
    // Every byte below 32 or above 126 becomes '?', so "a\nb" prints as "a?b" and a message stays
    // on one line.
    std::string out = text;
    for (size_t i = 0; i < out.size(); i++)
        if ((unsigned char)out[i] < 32 || (unsigned char)out[i] > 126)
            out[i] = '?';
    return out;
}

// The value is clamped into the int range: 3000000000 becomes INT_MAX and -3000000000 becomes
// INT_MIN.
static int Saturate(s64 v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

// Division that rounds toward minus infinity. C++ gives -3 / 2 = -1 with remainder -1; the
// remainder is non-zero and the signs differ, so the result becomes -2.
static s64 FloorDiv(s64 a, s64 b)
{
    s64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        q--;
    return q;
}

// The straight-line distance is computed in doubles so the squares cannot overflow, then
// truncated. From (0, 0) to (3, 4) it is 5; from (0, 0) to (1, 1) it is 1.
static s64 Distance(s64 x1, s64 y1, s64 x2, s64 y2)
{
    double dx = (double)(x2 - x1);
    double dy = (double)(y2 - y1);
    return (s64)sqrt(dx * dx + dy * dy);
}

// Reads up to length bytes from the start of a file; the count read.
static size_t ReadFileStart(const std::string& path, unsigned char* buffer, size_t length)
{
    // A missing file reads as 0 bytes. Callers compare the count with the length they expect, so a
    // short read is reported as a failure.
    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL)
        return 0;
    // Files here are read whole in one call: a stdio buffer would only be
    // allocated, filled once and freed.
    setvbuf(file, NULL, _IONBF, 0);
    size_t got = fread(buffer, 1, length, file);
    fclose(file);
    return got;
}

// A fixed-length text field, cut at its first zero byte.
static std::string FieldText(const unsigned char* record, unsigned int offset, int length)
{
    // Reading stops at the first zero byte or after length bytes, so a field filled to its full
    // length yields length characters with no terminator needed.
    std::string text;
    for (int i = 0; i < length && record[offset + i] != 0; i++)
        text += (char)record[offset + i];
    return text;
}

Level::Level(int width, int height)
{
    // GraphicsUtility is a process-wide single instance, so this pointer is shared with every
    // other user and is not freed here.
    utility = GraphicsUtility::Instance();
    terrainSurface = NULL;
    pristineBackground = NULL;
    preview = NULL;
    spriteSurface = NULL;
    viewRect = NULL;
    cover = NULL;
    terrainRowsReady = false;
    drawnFromMap = false;
    // drawnSolid stays all false until RenderPlaySurfaces fills it, so DrawnTerrainSetIn reports
    // nothing before a direct render.
    memset(drawnSolid, 0, sizeof drawnSolid);
    emptyLevel = true;
    coverPlaced.x = coverPlaced.y = coverPlaced.w = coverPlaced.h = 0;
    coverPlaced.sourceX = coverPlaced.sourceY = 0;
    viewWidth = width;
    viewHeight = height;
    waterFrame = 0;
    hazardFrame = 0;
    spareCounter1 = 0;
    spareCounter2 = 0;
    oneWayScroll = 0;
    // Entrances start at frame 1, the first step of their opening sequence.
    entranceFrame = 1;
    // Blue starts at exit 0 and green at exit 1. CalculateTwoPLayerHomes keeps this unless both
    // flags are found and green's flag is nearer the first exit.
    blueHomeExit = 0;
    greenHomeExit = 1;
    // -1 marks a flag that was not found; SwapFlags then leaves the record alone.
    blueFlag = -1;
    greenFlag = -1;
    recordLength = 0;
    levelName[0] = 0;
    ratingText[0] = 0;
    memset(terrain, 0, sizeof terrain);
    waterFiles = customWaterFiles = hazardFiles = customHazardFiles = 0;
    trapFiles = customTrapFiles = exitFiles = customExitFiles = 0;
    entranceFiles = customEntranceFiles = uninteractiveFiles = customUninteractiveFiles = 0;

    // Pictures are gathered once for each Level object, and every level loaded later reuses them.
    LoadGraphicalObjects();

    record = NULL;
    animCycle = ANIM_CYCLE;
    spareCycle = SPARE_CYCLE;
    hazardCycle = HAZARD_CYCLE;
    allTools = false;
    scale = PLAY_SCALE;
}

// Headers come from malloc and sprite arrays from new[], so each is released by its own matching
// call. NULL entries from skipped pictures are accepted by both.
void Level::FreePictures(std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>* headers,
                         std::vector<tagDSX_SPRITE*>* sprites)
{
    for (size_t i = 0; i < headers->size(); i++)
        free((*headers)[i]);
    for (size_t i = 0; i < sprites->size(); i++)
        delete[] (*sprites)[i];
    headers->clear();
    sprites->clear();
}

// Each AnimFrame was made with new in LoadLevel and is owned by this vector.
void Level::FreeAnimFrames()
{
    for (size_t i = 0; i < animFrames.size(); i++)
        delete animFrames[i];
    animFrames.clear();
}

// Each folder list of each category is released, then the surfaces this object created. The record
// buffer came from calloc.
Level::~Level()
{
    for (int c = 0; c < PICTURE_CATEGORIES; c++)
        for (int f = 0; f < PICTURE_FOLDERS; f++)
            FreePictures(&(this->*PICTURE_LISTS[c].headers[f]), &(this->*PICTURE_LISTS[c].sprites[f]));
    FreeAnimFrames();
    if (terrainSurface)
        SDL_FreeSurface(terrainSurface);
    if (pristineBackground)
        SDL_FreeSurface(pristineBackground);
    if (preview)
        SDL_FreeSurface(preview);
    if (spriteSurface)
        SDL_FreeSurface(spriteSurface);
    free(record);
}

// ---------------------------------------------------------------- loading

long Level::file_size(char const* path)
{
    // A missing file, or one whose length cannot be found, reads as 0 bytes, which every caller
    // rejects as too small.
    FILE* file = fopen(path, "rb");
    if (file == NULL)
        return 0;
    long length = 0;
    if (fseek(file, 0, SEEK_END) == 0)
        length = ftell(file);
    fclose(file);
    return length < 0 ? 0 : length;
}

unsigned char* Level::NewRecord()
{
    // calloc: the pages past the file stay untouched (and zero) until used.
    unsigned char* buffer = (unsigned char*)calloc(LEVEL_RECORD_CAPACITY, 1);
    // There is no way to continue without a record, so the program stops here rather than
    // returning NULL to the accessors.
    if (buffer == NULL) {
        puts("(Level) out of memory for the level record");
        abort();
    }
    return buffer;
}

// Bytes past the larger of recordLength and LEVEL_FIXED_SIZE are already zero, since the buffer
// started zeroed and each clear covers what the last load wrote. After this the whole record reads
// as zero.
void Level::MakeEmptyRecord()
{
    if (record == NULL)
        record = NewRecord();
    else
        memset(record, 0, recordLength > LEVEL_FIXED_SIZE ? recordLength : LEVEL_FIXED_SIZE);
    recordLength = LEVEL_FIXED_SIZE;
}

// The checks run in order: the length bounds, a full read, the size field, the version field, then
// CheckLevelRecord. Only the first check that fails is reported.
bool Level::ReadLevelFile(const std::string& path)
{
    long length = file_size(path.c_str());
    // A missing file also ends up here, because file_size gives 0 for it.
    if (length < (long)LEVEL_FIXED_SIZE) {
        puts("Failed to load level, the filesize was way too small!");
        return false;
    }
    // LEVEL_RECORD_CAPACITY is the buffer size, so a longer file would overrun the record.
    if (length > (long)LEVEL_RECORD_CAPACITY) {
        puts("failed to load level!");
        return false;
    }
    if (record == NULL)
        record = NewRecord();
    size_t got = ReadFileStart(path, record, (size_t)length);
    recordLength = (unsigned int)got; // what may be non-zero, should the load fail now
    if (got != (size_t)length) {
        printf("failed to load level %s: could read only %lu of its %ld bytes\n",
               Printable(path).c_str(), (unsigned long)got, length);
        return false;
    }
    recordLength = (unsigned int)length;
    // The record's first size field must repeat the file length exactly, so a file with bytes
    // added or cut off is rejected.
    if (LevelReadU32(record, REC_SIZE) != recordLength) {
        printf("Bad Chunk Size\n");
        puts("failed to load level!");
        return false;
    }
    if (LevelReadU32(record, REC_VERSION) != LEVEL_FILE_VERSION) {
        puts("failed to load level!");
        return false;
    }
    std::string fault;
    if (!CheckLevelRecord(record, &fault)) {
        printf("failed to load level %s: %s\n", Printable(path).c_str(), fault.c_str());
        return false;
    }
    return true;
}

// On success, *archive is a new[] buffer that the caller must delete[]. On failure, nothing is
// allocated and *archive is left as it was.
bool Level::ReadArchive(const std::string& levelPath, unsigned char** archive,
                        unsigned int* archiveLength)
{
    std::string name = FieldText(record, REC_ARCHIVE_NAME, REC_ARCHIVE_NAME_LENGTH);
    // The name comes from a shared file: it may pick an archive, not a folder.
    if (name.find_first_of("/\\:") != std::string::npos) {
        printf("failed to load level %s: texture archive name \"%s\" holds a folder\n",
               Printable(levelPath).c_str(), Printable(name).c_str());
        return false;
    }
    std::string path = std::string(CUSTOM_ARCHIVES) + name + ".TXA";
    long length = file_size(path.c_str());
    // A missing custom archive reads as length 0 and falls back to the standard folder, and so
    // does one shorter than TXA_MIN_SIZE.
    if (length < (long)TXA_MIN_SIZE) {
        path = std::string(STANDARD_ARCHIVES) + name + ".TXA";
        length = file_size(path.c_str());
        if (length < (long)TXA_MIN_SIZE) {
            puts("failed to load level!");
            return false;
        }
    }
    // Anything above this limit is rejected before the file is read into memory.
    if (length > (long)MAX_ARCHIVE_BYTES) {
        printf("failed to load level %s: texture archive %s is %ld bytes, above %u\n",
               Printable(levelPath).c_str(), Printable(path).c_str(), length, MAX_ARCHIVE_BYTES);
        return false;
    }
    unsigned char* bytes = new unsigned char[(size_t)length];
    size_t got = ReadFileStart(path, bytes, (size_t)length);
    if (got != (size_t)length) {
        printf("failed to load level %s: could read only %lu of the %ld bytes of %s\n",
               Printable(levelPath).c_str(), (unsigned long)got, length,
               Printable(path).c_str());
        delete[] bytes;
        return false;
    }
    // The archive's first 32-bit field must equal its own length, as with the level record.
    if (LevelReadU32(bytes, 0) != (unsigned int)length) {
        printf("Archive size mismatch\n");
        puts("failed to load level!");
        delete[] bytes;
        return false;
    }
    *archive = bytes;
    *archiveLength = (unsigned int)length;
    return true;
}

void Level::LoadLevel(std::string* path)
{
    // Entrance frame and arrow scroll restart for the new level; RenderBackgroundAndThumbnail
    // resets the other counters.
    entranceFrame = 1;
    oneWayScroll = 0;
    // The record is kept from level to level: clearing what the last level
    // used is far cheaper than a fresh zeroed buffer of the whole capacity.
    if (record != NULL)
        memset(record, 0, recordLength > LEVEL_FIXED_SIZE ? recordLength : LEVEL_FIXED_SIZE);
    // recordLength is 0 until ReadLevelFile sets it, so a failed read still leaves the next clear
    // covering only what was written.
    recordLength = 0;

    std::string levelPath = path ? *path : std::string();
    printf("heres okay 1, %s\n", levelPath.c_str());

    unsigned char* archive = NULL;
    unsigned int archiveLength = 0;
    // The && means the archive is read only when the level file is good, so a bad level never
    // opens an archive.
    bool ok = ReadLevelFile(levelPath) && ReadArchive(levelPath, &archive, &archiveLength);
    if (ok) {
        std::string fault, note;
        // The terrain data is checked against the archive before RenderLevel fills the terrain map
        // from them.
        if (!CheckTerrainData(record, recordLength, archive, archiveLength, &fault, &note)) {
            printf("failed to load level %s: %s\n", Printable(levelPath).c_str(),
                   fault.c_str());
            ok = false;
        } else if (!note.empty()) {
            printf("(Level) level %s: %s\n", Printable(levelPath).c_str(), note.c_str());
        }
    }
    if (ok) {
        puts("(Level) about to render level");
        RenderLevel(terrain, record, recordLength, archive, archiveLength);
    } else {
        // A failed load leaves an all-zero record and empty terrain, so every accessor and drawing
        // pass sees a level with no objects.
        MakeEmptyRecord();
        memset(terrain, 0, sizeof terrain);
    }
    // emptyLevel chooses the bare-ground path in RenderBackgroundAndThumbnail.
    emptyLevel = !ok;

    // For an empty record both fields cut at their first byte, giving empty strings.
    snprintf(levelName, sizeof levelName, "%s",
             FieldText(record, REC_NAME, REC_NAME_LENGTH).c_str());
    snprintf(ratingText, sizeof ratingText, "%s",
             FieldText(record, REC_RATING, REC_RATING_LENGTH).c_str());

    // One state per trap, at most LEVEL_MAX_TRAPS, all armed (0).
    trapStates.assign(Count(REC_TRAP_COUNT, LEVEL_MAX_TRAPS), 0);
    // The preview draws each decoration at its animation frame: the records
    // of the level before must be gone by then, or its preview would depend
    // on which level was loaded (and how long it was played) before it.
    FreeAnimFrames();
    // The record, terrain and counters must all be ready first, since this draws both surfaces and
    // the preview from them.
    RenderBackgroundAndThumbnail();
    delete[] archive;

    // Each tool count is one record byte widened to int, so the counts read as 0 to 255 from the
    // file.
    tools.clear();
    for (unsigned int i = 0; i < LEVEL_TOOL_COUNT; i++)
        tools.push_back(record[REC_TOOLS + i]);

    // Each decoration gets a frame counter starting at 1. count is its picture's frame count, or 0
    // when the kind or picture is missing.
    unsigned int objects = Count(REC_UNINTERACTIVE_COUNT, LEVEL_MAX_UNINTERACTIVES);
    for (unsigned int i = 0; i < objects; i++) {
        AnimFrame* anim = new AnimFrame;
        anim->frame = 1;
        anim->step = 1;
        anim->count = 0;
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* header;
        tagDSX_SPRITE* frames;
        if (KindPicture(PICTURE_UNINTERACTIVE, REC_UNINTERACTIVE_KINDS, LEVEL_UNINTERACTIVE_KIND_COUNT,
                        REC_UNINTERACTIVE_KIND, i, &header, &frames))
            anim->count = (int)header->frameCount; // at most MAX_PICTURE_FRAMES
        animFrames.push_back(anim);
    }

    // The homes depend on the flag decorations, so this runs after the record is final.
    CalculateTwoPLayerHomes();
    puts("(Level) all done in loadlevel!");
}

// A count read from the file is clamped to its table's capacity: a stored 1000 with capacity 32
// reads as 32. A NULL record reads as 0.
unsigned int Level::Count(unsigned int offset, unsigned int capacity)
{
    if (record == NULL)
        return 0;
    unsigned int count = LevelReadU32(record, offset);
    return count < capacity ? count : capacity;
}

// ---------------------------------------------------------------- surfaces

void Level::MakeTerrainSurface(SDL_Surface** surface)
{
    // The surface is created only when absent and is kept from level to level. Its colour key 0
    // makes black pixels see-through when it is blitted.
    if (*surface == NULL) {
        *surface = SDL_CreateRGBSurface(SDL_SWSURFACE, TERRAIN_MAP_WIDTH * PLAY_SCALE,
                                        TERRAIN_MAP_HEIGHT * PLAY_SCALE, 32, 0, 0, 0, 0);
        if (*surface == NULL) {
            printf("(Level) cannot make the terrain surface: %s\n", SDL_GetError());
            return;
        }
        SDL_SetColorKey(*surface, SDL_SRCCOLORKEY, 0);
    }
}

// The animation counters are reset first because the preview draws objects at their current
// frames.
void Level::RenderBackgroundAndThumbnail()
{
    drawnFromMap = false;
    viewRect = NULL;
    hazardFrame = 0;
    waterFrame = 0;
    entranceFrame = 1;
    spareCounter1 = 0;
    spareCounter2 = 0;
    // These record whether each surface existed before this call, since only a surface that
    // existed may still hold the last level's pixels.
    bool terrainKept = terrainSurface != NULL, pristineKept = pristineBackground != NULL;
    MakeTerrainSurface(&terrainSurface);
    MakeTerrainSurface(&pristineBackground);
    if (terrainSurface == NULL)
        return;
    // The direct path writes 32-bit rows itself and needs both surfaces to have the same full size
    // at play scale.
    bool direct = pristineBackground != NULL && terrainSurface->format->BytesPerPixel == 4 &&
                  pristineBackground->format->BytesPerPixel == 4 &&
                  terrainSurface->w == pristineBackground->w && terrainSurface->h == pristineBackground->h &&
                  terrainSurface->w >= TERRAIN_MAP_WIDTH * PLAY_SCALE &&
                  terrainSurface->h >= TERRAIN_MAP_HEIGHT && scale == PLAY_SCALE;
    // A new surface comes cleared.
    if (!direct) {
        if (terrainKept)
            SDL_FillRect(terrainSurface, &terrainSurface->clip_rect, 0);
        if (pristineKept && pristineBackground != NULL)
            SDL_FillRect(pristineBackground, &pristineBackground->clip_rect, 0);
    }

    // A level that did not load has no terrain and no objects: both
    // surfaces are clear and the preview is its bare ground.
    if (direct && emptyLevel) {
        // pristineClearRows marks rows of the pristine copy known to be all zero. Those rows skip
        // their memset here and in RenderPlaySurfaces.
        if (pristineClearRows.size() != (size_t)pristineBackground->h)
            pristineClearRows.assign((size_t)pristineBackground->h, 0);
        for (int row = 0; row < terrainSurface->h; row++) {
            memset((Uint8*)terrainSurface->pixels + (size_t)row * terrainSurface->pitch, 0, (size_t)terrainSurface->w * 4);
            if (!pristineClearRows[row])
                memset((Uint8*)pristineBackground->pixels + (size_t)row * pristineBackground->pitch, 0,
                       (size_t)pristineBackground->w * 4);
            pristineClearRows[row] = 1;
        }
        CreateThumbnail();
        return;
    }

    // The preview is taken from the level at one terrain pixel per level
    // pixel with its objects and arrows. Only the part of the surface that
    // this pass reads has to start empty: the full-size pass below writes
    // every pixel afresh.
    if (terrainKept && direct) {
        // The scale-1 pass covers only TERRAIN_MAP_WIDTH by TERRAIN_MAP_HEIGHT pixels, so only
        // that corner is cleared before it.
        SDL_Rect firstPass = {0, 0, (Uint16)TERRAIN_MAP_WIDTH, (Uint16)TERRAIN_MAP_HEIGHT};
        SDL_FillRect(terrainSurface, &firstPass, 0);
    }
    // Both passes draw the same map: turn it once for the two.
    TerrainRows();
    terrainRowsReady = true;
    // Drawing runs at scale 1 for the preview. viewRect was set to NULL above, so objects are
    // placed at their level coordinates minus the hidden rows.
    int playScale = scale;
    scale = 1;
    DrawExitsEntrancesWater(terrainSurface, NULL);
    RenderBackgroundDataToSurface(terrainSurface);
    // Arrows go into the preview only when the level asks for them and has at least one one-way
    // area.
    if (LevelReadU32(record, REC_SHOW_ARROWS) != 0 && Count(REC_ONEWAY_COUNT, LEVEL_MAX_ONEWAY_AREAS) > 0)
        RenderAllOneWayIndicators(terrainSurface);
    CreateThumbnail();
    scale = playScale;

    // On the direct path every row of both surfaces is rewritten. Otherwise the terrain surface is
    // cleared and redrawn at play scale, then keyed-blitted onto the pristine copy, which is clear
    // by then.
    if (direct) {
        RenderPlaySurfaces();
    } else {
        SDL_FillRect(terrainSurface, &terrainSurface->clip_rect, 0);
        RenderBackgroundDataToSurface(terrainSurface);
        if (pristineBackground != NULL)
            utility->apply_surface(0, 0, terrainSurface, pristineBackground, NULL);
        // Rows of the pristine copy are no longer known to be clear after the blit path.
        pristineClearRows.clear();
    }
    // Later TerrainRows calls rebuild the row copy from terrain.
    terrainRowsReady = false;
}

void Level::RenderPlaySurfaces()
{
    // Index 0 is forced to pixel 0, the colour key, so empty cells stay see-through whatever
    // colour the palette gives them.
    Uint32 colours[256];
    TerrainColours(terrainSurface, colours);
    colours[0] = 0;
    // A cell counts as solid only when its colour maps to a non-zero pixel. A palette entry that
    // maps to 0 is drawn as see-through and so counts as empty.
    for (int p = 0; p < 256; p++)
        drawnSolid[p] = colours[p] != 0;
    drawnFromMap = true;
    if (SDL_MUSTLOCK(terrainSurface))
        SDL_LockSurface(terrainSurface);
    if (SDL_MUSTLOCK(pristineBackground))
        SDL_LockSurface(pristineBackground);
    size_t rowBytes = (size_t)terrainSurface->w * 4;
    // Surface row r shows map row r / 2 + LEVEL_HIDDEN_ROWS. Rows from here down are below the map
    // and stay clear.
    int drawnRows = VISIBLE_ROWS * PLAY_SCALE;
    const unsigned char* rows = TerrainRows();
    // Rows of the pristine copy left clear by the last load need no clearing
    // again: nothing but the load writes that copy.
    if (pristineClearRows.size() != (size_t)pristineBackground->h)
        pristineClearRows.assign((size_t)pristineBackground->h, 0);
    bool clear = true;
    for (int row = 0; row < terrainSurface->h; row++) {
        Uint32* out = (Uint32*)((Uint8*)terrainSurface->pixels + (size_t)row * terrainSurface->pitch);
        Uint8* copy = (Uint8*)pristineBackground->pixels + (size_t)row * pristineBackground->pitch;
        const unsigned char* cells = NULL;
        // The empty test runs on even rows and is carried over to the odd row after it, so rows 4
        // and 5 are both cleared or both drawn from map row 2 + LEVEL_HIDDEN_ROWS.
        if (row >= drawnRows) {
            clear = true;
        } else if (row % PLAY_SCALE == 0) {
            cells = rows + (size_t)(row / PLAY_SCALE + LEVEL_HIDDEN_ROWS) * TERRAIN_MAP_WIDTH;
            clear = RowIsEmpty(cells, TERRAIN_MAP_WIDTH);
        }
        if (clear) {
            memset(out, 0, rowBytes);
            // A pristine row already known to be clear is not written again.
            if (!pristineClearRows[row])
                memset(copy, 0, rowBytes);
            pristineClearRows[row] = 1;
            continue;
        }
        if (cells != NULL) {
            for (int x = 0; x < TERRAIN_MAP_WIDTH; x++) {
                Uint32 c = colours[cells[x]];
                for (int dx = 0; dx < PLAY_SCALE; dx++)
                    out[PLAY_SCALE * x + dx] = c;
            }
            // Any columns past the map's width are zeroed so nothing from an earlier level remains
            // there.
            for (int x = TERRAIN_MAP_WIDTH * PLAY_SCALE; x < terrainSurface->w; x++)
                out[x] = 0;
        } else {
            // An odd row is a copy of the even row above it, giving each cell its second row of
            // pixels.
            memcpy(out, (Uint8*)out - terrainSurface->pitch, rowBytes);
        }
        // The pristine copy gets the same row, so ReRenderBackground can restore the level as
        // loaded.
        memcpy(copy, out, rowBytes);
        pristineClearRows[row] = 0;
    }
    if (SDL_MUSTLOCK(pristineBackground))
        SDL_UnlockSurface(pristineBackground);
    if (SDL_MUSTLOCK(terrainSurface))
        SDL_UnlockSurface(terrainSurface);
}

// This reports whether any terrain drawn by the last direct load falls in surface pixels [x0, x1)
// by [y0, y1). The answer comes from the map rows kept at load time, not from the surface pixels.
bool Level::DrawnTerrainSetIn(int x0, int y0, int x1, int y1)
{
    if (!drawnFromMap || terrainSurface == NULL)
        return false;
    int drawnRows = VISIBLE_ROWS * PLAY_SCALE, drawnColumns = TERRAIN_MAP_WIDTH * PLAY_SCALE;
    // The rectangle is clipped to the drawn rows and columns; a rectangle that ends up empty
    // answers false.
    if (y1 > drawnRows) y1 = drawnRows;
    if (y1 > terrainSurface->h) y1 = terrainSurface->h;
    if (x1 > drawnColumns) x1 = drawnColumns;
    if (x1 > terrainSurface->w) x1 = terrainSurface->w;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x0 >= x1 || y0 >= y1)
        return false;
    // The rows the load drew from are still the map as it was drawn.
    int top = y0 / PLAY_SCALE + LEVEL_HIDDEN_ROWS, bottom = (y1 - 1) / PLAY_SCALE + 1 + LEVEL_HIDDEN_ROWS;
    // Pixel spans become cell spans. For example, x0 = 3 and x1 = 8 give cells 1 to 3, because (8
    // - 1) / 2 + 1 = 4 is exclusive.
    int left = x0 / PLAY_SCALE, right = (x1 - 1) / PLAY_SCALE + 1;
    for (int y = top; y < bottom; y++) {
        const unsigned char* cells = &terrainRows[(size_t)y * TERRAIN_MAP_WIDTH];
        if (RowIsEmpty(cells + left, right - left))
            continue;
        for (int x = left; x < right; x++)
            if (drawnSolid[cells[x]])
                return true;
    }
    return false;
}

// This builds a row-major copy of the column-major terrain map. Row y, cell x ends up at rows[y *
// TERRAIN_MAP_WIDTH + x].
const unsigned char* Level::TerrainRows()
{
    if (terrainRowsReady)
        return &terrainRows[0];
    // The map is kept column by column, the surfaces row by row: turning it
    // in tiles keeps both sides of the copy in the cache.
    // Empty tiles are only cleared.
    const int TILE = 16;
    // resize keeps the buffer's capacity after the first call, so later rebuilds do not allocate.
    terrainRows.resize((size_t)TERRAIN_MAP_WIDTH * TERRAIN_MAP_HEIGHT);
    unsigned char* rows = &terrainRows[0];
    for (int x0 = 0; x0 < TERRAIN_MAP_WIDTH; x0 += TILE)
        for (int y0 = 0; y0 < TERRAIN_MAP_HEIGHT; y0 += TILE) {
            int x1 = x0 + TILE < TERRAIN_MAP_WIDTH ? x0 + TILE : TERRAIN_MAP_WIDTH;
            int y1 = y0 + TILE < TERRAIN_MAP_HEIGHT ? y0 + TILE : TERRAIN_MAP_HEIGHT;
            bool empty = true;
            // Each column of the 16-row tile is tested, and testing stops at the first column
            // holding a non-zero cell.
            for (int x = x0; x < x1 && empty; x++)
                empty = RowIsEmpty(&terrain[x][y0], y1 - y0);
            if (empty) {
                for (int y = y0; y < y1; y++)
                    memset(rows + (size_t)y * TERRAIN_MAP_WIDTH + x0, 0, (size_t)(x1 - x0));
                continue;
            }
            for (int x = x0; x < x1; x++)
                for (int y = y0; y < y1; y++)
                    rows[(size_t)y * TERRAIN_MAP_WIDTH + x] = terrain[x][y];
        }
    return rows;
}

// Bytes are ORed eight at a time, with memcpy loading each unaligned word, and any leftover bytes
// are ORed one by one. The result is true only if every byte is 0, and it is also true when count
// is 0.
bool Level::RowIsEmpty(const unsigned char* cells, int count)
{
    u64 any = 0;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        u64 word;
        memcpy(&word, cells + i, sizeof word);
        any |= word;
    }
    for (; i < count; i++)
        any |= cells[i];
    return any == 0;
}

// Each of the 256 terrain colours is 16 bits in the record. It is turned into RGB and then into
// the surface's pixel format.
void Level::TerrainColours(SDL_Surface* surface, Uint32* colours)
{
    for (int p = 0; p < 256; p++) {
        unsigned char r, g, b;
        LevelColourToRGB(LevelReadU16(record, REC_TERRAIN_PALETTE + 2 * p), &r, &g, &b);
        colours[p] = SDL_MapRGB(surface->format, r, g, b);
    }
}

// Only non-zero cells are drawn and empty cells are left untouched, so callers clear the surface
// first. Hidden rows are skipped and each cell becomes a scale x scale block.
void Level::RenderBackgroundDataToSurface(SDL_Surface* surface)
{
    if (surface == NULL || record == NULL)
        return;
    int s = scale;
    Uint32 colours[256];
    TerrainColours(surface, colours);
    bool direct = surface->format->BytesPerPixel == 4 && surface->w >= TERRAIN_MAP_WIDTH * s &&
                  surface->h >= VISIBLE_ROWS * s;
    // When 32-bit rows cannot be written directly, each cell becomes one SDL_FillRect, clipped by
    // SDL.
    if (!direct) {
        for (int x = 0; x < TERRAIN_MAP_WIDTH; x++)
            for (int y = LEVEL_HIDDEN_ROWS; y < TERRAIN_MAP_HEIGHT; y++) {
                unsigned char p = terrain[x][y];
                if (p == 0)
                    continue;
                SDL_Rect square;
                square.x = (Sint16)(x * s);
                square.y = (Sint16)((y - LEVEL_HIDDEN_ROWS) * s);
                square.w = (Uint16)s;
                square.h = (Uint16)s;
                SDL_FillRect(surface, &square, colours[p]);
            }
        return;
    }
    // Every cell would be one fill of scale x scale pixels; writing the
    // 32-bit pixels straight keeps a full level well inside a frame.
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    Uint8* pixels = (Uint8*)surface->pixels;
    const unsigned char* rows = TerrainRows();
    // Eight cells are tested together. For a 700-cell row that is 88 runs, the last being 4 cells
    // long.
    const int RUN = 8; // cells tested at once: empty stretches of ground are passed over whole
    for (int y = LEVEL_HIDDEN_ROWS; y < TERRAIN_MAP_HEIGHT; y++) {
        const unsigned char* cells = rows + (size_t)y * TERRAIN_MAP_WIDTH;
        if (RowIsEmpty(cells, TERRAIN_MAP_WIDTH))
            continue;
        for (int dy = 0; dy < s; dy++) {
            // Each of the s pixel rows of a map row is written in full from the same cells.
            Uint32* row = (Uint32*)(pixels + (size_t)((y - LEVEL_HIDDEN_ROWS) * s + dy) * surface->pitch);
            for (int x0 = 0; x0 < TERRAIN_MAP_WIDTH; x0 += RUN) {
                int x1 = x0 + RUN < TERRAIN_MAP_WIDTH ? x0 + RUN : TERRAIN_MAP_WIDTH;
                if (RowIsEmpty(cells + x0, x1 - x0))
                    continue;
                for (int x = x0; x < x1; x++) {
                    unsigned char p = cells[x];
                    if (p == 0)
                        continue;
                    for (int dx = 0; dx < s; dx++)
                        row[x * s + dx] = colours[p];
                }
            }
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

// The preview is made in the terrain surface's format on first use and refilled with its blue
// ground on every call. Non-zero terrain pixels then overwrite it, so terrain pixel (5, 3) lands
// on preview pixel (1, 1).
void Level::CreateThumbnail()
{
    if (terrainSurface == NULL)
        return;
    SDL_PixelFormat* f = terrainSurface->format;
    if (preview == NULL) {
        preview = SDL_CreateRGBSurface(terrainSurface->flags, PREVIEW_WIDTH, PREVIEW_HEIGHT,
                                       f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
        if (preview == NULL) {
            printf("(Level) cannot make the preview: %s\n", SDL_GetError());
            return;
        }
    }
    SDL_FillRect(preview, NULL, SDL_MapRGB(preview->format, 0, 0, PREVIEW_BLUE));

    // Only the top-left 1600 x 160 terrain pixels can land inside the preview.
    const SDL_Rect& clip = terrainSurface->clip_rect;
    // Only the clip rectangle's part that maps inside the preview is walked.
    int firstX = clip.x > 0 ? clip.x : 0, firstY = clip.y > 0 ? clip.y : 0;
    int endX = clip.x + (int)clip.w, endY = clip.y + (int)clip.h;
    if (endX > preview->w * PREVIEW_BLOCK_X)
        endX = preview->w * PREVIEW_BLOCK_X;
    if (endY > preview->h * PREVIEW_BLOCK_Y)
        endY = preview->h * PREVIEW_BLOCK_Y;
    bool direct = f->BytesPerPixel == 4 && preview->format->BytesPerPixel == 4;
    // Surfaces that are not 32-bit go through getpixel and SetPixel one pixel at a time.
    if (!direct) {
        for (int y = firstY; y < endY; y++)
            for (int x = firstX; x < endX; x++) {
                unsigned int v = utility->getpixel(terrainSurface, x, y);
                if (v != 0)
                    utility->SetPixel(preview, x / PREVIEW_BLOCK_X, y / PREVIEW_BLOCK_Y, v);
            }
        return;
    }
    if (SDL_MUSTLOCK(terrainSurface))
        SDL_LockSurface(terrainSurface);
    if (SDL_MUSTLOCK(preview))
        SDL_LockSurface(preview);
    for (int y = firstY; y < endY; y++) {
        const Uint32* source = (const Uint32*)((Uint8*)terrainSurface->pixels +
                                               (size_t)y * terrainSurface->pitch);
        Uint32* out = (Uint32*)((Uint8*)preview->pixels + (size_t)(y / PREVIEW_BLOCK_Y) * preview->pitch);
        for (int x = firstX; x < endX; x++)
            if (source[x] != 0)
                out[x / PREVIEW_BLOCK_X] = source[x];
    }
    if (SDL_MUSTLOCK(preview))
        SDL_UnlockSurface(preview);
    if (SDL_MUSTLOCK(terrainSurface))
        SDL_UnlockSurface(terrainSurface);
}

// This restores the terrain surface from the pristine copy. The surface is cleared to 0, then the
// copy is keyed-blitted over it, done in one pass where FillUnderKeyedBlit allows it.
void Level::ReRenderBackground()
{
    if (terrainSurface == NULL || pristineBackground == NULL)
        return;
    // The clear and the copy in one pass where they can be.
    BlitPlacement placed;
    if (utility->FillUnderKeyedBlit(terrainSurface->clip_rect, 0, 0, 0, pristineBackground, terrainSurface, NULL,
                                    &placed))
        return;
    SDL_FillRect(terrainSurface, &terrainSurface->clip_rect, 0);
    utility->apply_surface(0, 0, pristineBackground, terrainSurface, NULL);
}

// ---------------------------------------------------------------- accessors

SDL_Surface* Level::GetBackground() { return terrainSurface; }

// The clip width is used, so the value is 0 before a terrain surface exists.
int Level::GetBackgroundWidth()
{
    return terrainSurface ? (int)terrainSurface->clip_rect.w : 0;
}

SDL_Surface* Level::GetLevelPreview() { return preview; }

// n wraps around the entrance count: with 3 entrances, n = 4 gives entrance 1. The level x is
// scaled to terrain pixels and saturated into int range.
int Level::GetEntranceX(int n)
{
    unsigned int count = Count(REC_ENTRANCE_COUNT, LEVEL_MAX_ENTRANCES);
    if (count == 0)
        return 0;
    unsigned int i = (unsigned int)n % count;
    return Saturate((s64)LevelReadI32(record, REC_ENTRANCE_X + 4 * i) * scale);
}

int Level::GetEntranceY(int n)
{
    unsigned int count = Count(REC_ENTRANCE_COUNT, LEVEL_MAX_ENTRANCES);
    if (count == 0)
        return 0;
    unsigned int i = (unsigned int)n % count;
    return Saturate((s64)LevelReadI32(record, REC_ENTRANCE_Y + 4 * i) * scale);
}

// These read straight from the record and give 0 when no record exists. The counts read as
// unsigned are cast to int.
int Level::GetNumTrundlets() { return record ? (int)LevelReadU32(record, REC_TRUNDLET_COUNT) : 0; }
int Level::GetTrundletsToBeSaved() { return record ? (int)LevelReadU32(record, REC_TO_SAVE) : 0; }
int Level::GetReleaseRate() { return record ? LevelReadI32(record, REC_RELEASE_RATE) : 0; }

// The rate is written into the record itself, so it lasts until the next load replaces the record.
void Level::SetReleaseRate(int rate)
{
    if (record)
        LevelWriteI32(record, REC_RELEASE_RATE, rate);
}

int Level::GetTimeInMinutes() { return record ? LevelReadI32(record, REC_MINUTES) : 0; }
int Level::GetCamStartX() { return record ? LevelReadI32(record, REC_CAMERA_X) : 0; }
char* Level::GetLevelName() { return levelName; }
char* Level::GetRatingDescription() { return ratingText; }
std::vector<int>* Level::Tools() { return &tools; }
bool Level::IsBlueHome(int exitIndex) { return exitIndex == blueHomeExit; }
void Level::SetViewPort(SDL_Rect* rect) { viewRect = rect; }

// The tool index is range-checked before allTools is consulted, so allTools cannot make an unknown
// tool available.
bool Level::ToolAvailable(ToolType tool)
{
    if ((int)tool < 0 || (int)tool >= (int)LEVEL_TOOL_COUNT || (size_t)tool >= tools.size())
        return false;
    return allTools || tools[tool] > 0;
}

// Counts are changed only for valid indexes. ReturnTool reverses one UseTool.
void Level::UseTool(ToolType tool)
{
    if ((int)tool >= 0 && (size_t)tool < tools.size())
        tools[tool]--;
}

void Level::ReturnTool(ToolType tool)
{
    if ((int)tool >= 0 && (size_t)tool < tools.size())
        tools[tool]++;
}

// ---------------------------------------------------------------- animation

void Level::Animate()
{
    // The arrow scroll runs 0 to scale * animCycle, so at play scale it takes 15 values before
    // wrapping.
    oneWayScroll++;
    if (oneWayScroll > scale * animCycle)
        oneWayScroll = 0;
    waterFrame++;
    if (waterFrame > animCycle)
        waterFrame = 0;
    for (size_t i = 0; i < animFrames.size(); i++) {
        AnimFrame* a = animFrames[i];
        // A frame resets to 0 when it reaches count - 1. For count 4 it goes 1, 2, 3→0, 1, 2, 0,
        // …, so frames 0 to 2 are shown.
        a->frame += a->step;
        if (a->frame == a->count - 1)
            a->frame = 0;
    }
    hazardFrame++;
    if (hazardFrame > hazardCycle + 1)
        hazardFrame = 0;
    // Only firing traps (state above 0) advance; armed traps stay at 0 until IsPointInTrap fires
    // them.
    for (size_t i = 0; i < trapStates.size(); i++) {
        if (trapStates[i] > 0) {
            trapStates[i]++;
            if (trapStates[i] == TRAP_FIRING_END)
                trapStates[i] = 0;
        }
    }
}

void Level::AnimateEntrance()
{
    // Frames 1 to 8 advance by one each call, frame 9 goes to 0, and 0 stays 0.
    if (entranceFrame >= 1 && entranceFrame < ENTRANCE_OPEN_FRAMES)
        entranceFrame++;
    else if (entranceFrame == ENTRANCE_OPEN_FRAMES)
        entranceFrame = 0;
}

// ---------------------------------------------------------------- two-player homes

int Level::GetDistanceBetweenPoints(int x1, int y1, int x2, int y2)
{
    return Saturate(Distance(x1, y1, x2, y2));
}

void Level::CalculateTwoPLayerHomes()
{
    blueFlag = -1;
    greenFlag = -1;
    unsigned int objects = Count(REC_UNINTERACTIVE_COUNT, LEVEL_MAX_UNINTERACTIVES);
    for (unsigned int i = 0; i < objects; i++) {
        // Each decoration's kind indexes the kind table, and the graphic id stored there picks its
        // picture. Kinds beyond the table are ignored.
        unsigned int kind = LevelReadU32(record, REC_UNINTERACTIVE_KIND + 4 * i);
        if (kind >= LEVEL_UNINTERACTIVE_KIND_COUNT)
            continue;
        unsigned int picture = LevelReadU32(record, REC_UNINTERACTIVE_KINDS + 4 * kind) & GRAPHIC_INDEX_BITS;
        // If several decorations use one flag picture, the last one with that picture becomes the
        // flag.
        if (picture == GREEN_FLAG_PICTURE)
            greenFlag = (int)i;
        else if (picture == BLUE_FLAG_PICTURE)
            blueFlag = (int)i;
    }
    blueHomeExit = 0;
    greenHomeExit = 1;
    if (blueFlag < 0 || greenFlag < 0)
        return;
    // Distances are measured to the first exit only, the one at index 0.
    s64 ex = LevelReadI32(record, REC_EXIT_X), ey = LevelReadI32(record, REC_EXIT_Y);
    s64 green = Distance(LevelReadI32(record, REC_UNINTERACTIVE_X + 4 * greenFlag),
                         LevelReadI32(record, REC_UNINTERACTIVE_Y + 4 * greenFlag), ex, ey);
    s64 blue = Distance(LevelReadI32(record, REC_UNINTERACTIVE_X + 4 * blueFlag),
                        LevelReadI32(record, REC_UNINTERACTIVE_Y + 4 * blueFlag), ex, ey);
    // The flag nearer exit 0 gets exit 0. On a tie, blue keeps exit 0.
    if (green < blue) {
        blueHomeExit = 1;
        greenHomeExit = 0;
    }
}

void Level::SwapFlags()
{
    // The two flags' positions are swapped in the record, so drawing and later distance checks see
    // them moved.
    if (record != NULL && blueFlag >= 0 && greenFlag >= 0) {
        unsigned int bx = REC_UNINTERACTIVE_X + 4 * blueFlag, by = REC_UNINTERACTIVE_Y + 4 * blueFlag;
        unsigned int gx = REC_UNINTERACTIVE_X + 4 * greenFlag, gy = REC_UNINTERACTIVE_Y + 4 * greenFlag;
        int blueX = LevelReadI32(record, bx), blueY = LevelReadI32(record, by);
        LevelWriteI32(record, bx, LevelReadI32(record, gx));
        LevelWriteI32(record, by, LevelReadI32(record, gy));
        LevelWriteI32(record, gx, blueX);
        LevelWriteI32(record, gy, blueY);
    }
    // The exits are swapped even when no flags exist, so each call flips which exit IsBlueHome
    // accepts.
    int home = blueHomeExit;
    blueHomeExit = greenHomeExit;
    greenHomeExit = home;
}

// ---------------------------------------------------------------- hit tests

bool Level::IsPointInWater(int x, int y)
{
    // Division truncates toward zero, so at scale 2, x = -1 gives px 0.
    s64 px = x / scale, py = y / scale;
    unsigned int count = Count(REC_WATER_COUNT, LEVEL_MAX_WATER_AREAS);
    bool hit = false;
    for (unsigned int i = 0; i < count; i++) {
        s64 x1 = LevelReadI32(record, REC_WATER_X1 + 4 * i);
        s64 x2 = LevelReadI32(record, REC_WATER_X2 + 4 * i);
        s64 wy = LevelReadI32(record, REC_WATER_Y + 4 * i);
        // x2 is exclusive. For an area with wy = 100, rows py 84 to 99 hit, and every area is
        // checked even after a hit.
        if (x1 <= px && px < x2 && wy - WATER_ABOVE <= py && py < wy)
            hit = true;
    }
    return hit;
}

bool Level::IsPointMetalArea(int x, int y)
{
    // Example at scale 2: the point (40, 60) tests px 20 and py 30 + 19 = 49.
    s64 px = x / scale, py = (s64)(y / scale) + STEEL_ROW_SHIFT;
    unsigned int count = Count(REC_STEEL_COUNT, LEVEL_MAX_STEEL_AREAS);
    for (unsigned int i = 0; i < count; i++) {
        s64 x1 = LevelReadI32(record, REC_STEEL_X1 + 4 * i), y1 = LevelReadI32(record, REC_STEEL_Y1 + 4 * i);
        s64 x2 = LevelReadI32(record, REC_STEEL_X2 + 4 * i), y2 = LevelReadI32(record, REC_STEEL_Y2 + 4 * i);
        if (x1 + STEEL_INSET_LEFT <= px && px <= x2 + STEEL_REACH_RIGHT && y1 <= py && py <= y2)
            return true;
    }
    return false;
}

bool Level::IsPointExpandedMetalArea(int x, int y)
{
    s64 px = x / scale, py = (s64)(y / scale) + STEEL_ROW_SHIFT;
    unsigned int count = Count(REC_STEEL_COUNT, LEVEL_MAX_STEEL_AREAS);
    for (unsigned int i = 0; i < count; i++) {
        s64 x1 = LevelReadI32(record, REC_STEEL_X1 + 4 * i), y1 = LevelReadI32(record, REC_STEEL_Y1 + 4 * i);
        s64 x2 = LevelReadI32(record, REC_STEEL_X2 + 4 * i), y2 = LevelReadI32(record, REC_STEEL_Y2 + 4 * i);
        if (x1 - WIDE_STEEL_LEFT <= px && px <= x2 + WIDE_STEEL_RIGHT && y1 - WIDE_STEEL_ROWS <= py &&
            py <= y2 + WIDE_STEEL_ROWS)
            return true;
    }
    return false;
}

bool Level::IsPointOneWayArea(int x, int y, unsigned int direction)
{
    s64 px = x / scale, py = (s64)(y / scale) + ONEWAY_ROW_SHIFT;
    unsigned int count = Count(REC_ONEWAY_COUNT, LEVEL_MAX_ONEWAY_AREAS);
    for (unsigned int i = 0; i < count; i++) {
        // Areas whose direction equals the one passed are skipped, so only areas pointing another
        // way can block.
        if (LevelReadU32(record, REC_ONEWAY_DIRECTION + 4 * i) == direction)
            continue;
        s64 x1 = LevelReadI32(record, REC_ONEWAY_X1 + 4 * i), y1 = LevelReadI32(record, REC_ONEWAY_Y1 + 4 * i);
        s64 x2 = LevelReadI32(record, REC_ONEWAY_X2 + 4 * i), y2 = LevelReadI32(record, REC_ONEWAY_Y2 + 4 * i);
        if (x1 - ONEWAY_MARGIN <= px && px <= x2 + ONEWAY_MARGIN && y1 - ONEWAY_MARGIN <= py &&
            py <= y2 + ONEWAY_MARGIN)
            return true;
    }
    return false;
}

bool Level::IsPointInTrap(int x, int y)
{
    s64 px = x / scale, py = (s64)(y / scale) + TRAP_ROW_SHIFT;
    unsigned int count = Count(REC_TRAP_COUNT, LEVEL_MAX_TRAPS);
    // The loop also stops at trapStates' size, so a trap with no state cannot fire.
    for (unsigned int i = 0; i < count && i < trapStates.size(); i++) {
        // A firing trap is passed over until Animate returns it to 0.
        if (trapStates[i] != 0)
            continue;
        s64 tx = LevelReadI32(record, REC_TRAP_X + 4 * i), ty = LevelReadI32(record, REC_TRAP_Y + 4 * i);
        if (tx <= px && px <= tx + TRAP_BOX_REACH && ty <= py && py <= ty + TRAP_BOX_REACH) {
            // The first armed trap hit fires and ends the search, so one call fires at most one
            // trap.
            trapStates[i] = 1;
            return true;
        }
    }
    return false;
}

bool Level::IsPointInHazard(int x, int y)
{
    s64 px = x / scale, py = (s64)(y / scale) + FEET_ROW_SHIFT;
    unsigned int count = Count(REC_HAZARD_COUNT, LEVEL_MAX_HAZARDS);
    for (unsigned int i = 0; i < count; i++) {
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
        tagDSX_SPRITE* frames;
        // Hazards without a loadable picture have no trigger box and never hit.
        if (!KindPicture(PICTURE_HAZARD, REC_HAZARD_KINDS, LEVEL_HAZARD_KIND_COUNT, REC_HAZARD_KIND, i,
                         &h, &frames))
            continue;
        s64 hx = LevelReadI32(record, REC_HAZARD_X + 4 * i), hy = LevelReadI32(record, REC_HAZARD_Y + 4 * i);
        // The trigger offsets come from the picture's header and are added to the hazard's
        // position.
        if (hx + h->triggerLeft <= px && px <= hx + h->triggerRight &&
            hy + h->triggerTop <= py && py <= hy + h->triggerBottom)
            return true;
    }
    return false;
}

int Level::IsPointInHome(int x, int y)
{
    if (record == NULL)
        return -1;
    tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
    tagDSX_SPRITE* frames;
    // All exits share the one picture named by REC_EXIT_ID, so a missing picture disables every
    // exit.
    if (!FindPicture(PICTURE_EXIT, LevelReadU32(record, REC_EXIT_ID), &h, &frames))
        return -1;
    s64 px = x / scale, py = (s64)(y / scale) + FEET_ROW_SHIFT;
    unsigned int count = Count(REC_EXIT_COUNT, LEVEL_MAX_EXITS);
    for (unsigned int i = 0; i < count; i++) {
        // The result is the index of the first exit whose trigger box holds the point, which
        // IsBlueHome compares with the home exits.
        s64 ex = LevelReadI32(record, REC_EXIT_X + 4 * i), ey = LevelReadI32(record, REC_EXIT_Y + 4 * i);
        if (ex + h->triggerLeft <= px && px <= ex + h->triggerRight &&
            ey + h->triggerTop <= py && py <= ey + h->triggerBottom)
            return (int)i;
    }
    return -1;
}

// ---------------------------------------------------------------- pictures

void Level::LoadGraphicalObjects()
{
    // Gathering again replaces what was gathered before.
    const char* folders[PICTURE_FOLDERS] = {STANDARD_OBJECTS, CUSTOM_OBJECTS};
    // Each folder and category pair is gathered, standard first, into its own lists, which are
    // cleared first.
    for (int f = 0; f < PICTURE_FOLDERS; f++)
        for (int c = 0; c < PICTURE_CATEGORIES; c++) {
            const PictureLists& lists = PICTURE_LISTS[c];
            FreePictures(&(this->*lists.headers[f]), &(this->*lists.sprites[f]));
            DSX_GreedyGatherObjectCategory(&(this->*lists.headers[f]), &(this->*lists.sprites[f]),
                                           &(this->*lists.files[f]), folders[f], lists.name, NULL);
        }
}

// Everything the drawing will read of a picture must lie inside the bytes
// read; a picture that fails is left out, keeping the numbers of the rest.
static bool CheckPicture(const unsigned char* bytes, unsigned int length, std::string* fault)
{
    // Each failure writes a one-line reason to *fault and returns false; on success *fault is left
    // alone.
    char line[256];
    if (length < TGO_HEADER_BYTES) {
        snprintf(line, sizeof line, "%u bytes, smaller than its %u-byte header", length,
                 TGO_HEADER_BYTES);
        *fault = line;
        return false;
    }
    const tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h =
        reinterpret_cast<const tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>(bytes);
    // The header's size field must equal the file length, as with level records and archives.
    if (h->size != length) {
        snprintf(line, sizeof line, "size field %u differs from its length %u", h->size, length);
        *fault = line;
        return false;
    }
    // Frames over 1600 pixels on a side are rejected, which keeps w * scale within SDL's 16-bit
    // sizes.
    if (h->width < 0 || h->height < 0 || h->width > MAX_PICTURE_SIDE ||
        h->height > MAX_PICTURE_SIDE) {
        snprintf(line, sizeof line, "frame size %d x %d outside 0 to %d", h->width, h->height,
                 MAX_PICTURE_SIDE);
        *fault = line;
        return false;
    }
    if (h->frameCount > MAX_PICTURE_FRAMES) {
        snprintf(line, sizeof line, "%u frames, above %u", h->frameCount, MAX_PICTURE_FRAMES);
        *fault = line;
        return false;
    }
    // The offset table must end within the file before any offset in it is read.
    if (TGO_HEADER_BYTES + 4 * (u64)h->frameCount > length) {
        snprintf(line, sizeof line, "offset table of %u frames reaches past its end (%u bytes)",
                 h->frameCount, length);
        *fault = line;
        return false;
    }
    // Frame sizes and table bounds are computed in 64 bits, so width * height and 8 + offset
    // cannot wrap.
    u64 framePixels = (u64)h->width * (u64)h->height;
    u64 tableEnd = TGO_HEADER_BYTES + 4 * (u64)h->frameCount;
    for (unsigned int i = 0; i < h->frameCount; i++) {
        unsigned int offset = LevelReadU32(bytes, TGO_HEADER_BYTES + 4 * i);
        // The pixels follow the offset table: a frame count too large reads
        // pixels as offsets, and their frames land in the header or the table.
        if (TGO_FRAME_BASE + (u64)offset < tableEnd) {
            snprintf(line, sizeof line, "frame %u at offset %u starts inside the header and "
                     "offset table of %u frames (%llu bytes)", i, offset, h->frameCount, tableEnd);
            *fault = line;
            return false;
        }
        // The frame's last byte must be inside the file. With width 10, height 10 and offset 112,
        // the file needs at least 220 bytes.
        if (TGO_FRAME_BASE + (u64)offset + framePixels > length) {
            snprintf(line, sizeof line, "frame %u at offset %u reaches past its end (%u bytes)",
                     i, offset, length);
            *fault = line;
            return false;
        }
    }
    return true;
}

// Files <category>_0.tgo, _1, … are read until the first one that is missing or empty. A faulty
// picture adds NULL entries and still counts, so later numbers keep their index.
void Level::DSX_GreedyGatherObjectCategory(
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>* headers,
    std::vector<tagDSX_SPRITE*>* sprites, int* fileCount, char const* folder,
    char const* category, unsigned short* palette)
{
    *fileCount = 0;
    for (int n = 0;; n++) {
        char path[512];
        snprintf(path, sizeof path, "%s%s_%d.tgo", folder, category, n);
        FILE* file = fopen(path, "rb");
        if (file == NULL)
            break;
        setvbuf(file, NULL, _IONBF, 0); // read whole, as in ReadFileStart
        long length = 0;
        if (fseek(file, 0, SEEK_END) == 0)
            length = ftell(file);
        // A length of -1 means ftell failed; it ends the list without a message.
        if (length <= 0) {
            // An empty file ends the list as a missing one does, but it is
            // named: the pictures numbered after it are not read.
            if (length == 0)
                printf("(Level) picture %s is empty: no %s picture after it is read\n", path,
                       category);
            fclose(file);
            break;
        }
        std::string fault;
        unsigned char* bytes = NULL;
        if (length > (long)MAX_PICTURE_BYTES) {
            char line[128];
            snprintf(line, sizeof line, "%ld bytes, above %u", length, MAX_PICTURE_BYTES);
            fault = line;
        } else {
            bytes = (unsigned char*)malloc((size_t)length);
            // The read starts over from byte 0 after the seek to the end that measured the file.
            rewind(file);
            size_t got = bytes ? fread(bytes, 1, (size_t)length, file) : 0;
            if (got != (size_t)length)
                fault = "could not be read whole";
            else
                CheckPicture(bytes, (unsigned int)length, &fault);
        }
        fclose(file);

        if (!fault.empty()) {
            printf("(Level) skipped picture %s: %s\n", path, fault.c_str());
            free(bytes);
            headers->push_back(NULL);
            sprites->push_back(NULL);
        } else {
            tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h =
                reinterpret_cast<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>(bytes);
            // At least one element is allocated so that new[] never gets a size of 0 for a picture
            // without frames.
            tagDSX_SPRITE* frames = new tagDSX_SPRITE[h->frameCount > 0 ? h->frameCount : 1];
            for (unsigned int i = 0; i < h->frameCount; i++) {
                // Frames point into the header's own buffer. Freeing the header frees the pixels,
                // and the sprite array holds only pointers.
                frames[i].pixels = bytes + TGO_FRAME_BASE + LevelReadU32(bytes, TGO_HEADER_BYTES + 4 * i);
                frames[i].width = (unsigned int)h->width;
                frames[i].height = (unsigned int)h->height;
                frames[i].palette = palette;
            }
            headers->push_back(h);
            sprites->push_back(frames);
        }
        (*fileCount)++;
    }
}

bool Level::FindPicture(PictureCategory category, unsigned int graphicId,
                        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER** header, tagDSX_SPRITE** frames)
{
    // Anything past the last category reads as water.
    int c = (int)category >= 0 && (int)category < PICTURE_CATEGORIES ? (int)category : PICTURE_WATER;
    // The custom bit picks the folder and GRAPHIC_INDEX_BITS gives the number within it.
    int folder = (graphicId & GRAPHIC_CUSTOM_BIT) != 0 ? 1 : 0;
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>* h = &(this->*PICTURE_LISTS[c].headers[folder]);
    std::vector<tagDSX_SPRITE*>* f = &(this->*PICTURE_LISTS[c].sprites[folder]);
    unsigned int index = graphicId & GRAPHIC_INDEX_BITS;
    // Out-of-range numbers and skipped pictures both answer false, leaving *header and *frames
    // untouched.
    if (index >= h->size() || index >= f->size() || (*h)[index] == NULL)
        return false;
    *header = (*h)[index];
    *frames = (*f)[index];
    return true;
}

bool Level::KindPicture(PictureCategory category, unsigned int kindsOffset, unsigned int kindCount,
                        unsigned int kindOffset, unsigned int i,
                        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER** header, tagDSX_SPRITE** frames)
{
    if (record == NULL)
        return false;
    // Object i's kind indexes a kind table whose entries are graphic ids. A kind past kindCount
    // answers false.
    unsigned int kind = LevelReadU32(record, kindOffset + 4 * i);
    if (kind >= kindCount)
        return false;
    return FindPicture(category, LevelReadU32(record, kindsOffset + 4 * kind), header, frames);
}

void Level::DSX_DrawSpriteFrame(SDL_Surface* target, tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* header,
                                tagDSX_SPRITE* frames, int frame, bool centre, int x, int y,
                                unsigned short* /*palette: colours come from the level*/)
{
    if (target == NULL || header == NULL || frames == NULL || header->frameCount == 0 ||
        record == NULL)
        return;
    // Negative frames draw frame 0 and frames past the end draw the last frame, so a state of 7 on
    // a 3-frame trap shows frame 2.
    unsigned int f = frame < 0 ? 0 : (unsigned int)frame;
    if (f > header->frameCount - 1)
        f = header->frameCount - 1;
    tagDSX_SPRITE* sprite = &frames[f];
    int w = (int)sprite->width, h = (int)sprite->height;
    if (w <= 0 || h <= 0)
        return;
    int s = scale;
    // The picture is placed by its centre or by the handle in its header; the handle point lands
    // on (x, y).
    s64 left = centre ? (s64)x - w / 2 : (s64)x - header->handleX;
    s64 top = centre ? (s64)y - h / 2 : (s64)y - header->handleY;
    s64 dx, dy;
    // With a viewport, positions are scaled and offset by the view. Without one, they stay
    // unscaled, as the scale-1 preview pass uses them.
    if (viewRect != NULL) {
        dx = left * s - viewRect->x;
        dy = (top - LEVEL_HIDDEN_ROWS) * s - viewRect->y;
    } else {
        dx = left;
        dy = top - LEVEL_HIDDEN_ROWS;
    }
    // Far-off objects would wrap round in SDL's 16-bit rectangle fields.
    if (dx >= target->w || dy >= target->h || dx + (s64)w * s <= 0 || dy + (s64)h * s <= 0)
        return;

    // While DrawViewOverSky has the terrain on the target, frames go straight into the target's
    // pixels beneath it.
    if (cover != NULL) {
        DrawFrameBehindCover(target, sprite, (int)dx, (int)dy);
        return;
    }
    // One surface serves every frame: a fresh one per frame drawn cost more
    // than the drawing. Only its top-left w*s x h*s part is written and blitted.
    if (spriteSurface == NULL || spriteSurface->w < w * s || spriteSurface->h < h * s) {
        // The shared surface only grows, keeping the larger of its old and needed sizes in each
        // direction.
        int keepW = spriteSurface != NULL && spriteSurface->w > w * s ? spriteSurface->w : w * s;
        int keepH = spriteSurface != NULL && spriteSurface->h > h * s ? spriteSurface->h : h * s;
        if (spriteSurface != NULL)
            SDL_FreeSurface(spriteSurface);
        spriteSurface = SDL_CreateRGBSurface(SDL_SWSURFACE, keepW, keepH, 8, 0, 0, 0, 0);
        if (spriteSurface == NULL)
            return;
    }
    SDL_Surface* temp = spriteSurface;
    SDL_Color colours[OBJECT_COLOURS];
    for (int i = 0; i < OBJECT_COLOURS; i++) {
        LevelColourToRGB(LevelReadU16(record, REC_OBJECT_PALETTE + 2 * i), &colours[i].r,
                         &colours[i].g, &colours[i].b);
        colours[i].unused = 0;
    }
    // Colours are set on every draw, because the object palette belongs to the loaded record.
    SDL_SetColors(temp, colours, 0, OBJECT_COLOURS);
    SDL_SetColorKey(temp, SDL_SRCCOLORKEY, 0);
    if (SDL_MUSTLOCK(temp))
        SDL_LockSurface(temp);
    // Each source pixel becomes an s x s block: every row is written s times and every pixel s
    // times along it.
    for (int r = 0; r < h; r++) {
        const unsigned char* source = sprite->pixels + (size_t)r * w;
        for (int rep = 0; rep < s; rep++) {
            Uint8* out = (Uint8*)temp->pixels + (size_t)(r * s + rep) * temp->pitch;
            for (int c = 0; c < w; c++) {
                // The object palette has 16 colours; brighter values take the last.
                Uint8 v = source[c] < OBJECT_COLOURS ? source[c] : OBJECT_COLOURS - 1;
                for (int i = 0; i < s; i++)
                    out[c * s + i] = v;
            }
        }
    }
    if (SDL_MUSTLOCK(temp))
        SDL_UnlockSurface(temp);
    // Only the written top-left part is blitted, so leftovers from a larger earlier frame never
    // show.
    SDL_Rect part = {0, 0, (Uint16)(w * s), (Uint16)(h * s)};
    utility->apply_surface((int)dx, (int)dy, temp, target, &part);
}

void Level::DrawEntrances(SDL_Surface* target)
{
    tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
    tagDSX_SPRITE* frames;
    // Entrances share one picture and one frame counter; without a picture, none are drawn.
    if (record == NULL || !FindPicture(PICTURE_ENTRANCE, LevelReadU32(record, REC_ENTRANCE_ID), &h, &frames))
        return;
    unsigned int count = Count(REC_ENTRANCE_COUNT, LEVEL_MAX_ENTRANCES);
    for (unsigned int i = 0; i < count; i++)
        DSX_DrawSpriteFrame(target, h, frames, entranceFrame, false,
                            LevelReadI32(record, REC_ENTRANCE_X + 4 * i),
                            LevelReadI32(record, REC_ENTRANCE_Y + 4 * i), NULL);
}

void Level::DrawExits(SDL_Surface* target)
{
    tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
    tagDSX_SPRITE* frames;
    if (record == NULL || !FindPicture(PICTURE_EXIT, LevelReadU32(record, REC_EXIT_ID), &h, &frames))
        return;
    // The header's base frame is clamped into int here, and DSX_DrawSpriteFrame then clamps it to
    // the last frame.
    int frame = h->baseFrame > (unsigned int)INT_MAX ? INT_MAX : (int)h->baseFrame;
    unsigned int count = Count(REC_EXIT_COUNT, LEVEL_MAX_EXITS);
    for (unsigned int i = 0; i < count; i++)
        DSX_DrawSpriteFrame(target, h, frames, frame, false, LevelReadI32(record, REC_EXIT_X + 4 * i),
                            LevelReadI32(record, REC_EXIT_Y + 4 * i), NULL);
}

void Level::DrawTraps(SDL_Surface* target)
{
    unsigned int count = Count(REC_TRAP_COUNT, LEVEL_MAX_TRAPS);
    for (unsigned int i = 0; i < count; i++) {
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
        tagDSX_SPRITE* frames;
        if (!KindPicture(PICTURE_TRAP, REC_TRAP_KINDS, LEVEL_TRAP_KIND_COUNT, REC_TRAP_KIND, i, &h,
                         &frames))
            continue;
        // A trap's frame is its state: 0 when armed, 1 to 7 while firing.
        int state = i < trapStates.size() ? trapStates[i] : 0;
        DSX_DrawSpriteFrame(target, h, frames, state, false, LevelReadI32(record, REC_TRAP_X + 4 * i),
                            LevelReadI32(record, REC_TRAP_Y + 4 * i), NULL);
    }
}

void Level::DrawHazards(SDL_Surface* target)
{
    unsigned int count = Count(REC_HAZARD_COUNT, LEVEL_MAX_HAZARDS);
    for (unsigned int i = 0; i < count; i++) {
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
        tagDSX_SPRITE* frames;
        if (!KindPicture(PICTURE_HAZARD, REC_HAZARD_KINDS, LEVEL_HAZARD_KIND_COUNT, REC_HAZARD_KIND, i,
                         &h, &frames))
            continue;
        DSX_DrawSpriteFrame(target, h, frames, hazardFrame, false,
                            LevelReadI32(record, REC_HAZARD_X + 4 * i),
                            LevelReadI32(record, REC_HAZARD_Y + 4 * i), NULL);
    }
}

void Level::DrawUninteractives(SDL_Surface* target)
{
    unsigned int count = Count(REC_UNINTERACTIVE_COUNT, LEVEL_MAX_UNINTERACTIVES);
    for (unsigned int i = 0; i < count; i++) {
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
        tagDSX_SPRITE* frames;
        if (!KindPicture(PICTURE_UNINTERACTIVE, REC_UNINTERACTIVE_KINDS, LEVEL_UNINTERACTIVE_KIND_COUNT,
                         REC_UNINTERACTIVE_KIND, i, &h, &frames))
            continue;
        // Decorations beyond the frame counters draw frame 0.
        int frame = i < animFrames.size() ? animFrames[i]->frame : 0;
        DSX_DrawSpriteFrame(target, h, frames, frame, false,
                            LevelReadI32(record, REC_UNINTERACTIVE_X + 4 * i),
                            LevelReadI32(record, REC_UNINTERACTIVE_Y + 4 * i), NULL);
    }
}

void Level::DrawWater(SDL_Surface* target, unsigned int layer)
{
    tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
    tagDSX_SPRITE* frames;
    if (record == NULL || !FindPicture(PICTURE_WATER, LevelReadU32(record, REC_WATER_ID), &h, &frames))
        return;
    int base = h->baseFrame > (unsigned int)INT_MAX ? INT_MAX : (int)h->baseFrame;
    unsigned int count = Count(REC_WATER_COUNT, LEVEL_MAX_WATER_AREAS);
    for (unsigned int i = 0; i < count; i++) {
        // Layer 0 is drawn before the terrain and layer 1 after it in DrawExitsEntrancesWater.
        if (LevelReadU32(record, REC_WATER_LAYER + 4 * i) != layer)
            continue;
        DSX_DrawWaterArea(target, h, frames, base, LevelReadI32(record, REC_WATER_X1 + 4 * i),
                          LevelReadI32(record, REC_WATER_X2 + 4 * i),
                          LevelReadI32(record, REC_WATER_Y + 4 * i));
    }
}

void Level::DSX_DrawWaterArea(SDL_Surface* target, tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* header,
                              tagDSX_SPRITE* frames, int baseFrame, int x1, int x2, int y)
{
    if (target == NULL || header == NULL || frames == NULL || header->frameCount == 0 ||
        header->width <= 0 || record == NULL)
        return;
    int s = scale;
    // The row of the picture's top is found by subtracting the hidden rows and the handle from the
    // surface line.
    s64 top = (s64)y - LEVEL_HIDDEN_ROWS - header->handleY;
    // Areas whose top is at or above row 0, or entirely below the view height at this scale, or
    // with x2 < x1, are not drawn.
    if (top <= 0 || top - header->height + 1 >= (s64)s * viewHeight || x2 < x1)
        return;
    // The frame is the base frame plus the water counter, clamped to the last frame; the sum is
    // 64-bit so it cannot wrap.
    u64 f = (u64)(baseFrame < 0 ? 0 : baseFrame) + (u64)(waterFrame < 0 ? 0 : waterFrame);
    if (f > header->frameCount - 1)
        f = header->frameCount - 1;

    // Water pixels take the terrain palette, not the 16-colour object palette.
    unsigned short palette[256];
    for (int p = 0; p < 256; p++)
        palette[p] = LevelReadU16(record, REC_TERRAIN_PALETTE + 2 * p);

    // Only the columns that can land on the target are walked: an area may
    // claim the whole int range.
    s64 viewX = viewRect ? viewRect->x : 0;
    // The view's columns are found with FloorDiv so negative view positions round down, and one
    // extra column is added on each side.
    s64 first = FloorDiv(viewX, s) - 1, last = FloorDiv(viewX + target->w, s) + 1;
    if (first < x1)
        first = x1;
    if (last > x2)
        last = x2;
    s64 width = header->width;
    for (s64 x = first; x <= last; x++) {
        // Columns repeat every picture width from x1. With x1 = 10 and width 4, x = 13 gives
        // column 3 and x = 14 gives column 0; the double modulo keeps the result at 0 or above.
        int column = (int)(((x - x1) % width + width) % width);
        DSX_DrawSpriteStrip(target, &frames[f], (int)x, (int)top, column, palette);
    }
}

// One picture column is drawn at map column x. Each non-zero pixel becomes an s x s square, offset
// by the view.
void Level::DSX_DrawSpriteStrip(SDL_Surface* target, tagDSX_SPRITE* frame, int x, int top,
                                int column, unsigned short const* palette)
{
    if (target == NULL || frame == NULL || palette == NULL || column < 0 ||
        (unsigned int)column >= frame->width)
        return;
    int s = scale;
    s64 viewX = viewRect ? viewRect->x : 0;
    s64 viewY = viewRect ? viewRect->y : 0;
    s64 px = (s64)x * s - viewX;
    // Strips whose square falls wholly left or right of the target are left out before any row is
    // read.
    if (px >= target->w || px + s <= 0)
        return;
    for (unsigned int row = 0; row < frame->height; row++) {
        unsigned char v = frame->pixels[(size_t)row * frame->width + column];
        if (v == 0)
            continue;
        s64 py = ((s64)top + row) * s - viewY;
        if (py >= target->h || py + s <= 0)
            continue;
        unsigned char r, g, b;
        LevelColourToRGB(palette[v], &r, &g, &b);
        SDL_Rect square;
        square.x = (Sint16)px;
        square.y = (Sint16)py;
        square.w = (Uint16)s;
        square.h = (Uint16)s;
        // Behind the terrain, a square fills only the pixels the terrain does not cover.
        if (cover != NULL)
            FillBehindCover(target, square, SDL_MapRGB(target->format, r, g, b));
        else
            SDL_FillRect(target, &square, SDL_MapRGB(target->format, r, g, b));
    }
}

// What the frame's blit of the 8-bit picture would write, pixel by pixel,
// where the cover leaves the target open: each object colour through the
// target's format, value 0 see-through.
void Level::DrawFrameBehindCover(SDL_Surface* target, tagDSX_SPRITE* sprite, int left, int top)
{
    // The target is 32-bit here, since cover is only set after FillUnderKeyedBlit succeeded, which
    // needs DirectKeyedBlit's 32-bit layout.
    int w = (int)sprite->width, h = (int)sprite->height, s = scale;
    BlitPlacement a;
    // The frame's s-times size is clipped like a blit. a says which source pixels land where, and
    // nothing is drawn when the frame lands nowhere.
    if (!utility->PlaceBlit(w * s, h * s, NULL, target, left, top, &a))
        return;
    Uint32 colours[OBJECT_COLOURS];
    for (int i = 0; i < OBJECT_COLOURS; i++) {
        unsigned char r, g, b;
        LevelColourToRGB(LevelReadU16(record, REC_OBJECT_PALETTE + 2 * i), &r, &g, &b);
        colours[i] = SDL_MapRGB(target->format, r, g, b);
    }
    for (int row = 0; row < a.h; row++) {
        // Source rows and columns are found by dividing the scaled position by s, so at s = 2,
        // source column 5 of the scaled frame is picture column 2.
        const unsigned char* source = sprite->pixels + (size_t)((a.sourceY + row) / s) * w;
        Uint32* out = (Uint32*)((Uint8*)target->pixels + (size_t)(a.y + row) * target->pitch);
        for (int col = 0; col < a.w; col++) {
            unsigned char v = source[(a.sourceX + col) / s];
            // Value 0 is see-through, and pixels where the terrain's placed blit wrote a non-key
            // pixel are left to the terrain.
            if (v == 0 || utility->Covers(cover, coverPlaced, a.x + col, a.y + row))
                continue;
            out[a.x + col] = colours[v < OBJECT_COLOURS ? v : OBJECT_COLOURS - 1];
        }
    }
}

// SDL_FillRect of the square, clipped as it clips, where the cover leaves the target open.
void Level::FillBehindCover(SDL_Surface* target, SDL_Rect square, Uint32 colour)
{
    // The square is intersected with the target's clip rectangle; an empty intersection writes
    // nothing.
    const SDL_Rect& c = target->clip_rect;
    int x0 = square.x > c.x ? square.x : c.x, y0 = square.y > c.y ? square.y : c.y;
    int x1 = square.x + square.w < c.x + c.w ? square.x + square.w : c.x + c.w;
    int y1 = square.y + square.h < c.y + c.h ? square.y + square.h : c.y + c.h;
    for (int y = y0; y < y1; y++) {
        Uint32* out = (Uint32*)((Uint8*)target->pixels + (size_t)y * target->pitch);
        for (int x = x0; x < x1; x++)
            if (!utility->Covers(cover, coverPlaced, x, y))
                out[x] = colour;
    }
}

// Sky and terrain are drawn in one pass, then the objects fill only what the terrain left open, so
// the terrain stays in front. Answers false, drawing nothing, when the one-pass path cannot be
// used.
bool Level::DrawViewOverSky(SDL_Surface* target, SDL_Rect sky, Uint32 skyColour)
{
    if (target == NULL || terrainSurface == NULL ||
        !utility->FillUnderKeyedBlit(sky, skyColour, 0, 0, terrainSurface, target, viewRect, &coverPlaced))
        return false;
    // cover is set only for this call's drawing and reset after, so every other drawing goes
    // through SDL as usual.
    cover = terrainSurface;
    DrawExitsEntrancesWater(target, NULL);
    cover = NULL;
    return true;
}

void Level::DrawExitsEntrancesWater(SDL_Surface* target, SDL_Surface* terrainToDraw)
{
    // The draw order is water layer 0, entrances, exits, traps, hazards, decorations, the optional
    // terrain blit through the view, then water layer 1.
    DrawWater(target, 0);
    DrawEntrances(target);
    DrawExits(target);
    DrawTraps(target);
    DrawHazards(target);
    DrawUninteractives(target);
    if (terrainToDraw != NULL)
        utility->apply_surface(0, 0, terrainToDraw, target, viewRect);
    DrawWater(target, 1);
}

void Level::RenderAllOneWayIndicators(SDL_Surface* target)
{
    if (record == NULL)
        return;
    unsigned int show = LevelReadU32(record, REC_SHOW_ARROWS);
    unsigned int count = Count(REC_ONEWAY_COUNT, LEVEL_MAX_ONEWAY_AREAS);
    if (show == 0 || count == 0)
        return;
    // Each area's corners and direction go to the indicator; the show value is passed along but
    // not read there.
    for (unsigned int i = 0; i < count; i++)
        RenderLevelOneWayAreaIndicator(target, LevelReadI32(record, REC_ONEWAY_X1 + 4 * i),
                                       LevelReadI32(record, REC_ONEWAY_Y1 + 4 * i),
                                       LevelReadI32(record, REC_ONEWAY_X2 + 4 * i),
                                       LevelReadI32(record, REC_ONEWAY_Y2 + 4 * i),
                                       (int)LevelReadU32(record, REC_ONEWAY_DIRECTION + 4 * i),
                                       (int)show);
}

// The arrow pattern reads only the low bits of a cell's position, so it
// repeats every `period` cells; the table of one period, row by row, is
// made once per direction and scale.
const unsigned char* Level::ArrowPattern(int direction, int s, int* period)
{
    *period = 1;
    // Example: at s = 2, 30 is not above 32, so the period stops at 32 and the table holds 32 x 32
    // = 1024 cells.
    while (*period <= ARROW_PATTERN_BITS * s)
        *period <<= 1;
    // Tables are cached by whether the direction is non-zero and by scale, since OneWayArrowCell
    // is asked only for the cells of one period.
    int key = (direction != 0 ? 1 : 0) + 2 * s;
    std::vector<unsigned char>& table = arrowPatterns[key];
    if (table.empty()) {
        table.resize((size_t)*period * *period);
        for (int v = 0; v < *period; v++)
            for (int u = 0; u < *period; u++)
                table[(size_t)v * *period + u] = OneWayArrowCell(u, v, direction, s) ? 1 : 0;
    }
    return &table[0];
}

void Level::RenderLevelOneWayAreaIndicator(SDL_Surface* target, int x1, int y1, int x2, int y2,
                                           int direction, int /*showArrows*/)
{
    if (target == NULL || terrainSurface == NULL)
        return;
    int s = scale;
    // The area is clipped to the map's columns and visible rows, then scaled to target pixels.
    s64 firstX = (x1 < 0 ? 0 : x1) * (s64)s;
    s64 lastX = (x2 > TERRAIN_MAP_WIDTH - 1 ? TERRAIN_MAP_WIDTH - 1 : x2) * (s64)s;
    s64 top = (s64)y1 - LEVEL_HIDDEN_ROWS, bottom = (s64)y2 - LEVEL_HIDDEN_ROWS;
    s64 firstY = (top < 0 ? 0 : top) * s;
    s64 lastY = (bottom > TERRAIN_MAP_HEIGHT - 1 ? TERRAIN_MAP_HEIGHT - 1 : bottom) * s;
    // The ground is sampled o pixels further along, with o following the direction and the scroll
    // counter.
    int o = (direction != 0 ? 1 : -1) * ARROW_SCROLL_STEP * oneWayScroll;
    Uint32 yellow = SDL_MapRGB(terrainSurface->format, 255, 255, 0);
    int viewX = viewRect ? viewRect->x : 0;
    // Only cells that land inside the target's clip rectangle can show.
    s64 shift = viewRect != NULL ? o - viewX : 0;
    const SDL_Rect& clip = target->clip_rect;
    // The span is clipped so that every X + shift lies inside the clip rectangle, which arrowRow
    // needs. The rows are clipped to the clip rectangle too.
    if (firstX < clip.x - shift)
        firstX = clip.x - shift;
    if (lastX > clip.x + (s64)clip.w - 1 - shift)
        lastX = clip.x + (s64)clip.w - 1 - shift;
    if (firstY < clip.y)
        firstY = clip.y;
    if (lastY > clip.y + (s64)clip.h - 1)
        lastY = clip.y + (s64)clip.h - 1;
    // Rows are written directly only when both surfaces are 32-bit and need no locking.
    bool direct = target->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(target) &&
                  terrainSurface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(terrainSurface);
    int period = 0;
    const unsigned char* arrow = ArrowPattern(direction, s, &period);
    // Row by row: each cell reads and writes only its own row, so the order
    // along a row, which stays as it was, is all that matters.
    for (s64 Y = firstY; Y <= lastY; Y++) {
        const unsigned char* pattern = &arrow[(size_t)(Y & (period - 1)) * period];
        // Rows past the terrain surface get no ground row, and arrowRow treats them as solid.
        const Uint32* ground = Y < terrainSurface->h && direct
                                   ? (const Uint32*)((const Uint8*)terrainSurface->pixels + (size_t)Y * terrainSurface->pitch)
                                   : NULL;
        if (direct) {
            Uint32* out = (Uint32*)((Uint8*)target->pixels + (size_t)Y * target->pitch);
            if (firstX > lastX)
                continue;
            // The span's two ends are read here, where the checked builds
            // see them: the row itself is written by the kernel.
            volatile const Uint32* ends = out;
            (void)ends[firstX + shift];
            (void)ends[lastX + shift];
            arrowRow(out, ground, terrainSurface->w, pattern, period, firstX, lastX, o, shift, yellow);
            continue;
        }
        // The slow path gives the same result through getpixel and SetPixel, one pixel at a time.
        for (s64 X = firstX; X <= lastX; X++) {
            if (!pattern[X & (period - 1)])
                continue;
            if (utility->getpixel(terrainSurface, (int)X + o, (int)Y) == 0)
                continue;
            utility->SetPixel(target, (int)(X + shift), (int)Y, yellow);
        }
    }
}

void Level::DrawDebugStuff(SDL_Surface* target)
{
    if (viewRect == NULL || target == NULL)
        return;
    unsigned int count = Count(REC_STEEL_COUNT, LEVEL_MAX_STEEL_AREAS);
    for (unsigned int i = 0; i < count; i++) {
        s64 x1 = LevelReadI32(record, REC_STEEL_X1 + 4 * i), y1 = LevelReadI32(record, REC_STEEL_Y1 + 4 * i);
        s64 x2 = LevelReadI32(record, REC_STEEL_X2 + 4 * i), y2 = LevelReadI32(record, REC_STEEL_Y2 + 4 * i);
        // The outlines use level coordinates minus the view offset and the hidden rows, with no
        // scale applied.
        s64 x = x1 - viewRect->x, y = y1 - LEVEL_HIDDEN_ROWS - viewRect->y;
        s64 w = x2 - x1, h = y2 - y1;
        // Outlines that cannot be told in SDL's 16-bit rectangles are left out.
        if (x < SHRT_MIN || x > SHRT_MAX || y < SHRT_MIN || y > SHRT_MAX || w < 0 || h < 0 ||
            w > USHRT_MAX - 1 || h > USHRT_MAX - 1 || x + w > SHRT_MAX || y + h > SHRT_MAX)
            continue;
        utility->DrawBox(target, (int)x, (int)y, (int)w, (int)h);
    }
}

void Level::RedrawMetalAreas()
{
    if (terrainSurface == NULL || record == NULL)
        return;
    unsigned int count = Count(REC_STEEL_COUNT, LEVEL_MAX_STEEL_AREAS);
    for (unsigned int i = 0; i < count; i++) {
        s64 x1 = LevelReadI32(record, REC_STEEL_X1 + 4 * i), y1 = LevelReadI32(record, REC_STEEL_Y1 + 4 * i);
        s64 x2 = LevelReadI32(record, REC_STEEL_X2 + 4 * i), y2 = LevelReadI32(record, REC_STEEL_Y2 + 4 * i);
        // The cells covered run from x1 to x2 - 1 and from y1 - 2 to y2 - 1, clipped to the map.
        s64 firstX = x1 < 0 ? 0 : x1, lastX = x2 - 1 > TERRAIN_MAP_WIDTH - 1 ? TERRAIN_MAP_WIDTH - 1 : x2 - 1;
        s64 firstY = y1 - 2 < 0 ? 0 : y1 - 2;
        s64 lastY = y2 - 1 > TERRAIN_MAP_HEIGHT - 1 ? TERRAIN_MAP_HEIGHT - 1 : y2 - 1;
        for (s64 x = firstX; x <= lastX; x++)
            for (s64 y = firstY; y <= lastY; y++) {
                // Empty cells are skipped, so only solid steel cells are repainted, each as one
                // surface pixel at its column and its row minus the hidden rows.
                unsigned char p = terrain[x][y];
                if (p == 0)
                    continue;
                unsigned char r, g, b;
                LevelColourToRGB(LevelReadU16(record, REC_TERRAIN_PALETTE + 2 * p), &r, &g, &b);
                utility->SetPixel(terrainSurface, (int)x, (int)y - LEVEL_HIDDEN_ROWS,
                                  SDL_MapRGB(terrainSurface->format, r, g, b));
            }
    }
}
