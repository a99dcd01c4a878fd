// The level text format: what the parser refuses, and that a compiled
// source loads in the game with its figures, objects and terrain where the
// text put them (visible rows become file rows 8 lower).
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "levels/LevelCompile.h"
#include "levels/LevelSight.h"
#include "levels/LevelSource.h"
#include "levels/ShapeRaster.h"
#include "data/world/TerrainThemes.h"
#include "world/Level.h"

namespace {

const char* const GOOD =
    "name Test level\n"
    "rating Fair\n"
    "trundlets 12\n"
    "save 9\n"
    "rate 40\n"
    "minutes 3\n"
    "skills builder 4 digger 2   # a comment\n"
    "theme soil\n"
    "colour 200 #ff8000\n"
    "entrance 100 40\n"
    "exit 300 120\n"
    "water 400 450 130\n"
    "steel 10 20 30 40\n"
    "oneway 50 60 70 80 left\n"
    "trap 1 200 120\n"
    "rect 0 120 599 159 200\n"
    "erase 100 120 109 129\n"
    "polygon texture 1 0 100 50 60 100 100\n"
    "ellipse erase 60 80 10 6\n"
    "line texture 2 4 10 120 80 110\n"
    "plan 0 digger right 150 walking\n";

// Splices by in place of the first occurrence of replace, so only one statement changes. For
// example, With("rate 40", "rate 100") alters the rate line alone. An empty by removes the text
// entirely, and removing a whole line shifts the numbers of every later line up by one.
std::string With(const std::string& replace, const std::string& by) {
    std::string text = GOOD;
    size_t at = text.find(replace);
    return text.substr(0, at) + by + text.substr(at + replace.size());
}

TEST(LevelSource, ReadsEveryStatement) {
    LevelSource s;
    std::vector<std::string> errors;
    // errors[0] is read only when the vector is non-empty, so a passing parse with no messages
    // does not index past the end.
    ASSERT_TRUE(ParseLevelText(GOOD, "good", &s, &errors)) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(CheckLevelSource(s, false, &errors)) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ("Test level", s.name);
    EXPECT_EQ(12, s.trundlets);
    EXPECT_EQ(4, s.skills[SourceSkillIndex("builder")]);
    EXPECT_EQ(2, s.skills[SourceSkillIndex("digger")]);
    EXPECT_EQ(0, s.skills[SourceSkillIndex("basher")]);
    ASSERT_EQ(1u, s.colours.size());
    // The second member of a colour entry holds the parsed "#rrggbb" value as one integer.
    EXPECT_EQ(0xff8000u, s.colours[0].second);
    ASSERT_EQ(1u, s.oneWays.size());
    // "left" parses to rightward 0.
    EXPECT_EQ(0, s.oneWays[0].rightward);
    // Shapes keep the order of the text, so index 1 is the erase rectangle and index 3 is the
    // erased ellipse.
    ASSERT_EQ(5u, s.shapes.size());
    EXPECT_TRUE(s.shapes[1].erase);
    EXPECT_EQ(SHAPE_POLYGON, s.shapes[2].kind);
    EXPECT_EQ(3u, s.shapes[2].points.size());
    EXPECT_TRUE(s.shapes[3].erase);
    EXPECT_EQ(SHAPE_LINE, s.shapes[4].kind);
    // After a line's texture index comes its width, so "line texture 2 4" is texture 2 and 4 cells
    // wide.
    EXPECT_EQ(4, s.shapes[4].width);
    ASSERT_EQ(1u, s.plans.size());
    // A plan is kept as the raw text that follows its keyword.
    EXPECT_EQ("0 digger right 150 walking", s.plans[0]);
}

// One single-fault variant of GOOD: the text to replace, its replacement, and a fragment of the
// message that must result.
struct BadCase {
    const char* replace;
    const char* by;
    const char* message; // part of the one line expected
};

// Each variant introduces exactly one fault, found either by the parser or by the check. It must
// produce exactly one message, and that message must start with the file name passed in.
TEST(LevelSource, RefusesBadSourcesWithTheLine) {
    const BadCase cases[] = {
        {"skills builder 4", "skills builder four", "bad count"},
        {"skills builder 4", "skills bilder 4", "unknown skill"},
        {"rate 40", "rate 100", "rate must be 1-99"},
        {"save 9", "save 13", "save must be"},
        {"trundlets 12", "trundlets 161", "trundlets must be"},
        {"theme soil", "theme nowhere", "unknown theme"},
        {"entrance 100 40", "entrance 100 160", "entrance lies outside"},
        {"exit 300 120\n", "", "missing 'exit'"},
        {"oneway 50 60 70 80 left", "oneway 50 60 70 80 up", "left|right"},
        {"rect 0 120 599 159 200", "rect 0 120 599 159 0", "colour must be 1-255"},
        {"rect 0 120 599 159 200", "rect 599 120 0 159 200", "corners reversed"},
        {"water 400 450 130", "water 450 400 130", "water area"},
        {"colour 200 #ff8000", "colour 0 #ff8000", "palette index"},
        {"rating Fair", "nonsense here", "unknown keyword 'nonsense'"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon 0 100 50 60 100 100", "needs its paint first"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon texture 1 0 100 50 60 100", "come in pairs"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon texture 1 0 100 50 60", "at least three corners"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon texture x 0 100 50 60 100 100", "is not a number"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon colour 1 0 100 50 60 100 100 shade 3",
         "unknown shape option 'shade'"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon colour 0 0 100 50 60 100 100", "colour must be 1-255"},
        {"polygon texture 1 0 100 50 60 100 100", "polygon texture 1 0 100 50 60 3000 100", "far outside"},
        {"ellipse erase 60 80 10 6", "ellipse erase 60 80 10", "two radii"},
        {"ellipse erase 60 80 10 6", "ellipse erase 60 80 0 6", "radii must be 1-800"},
        {"line texture 2 4 10 120 80 110", "line texture 2 4 10 120", "at least two points"},
        {"line texture 2 4 10 120 80 110", "line texture 2 0 10 120 80 110", "width must be 1-64"},
        {"line texture 2 4 10 120 80 110", "line texture 2 4 10 120 80 110 sideways", "unknown shape option"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        LevelSource s;
        std::vector<std::string> errors;
        // The && skips the check when parsing already failed, so a parse fault is not joined by
        // check faults in the same vector. Either way one message is expected.
        bool ok = ParseLevelText(With(cases[i].replace, cases[i].by), "bad.lvl.txt", &s, &errors) &&
                  CheckLevelSource(s, false, &errors);
        EXPECT_FALSE(ok) << cases[i].by;
        ASSERT_EQ(1u, errors.size()) << cases[i].by << ": one line per fault";
        EXPECT_NE(std::string::npos, errors[0].find(cases[i].message)) << errors[0];
        EXPECT_EQ(0u, errors[0].find("bad.lvl.txt")) << "a message names its file: " << errors[0];
    }
}

// Parses GOOD with one extra line appended, so the shape is read inside a complete level. It
// returns the last parsed shape, which is the appended one when that line parsed.
SourceShape Drawn(const std::string& line) {
    LevelSource s;
    std::vector<std::string> errors;
    EXPECT_TRUE(ParseLevelText(std::string(GOOD) + line + "\n", "shape", &s, &errors)) << line;
    return s.shapes.empty() ? SourceShape() : s.shapes.back();
}

// Sums the inclusive areas of the strips. A strip from x 10 to 40 and y 20 to 30 counts 31 * 11 =
// 341 cells.
int CoveredCells(const std::vector<ShapeStrip>& strips) {
    int n = 0;
    for (size_t i = 0; i < strips.size(); ++i) n += (strips[i].x2 - strips[i].x1 + 1) * (strips[i].y2 - strips[i].y1 + 1);
    return n;
}

// Strips cover exactly the cells the shape covers, none twice.
void ExpectStripsMatch(const SourceShape& s) {
    // ShapeStrips turns the shape into rectangles clipped to the level.
    std::vector<ShapeStrip> strips;
    ShapeStrips(s, &strips);
    int covered = 0;
    // Scans the shape's box widened by 2 on every side, so strips that spill past the outline are
    // caught too.
    for (int x = s.x1 - 2; x <= s.x2 + 2; ++x)
        for (int y = s.y1 - 2; y <= s.y2 + 2; ++y) {
            int inStrips = 0;
            for (size_t i = 0; i < strips.size(); ++i)
                inStrips += x >= strips[i].x1 && x <= strips[i].x2 && y >= strips[i].y1 && y <= strips[i].y2;
            // Cells outside the level count as uncovered, so any strip reaching past the level's
            // edges fails here.
            bool in = x >= 0 && x < SOURCE_LEVEL_WIDTH && y >= 0 && y < SOURCE_LEVEL_HEIGHT && ShapeCovers(s, x, y);
            ASSERT_EQ(in ? 1 : 0, inStrips) << "cell " << x << "," << y;
            covered += in;
        }
    // The per-cell loop only sees the widened box; matching the total area also rules out strip
    // cells lying beyond it.
    EXPECT_EQ(covered, CoveredCells(strips));
}

TEST(DrawnShapes, CoverTheCellsOfTheirOutline) {
    // A polygon on a rectangle's corners is that rectangle, in one strip.
    SourceShape box = Drawn("polygon colour 3 10 20 40 20 40 30 10 30");
    std::vector<ShapeStrip> strips;
    ShapeStrips(box, &strips);
    ASSERT_EQ(1u, strips.size());
    EXPECT_EQ(10, strips[0].x1);
    EXPECT_EQ(40, strips[0].x2);
    EXPECT_EQ(20, strips[0].y1);
    EXPECT_EQ(30, strips[0].y2);
    struct Probe {
        const char* shape;
        int x, y;
        bool covered;
        const char* why;
    };
    // HILL rises one row per column from (100,150) to its peak (140,110). At x 120 its edge lies
    // at 150 - 20 = 130, which is why row 128 is above it.
    const char* const HILL = "polygon texture 1 100 150 140 110 180 150";
    const char* const LIP = "polygon texture 1 0 100 60 100 60 104 20 104 20 150 0 150";
    // RING is an outer square followed by an inner square in one outline; the even-odd rule leaves
    // the inner one empty.
    const char* const RING = "polygon colour 2 0 0 100 0 100 100 0 100 0 0 30 30 30 70 70 70 70 30 30 30";
    // CAVE has radii 20 and 8. The cell (318,107) gives (18/20)^2 + (7/8)^2 = 0.81 + 0.77 > 1, so
    // it lies outside.
    const char* const CAVE = "ellipse erase 300 100 20 8";
    // BRIDGE is 5 wide, reaching 2 cells on each side of its path. Rows 78 to 82 are covered at x
    // 230, and x 197 lies 3 cells past the end at 200.
    const char* const BRIDGE = "line texture 4 5 200 80 260 80 300 60";
    const Probe probes[] = {
        {HILL, 140, 110, true, "a slope's peak"},
        {HILL, 139, 110, false, "one row per column beside the peak"},
        {HILL, 120, 130, true, "on the slope's edge"},
        {HILL, 120, 128, false, "above the slope"},
        {LIP, 50, 102, true, "the overhang's lip"},
        {LIP, 50, 110, false, "under the overhang"},
        {LIP, 10, 140, true, "the column under the lip"},
        {RING, 10, 50, true, "the outer loop"},
        {RING, 50, 50, false, "even-odd: the inner loop is a hole"},
        {CAVE, 320, 100, true, "the radius is inclusive"},
        {CAVE, 321, 100, false, "past the radius"},
        {CAVE, 300, 92, true, "the upright radius is inclusive"},
        {CAVE, 300, 91, false, "past the upright radius"},
        {CAVE, 318, 107, false, "outside the curve in the box's corner"},
        {BRIDGE, 230, 82, true, "2 rows below a line 5 thick"},
        {BRIDGE, 230, 83, false, "3 rows below"},
        {BRIDGE, 197, 80, false, "past the round end"},
        {BRIDGE, 280, 70, true, "on the bend's second leg"},
    };
    for (size_t i = 0; i < sizeof probes / sizeof probes[0]; ++i)
        EXPECT_EQ(probes[i].covered, ShapeCovers(Drawn(probes[i].shape), probes[i].x, probes[i].y))
            << probes[i].shape << " at " << probes[i].x << "," << probes[i].y << ": " << probes[i].why;
    // "ellipse erase" sets the erase flag rather than a paint.
    EXPECT_TRUE(Drawn(CAVE).erase);
    SourceShape hill = Drawn(HILL), lip = Drawn(LIP), ring = Drawn(RING), cave = Drawn(CAVE), bridge = Drawn(BRIDGE);
    const SourceShape* all[] = {&box, &hill, &lip, &ring, &cave, &bridge};
    for (size_t i = 0; i < sizeof all / sizeof all[0]; ++i) ExpectStripsMatch(*all[i]);
}

// The strips of polygons and lines are found column by column, edge by
// edge; the cell test is the reference they must agree with, on outlines
// that cross themselves, run off the level's edges, stand upright or lie
// flat, and lines of every thickness.
TEST(DrawnShapes, ColumnsAgreeWithTheCellTestOnRandomOutlines) {
    // A fixed seed makes every run draw the same outlines. next(n) returns 0..n-1 taken from the
    // high bits of a linear congruential step.
    unsigned int seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 16) % (unsigned)n);
    };
    const int SHAPES = 60;
    for (int k = 0; k < SHAPES; ++k) {
        // Every third shape is a line; the others are polygons.
        bool line = k % 3 == 2;
        // Near the level's edges every fourth shape, so clipping is met.
        int left = k % 4 == 0 ? (k % 8 == 0 ? -20 : SOURCE_LEVEL_WIDTH - 60) : 200 + next(1000);
        int top = k % 4 == 0 ? (k % 8 == 0 ? -12 : SOURCE_LEVEL_HEIGHT - 30) : next(120);
        // Lines get 2 to 5 points. Polygons get 3 to 10 corners, or up to 32 when k%5 is 1, so
        // that many-cornered outlines cross themselves.
        int points = line ? 2 + next(4) : 3 + next(k % 5 == 1 ? 30 : 8);
        // Line widths run from 1 to 20.
        std::string text = line ? "line texture 2 " + std::to_string(1 + next(20)) : "polygon colour 3";
        int x = 0, y = 0;
        for (int i = 0; i < points; ++i) {
            // Every so often an upright or flat edge: the same x or y again.
            x = i > 0 && next(5) == 0 ? x : left + next(80);
            y = i > 0 && next(5) == 0 ? y : top + next(60);
            text += " " + std::to_string(x) + " " + std::to_string(y);
        }
        SCOPED_TRACE(text);
        ExpectStripsMatch(Drawn(text));
    }
}

