// Builds level files byte for byte in the layout the level loader reads.
#include "writer/LevelWriter.h"

#include <cstring>

// Default for `version`; Build writes whatever the field holds, so a test can set another value to
// produce a file with a different version.
static const unsigned int LEVEL_VERSION = 7;
// Capacity of the entrance arrays: 16 entries of 4 bytes span 0x40, the gap from LVL_ENTRANCE_X
// 0x20C8 to LVL_ENTRANCE_Y 0x2108.
static const size_t MAX_ENTRANCES = 16;
static const size_t MAX_EXITS = 16;
static const size_t MAX_WATER = 16;
// Each 64-entry column of 4-byte values spans 0x100, e.g. LVL_TRAP_KIND 0x2274 to LVL_TRAP_X
// 0x2374.
static const size_t MAX_ITEMS = 64;   // traps, hazards, uninteractives, steel, one-way
// Each embedded texture starts with three u32 fields (its own length, width and height) before its
// packed texels.
static const size_t EMBEDDED_HEADER = 12;
// 28 bytes for a rectangle: type, flags, four corners and colour, each 4 bytes.
static const size_t RECTANGLE_SIZE = 28;
static const size_t TEXTURE16_SIZE = 60;
// Both texture sizes are the 44-byte head plus the colour map: 44 + 16 = 60 and 44 + 256 = 300.
static const size_t TEXTURE256_SIZE = 300;
// Offset of the colour map inside a texture object: 24 bytes of type, flags and corners, then 20
// bytes of uStart, vStart, uStep, vStep and texture.
static const size_t OBJECT_COLOUR_MAP = 44;

// The 256 steps mean one texel per pixel, since the walk fields are in texels * 256.
LevelWriterObject::LevelWriterObject()
    : type(OBJECT_RECTANGLE), flags(0), x1(0), y1(0), x2(0), y2(0), colour(0),
      uStart(0), vStart(0), uStep(256), vStep(256), texture(0)
{
    // An all-zero map leaves every cell untouched until entries are set.
    memset(colourMap, 0, sizeof colourMap);
}

LevelWriterObject LevelWriterObject::Rectangle(int x1, int y1, int x2, int y2,
                                               unsigned int colour, unsigned int flags)
{
    LevelWriterObject o;
    o.type = OBJECT_RECTANGLE;
    o.flags = flags;
    o.x1 = x1; o.y1 = y1; o.x2 = x2; o.y2 = y2;
    o.colour = colour;
    return o;
}

LevelWriterObject LevelWriterObject::Textured(bool sixteenColour, unsigned int texture,
                                              int x1, int y1, int x2, int y2, unsigned int flags)
{
    LevelWriterObject o;
    o.type = sixteenColour ? OBJECT_TEXTURE16 : OBJECT_TEXTURE256;
    o.flags = flags;
    o.x1 = x1; o.y1 = y1; o.x2 = x2; o.y2 = y2;
    o.texture = texture;
    // Entry 0 stays 0, so texture value 0 leaves the cell. For 16 colours, entries 16-255 also
    // stay 0 and are never written.
    int entries = sixteenColour ? 16 : 256;
    for (int i = 1; i < entries; i++)
        o.colourMap[i] = (unsigned char)i;
    return o;
}

// Any type other than the two texture types is sized as a rectangle, matching the branch PutObject
// takes.
size_t LevelWriterObject::Size() const
{
    if (type == OBJECT_TEXTURE16)
        return TEXTURE16_SIZE;
    if (type == OBJECT_TEXTURE256)
        return TEXTURE256_SIZE;
    return RECTANGLE_SIZE;
}

LevelWriter::LevelWriter()
    : version(LEVEL_VERSION), trundletCount(0), toSave(0), releaseRate(0), minutes(0),
      cameraX(0), entranceId(0), exitId(0), waterId(0), showArrows(0)
{
    // Every fixed array starts zeroed; the strings and lists start empty, so Build on a fresh
    // writer yields a record with only the size and version set.
    memset(tools, 0, sizeof tools);
    memset(terrainPalette, 0, sizeof terrainPalette);
    memset(objectPalette, 0, sizeof objectPalette);
    memset(trapKinds, 0, sizeof trapKinds);
    memset(hazardKinds, 0, sizeof hazardKinds);
    memset(uninteractiveKinds, 0, sizeof uninteractiveKinds);
}

// Keeps the count field consistent with the entries written: 70 traps against a capacity of 64
// writes a count of 64 and only the first 64 traps.
static size_t Capped(size_t count, size_t capacity)
{
    return count < capacity ? count : capacity;
}

