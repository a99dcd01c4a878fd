// The readable text form of one level (see tools/levels/README.md) and its
// parser. Everything here is in level pixels with y counted as the visible
// row (0 at the top of the visible level); the compiler adds the 8 hidden
// rows when it writes the binary file.
#ifndef TOOLS_LEVELS_LEVELSOURCE_H
#define TOOLS_LEVELS_LEVELSOURCE_H

#include <string>
#include <vector>

// Capacities of the binary level file's fixed lists.
const int SOURCE_MAX_ENTRANCES = 16;
const int SOURCE_MAX_EXITS = 16;
const int SOURCE_MAX_TRAPS = 64;
const int SOURCE_MAX_HAZARDS = 64;
const int SOURCE_MAX_DECOR = 64;
const int SOURCE_MAX_WATER = 16;
const int SOURCE_MAX_STEEL = 64;
const int SOURCE_MAX_ONEWAY = 64;
const int SOURCE_MAX_TRAP_KINDS = 16;
const int SOURCE_MAX_HAZARD_KINDS = 8;
const int SOURCE_MAX_DECOR_KINDS = 26;
const int SOURCE_NAME_LENGTH = 95;    // bytes, the field keeps one for the zero
const int SOURCE_RATING_LENGTH = 15;
const int SOURCE_ARCHIVE_LENGTH = 31;
const int SOURCE_LEVEL_WIDTH = 1600;  // level pixels
const int SOURCE_LEVEL_HEIGHT = 160;  // visible rows
const int SOURCE_SKILLS = 8;
const int SOURCE_MAX_LINE_WIDTH = 64;   // level pixels
const int SOURCE_MAX_RADIUS = 800;      // level pixels

struct SourcePoint {
    int x; // level pixels
    int y; // visible row
};

struct SourcePiece {         // a trap, hazard or decoration
    int picture;             // picture number in the standard folder
    int x;                   // level pixels
    int y;                   // visible row
    int line;                // source line it was read from, for messages
};

struct SourceWater {
    int x1, x2;              // first and last column, level pixels
    int y;                   // surface line, visible row
    int layer;               // 0 behind the objects, 1 in front
};

struct SourceArea {          // steel or one-way area, inclusive
    int x1, y1, x2, y2;      // level pixels, visible rows
    int rightward;           // one-way only: 1 rightward, 0 leftward
};

// Rectangles and textured rectangles are one terrain object each; the drawn
// shapes (polygon, ellipse, line) become many narrow strips (ShapeRaster.h).
enum SourceShapeKind { SHAPE_RECT, SHAPE_TEXTURE, SHAPE_POLYGON, SHAPE_ELLIPSE, SHAPE_LINE };

struct SourceShape {
    SourceShapeKind kind;
    int x1, y1, x2, y2;      // inclusive, level pixels and visible rows
    int colour;              // rectangle: palette index 1-255
    int texture;             // texture: index in the theme archive's 16-colour list
    int shade;               // texture: palette index of texel value 0 (texel v takes shade + v)
    int uStep, vStep;        // texture: texels per level pixel, 8.8 fixed point
    int uStart, vStart;      // texture: start position, 8.8 fixed point
    bool erase;              // clears instead of painting
    int condition;           // 0 always, 1 only onto empty cells, 2 only onto filled cells
    bool transposed;         // texture: axes exchanged
    bool textured;           // drawn shapes: painted with the texture, else with colour
    std::vector<SourcePoint> points; // polygon outline, line's path, ellipse's centre
    int width;               // line: thickness; ellipse: horizontal radius (level pixels)
    int height;              // ellipse: vertical radius (rows)
};

struct LevelSource {
    std::string path;        // file the source was read from, for messages
    std::string name;
    std::string rating;
    int trundlets;           // released in all
    int save;                // to be saved, a count
    int rate;                // initial release rate 1-99
    int minutes;             // time limit
    int camera;              // initial view x, level pixels; -1 centres on entrance 0
    int skills[SOURCE_SKILLS]; // climber, floater, bomber, blocker, builder, basher, miner, digger
    std::string theme;       // texture archive name, also picks the palette
    std::vector<std::pair<int, unsigned int> > colours; // palette overrides: index, 0xRRGGBB
    std::vector<unsigned int> objectColours; // object palette 1-15 overrides, 0xRRGGBB
    int entrancePicture;
    int exitPicture;
    int waterPicture;
    bool arrows;             // one-way areas show their arrows
    std::vector<SourcePoint> entrances;
    std::vector<SourcePoint> exits;
    std::vector<int> entranceLines;  // source line of each entrance, for messages
    std::vector<int> exitLines;      // source line of each exit
    std::vector<SourcePiece> traps;
    std::vector<SourcePiece> hazards;
    std::vector<SourcePiece> decor;
    std::vector<SourceWater> water;
    std::vector<SourceArea> steel;
    std::vector<SourceArea> oneWays;
    std::vector<SourceShape> shapes;
    std::vector<std::string> plans;  // the words after 'plan', one entry per line (the solver reads them)

    LevelSource();
};

// Names of the eight skills in stock order, as written in sources and plans.
extern const char* const SOURCE_SKILL_NAMES[SOURCE_SKILLS];
int SourceSkillIndex(const std::string& name); // -1 when unknown

// Reads and checks one source file. On failure returns false with one line
// per fault ("file:line: what") appended to errors.
bool ParseLevelSource(const std::string& path, LevelSource* out, std::vector<std::string>* errors);
bool ParseLevelText(const std::string& text, const std::string& path, LevelSource* out,
                    std::vector<std::string>* errors);

// Checks that hold across the whole level (counts, capacities, ranges).
bool CheckLevelSource(const LevelSource& level, bool twoPlayer, std::vector<std::string>* errors);

#endif
