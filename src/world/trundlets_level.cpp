// Terrain renderer and the checks that keep it inside the level file and
// texture archive it was given.
#include "world/trundlets_level.h"

#include <cstdio>
#include <cstring>

// Terrain object layout.
static const unsigned int OBJ_TYPE = 0;
static const unsigned int OBJ_FLAGS = 4;
static const unsigned int OBJ_X1 = 8;
static const unsigned int OBJ_Y1 = 12;
static const unsigned int OBJ_X2 = 16;
static const unsigned int OBJ_Y2 = 20;
static const unsigned int OBJ_COLOUR = 24;
static const unsigned int OBJ_U_START = 24;
static const unsigned int OBJ_V_START = 28;
static const unsigned int OBJ_U_STEP = 32;
static const unsigned int OBJ_V_STEP = 36;
static const unsigned int OBJ_TEXTURE = 40;
static const unsigned int OBJ_COLOUR_MAP = 44;

static const unsigned int TYPE_TEXTURE16 = 0;
static const unsigned int TYPE_TEXTURE256 = 1;
static const unsigned int TYPE_RECTANGLE = 2;
static const unsigned int SIZE_TEXTURE16 = 60;
static const unsigned int SIZE_TEXTURE256 = 300;
static const unsigned int SIZE_RECTANGLE = 28;

static const unsigned int FLAG_ERASE = 1;
static const unsigned int FLAG_CONDITIONAL = 2;
static const unsigned int FLAG_ONTO_EMPTY = 4;
static const unsigned int FLAG_TRANSPOSED = 8;

// Texture archive layout.
static const unsigned int TXA_COUNT16 = 0x008;
static const unsigned int TXA_COUNT256 = 0x00C;
static const unsigned int TXA_OFFSETS = 0x210;
static const unsigned int TXA_TEX_WIDTH = 0x04;
static const unsigned int TXA_TEX_HEIGHT = 0x08;
static const unsigned int TXA_TEX_TEXELS = 0x20;

// Embedded texture record layout.
static const unsigned int EMB_LENGTH = 0;
static const unsigned int EMB_WIDTH = 4;
static const unsigned int EMB_HEIGHT = 8;
static const unsigned int EMB_TEXELS = 12;

static const int FIXED_POINT = 256; // texture coordinates are texels * 256

typedef unsigned long long u64;
typedef long long s64;

// Reads four bytes as a little-endian value, so the bytes 0x78 0x56 0x34 0x12 give 0x12345678.
// Nothing checks the offset: the caller must already know that offset + 4 lies inside the buffer.
unsigned int LevelReadU32(const unsigned char* data, unsigned int offset)
{
    const unsigned char* p = data + offset;
    return (unsigned int)p[0] | ((unsigned int)p[1] << 8) | ((unsigned int)p[2] << 16) |
           ((unsigned int)p[3] << 24);
}

// The unsigned value is reinterpreted as signed, so 0xFFFFFFFF gives -1. Object corners and
// texture coordinates can be negative this way.
int LevelReadI32(const unsigned char* data, unsigned int offset)
{
    return (int)LevelReadU32(data, offset);
}

unsigned short LevelReadU16(const unsigned char* data, unsigned int offset)
{
    return (unsigned short)(data[offset] | (data[offset + 1] << 8));
}

// Writes the inverse of LevelReadU32: the lowest byte goes first.
void LevelWriteI32(unsigned char* data, unsigned int offset, int value)
{
    unsigned int v = (unsigned int)value;
    for (int i = 0; i < 4; i++)
        data[offset + i] = (unsigned char)(v >> (8 * i));
}

// Widens a 5-bit channel to 8 bits with truncating division: 31 gives 255, 16 gives 4080 / 31 =
// 131 and 0 gives 0.
unsigned char LevelColourChannel(unsigned int channel5)
{
    return (unsigned char)((channel5 & 31) * 255 / 31);
}

// Red takes bits 0 to 4, green bits 5 to 9 and blue bits 10 to 14. Bit 15 is ignored.
void LevelColourToRGB(unsigned short colour, unsigned char* red, unsigned char* green,
                      unsigned char* blue)
{
    *red = LevelColourChannel(colour & 31);
    *green = LevelColourChannel((colour >> 5) & 31);
    *blue = LevelColourChannel((colour >> 10) & 31);
}