TEST(DrawnShapes, AreClippedToTheLevel) {
    // The ellipse's box reaches column 1620 and row 185, so part of it must be cut away at the
    // level's last column and row.
    SourceShape big = Drawn("ellipse texture 1 1590 155 30 30");
    ExpectStripsMatch(big);
    std::vector<ShapeStrip> strips;
    ShapeStrips(big, &strips);
    ASSERT_FALSE(strips.empty());
    for (size_t i = 0; i < strips.size(); ++i) {
        EXPECT_LE(strips[i].x2, SOURCE_LEVEL_WIDTH - 1);
        EXPECT_LE(strips[i].y2, SOURCE_LEVEL_HEIGHT - 1);
    }
}

TEST(LevelSource, TwoPlayerLevelsNeedTwoExits) {
    LevelSource s;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLevelText(GOOD, "one-exit", &s, &errors));
    // GOOD has one exit, which the two-player check refuses.
    EXPECT_FALSE(CheckLevelSource(s, true, &errors));
}

TEST(LevelSource, CompiledNamesKeepTheirOrder) {
    // A ".lvl.txt" name loses its ".txt". Any other suffix, or an empty stem, yields "".
    EXPECT_EQ("00_first.lvl", CompiledLevelName("00_first.lvl.txt"));
    EXPECT_EQ("", CompiledLevelName("00_first.sol"));
    EXPECT_EQ("", CompiledLevelName(".lvl.txt"));
}