// Each item is split across three parallel columns, with item i at base + 4 * i. All three item
// kinds share the 64 cap.
static void PutItems(std::vector<unsigned char>& b, const std::vector<LevelWriterItem>& items,
                     size_t countAt, size_t kindAt, size_t xAt, size_t yAt)
{
    size_t n = Capped(items.size(), MAX_ITEMS);
    WriterPutU32(b, countAt, (unsigned int)n);
    for (size_t i = 0; i < n; i++) {
        WriterPutU32(b, kindAt + 4 * i, items[i].kind);
        WriterPutI32(b, xAt + 4 * i, items[i].x);
        WriterPutI32(b, yAt + 4 * i, items[i].y);
    }
}

// Offset 0 is the size field, so it can never be a column; passing 0 for directionAt means there
// is no direction column (steel).
static void PutAreas(std::vector<unsigned char>& b, const std::vector<LevelWriterArea>& areas,
                     size_t countAt, size_t x1At, size_t y1At, size_t x2At, size_t y2At,
                     size_t directionAt)
{
    size_t n = Capped(areas.size(), MAX_ITEMS);
    WriterPutU32(b, countAt, (unsigned int)n);
    for (size_t i = 0; i < n; i++) {
        WriterPutI32(b, x1At + 4 * i, areas[i].x1);
        WriterPutI32(b, y1At + 4 * i, areas[i].y1);
        WriterPutI32(b, x2At + 4 * i, areas[i].x2);
        WriterPutI32(b, y2At + 4 * i, areas[i].y2);
        if (directionAt != 0)
            WriterPutU32(b, directionAt + 4 * i, areas[i].direction);
    }
}

static void PutEmbedded(std::vector<unsigned char>& b, const WriterTexture& texture, bool sixteen)
{
    // The record is grown first, so the three header fields and the texels land at offsets that
    // already exist. The length counts its own 12-byte header: 32 packed bytes give 44.
    std::vector<unsigned char> packed = texture.Packed(sixteen);
    size_t start = b.size();
    size_t length = EMBEDDED_HEADER + packed.size();
    b.resize(start + length, 0);
    WriterPutU32(b, start, (unsigned int)length);
    WriterPutU32(b, start + 4, texture.width);
    WriterPutU32(b, start + 8, texture.height);
    for (size_t i = 0; i < packed.size(); i++)
        b[start + EMBEDDED_HEADER + i] = packed[i];
}

// The resize zero-fills, so bytes that a branch leaves unwritten stay 0. This includes the
// 16-colour map, which fills only bytes 44-59 of its 60.
static void PutObject(std::vector<unsigned char>& b, const LevelWriterObject& o)
{
    size_t start = b.size();
    b.resize(start + o.Size(), 0);
    WriterPutU32(b, start + 0, o.type);
    WriterPutU32(b, start + 4, o.flags);
    WriterPutI32(b, start + 8, o.x1);
    WriterPutI32(b, start + 12, o.y1);
    WriterPutI32(b, start + 16, o.x2);
    WriterPutI32(b, start + 20, o.y2);
    // Unknown types take this branch too, so they get the rectangle fields written after their
    // type.
    if (o.type != OBJECT_TEXTURE16 && o.type != OBJECT_TEXTURE256) {
        WriterPutU32(b, start + 24, o.colour);
        return;
    }
    WriterPutI32(b, start + 24, o.uStart);
    WriterPutI32(b, start + 28, o.vStart);
    WriterPutI32(b, start + 32, o.uStep);
    WriterPutI32(b, start + 36, o.vStep);
    WriterPutU32(b, start + 40, o.texture);
    size_t entries = (o.type == OBJECT_TEXTURE16) ? 16 : 256;
    for (size_t i = 0; i < entries; i++)
        b[start + OBJECT_COLOUR_MAP + i] = o.colourMap[i];
}