// Every argument is passed as a 64-bit unsigned value, so each conversion that the format uses
// must be %llu. Arguments the format leaves out default to 0 and go unread.
static std::string Describe(const char* format, u64 a, u64 b = 0, u64 c = 0)
{
    char line[256];
    snprintf(line, sizeof line, format, a, b, c);
    return line;
}

// A count equal to the capacity passes. On failure only the fault text is written; the record is
// left untouched.
static bool CheckCount(const unsigned char* record, unsigned int offset, unsigned int capacity,
                       const char* what, std::string* fault)
{
    unsigned int count = LevelReadU32(record, offset);
    if (count <= capacity)
        return true;
    char line[256];
    snprintf(line, sizeof line, "%u %s, at most %u fit", count, what, capacity);
    *fault = line;
    return false;
}

// The kind words sit four bytes apart from kindOffset. CheckLevelRecord calls this only after the
// matching count has passed CheckCount, so i stays below that capacity.
static bool CheckKinds(const unsigned char* record, unsigned int countOffset,
                       unsigned int kindOffset, unsigned int kinds, const char* what,
                       std::string* fault)
{
    unsigned int count = LevelReadU32(record, countOffset);
    for (unsigned int i = 0; i < count; i++) {
        unsigned int kind = LevelReadU32(record, kindOffset + 4 * i);
        if (kind >= kinds) {
            char line[256];
            snprintf(line, sizeof line, "%s %u names kind %u, past the %u %s kinds", what, i,
                     kind, kinds, what);
            *fault = line;
            return false;
        }
    }
    return true;
}

bool CheckLevelRecord(const unsigned char* record, std::string* fault)
{
    // The || chain stops at the first count over its limit, so the fault holds only that one
    // message and no kind is examined.
    if (!CheckCount(record, REC_ENTRANCE_COUNT, LEVEL_MAX_ENTRANCES, "entrances", fault) ||
        !CheckCount(record, REC_EXIT_COUNT, LEVEL_MAX_EXITS, "exits", fault) ||
        !CheckCount(record, REC_TRAP_COUNT, LEVEL_MAX_TRAPS, "traps", fault) ||
        !CheckCount(record, REC_HAZARD_COUNT, LEVEL_MAX_HAZARDS, "hazards", fault) ||
        !CheckCount(record, REC_UNINTERACTIVE_COUNT, LEVEL_MAX_UNINTERACTIVES,
                    "uninteractive objects", fault) ||
        !CheckCount(record, REC_WATER_COUNT, LEVEL_MAX_WATER_AREAS, "water areas", fault) ||
        !CheckCount(record, REC_STEEL_COUNT, LEVEL_MAX_STEEL_AREAS, "steel areas", fault) ||
        !CheckCount(record, REC_ONEWAY_COUNT, LEVEL_MAX_ONEWAY_AREAS, "one-way areas", fault))
        return false;
    // A kind must be below its kind count: with 3 trap kinds, a trap naming kind 3 fails.
    return CheckKinds(record, REC_TRAP_COUNT, REC_TRAP_KIND, LEVEL_TRAP_KIND_COUNT, "trap", fault) &&
           CheckKinds(record, REC_HAZARD_COUNT, REC_HAZARD_KIND, LEVEL_HAZARD_KIND_COUNT, "hazard",
                      fault) &&
           CheckKinds(record, REC_UNINTERACTIVE_COUNT, REC_UNINTERACTIVE_KIND,
                      LEVEL_UNINTERACTIVE_KIND_COUNT, "uninteractive", fault);
}

// Bytes that width x height texels take in their packing.
static u64 TexelBytes(u64 width, u64 height, bool sixteenColour)
{
    // Sixteen-colour texels are packed two to a byte, and an odd count rounds up: 3 x 3 = 9 texels
    // take 5 bytes.
    u64 texels = width * height; // both below 2^32: no overflow
    return sixteenColour ? (texels + 1) / 2 : texels;
}