class CompiledLevel : public ::testing::Test {
protected:
    // Runs once for the whole fixture, before any Level is built, giving SDL a 640x400 software
    // video surface.
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_SetVideoMode(640, 400, 32, SDL_SWSURFACE);
    }
};

// Compiles the text and loads it into the level; false when either fails.
// Needs data/standard_texture_archives/soil.TXA from the data generator.
bool LoadSource(const std::string& text, Level* level) {
    LevelSource s;
    std::vector<std::string> errors;
    // Only parsing is done here; CheckLevelSource is not run, so sources the check would refuse
    // can still be loaded.
    if (!ParseLevelText(text, "source", &s, &errors)) return false;
    LevelWriter w;
    LevelSourceToWriter(s, &w);
    std::string path = "test_level_source.lvl";
    // The file goes to a fixed name in the working directory and is removed once the level has
    // read it.
    if (!w.WriteFile(path)) return false;
    level->LoadLevel(&path);
    remove(path.c_str());
    return true;
}

TEST_F(CompiledLevel, LoadsWhereTheTextPutIt) {
    Level level(320, 200);
    ASSERT_TRUE(LoadSource(GOOD, &level));
    EXPECT_STREQ("Test level", level.GetLevelName());
    EXPECT_EQ(12, level.GetNumTrundlets());
    EXPECT_EQ(9, level.GetTrundletsToBeSaved());
    EXPECT_EQ(40, level.GetReleaseRate());
    // GOOD gives 4 builders.
    EXPECT_EQ(4, level.tools[Level::TOOL_BUILDER]);
    // Entrance at visible row 40: the file row is 48, the terrain y twice that.
    EXPECT_EQ(200, level.GetEntranceX(0));
    EXPECT_EQ(96, level.GetEntranceY(0));
    // The rectangle fills visible rows 120 to 159 but for the erased square.
    EXPECT_EQ(200, level.terrain[50][120 + 8]);
    EXPECT_EQ(0, level.terrain[50][119 + 8]);
    // The erase square spans columns 100 to 109, so column 105 is empty while column 110 keeps
    // colour 200.
    EXPECT_EQ(0, level.terrain[105][125 + 8]);
    EXPECT_EQ(200, level.terrain[110][125 + 8]);
    // Steel rows 20-40 are file rows 28-48; the steel test looks 19 rows
    // below the point it is given, so terrain y 2 * (30 - 19) tests file row 30.
    EXPECT_TRUE(level.IsPointMetalArea(40, 2 * (30 - 19)));
    EXPECT_FALSE(level.IsPointMetalArea(40, 2 * (50 - 19)));
}

