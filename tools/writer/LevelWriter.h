// Writer of level files: the fixed 16292-byte record (palettes, objects,
// water, steel, one-way areas, archive name) followed by the embedded
// textures and the terrain objects.
//
// Fill the public fields, then Build() or WriteFile(). The writer sets the
// size field, the version (7 unless `version` is changed), every count from
// its list, and leaves all reserved bytes zero. Lists longer than the file's
// arrays (16 entrances, exits, water areas; 64 traps, hazards, uninteractive
// objects, steel and one-way areas) are cut to the array's capacity: to write
// a bad count, patch the built bytes, e.g.
//   std::vector<unsigned char> bytes = level.Build();
//   WriterPutU32(bytes, LVL_ENTRANCE_COUNT, 17);
//   WriterWriteFile(path, bytes);
//
// Coordinates are level pixels: x 0-1599, y 0-167 where y 8 is the top
// visible row (a y in the file is the visible row + 8).
//
// Usage:
//   LevelWriter level;
//   level.name = "First steps";
//   level.archiveName = "rock";            // data/*_texture_archives/rock.TXA
//   level.trundletCount = 20; level.toSave = 10; level.releaseRate = 50; level.minutes = 5;
//   level.tools[TOOL_INDEX_BUILDER] = 10;
//   level.terrainPalette[1] = WriterColour(160, 100, 40);
//   level.entrances.push_back(LevelWriterPoint(200, 40));
//   level.exits.push_back(LevelWriterPoint(1400, 150));
//   level.objects.push_back(LevelWriterObject::Rectangle(0, 150, 1599, 167, 1));
//   level.WriteFile("data/levels/2player/first.lvl");
// Graphic ids: a picture number n of the standard folder is n; of the custom
// folder LevelWriterCustomId(n) (bit 31 set).
#ifndef WRITER_LEVELWRITER_H
#define WRITER_LEVELWRITER_H

#include "writer/WriterCommon.h"

#include <string>
#include <vector>

// Offsets of the level file, for tests that patch a built file.
enum LevelFileOffset {
    LVL_SIZE = 0x0000,
    LVL_VERSION = 0x0004,
    LVL_NAME = 0x1E10,               // 96 bytes of text
    LVL_TRUNDLET_COUNT = 0x1E70,
    LVL_TO_SAVE = 0x1E74,
    LVL_RELEASE_RATE = 0x1E78,
    LVL_MINUTES = 0x1E7C,
    LVL_RATING = 0x1E80,             // 16 bytes of text
    LVL_CAMERA_X = 0x1E90,
    LVL_TOOLS = 0x1E98,              // 8 bytes
    LVL_TERRAIN_PALETTE = 0x1EA0,    // uint16[256]
    LVL_ENTRANCE_COUNT = 0x20A0,
    LVL_ENTRANCE_ID = 0x20A4,
    LVL_OBJECT_PALETTE = 0x20A8,     // uint16[16]
    LVL_ENTRANCE_X = 0x20C8,
    LVL_ENTRANCE_Y = 0x2108,
    LVL_EXIT_COUNT = 0x2188,
    LVL_EXIT_ID = 0x218C,
    LVL_EXIT_X = 0x21B0,
    LVL_EXIT_Y = 0x21F0,
    LVL_TRAP_COUNT = 0x2230,
    LVL_TRAP_KINDS = 0x2234,         // uint32[16] graphic ids
    LVL_TRAP_KIND = 0x2274,          // uint32[64] index into the kinds
    LVL_TRAP_X = 0x2374,
    LVL_TRAP_Y = 0x2474,
    LVL_HAZARD_COUNT = 0x2874,
    LVL_HAZARD_KINDS = 0x2878,       // uint32[8]
    LVL_HAZARD_KIND = 0x2998,
    LVL_HAZARD_X = 0x2A98,
    LVL_HAZARD_Y = 0x2B98,
    LVL_UNINTERACTIVE_COUNT = 0x2D98,
    LVL_UNINTERACTIVE_KINDS = 0x2D9C, // uint32[26]
    LVL_UNINTERACTIVE_KIND = 0x3144,
    LVL_UNINTERACTIVE_X = 0x3244,
    LVL_UNINTERACTIVE_Y = 0x3344,
    LVL_WATER_COUNT = 0x3544,
    LVL_WATER_ID = 0x3548,
    LVL_WATER_X1 = 0x356C,
    LVL_WATER_X2 = 0x35AC,
    LVL_WATER_Y = 0x35EC,
    LVL_WATER_LAYER = 0x362C,
    LVL_STEEL_COUNT = 0x366C,
    LVL_STEEL_X1 = 0x3670,
    LVL_STEEL_Y1 = 0x3770,
    LVL_STEEL_X2 = 0x3870,
    LVL_STEEL_Y2 = 0x3970,
    LVL_ONEWAY_COUNT = 0x3A70,
    LVL_ONEWAY_X1 = 0x3A74,
    LVL_ONEWAY_Y1 = 0x3B74,
    LVL_ONEWAY_X2 = 0x3C74,
    LVL_ONEWAY_Y2 = 0x3D74,
    LVL_ONEWAY_DIRECTION = 0x3E74,
    LVL_ARCHIVE_NAME = 0x3F74,       // 32 bytes of text
    LVL_SHOW_ARROWS = 0x3F94,
    LVL_EMBEDDED16_COUNT = 0x3F98,
    LVL_EMBEDDED256_COUNT = 0x3F9C,
    LVL_OBJECT_COUNT = 0x3FA0,
    LVL_FIXED_SIZE = 0x3FA4          // 16292: embedded textures start here
};