static bool ArchiveTexture(const unsigned char* archive, unsigned int archiveLength,
                           unsigned int slot, bool sixteenColour, TextureInfo* info,
                           std::string* fault)
{
    // Slot i reads the i-th word of the one offset table. The 16-colour textures come first, then
    // the 256-colour ones.
    unsigned int offset = LevelReadU32(archive, TXA_OFFSETS + 4 * slot);
    // The header is checked before width and height are read from it. The sum is formed in 64
    // bits, so an offset near 2^32 cannot wrap back under the length.
    if ((u64)offset + TXA_TEX_TEXELS > archiveLength) {
        *fault = Describe("texture archive: texture %llu at offset %llu reaches past its end "
                          "(%llu bytes)", slot, offset, archiveLength);
        return false;
    }
    unsigned int width = LevelReadU32(archive, offset + TXA_TEX_WIDTH);
    unsigned int height = LevelReadU32(archive, offset + TXA_TEX_HEIGHT);
    u64 bytes = TexelBytes(width, height, sixteenColour);
    // Example: a 16-colour texture of 5 x 3 texels at offset 0x1000 needs 8 texel bytes. It passes
    // only if 0x1000 + 0x20 + 8 is at most archiveLength.
    if ((u64)offset + TXA_TEX_TEXELS + bytes > archiveLength) {
        char line[256];
        snprintf(line, sizeof line, "texture archive: texture %u of %u x %u texels reaches "
                 "past its end (%u bytes)", slot, width, height, archiveLength);
        *fault = line;
        return false;
    }
    info->width = width;
    info->height = height;
    // The info points into the archive buffer rather than copying it, so the archive must outlive
    // every list that holds it.
    info->texels = const_cast<unsigned char*>(archive) + offset + TXA_TEX_TEXELS;
    return true;
}

bool BuildTextureLists(const unsigned char* record, unsigned int recordLength,
                       const unsigned char* archive, unsigned int archiveLength,
                       TextureLists* lists, std::string* fault)
{
    // The lists are emptied first. A failure part-way leaves the entries pushed before it in
    // place.
    lists->archive16.clear();
    lists->archive256.clear();
    lists->embedded16.clear();
    lists->embedded256.clear();
    lists->objectsStart = LEVEL_FIXED_SIZE;

    // A missing or short archive is not a fault: it only leaves both archive lists empty, and
    // objects that name archive textures then paint nothing.
    if (archive != NULL && archiveLength >= TXA_MIN_SIZE) {
        unsigned int count16 = LevelReadU32(archive, TXA_COUNT16);
        unsigned int count256 = LevelReadU32(archive, TXA_COUNT256);
        // Example: 2 sixteen-colour and 3 other textures give a table end of 0x210 + 20 = 0x224.
        // Because this bound is checked, the 32-bit sum in the loop below cannot wrap.
        u64 tableEnd = TXA_OFFSETS + 4 * ((u64)count16 + count256);
        if (tableEnd > archiveLength) {
            *fault = Describe("texture archive: %llu + %llu texture offsets reach past its end "
                              "(%llu bytes)", count16, count256, archiveLength);
            return false;
        }
        for (unsigned int i = 0; i < count16 + count256; i++) {
            TextureInfo info;
            bool sixteen = i < count16;
            if (!ArchiveTexture(archive, archiveLength, i, sixteen, &info, fault))
                return false;
            (sixteen ? lists->archive16 : lists->archive256).push_back(info);
        }
    }

    // The archive is checked before this, so a short record reports only after an archive fault,
    // if there is one.
    if (recordLength < LEVEL_FIXED_SIZE) {
        *fault = "level record shorter than its fixed part";
        return false;
    }
    // Embedded textures follow the fixed part back to back. First come all the 16-colour ones,
    // then all the 256-colour ones, each opened by a length, width and height.
    u64 counts[2] = {LevelReadU32(record, REC_EMBEDDED16_COUNT), LevelReadU32(record, REC_EMBEDDED256_COUNT)};
    u64 position = LEVEL_FIXED_SIZE;
    // The lines count embedded textures from 1, as they count terrain
    // objects, so that a line naming both reads one way.
    for (int depth = 0; depth < 2; depth++) {
        bool sixteen = (depth == 0);
        for (u64 i = 0; i < counts[depth]; i++) {
            // The three header words must fit before they are read.
            if (position + EMB_TEXELS > recordLength) {
                *fault = Describe("embedded %llu-colour texture %llu at offset %llu reaches past "
                                  "the end of the file", sixteen ? 16 : 256, i + 1, position);
                return false;
            }
            unsigned int at = (unsigned int)position;
            unsigned int length = LevelReadU32(record, at + EMB_LENGTH);
            unsigned int width = LevelReadU32(record, at + EMB_WIDTH);
            unsigned int height = LevelReadU32(record, at + EMB_HEIGHT);
            // Example: a 16-colour 4 x 4 texture needs 12 + 8 = 20 bytes. A stated length of 24
            // passes, and its last 4 bytes are skipped, because the next record starts at position
            // + length.
            u64 needed = EMB_TEXELS + TexelBytes(width, height, sixteen);
            if (length < needed) {
                char line[256];
                snprintf(line, sizeof line, "embedded %d-colour texture %llu: record length %u "
                         "cannot hold its header and %u x %u texels", sixteen ? 16 : 256, i + 1, length,
                         width, height);
                *fault = line;
                return false;
            }
            // Together with the check at the loop's top, this keeps position at or below
            // recordLength. That is why the casts to 32 bits do not lose bits.
            if (position + length > recordLength) {
                char line[256];
                snprintf(line, sizeof line, "embedded %d-colour texture %llu: record length %u "
                         "reaches past the end of the file", sixteen ? 16 : 256, i + 1, length);
                *fault = line;
                return false;
            }
            TextureInfo info;
            info.width = width;
            info.height = height;
            info.texels = const_cast<unsigned char*>(record) + at + EMB_TEXELS;
            (sixteen ? lists->embedded16 : lists->embedded256).push_back(info);
            position += length;
        }
    }
    // The terrain objects begin right after the last embedded texture. With no embedded textures,
    // they begin at LEVEL_FIXED_SIZE.
    lists->objectsStart = (unsigned int)position;
    return true;
}