// Starts with the whole fixed record as zeros, fills its fields in place, and then appends the
// variable parts. The size is therefore written only after every append.
std::vector<unsigned char> LevelWriter::Build() const
{
    std::vector<unsigned char> b(LVL_FIXED_SIZE, 0);
    WriterPutU32(b, LVL_VERSION, version);
    WriterPutText(b, LVL_NAME, 96, name);
    WriterPutU32(b, LVL_TRUNDLET_COUNT, trundletCount);
    WriterPutU32(b, LVL_TO_SAVE, toSave);
    WriterPutI32(b, LVL_RELEASE_RATE, releaseRate);
    WriterPutI32(b, LVL_MINUTES, minutes);
    WriterPutText(b, LVL_RATING, 16, rating);
    WriterPutI32(b, LVL_CAMERA_X, cameraX);
    // One byte per skill in LevelWriterTool order; stock values are written without a range check.
    for (int i = 0; i < 8; i++)
        b[LVL_TOOLS + i] = tools[i];
    for (int i = 0; i < 256; i++)
        WriterPutU16(b, LVL_TERRAIN_PALETTE + 2 * i, terrainPalette[i]);
    for (int i = 0; i < 16; i++)
        WriterPutU16(b, LVL_OBJECT_PALETTE + 2 * i, objectPalette[i]);

    // The same n is reused for each capped list that follows.
    size_t n = Capped(entrances.size(), MAX_ENTRANCES);
    WriterPutU32(b, LVL_ENTRANCE_COUNT, (unsigned int)n);
    WriterPutU32(b, LVL_ENTRANCE_ID, entranceId);
    for (size_t i = 0; i < n; i++) {
        WriterPutI32(b, LVL_ENTRANCE_X + 4 * i, entrances[i].x);
        WriterPutI32(b, LVL_ENTRANCE_Y + 4 * i, entrances[i].y);
    }
    n = Capped(exits.size(), MAX_EXITS);
    WriterPutU32(b, LVL_EXIT_COUNT, (unsigned int)n);
    WriterPutU32(b, LVL_EXIT_ID, exitId);
    for (size_t i = 0; i < n; i++) {
        WriterPutI32(b, LVL_EXIT_X + 4 * i, exits[i].x);
        WriterPutI32(b, LVL_EXIT_Y + 4 * i, exits[i].y);
    }

    // Each kinds table is written in full, whatever the number of items that index it.
    for (int i = 0; i < 16; i++)
        WriterPutU32(b, LVL_TRAP_KINDS + 4 * i, trapKinds[i]);
    PutItems(b, traps, LVL_TRAP_COUNT, LVL_TRAP_KIND, LVL_TRAP_X, LVL_TRAP_Y);
    for (int i = 0; i < 8; i++)
        WriterPutU32(b, LVL_HAZARD_KINDS + 4 * i, hazardKinds[i]);
    PutItems(b, hazards, LVL_HAZARD_COUNT, LVL_HAZARD_KIND, LVL_HAZARD_X, LVL_HAZARD_Y);
    for (int i = 0; i < 26; i++)
        WriterPutU32(b, LVL_UNINTERACTIVE_KINDS + 4 * i, uninteractiveKinds[i]);
    PutItems(b, uninteractives, LVL_UNINTERACTIVE_COUNT, LVL_UNINTERACTIVE_KIND,
             LVL_UNINTERACTIVE_X, LVL_UNINTERACTIVE_Y);

    // Water uses four parallel columns (x1, x2, y, layer) at a stride of 4 per area.
    n = Capped(water.size(), MAX_WATER);
    WriterPutU32(b, LVL_WATER_COUNT, (unsigned int)n);
    WriterPutU32(b, LVL_WATER_ID, waterId);
    for (size_t i = 0; i < n; i++) {
        WriterPutI32(b, LVL_WATER_X1 + 4 * i, water[i].x1);
        WriterPutI32(b, LVL_WATER_X2 + 4 * i, water[i].x2);
        WriterPutI32(b, LVL_WATER_Y + 4 * i, water[i].y);
        WriterPutU32(b, LVL_WATER_LAYER + 4 * i, water[i].layer);
    }

    PutAreas(b, steel, LVL_STEEL_COUNT, LVL_STEEL_X1, LVL_STEEL_Y1, LVL_STEEL_X2, LVL_STEEL_Y2, 0);
    PutAreas(b, oneWays, LVL_ONEWAY_COUNT, LVL_ONEWAY_X1, LVL_ONEWAY_Y1, LVL_ONEWAY_X2,
             LVL_ONEWAY_Y2, LVL_ONEWAY_DIRECTION);

    WriterPutText(b, LVL_ARCHIVE_NAME, 32, archiveName);
    WriterPutU32(b, LVL_SHOW_ARROWS, showArrows);
    // Unlike the fixed arrays, these counts are not capped: the lists are appended after the
    // record, so any length fits.
    WriterPutU32(b, LVL_EMBEDDED16_COUNT, (unsigned int)embedded16.size());
    WriterPutU32(b, LVL_EMBEDDED256_COUNT, (unsigned int)embedded256.size());
    WriterPutU32(b, LVL_OBJECT_COUNT, (unsigned int)objects.size());

    // The append order (all 16-colour textures, then all 256-colour, then objects) follows the
    // vector order, so a texture's position n is what LevelWriterEmbedded(n) names.
    for (size_t i = 0; i < embedded16.size(); i++)
        PutEmbedded(b, embedded16[i], true);
    for (size_t i = 0; i < embedded256.size(); i++)
        PutEmbedded(b, embedded256[i], false);
    for (size_t i = 0; i < objects.size(); i++)
        PutObject(b, objects[i]);

    // The size field must come last, because each append above lengthens b.
    WriterPutU32(b, LVL_SIZE, (unsigned int)b.size());
    return b;
}

bool LevelWriter::WriteFile(const std::string& path) const
{
    // Builds fresh bytes on every call and returns WriterWriteFile's result.
    return WriterWriteFile(path, Build());
}