// Skill order of the tools bytes.
enum LevelWriterTool {
    TOOL_INDEX_CLIMBER = 0, TOOL_INDEX_FLOATER, TOOL_INDEX_BOMBER, TOOL_INDEX_BLOCKER,
    TOOL_INDEX_BUILDER, TOOL_INDEX_BASHER, TOOL_INDEX_MINER, TOOL_INDEX_DIGGER
};

// Terrain object types and flags.
enum LevelWriterObjectType {
    OBJECT_TEXTURE16 = 0,   // 60 bytes
    OBJECT_TEXTURE256 = 1,  // 300 bytes
    OBJECT_RECTANGLE = 2    // 28 bytes
};
enum LevelWriterObjectFlag {
    OBJECT_ERASE = 1,        // write 0 instead of the colour
    OBJECT_CONDITIONAL = 2,  // only into filled cells, or with OBJECT_ONTO_EMPTY only into empty ones
    OBJECT_ONTO_EMPTY = 4,
    OBJECT_TRANSPOSED = 8    // texture objects: u follows rows, v columns
};

// Bit 31 of a graphic id or a terrain object's texture field.
const unsigned int LEVEL_WRITER_CUSTOM_BIT = 0x80000000u;
inline unsigned int LevelWriterCustomId(unsigned int n) { return n | LEVEL_WRITER_CUSTOM_BIT; }
// Texture field value naming embedded texture n (of the object's colour depth).
inline unsigned int LevelWriterEmbedded(unsigned int n) { return n | LEVEL_WRITER_CUSTOM_BIT; }

class LevelWriterPoint {
public:
    int x; // level pixels
    int y; // level pixels, visible row + 8
    LevelWriterPoint(int px = 0, int py = 0) : x(px), y(py) {}
};

// A trap, hazard or uninteractive object: its kind indexes the matching
// kinds table (trapKinds 0-15, hazardKinds 0-7, uninteractiveKinds 0-25).
class LevelWriterItem {
public:
    unsigned int kind;
    int x; // level pixels
    int y; // level pixels
    LevelWriterItem(unsigned int k = 0, int px = 0, int py = 0) : kind(k), x(px), y(py) {}
};