// Size of an object of a type the walk paints; 0 for a type that ends it.
static unsigned int ObjectSize(unsigned int type)
{
    // The three sizes are the full object lengths. For a texture object, the colour map at offset
    // 44 fills the rest of the object: 44 + 16 = 60 and 44 + 256 = 300. Any texel value therefore
    // indexes inside the object.
    if (type == TYPE_RECTANGLE)
        return SIZE_RECTANGLE;
    if (type == TYPE_TEXTURE16)
        return SIZE_TEXTURE16;
    if (type == TYPE_TEXTURE256)
        return SIZE_TEXTURE256;
    return 0;
}

// A fault means the painter would read past the file and the level is rejected. A note means the
// level loads but part of it does nothing. Only the first note is kept, because each note is
// written only while note is still empty.
bool CheckTerrainObjects(const unsigned char* record, unsigned int recordLength,
                         unsigned int objectsStart, std::string* fault, std::string* note)
{
    note->clear();
    unsigned int count = LevelReadU32(record, REC_OBJECT_COUNT);
    u64 position = objectsStart;
    for (unsigned int i = 0; i < count; i++) {
        // The four bytes of the type must fit before the type is read.
        if (position + 4 > recordLength) {
            *fault = Describe("terrain object %llu of %llu starts past the end of the file "
                              "(%llu bytes)", (u64)i + 1, count, recordLength);
            return false;
        }
        unsigned int type = LevelReadU32(record, (unsigned int)position);
        unsigned int size = ObjectSize(type);
        // The size of an object of any other type cannot be told, so the
        // painter stops there and nothing after it is read.
        if (size == 0) {
            if (note->empty())
                *note = Describe("terrain object %llu of %llu has type %llu, not 0, 1 or 2: it and "
                                 "the objects after it paint nothing", (u64)i + 1, count, type);
            return true;
        }
        if (position + size > recordLength) {
            char line[256];
            snprintf(line, sizeof line, "terrain object %u of %u (type %u) reaches past the end "
                     "of the file (%u bytes)", i + 1, count, type, recordLength);
            *fault = line;
            return false;
        }
        // Only names of embedded textures are checked here. An archive index past its list is
        // caught by PickTexture, which answers NULL so the object paints nothing.
        if (type != TYPE_RECTANGLE && note->empty()) {
            unsigned int texture = LevelReadU32(record, (unsigned int)position + OBJ_TEXTURE);
            unsigned int embedded = LevelReadU32(record, type == TYPE_TEXTURE16 ? REC_EMBEDDED16_COUNT
                                                                                : REC_EMBEDDED256_COUNT);
            // Example: with 2 embedded textures, an index of 2 with the custom bit set names
            // texture 3 in the note and fails the test.
            if ((texture & GRAPHIC_CUSTOM_BIT) && (texture & GRAPHIC_INDEX_BITS) >= embedded) {
                char line[256];
                snprintf(line, sizeof line, "terrain object %u of %u names embedded %d-colour texture %u, "
                         "but the file holds %u: it paints nothing", i + 1, count,
                         type == TYPE_TEXTURE16 ? 16 : 256, (texture & GRAPHIC_INDEX_BITS) + 1, embedded);
                *note = line;
            }
        }
        position += size;
    }
    // The objects are the last part of the file, with no gaps: bytes after
    // them mean a count or a record length that is wrong.
    if (position != recordLength && note->empty())
        *note = Describe("the terrain objects end at byte %llu, the file at %llu: the bytes after "
                         "them are not read", position, recordLength);
    return true;
}