// Copies the first 168 file rows of every column into a plain grid. This lets terrain from several
// compilations be compared after each Level is gone.
std::vector<std::vector<unsigned char> > CompiledTerrain(const std::string& extra) {
    Level level(320, 200);
    EXPECT_TRUE(LoadSource(std::string(GOOD) + extra, &level)) << extra;
    std::vector<std::vector<unsigned char> > cells(SOURCE_LEVEL_WIDTH, std::vector<unsigned char>(168));
    for (int x = 0; x < SOURCE_LEVEL_WIDTH; ++x)
        for (int y = 0; y < 168; ++y) cells[x][y] = level.terrain[x][y];
    return cells;
}

// A textured slope is painted in many strips; its texture must line up as
// if the whole box were painted at once, and an erased cave must be empty.
TEST_F(CompiledLevel, DrawnShapesPaintSeamlessStrips) {
    // The reference is one rectangle painted at once with the same texture settings that the slope
    // uses.
    std::vector<std::vector<unsigned char> > whole =
        CompiledTerrain("texture 3 600 60 760 140 shade 16 step 200 300 start 77 900\n");
    std::vector<std::vector<unsigned char> > sloped = CompiledTerrain(
        "polygon texture 3 600 140 680 60 760 140 shade 16 step 200 300 start 77 900\n"
        "line texture 3 9 600 60 760 60 shade 16 step 200 300 start 77 900 transposed\n"
        "ellipse erase 680 120 12 6\n");
    // A transposed rectangle covering the line's band, used as the reference for the line's cells.
    std::vector<std::vector<unsigned char> > turned =
        CompiledTerrain("texture 3 595 55 765 65 shade 16 step 200 300 start 77 900 transposed\n");
    int compared = 0, filled = 0;
    for (int x = 590; x <= 770; ++x)
        for (int y = 50; y <= 150; ++y) {
            int row = y + 8;
            // Cells strictly inside the triangle: the slope falls one row per column, so at x 700
            // it needs y >= 60 + 20 + 1. Rows from 68 keep clear of the line, and the ellipse
            // test, with radii 13 and 6.5, skips the cave's edge cells.
            bool inSlope = y >= 68 && y <= 139 && x >= 600 && x <= 760 && (y - 60) >= 2 * std::abs(x - 680) * 80 / 160 + 1 &&
                           !((x - 680) * (x - 680) / 169.0 + (y - 120) * (y - 120) / 42.25 <= 1.0);
            if (inSlope) {
                ++compared;
                EXPECT_EQ(whole[x][row], sloped[x][row]) << "slope cell " << x << "," << y;
            }
            // (680,120) is the cave's centre.
            if (x == 680 && y == 120) {
                EXPECT_EQ(0, sloped[x][row]) << "the cave is empty";
            }
            // Rows 57 to 63 lie within the line's band around row 60, so the line alone decides
            // them.
            if (y >= 57 && y <= 63 && x >= 600 && x <= 760) {
                EXPECT_EQ(turned[x][row], sloped[x][row]) << "line cell " << x << "," << y;
                filled += sloped[x][row] != 0;
            }
        }
    // These lower bounds show the loops actually compared cells rather than passing on empty
    // masks.
    EXPECT_GT(compared, 2000);
    EXPECT_GT(filled, 1000);
}

} // namespace

