// Level file layout, texture archives and the terrain renderer: paints a
// level's terrain objects into the terrain map of palette indexes, and checks
// beforehand that everything it will read lies inside the data read (level
// files and archives are shared between players and trusted in nothing).
#ifndef WORLD_TRUNDLETS_LEVEL_H
#define WORLD_TRUNDLETS_LEVEL_H

#include <string>
#include <vector>

// Terrain map: column by column, cell (x, y) at terrain[x][y].
const int TERRAIN_MAP_WIDTH = 1600;   // level pixels
const int TERRAIN_MAP_HEIGHT = 168;   // level pixels, the top 8 rows hidden
const int LEVEL_HIDDEN_ROWS = 8;            // level rows above the visible level

const unsigned int LEVEL_FIXED_SIZE = 16292;       // bytes of the fixed part
const unsigned int LEVEL_RECORD_CAPACITY = 4194304; // bytes of the in-memory record
const unsigned int LEVEL_FILE_VERSION = 7;
const unsigned int TXA_MIN_SIZE = 528;              // header up to the offset table

// Field offsets of the level file's fixed part.
enum LevelRecordOffset {
    REC_SIZE = 0x0000,
    REC_VERSION = 0x0004,
    REC_NAME = 0x1E10,
    REC_TRUNDLET_COUNT = 0x1E70,
    REC_TO_SAVE = 0x1E74,
    REC_RELEASE_RATE = 0x1E78,
    REC_MINUTES = 0x1E7C,
    REC_RATING = 0x1E80,
    REC_CAMERA_X = 0x1E90,
    REC_TOOLS = 0x1E98,
    REC_TERRAIN_PALETTE = 0x1EA0,
    REC_ENTRANCE_COUNT = 0x20A0,
    REC_ENTRANCE_ID = 0x20A4,
    REC_OBJECT_PALETTE = 0x20A8,
    REC_ENTRANCE_X = 0x20C8,
    REC_ENTRANCE_Y = 0x2108,
    REC_EXIT_COUNT = 0x2188,
    REC_EXIT_ID = 0x218C,
    REC_EXIT_X = 0x21B0,
    REC_EXIT_Y = 0x21F0,
    REC_TRAP_COUNT = 0x2230,
    REC_TRAP_KINDS = 0x2234,
    REC_TRAP_KIND = 0x2274,
    REC_TRAP_X = 0x2374,
    REC_TRAP_Y = 0x2474,
    REC_HAZARD_COUNT = 0x2874,
    REC_HAZARD_KINDS = 0x2878,
    REC_HAZARD_KIND = 0x2998,
    REC_HAZARD_X = 0x2A98,
    REC_HAZARD_Y = 0x2B98,
    REC_UNINTERACTIVE_COUNT = 0x2D98,
    REC_UNINTERACTIVE_KINDS = 0x2D9C,
    REC_UNINTERACTIVE_KIND = 0x3144,
    REC_UNINTERACTIVE_X = 0x3244,
    REC_UNINTERACTIVE_Y = 0x3344,
    REC_WATER_COUNT = 0x3544,
    REC_WATER_ID = 0x3548,
    REC_WATER_X1 = 0x356C,
    REC_WATER_X2 = 0x35AC,
    REC_WATER_Y = 0x35EC,
    REC_WATER_LAYER = 0x362C,
    REC_STEEL_COUNT = 0x366C,
    REC_STEEL_X1 = 0x3670,
    REC_STEEL_Y1 = 0x3770,
    REC_STEEL_X2 = 0x3870,
    REC_STEEL_Y2 = 0x3970,
    REC_ONEWAY_COUNT = 0x3A70,
    REC_ONEWAY_X1 = 0x3A74,
    REC_ONEWAY_Y1 = 0x3B74,
    REC_ONEWAY_X2 = 0x3C74,
    REC_ONEWAY_Y2 = 0x3D74,
    REC_ONEWAY_DIRECTION = 0x3E74,
    REC_ARCHIVE_NAME = 0x3F74,
    REC_SHOW_ARROWS = 0x3F94,
    REC_EMBEDDED16_COUNT = 0x3F98,
    REC_EMBEDDED256_COUNT = 0x3F9C,
    REC_OBJECT_COUNT = 0x3FA0
};

// Text field lengths and array capacities of the fixed part.
const int REC_NAME_LENGTH = 96;
const int REC_RATING_LENGTH = 16;
const int REC_ARCHIVE_NAME_LENGTH = 32;
const unsigned int LEVEL_MAX_ENTRANCES = 16;
const unsigned int LEVEL_MAX_EXITS = 16;
const unsigned int LEVEL_MAX_WATER_AREAS = 16;
const unsigned int LEVEL_MAX_TRAPS = 64;
const unsigned int LEVEL_MAX_HAZARDS = 64;
const unsigned int LEVEL_MAX_UNINTERACTIVES = 64;
const unsigned int LEVEL_MAX_STEEL_AREAS = 64;
const unsigned int LEVEL_MAX_ONEWAY_AREAS = 64;
const unsigned int LEVEL_TRAP_KIND_COUNT = 16;
const unsigned int LEVEL_HAZARD_KIND_COUNT = 8;
const unsigned int LEVEL_UNINTERACTIVE_KIND_COUNT = 26;
const unsigned int LEVEL_TOOL_COUNT = 8;