class LevelWriterWater {
public:
    int x1;             // first column
    int x2;             // last column
    int y;              // surface line, level y
    unsigned int layer; // 0 drawn under the objects, 1 over them and the terrain
    LevelWriterWater(int a = 0, int b = 0, int py = 0, unsigned int l = 0) : x1(a), x2(b), y(py), layer(l) {}
};

// A steel area (direction unused) or a one-way area (direction 1 rightward,
// 0 leftward). Bounds inclusive, level pixels.
class LevelWriterArea {
public:
    int x1, y1, x2, y2;
    unsigned int direction;
    LevelWriterArea(int a = 0, int b = 0, int c = 0, int d = 0, unsigned int dir = 0)
        : x1(a), y1(b), x2(c), y2(d), direction(dir) {}
};

// One terrain object. For a rectangle only type, flags, the corners and
// colour are written; for texture objects colour is unused and the texture
// walk fields and colour map are written (16 or 256 map entries).
class LevelWriterObject {
public:
    unsigned int type;     // LevelWriterObjectType (any value; others end the game's walk)
    unsigned int flags;    // LevelWriterObjectFlag bits
    int x1, y1, x2, y2;    // level pixels, inclusive
    unsigned int colour;   // rectangle: terrain palette index (low byte), 0 draws nothing
    int uStart, vStart;    // texture position at (x1, y1), texels * 256
    int uStep, vStep;      // texture step per level pixel, texels * 256
    unsigned int texture;  // archive index, or LevelWriterEmbedded(n)
    unsigned char colourMap[256]; // texture value -> terrain palette index, 0 leaves the cell

    LevelWriterObject();
    static LevelWriterObject Rectangle(int x1, int y1, int x2, int y2, unsigned int colour,
                                       unsigned int flags = 0);
    // A texture object with steps of one texel per pixel (256) and the
    // identity colour map for values 1..15 or 1..255.
    static LevelWriterObject Textured(bool sixteenColour, unsigned int texture,
                                      int x1, int y1, int x2, int y2, unsigned int flags = 0);
    // Bytes this object takes in the file: 28, 60 or 300 (28 for unknown types,
    // of which only the type and the rectangle fields are written).
    size_t Size() const;
};

class LevelWriter {
public:
    unsigned int version;          // 7 for a level the game accepts
    std::string name;              // up to 96 bytes
    unsigned int trundletCount;
    unsigned int toSave;           // a count, not a percentage
    int releaseRate;
    int minutes;
    std::string rating;            // up to 16 bytes
    int cameraX;                   // level pixels
    unsigned char tools[8];        // LevelWriterTool order
    unsigned short terrainPalette[256]; // WriterColour values; index 0 never drawn
    unsigned short objectPalette[16];   // colours of object picture values 0-15

    unsigned int entranceId;       // graphic id shared by all entrances
    std::vector<LevelWriterPoint> entrances;       // at most 16
    unsigned int exitId;
    std::vector<LevelWriterPoint> exits;           // at most 16
    unsigned int trapKinds[16];    // graphic ids
    std::vector<LevelWriterItem> traps;            // at most 64
    unsigned int hazardKinds[8];
    std::vector<LevelWriterItem> hazards;          // at most 64
    unsigned int uninteractiveKinds[26];
    std::vector<LevelWriterItem> uninteractives;   // at most 64
    unsigned int waterId;
    std::vector<LevelWriterWater> water;           // at most 16
    std::vector<LevelWriterArea> steel;            // at most 64
    std::vector<LevelWriterArea> oneWays;          // at most 64
    std::string archiveName;       // up to 32 bytes, no folder, no extension
    unsigned int showArrows;       // non-zero: one-way areas show arrows

    std::vector<WriterTexture> embedded16;  // texture index LevelWriterEmbedded(n) of type-0 objects
    std::vector<WriterTexture> embedded256; // ... of type-1 objects
    std::vector<LevelWriterObject> objects; // painted in this order

    LevelWriter();   // everything zero, version 7

    std::vector<unsigned char> Build() const;
    bool WriteFile(const std::string& path) const;
};

#endif