// What a player cannot see is a fault of the level: each row adds terrain or
// moves an object of the good level, and names the line that must be told
// (0: none). The entrance's picture spans about 83-122 by rows 24-42.
struct SightCase {
    // A label printed with every failure of this case.
    const char* what;
    const char* replace; // text of the good level to change ("" appends)
    const char* by;
    // Passed to Faults; it decides whether hidden decorations count.
    bool twoPlayer;
    int line;            // source line of the hidden object, 0 when all is in sight
    // The word expected after "source:<line>: " in the fault.
    const char* kind;
};

// A ceiling from row 10 to 35 covers part of the entrance picture (rows 24 to 42), while one
// ending at row 20 clears it. The two hazard rects leave a gap of columns 497 to 503, narrower
// than the picture.
const SightCase SIGHT_CASES[] = {
    {"the good level", "", "", false, 0, ""},
    {"an entrance under a ceiling", "", "rect 60 10 140 35 200\n", false, 10, "entrance"},
    {"a ceiling that leaves the hatch clear", "", "rect 60 0 140 20 200\n", false, 0, ""},
    {"an entrance reaching above the top edge", "entrance 100 40", "entrance 100 4", false, 10, "entrance"},
    {"an exit in a tunnel", "", "rect 280 90 320 112 200\n", false, 11, "exit"},
    {"a trap half in a slot", "", "rect 150 100 200 119 200\n", false, 15, "trap"},
    {"a hazard in a slot narrower than its picture", "", "hazard 0 500 120\nrect 470 100 496 119 200\nrect 504 100 530 119 200\n",
     false, 22, "hazard"},
    {"a hazard on the open floor", "", "hazard 0 500 120\n", false, 0, ""},
    {"a decoration behind a pillar, one player", "", "decor 1 450 120\nrect 440 80 460 119 200\n", false, 0, ""},
};