// Bit 31 of a graphic id or texture field: custom folder / embedded texture.
const unsigned int GRAPHIC_CUSTOM_BIT = 0x80000000u;
const unsigned int GRAPHIC_INDEX_BITS = 0x7FFFFFFFu;

// Little-endian reads from a buffer; the caller guarantees offset + size lies
// inside it (the fixed part is always inside the record buffer).
unsigned int LevelReadU32(const unsigned char* data, unsigned int offset);
int LevelReadI32(const unsigned char* data, unsigned int offset);
unsigned short LevelReadU16(const unsigned char* data, unsigned int offset);
void LevelWriteI32(unsigned char* data, unsigned int offset, int value);

// 5-bit channel of a level colour to 8 bits: floor(ch * 255 / 31).
unsigned char LevelColourChannel(unsigned int channel5);
// The three 8-bit channels of a 16-bit level colour (red bits 0-4).
void LevelColourToRGB(unsigned short colour, unsigned char* red, unsigned char* green,
                      unsigned char* blue);

// What the renderer keeps of one texture while it paints.
struct TextureInfo {
    unsigned int width;     // texels per row
    unsigned int height;    // rows
    unsigned char* texels;  // first texel, inside the archive or the level record
};

// The four texture lists of one level, in file order, and where its terrain
// objects start in the record.
struct TextureLists {
    std::vector<TextureInfo> archive16;
    std::vector<TextureInfo> archive256;
    std::vector<TextureInfo> embedded16;
    std::vector<TextureInfo> embedded256;
    unsigned int objectsStart; // record offset of the first terrain object
};

// Fixed-part checks: counts within their arrays, kind indexes within their
// tables. Returns false with a one-line description of the fault.
bool CheckLevelRecord(const unsigned char* record, std::string* fault);

// Builds the texture lists, making sure every archive offset, texture and
// embedded record lies inside the data read. The archive may be null (length
// 0): the level then has no archive textures. Returns false with the fault.
bool BuildTextureLists(const unsigned char* record, unsigned int recordLength,
                       const unsigned char* archive, unsigned int archiveLength,
                       TextureLists* lists, std::string* fault);

// Walks the terrain objects as RenderLevel will and makes sure none that it
// would paint reaches past the end of the record. What the painter passes
// over without a word (an object of no known type, which ends the walk, one
// that names an embedded texture the file does not hold, bytes after the last
// object) still loads: the first of these is described in *note, left empty
// when there is none.
bool CheckTerrainObjects(const unsigned char* record, unsigned int recordLength,
                         unsigned int objectsStart, std::string* fault, std::string* note);

// Both checks above: true when everything RenderLevel will read lies inside
// the data, with *note as above.
bool CheckTerrainData(const unsigned char* record, unsigned int recordLength,
                      const unsigned char* archive, unsigned int archiveLength,
                      std::string* fault, std::string* note);

// Clears the terrain map and paints every terrain object in file order. Data
// that fails the checks above paints nothing past the first fault.
void RenderLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT], const unsigned char* record,
                 unsigned int recordLength, const unsigned char* archive,
                 unsigned int archiveLength);

// One texture object of type 0 or 1 (its 60 or 300 bytes at `object`).
void RenderLevelObject16ToLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                const unsigned char* object, const TextureInfo* texture);
void RenderLevelObject256ToLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                 const unsigned char* object, const TextureInfo* texture);
// One rectangle object (its 28 bytes).
void RenderLevelObject1ToLevel(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                               const unsigned char* object);

// a taken into [0, n) by adding or subtracting n; a for n 0.
int RangeWrap(int a, unsigned int n);

// Whether pixel (x, y) lies in the one-way arrow pattern drawn at the given
// scale (1 on the terrain map, the play scale on the terrain surface).
bool OneWayArrowCell(int x, int y, int direction, int scale);

// Writes paletteIndex into the filled cells of the area that match the
// one-way arrow pattern at scale 1 (pattern rows counted as level y).
void RenderLevelOneWayAreaIndicator(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT], int x1, int y1,
                                    int x2, int y2, int direction, int paletteIndex);

const int MAP_PREVIEW_BYTES = 7680;
// A 240 x 32 sample of the terrain map in 30 strips of 8 columns.
void RenderLevelPreviewIntoPreviewArea(unsigned char (*terrain)[TERRAIN_MAP_HEIGHT],
                                       unsigned char* preview);

#endif