// Builds the texture lists only to learn where the objects start; the lists are dropped on return.
bool CheckTerrainData(const unsigned char* record, unsigned int recordLength,
                      const unsigned char* archive, unsigned int archiveLength,
                      std::string* fault, std::string* note)
{
    TextureLists lists;
    if (!BuildTextureLists(record, recordLength, archive, archiveLength, &lists, fault))
        return false;
    return CheckTerrainObjects(record, recordLength, lists.objectsStart, fault, note);
}

// Gives the non-negative remainder: RangeWrap(-3, 5) = 2 and RangeWrap(7, 5) = 2. A modulus of 0
// returns a unchanged instead of dividing by zero. The 64-bit modulus lets n above INT_MAX be
// used.
int RangeWrap(int a, unsigned int n)
{
    if (n == 0)
        return a;
    s64 m = (s64)n;
    s64 r = (s64)a % m;
    if (r < 0)
        r += m;
    return (int)r;
}

// m must be positive. The texture callers pass the texture size times 256, which the zero-size
// check keeps non-zero. Example: Wrap64(-300, 512) = 212.
static s64 Wrap64(s64 a, s64 m)
{
    s64 r = a % m;
    return r < 0 ? r + m : r;
}

// The conditional rule shared by every object type.
static inline void WriteCell(unsigned char* cell, unsigned int flags, unsigned char value)
{
    // A conditional write with the onto-empty flag touches only cells holding 0. Without that flag
    // it touches only cells already set. Example: with flags 2, an empty cell is skipped; with
    // flags 6, it is written.
    if (flags & FLAG_CONDITIONAL) {
        bool empty = (*cell == 0);
        if ((flags & FLAG_ONTO_EMPTY) ? !empty : empty)
            return;
    }
    *cell = (flags & FLAG_ERASE) ? 0 : value;
}

void RenderLevelObject1ToLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                               const unsigned char* object)
{
    // This reads the same word that a texture object uses for its u start. The type decides the
    // meaning, and a rectangle of colour 0 paints nothing.
    unsigned int colour = LevelReadU32(object, OBJ_COLOUR);
    if (colour == 0)
        return;
    puts("rendering object to level");
    unsigned int flags = LevelReadU32(object, OBJ_FLAGS);
    int x1 = LevelReadI32(object, OBJ_X1), y1 = LevelReadI32(object, OBJ_Y1);
    int x2 = LevelReadI32(object, OBJ_X2), y2 = LevelReadI32(object, OBJ_Y2);
    // Clamping both ends keeps every index in the map. A rectangle wholly outside it ends with x1
    // > x2 or y1 > y2, so the loops do not run.
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > TERRAIN_MAP_WIDTH - 1) x2 = TERRAIN_MAP_WIDTH - 1;
    if (y2 > TERRAIN_MAP_HEIGHT - 1) y2 = TERRAIN_MAP_HEIGHT - 1;
    // Only the low byte of the colour word becomes the cell value.
    unsigned char value = (unsigned char)(colour & 0xFF);
    // The map is indexed column first: terrain[x] is a column of TERRAIN_MAP_HEIGHT bytes.
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++)
            WriteCell(&terrain[x][y], flags, value);
}

