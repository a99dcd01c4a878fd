// The level text format: what the parser refuses, and that a compiled
// source loads in the game with its figures, objects and terrain where the
// text put them (visible rows become file rows 8 lower).
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "levels/LevelCompile.h"
#include "levels/LevelSource.h"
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
    "plan 0 digger right 150 walking\n";

std::string With(const std::string& replace, const std::string& by) {
    std::string text = GOOD;
    size_t at = text.find(replace);
    return text.substr(0, at) + by + text.substr(at + replace.size());
}

TEST(LevelSource, ReadsEveryStatement) {
    LevelSource s;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLevelText(GOOD, "good", &s, &errors)) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(CheckLevelSource(s, false, &errors)) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ("Test level", s.name);
    EXPECT_EQ(12, s.trundlets);
    EXPECT_EQ(4, s.skills[SourceSkillIndex("builder")]);
    EXPECT_EQ(2, s.skills[SourceSkillIndex("digger")]);
    EXPECT_EQ(0, s.skills[SourceSkillIndex("basher")]);
    ASSERT_EQ(1u, s.colours.size());
    EXPECT_EQ(0xff8000u, s.colours[0].second);
    ASSERT_EQ(1u, s.oneWays.size());
    EXPECT_EQ(0, s.oneWays[0].rightward);
    ASSERT_EQ(2u, s.shapes.size());
    EXPECT_TRUE(s.shapes[1].erase);
    ASSERT_EQ(1u, s.plans.size());
    EXPECT_EQ("0 digger right 150 walking", s.plans[0]);
}

struct BadCase {
    const char* replace;
    const char* by;
    const char* message; // part of the one line expected
};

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
        {"name Test level", "nonsense here", "unknown keyword 'nonsense'"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        LevelSource s;
        std::vector<std::string> errors;
        bool ok = ParseLevelText(With(cases[i].replace, cases[i].by), "bad.lvl.txt", &s, &errors) &&
                  CheckLevelSource(s, false, &errors);
        EXPECT_FALSE(ok) << cases[i].by;
        ASSERT_FALSE(errors.empty()) << cases[i].by;
        EXPECT_NE(std::string::npos, errors[0].find(cases[i].message)) << errors[0];
        EXPECT_EQ(0u, errors[0].find("bad.lvl.txt")) << "a message names its file: " << errors[0];
    }
}

TEST(LevelSource, TwoPlayerLevelsNeedTwoExits) {
    LevelSource s;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLevelText(GOOD, "one-exit", &s, &errors));
    EXPECT_FALSE(CheckLevelSource(s, true, &errors));
}

TEST(LevelSource, CompiledNamesKeepTheirOrder) {
    EXPECT_EQ("00_first.lvl", CompiledLevelName("00_first.lvl.txt"));
    EXPECT_EQ("", CompiledLevelName("00_first.sol"));
    EXPECT_EQ("", CompiledLevelName(".lvl.txt"));
}

class CompiledLevel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_SetVideoMode(640, 400, 32, SDL_SWSURFACE);
    }
};

// Needs data/standard_texture_archives/soil.TXA from the data generator.
TEST_F(CompiledLevel, LoadsWhereTheTextPutIt) {
    LevelSource s;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLevelText(GOOD, "good", &s, &errors));
    LevelWriter w;
    LevelSourceToWriter(s, &w);
    std::string path = "test_level_source.lvl";
    ASSERT_TRUE(w.WriteFile(path));
    Level level(320, 200);
    level.LoadLevel(&path);
    EXPECT_STREQ("Test level", level.GetLevelName());
    EXPECT_EQ(12, level.GetNumTrundlets());
    EXPECT_EQ(9, level.GetTrundletsToBeSaved());
    EXPECT_EQ(40, level.GetReleaseRate());
    EXPECT_EQ(4, level.tools[Level::TOOL_BUILDER]);
    // Entrance at visible row 40: the file row is 48, the terrain y twice that.
    EXPECT_EQ(200, level.GetEntranceX(0));
    EXPECT_EQ(96, level.GetEntranceY(0));
    // The rectangle fills visible rows 120 to 159 but for the erased square.
    EXPECT_EQ(200, level.terrain[50][120 + 8]);
    EXPECT_EQ(0, level.terrain[50][119 + 8]);
    EXPECT_EQ(0, level.terrain[105][125 + 8]);
    EXPECT_EQ(200, level.terrain[110][125 + 8]);
    // Steel rows 20-40 are file rows 28-48; the steel test looks 19 rows
    // below the point it is given, so terrain y 2 * (30 - 19) tests file row 30.
    EXPECT_TRUE(level.IsPointMetalArea(40, 2 * (30 - 19)));
    EXPECT_FALSE(level.IsPointMetalArea(40, 2 * (50 - 19)));
    remove(path.c_str());
}

} // namespace