TEST_F(CompiledLevel, ObjectsAPlayerCannotSeeAreFaults) {
    Level level(320, 200);
    // One Level is reused; each case loads its own file into it.
    for (size_t c = 0; c < sizeof SIGHT_CASES / sizeof SIGHT_CASES[0]; ++c) {
        const SightCase& k = SIGHT_CASES[c];
        // An empty replace means the by text is appended to GOOD, so the first case tests GOOD
        // unchanged.
        std::string text = k.replace[0] ? With(k.replace, k.by) : std::string(GOOD) + k.by;
        LevelSource s;
        std::vector<std::string> errors;
        ASSERT_TRUE(ParseLevelText(text, "source", &s, &errors)) << k.what << ": " << errors[0];
        ASSERT_TRUE(LoadSource(text, &level)) << k.what;
        LevelSight sight;
        sight.Measure(&level);
        ASSERT_FALSE(sight.objects.empty()) << k.what;
        // Every measured object must have drawn cells, or a hidden finding would mean nothing.
        for (size_t i = 0; i < sight.objects.size(); ++i)
            EXPECT_GT(sight.objects[i].drawn, 0) << k.what << ": object " << i << " has no picture";
        std::vector<std::string> faults = sight.Faults(s, k.twoPlayer);
        if (k.line == 0) {
            EXPECT_TRUE(faults.empty()) << k.what << ": " << faults[0];
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << k.what;
        // Example: a hidden exit must start "source:11: exit 1 ".
        std::string start = "source:" + std::to_string(k.line) + ": " + k.kind + " 1 ";
        EXPECT_EQ(0u, faults[0].find(start)) << k.what << ": " << faults[0];
        EXPECT_NE(std::string::npos, faults[0].find("hidden")) << k.what << ": " << faults[0];
    }
}

// The flags that tell whose home is whose are decorations: hidden, they are a
// fault of a two-player level only.
TEST_F(CompiledLevel, AHiddenFlagIsAFaultOfATwoPlayerLevel) {
    Level level(320, 200);
    std::string text = With("exit 300 120\n", "exit 300 120\nexit 560 120\n") + "decor 1 450 120\nrect 440 80 460 119 200\n";
    LevelSource s;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLevelText(text, "source", &s, &errors));
    ASSERT_TRUE(LoadSource(text, &level));
    LevelSight sight;
    sight.Measure(&level);
    EXPECT_TRUE(sight.Faults(s, false).empty());
    std::vector<std::string> faults = sight.Faults(s, true);
    ASSERT_EQ(1u, faults.size());
    EXPECT_EQ(0u, faults[0].find("source:23: decoration 1 ")) << faults[0];
}