static void RenderTextureObject(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                const unsigned char* object, const TextureInfo* texture,
                                bool sixteenColour)
{
    unsigned int flags = LevelReadU32(object, OBJ_FLAGS);
    bool transposed = (flags & FLAG_TRANSPOSED) != 0;
    if (sixteenColour && transposed)
        puts("wow, it got here");
    // A missing or empty texture paints nothing. This also keeps the modulus passed to Wrap64 from
    // being 0.
    if (texture == NULL || texture->width == 0 || texture->height == 0)
        return;

    // The corners are widened to 64 bits, so the products below of an offset and a step cannot
    // overflow.
    s64 x1 = LevelReadI32(object, OBJ_X1), y1 = LevelReadI32(object, OBJ_Y1);
    s64 x2 = LevelReadI32(object, OBJ_X2), y2 = LevelReadI32(object, OBJ_Y2);
    if (x2 > TERRAIN_MAP_WIDTH - 1) x2 = TERRAIN_MAP_WIDTH - 1;
    if (y2 > TERRAIN_MAP_HEIGHT - 1) y2 = TERRAIN_MAP_HEIGHT - 1;
    if (x1 > x2 || y1 > y2)
        return;
    // Cells left of or above the map are skipped, but the texture position
    // still counts them: j and k are measured from the object's own corner.
    s64 firstX = x1 < 0 ? 0 : x1;
    s64 firstY = y1 < 0 ? 0 : y1;

    s64 uStart = LevelReadI32(object, OBJ_U_START), vStart = LevelReadI32(object, OBJ_V_START);
    s64 uStep = LevelReadI32(object, OBJ_U_STEP), vStep = LevelReadI32(object, OBJ_V_STEP);
    // Coordinates wrap at the texture size in fixed point, which tiles the texture. Example: width
    // 4 gives W = 1024, so u = 1152 wraps to 128, which is texel 0.
    s64 W = (s64)texture->width * FIXED_POINT;
    s64 H = (s64)texture->height * FIXED_POINT;
    s64 width = texture->width;
    const unsigned char* map = object + OBJ_COLOUR_MAP;

    // u and v each depend on one axis only, so the texel number splits into a
    // part per column and a part per row.
    s64 columnPart[TERRAIN_MAP_WIDTH];
    s64 rowPart[TERRAIN_MAP_HEIGHT];
    for (s64 x = firstX; x <= x2; x++) {
        s64 j = x - x1;
        // Example: uStart 0 with uStep 384 (1.5 texels) gives texel columns 0, 1, 3, 0 for j = 0
        // to 3. Transposed objects swap the axes: u follows map rows and v follows map columns.
        if (!transposed)
            columnPart[x] = Wrap64(uStart + j * uStep, W) / FIXED_POINT;
        else
            columnPart[x] = (Wrap64(vStart + j * vStep, H) / FIXED_POINT) * width;
    }
    for (s64 y = firstY; y <= y2; y++) {
        s64 k = y - y1;
        if (!transposed)
            rowPart[y] = (Wrap64(vStart + k * vStep, H) / FIXED_POINT) * width;
        else
            rowPart[y] = Wrap64(uStart + k * uStep, W) / FIXED_POINT;
    }

    bool erase = (flags & FLAG_ERASE) != 0;
    bool sayTransparent = !sixteenColour && transposed && erase;
    for (s64 x = firstX; x <= x2; x++) {
        unsigned char* column = terrain[x];
        for (s64 y = firstY; y <= y2; y++) {
            // Example: column part 1 plus row part 4 gives texel 5.
            u64 n = (u64)(columnPart[x] + rowPart[y]);
            unsigned int value;
            // For 16-colour textures, an even texel takes the low nibble of byte n / 2 and an odd
            // one takes the high nibble. Texel 5 is the high nibble of byte 2.
            if (sixteenColour) {
                unsigned char b = texture->texels[n / 2];
                value = (n & 1) ? (b >> 4) : (b & 0x0F);
            } else {
                value = texture->texels[n];
            }
            unsigned char mapped = map[value];
            // A colour map entry of 0 is transparent. Such a texel is skipped even by an erasing
            // object, so erasing cuts only the texture's visible shape.
            if (mapped == 0)
                continue;
            if (sayTransparent)
                puts("transparent");
            WriteCell(&column[y], flags, mapped);
        }
    }
}

void RenderLevelObject16ToLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                const unsigned char* object, const TextureInfo* texture)
{
    RenderTextureObject(terrain, object, texture, true);
}

void RenderLevelObject256ToLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                 const unsigned char* object, const TextureInfo* texture)
{
    RenderTextureObject(terrain, object, texture, false);
}

// The custom bit chooses the embedded list; the index bits choose the entry. An index past the
// list answers NULL, and the painters then skip the object.
static const TextureInfo* PickTexture(const std::vector<TextureInfo>& archiveList,
                                      const std::vector<TextureInfo>& embeddedList,
                                      unsigned int field)
{
    const std::vector<TextureInfo>& list = (field & GRAPHIC_CUSTOM_BIT) ? embeddedList : archiveList;
    unsigned int index = field & GRAPHIC_INDEX_BITS;
    if (index >= list.size())
        return NULL;
    return &list[index];
}

void RenderLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT], const unsigned char* record,
                 unsigned int recordLength, const unsigned char* archive,
                 unsigned int archiveLength)
{
    // The map is cleared first, so a level whose texture lists fail to build leaves an empty map.
    // The fault text is dropped.
    memset(terrain, 0, (size_t)TERRAIN_MAP_WIDTH * TERRAIN_MAP_HEIGHT);
    TextureLists lists;
    std::string fault;
    if (!BuildTextureLists(record, recordLength, archive, archiveLength, &lists, &fault))
        return;

    unsigned int count = LevelReadU32(record, REC_OBJECT_COUNT);
    u64 position = lists.objectsStart;
    // Objects are painted in file order, so later ones write over earlier ones. A truncated or
    // unknown object ends the walk, as in CheckTerrainObjects.
    for (unsigned int i = 0; i < count; i++) {
        if (position + 4 > recordLength)
            break;
        const unsigned char* object = record + position;
        unsigned int type = LevelReadU32(object, OBJ_TYPE);
        unsigned int size = ObjectSize(type);
        if (size == 0 || position + size > recordLength)
            break;
        if (type == TYPE_RECTANGLE) {
            RenderLevelObject1ToLevel(terrain, object);
        } else if (type == TYPE_TEXTURE16) {
            const TextureInfo* t =
                PickTexture(lists.archive16, lists.embedded16, LevelReadU32(object, OBJ_TEXTURE));
            RenderLevelObject16ToLevel(terrain, object, t);
        } else {
            puts("rendering a 256 level object");
            const TextureInfo* t =
                PickTexture(lists.archive256, lists.embedded256, LevelReadU32(object, OBJ_TEXTURE));
            RenderLevelObject256ToLevel(terrain, object, t);
        }
        position += size;
    }
}

// The pattern repeats every 16 cells at scale 1. For a non-zero direction, x = 2 gives u = 2 and
// marks rows 10 to 14 of each block; x = 10 gives u = 10 and marks rows 2 to 6. A column with u =
// 0 marks nothing. Direction 0 mirrors u across the block.
bool OneWayArrowCell(int x, int y, int direction, int scale)
{
    int m = 15 * scale, e = 8 * scale;
    int u = direction != 0 ? (x & m) : m - (x & m);
    if (u == 0)
        return false;
    int v = y & m;
    return (v >= u + e || (u > e && v >= u - e)) && v <= 16 * scale - u;
}

// The area is clamped to the map. Only cells already holding terrain are recoloured, so the arrows
// never add solid cells.
void RenderLevelOneWayAreaIndicator(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT], int x1, int y1,
                                    int x2, int y2, int direction, int paletteIndex)
{
    int firstX = x1 < 0 ? 0 : x1;
    int lastX = x2 > TERRAIN_MAP_WIDTH - 1 ? TERRAIN_MAP_WIDTH - 1 : x2;
    int firstY = y1 < 0 ? 0 : y1;
    int lastY = y2 > TERRAIN_MAP_HEIGHT - 1 ? TERRAIN_MAP_HEIGHT - 1 : y2;
    for (int x = firstX; x <= lastX; x++)
        for (int y = firstY; y <= lastY; y++)
            if (OneWayArrowCell(x, y, direction, 1) && terrain[x][y] != 0)
                terrain[x][y] = (unsigned char)paletteIndex;
}

void RenderLevelPreviewIntoPreviewArea(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                       unsigned char* preview)
{
    // The preview is 30 strips of 32 rows of 8 bytes, 7680 bytes in all. Each byte copies one
    // sampled map cell without blending.
    const int strips = 30, rows = 32, columns = 8;
    for (int b = 0; b < strips; b++)
        for (int k = 0; k < rows; k++)
            for (int j = 0; j < columns; j++) {
                // Example: the last strip and column, b = 29 and j = 7, give 239 x 13653 / 2048 =
                // 1593. The last row, k = 31, gives 21 x 31 / 4 = 162.
                int mapColumn = (8 * b + j) * 13653 / 2048;
                int mapRow = 21 * k / 4;
                preview[(32 * b + k) * 8 + j] = terrain[mapColumn][mapRow];
            }
}