namespace {

// The theme names swapped into GOOD; each one is also looked up with TerrainThemes::Find.
const char* const PACK_WORLDS[] = {"meadow", "burrow", "thicket", "quarry", "harbour", "glacier", "canyon", "marsh",
                                   "orchard", "foundry", "lagoon", "summit", "cavern", "tundra", "volcano"};

// Solid or empty for each cell, column by column, so levels whose colour indices differ can still
// be compared by shape.
std::vector<bool> SolidCells(const Level& level) {
    std::vector<bool> solid;
    for (int x = 0; x < SOURCE_LEVEL_WIDTH; ++x)
        for (int y = 0; y < 168; ++y) solid.push_back(level.terrain[x][y] != 0);
    return solid;
}

// 8-bit channels of a 16-bit level colour.
void Channels(unsigned short c, int rgb[3]) {
    rgb[0] = (c & 31) * 255 / 31;
    rgb[1] = ((c >> 5) & 31) * 255 / 31;
    rgb[2] = ((c >> 10) & 31) * 255 / 31;
}

} // namespace

// A level changes world by its theme line alone: the same terrain, every
// shape of it, in its world's colours, with its world's object palette
// unless the source names its own.
TEST_F(CompiledLevel, EveryPackWorldKeepsTheShapeAndBringsItsOwnColours) {
    // Four textured shapes are added to the right of GOOD's terrain, so every world must carry the
    // textures and shades as well as flat colours.
    const std::string textured =
        std::string(GOOD) + "texture 0 600 60 700 140\ntexture 2 700 60 800 140 shade 16\n"
                            "ellipse texture 4 900 100 60 30\nline texture 5 6 1000 50 1200 80 shade 16\n";
    Level reference(320, 200);
    ASSERT_TRUE(LoadSource(textured, &reference));
    const std::vector<bool> shape = SolidCells(reference);
    // The terrain-palette entries 7 past the start of each ramp, read from every world to compare
    // their looks.
    const size_t middleA = THEME_RAMP_A16 + 7, middleB = THEME_RAMP_B16 + 7;
    std::vector<std::vector<int> > looks;
    for (const char* world : PACK_WORLDS) {
        SCOPED_TRACE(world);
        const std::string text = With("theme soil", std::string("theme ") + world);
        Level level(320, 200);
        // GOOD with its theme swapped, followed by the extra shapes cut off the end of textured.
        ASSERT_TRUE(LoadSource(With("theme soil", std::string("theme ") + world) + textured.substr(strlen(GOOD)), &level));
        EXPECT_TRUE(SolidCells(level) == shape) << "the world changed the terrain's shape";

        LevelSource s;
        std::vector<std::string> errors;
        // Sets one object colour, so that entry must differ from the world's palette while entries
        // 1 to 15 otherwise follow it.
        ASSERT_TRUE(ParseLevelText(text + "object-colour 6 #102030\n", "world", &s, &errors));
        ASSERT_TRUE(CheckLevelSource(s, false, &errors)) << errors[0];
        LevelWriter w;
        LevelSourceToWriter(s, &w);
        unsigned short own[16];
        TerrainThemes::ObjectPalette(TerrainThemes::Find(world), own);
        for (int i = 1; i < 16; ++i)
            EXPECT_EQ(i == OC_WOOD ? WriterColour(0x10, 0x20, 0x30) : own[i], w.objectPalette[i]) << "object colour " << i;
        // The players' flags stay green and blue in every world.
        int green[3], blue[3];
        Channels(own[OC_GREEN], green);
        Channels(own[OC_BLUE], blue);
        // Green must lead red and blue by more than 40; blue must lead red by more than 80 and
        // green by more than 40.
        EXPECT_GT(green[1], green[0] + 40);
        EXPECT_GT(green[1], green[2] + 40);
        EXPECT_GT(blue[2], blue[0] + 80);
        EXPECT_GT(blue[2], blue[1] + 40);
        int a[3], b[3];
        Channels(w.terrainPalette[middleA], a);
        Channels(w.terrainPalette[middleB], b);
        looks.push_back({a[0], a[1], a[2], b[0], b[1], b[2]});
    }
    // No two worlds share one look: their main ground and their accent
    // together differ.
    const double APART = 40.0;
    // Takes the Euclidean distance over the six channels of the two entries for each of the 105
    // pairs of worlds, and requires each to be at least 40.
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) {
            double d = 0;
            for (int k = 0; k < 6; ++k) d += (double)(looks[i][k] - looks[j][k]) * (looks[i][k] - looks[j][k]);
            EXPECT_GE(std::sqrt(d), APART) << PACK_WORLDS[i] << " and " << PACK_WORLDS[j] << " look alike";
        }
}
