// The generated graphical objects and texture archives, read through the
// game's own Level: every category holds its pictures with the frames the
// game drives, the pictures are placed as the level makers are told (homes
// by the two flags, exits, hazards and traps triggered where a trundlet
// stands), and every archive paints textured, not flat, terrain. Another run
// of the generator gives the same bytes.
#include "data/world/TerrainThemes.h"
#include "world/Level.h"
#include "world/trundlets_level.h"
#include "writer/LevelWriter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

const int VIEW_W = 320, VIEW_H = 200;
const int FLOOR = 150;   // level y of the test level's floor line

struct CategoryCase {
    Level::PictureCategory category;
    const char* name;
    int minFrames;   // the frames the game's counters walk through
};

const CategoryCase CATEGORIES[] = {
    {Level::PICTURE_ENTRANCE, "entrance", 10},
    {Level::PICTURE_EXIT, "exit", 1},
    {Level::PICTURE_TRAP, "trap", 8},
    {Level::PICTURE_HAZARD, "hazard", 6},
    {Level::PICTURE_UNINTERACTIVE, "uninteractive", 3},
    {Level::PICTURE_WATER, "water", 8},
};

int filesOf(const Level& l, Level::PictureCategory c)
{
    switch (c) {
    case Level::PICTURE_EXIT: return l.exitFiles;
    case Level::PICTURE_ENTRANCE: return l.entranceFiles;
    case Level::PICTURE_TRAP: return l.trapFiles;
    case Level::PICTURE_HAZARD: return l.hazardFiles;
    case Level::PICTURE_UNINTERACTIVE: return l.uninteractiveFiles;
    default: return l.waterFiles;
    }
}

unsigned char pixel(const tagDSX_SPRITE& f, int x, int y)
{
    if (x < 0 || y < 0 || x >= (int)f.width || y >= (int)f.height) return 0;
    return f.pixels[(size_t)y * f.width + x];
}

bool sameFrame(const tagDSX_SPRITE& a, const tagDSX_SPRITE& b)
{
    return memcmp(a.pixels, b.pixels, (size_t)a.width * a.height) == 0;
}

class WorldData : public ::testing::Test {
protected:
    static Level* level;
    static void SetUpTestSuite()
    {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        level = new Level(VIEW_W, VIEW_H);
    }
    static void TearDownTestSuite()
    {
        delete level;
        level = nullptr;
        SDL_Quit();
    }
};
Level* WorldData::level = nullptr;

TEST_F(WorldData, EveryCategoryHoldsAtLeastThreePicturesWithTheFramesTheGameDrives)
{
    for (const CategoryCase& c : CATEGORIES) {
        SCOPED_TRACE(c.name);
        int files = filesOf(*level, c.category);
        EXPECT_GE(files, 3);
        for (int n = 0; n < files; n++) {
            SCOPED_TRACE(n);
            tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h = nullptr;
            tagDSX_SPRITE* frames = nullptr;
            ASSERT_TRUE(level->FindPicture(c.category, (unsigned)n, &h, &frames));
            EXPECT_GE((int)h->frameCount, c.minFrames);
            EXPECT_GT(h->width, 0);
            EXPECT_GT(h->height, 0);
            EXPECT_LT(h->baseFrame, h->frameCount);
            EXPECT_GE(h->handleX, 0);
            EXPECT_LE(h->handleX, h->width);
            EXPECT_GE(h->handleY, 0);
            EXPECT_LE(h->handleY, h->height);
            int drawn = 0;
            for (unsigned f = 0; f < h->frameCount; f++)
                for (int y = 0; y < h->height; y++)
                    for (int x = 0; x < h->width; x++) {
                        unsigned char v = pixel(frames[f], x, y);
                        if (!v) continue;
                        drawn++;
                        if (c.category == Level::PICTURE_WATER) {
                            EXPECT_GE(v, THEME_WATER);
                            EXPECT_LE(v, THEME_LAVA + 7);
                        } else {
                            EXPECT_LE(v, 15) << "object palette values only";
                        }
                    }
            EXPECT_GT(drawn, 0);
            // Pictures that the game animates must move.
            if (c.category != Level::PICTURE_EXIT) {
                EXPECT_FALSE(sameFrame(frames[0], frames[1]));
            }
        }
    }
    EXPECT_EQ(0, level->customExitFiles + level->customEntranceFiles + level->customTrapFiles +
                     level->customHazardFiles + level->customUninteractiveFiles + level->customWaterFiles);
}

TEST_F(WorldData, EntrancesOpenFromClosedAtFrameOneToOpenAtFrameZero)
{
    for (int n = 0; n < level->entranceFiles; n++) {
        SCOPED_TRACE(n);
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
        tagDSX_SPRITE* frames;
        ASSERT_TRUE(level->FindPicture(Level::PICTURE_ENTRANCE, n, &h, &frames));
        // The released trundlet's box starts at the handle: when open the
        // way out there is clear (or the dark of the opening); when closed a
        // door lies across it.
        auto blocked = [&](const tagDSX_SPRITE& f) {
            int solid = 0;
            for (int y = h->handleY - 1; y <= h->handleY + 3; y++)
                for (int x = h->handleX; x < h->handleX + 6; x++) {
                    unsigned char v = pixel(f, x, y);
                    if (v && v != OC_OUTLINE) solid++;
                }
            return solid;
        };
        EXPECT_EQ(0, blocked(frames[0]));
        EXPECT_GT(blocked(frames[1]), 0);
        for (int f = 1; f < 9; f++) EXPECT_FALSE(sameFrame(frames[f], frames[f + 1])) << "frame " << f;
    }
}

TEST_F(WorldData, FlagZeroIsGreenAndFlagOneIsBlue)
{
    const int want[2][2] = {{OC_GREEN, OC_DARK_GREEN}, {OC_BLUE, OC_DARK_BLUE}};
    const int other[2][2] = {{OC_BLUE, OC_DARK_BLUE}, {OC_GREEN, OC_DARK_GREEN}};
    for (int n = 0; n < 2; n++) {
        tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
        tagDSX_SPRITE* frames;
        ASSERT_TRUE(level->FindPicture(Level::PICTURE_UNINTERACTIVE, n, &h, &frames));
        int mine = 0, theirs = 0;
        for (int y = 0; y < h->height; y++)
            for (int x = 0; x < h->width; x++) {
                int v = pixel(frames[0], x, y);
                if (v == want[n][0] || v == want[n][1]) mine++;
                if (v == other[n][0] || v == other[n][1]) theirs++;
            }
        EXPECT_GT(mine, 40) << "flag " << n;
        EXPECT_EQ(0, theirs) << "flag " << n;
    }
}

// A level with ground at FLOOR, using picture 0 of each category.
LevelWriter testLevel(const char* archive)
{
    LevelWriter w;
    w.name = "object placement";
    w.archiveName = archive;
    w.trundletCount = 10;
    w.toSave = 1;
    w.releaseRate = 50;
    w.minutes = 5;
    TerrainThemes::Palette(TerrainThemes::Find(archive), w.terrainPalette);
    TerrainThemes::ObjectPalette(w.objectPalette);
    w.entrances.push_back(LevelWriterPoint(200, 40));
    w.exits.push_back(LevelWriterPoint(400, FLOOR));
    w.exits.push_back(LevelWriterPoint(1220, FLOOR));
    w.hazards.push_back(LevelWriterItem(0, 600, FLOOR));
    w.traps.push_back(LevelWriterItem(0, 800, FLOOR));
    w.uninteractiveKinds[0] = 0;
    w.uninteractiveKinds[1] = 1;
    w.uninteractives.push_back(LevelWriterItem(0, 380, FLOOR));    // green flag by exit 0
    w.uninteractives.push_back(LevelWriterItem(1, 1200, FLOOR));   // blue flag by exit 1
    w.objects.push_back(LevelWriterObject::Rectangle(0, FLOOR, 1599, 167, THEME_RAMP_A16 + 7));
    return w;
}

std::string writeLevel(const LevelWriter& w, const char* name)
{
    EXPECT_EQ(0, system("mkdir -p test_scratch_world"));
    std::string path = std::string("test_scratch_world/") + name;
    EXPECT_TRUE(w.WriteFile(path));
    return path;
}

// Terrain pixels of a trundlet whose box has its left column at level x and
// its feet on the floor line.
int trundletX(int levelX) { return levelX * 2; }
int trundletY(int floorY) { return (floorY - 9 - 8) * 2; }

TEST_F(WorldData, PlacedAsTheLevelMakersAreToldTheObjectsTriggerWhereATrundletStands)
{
    std::string path = writeLevel(testLevel("soil"), "placement.lvl");
    level->LoadLevel(&path);
    ASSERT_EQ(2u, LevelReadU32(level->record, LVL_EXIT_COUNT));

    // Homes: the green flag stands by exit 0, so exit 0 is green's.
    EXPECT_EQ(0, level->greenFlag);
    EXPECT_EQ(1, level->blueFlag);
    EXPECT_EQ(0, level->greenHomeExit);
    EXPECT_EQ(1, level->blueHomeExit);

    // Exit 0 at x 400: a trundlet centred on the doorway is home, one ten
    // columns off is not.
    EXPECT_EQ(0, level->IsPointInHome(trundletX(400 - 3), trundletY(FLOOR)));
    EXPECT_EQ(-1, level->IsPointInHome(trundletX(400 + 10), trundletY(FLOOR)));
    EXPECT_EQ(1, level->IsPointInHome(trundletX(1220 - 3), trundletY(FLOOR)));

    // Hazard 0 at x 600 burns the trundlet walking into its middle only.
    EXPECT_TRUE(level->IsPointInHazard(trundletX(600 - 3), trundletY(FLOOR)));
    EXPECT_FALSE(level->IsPointInHazard(trundletX(600 + 12), trundletY(FLOOR)));
    EXPECT_FALSE(level->IsPointInHazard(trundletX(600 - 3), trundletY(FLOOR - 40)));

    // Trap 0 at x 800: its trigger lies under the jaws of the picture.
    tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* h;
    tagDSX_SPRITE* frames;
    ASSERT_TRUE(level->FindPicture(Level::PICTURE_TRAP, 0, &h, &frames));
    int jaws = 800 - h->handleX + h->width / 2;   // level column of the picture's middle
    EXPECT_TRUE(level->IsPointInTrap(trundletX(jaws - 3), trundletY(FLOOR)));
    EXPECT_EQ(1, level->trapStates[0]);
}

TEST_F(WorldData, EveryArchivePaintsTexturedTerrain)
{
    for (int t = 0; t < TerrainThemes::Count(); t++) {
        const char* archive = TerrainThemes::Get(t).archive;
        SCOPED_TRACE(archive);
        LevelWriter w = testLevel(archive);
        w.objects.clear();
        // One band of ground per texture, each 100 columns wide.
        for (int k = 0; k < TEX16_COUNT; k++) {
            LevelWriterObject o = LevelWriterObject::Textured(true, k, 100 * k, 100, 100 * k + 99, 167);
            TerrainThemes::ColourMap16(k == TEX16_STEEL ? THEME_STEEL16 : THEME_RAMP_A16, o.colourMap);
            w.objects.push_back(o);
        }
        for (int k = 0; k < TEX256_COUNT; k++) {
            int x = 100 * (TEX16_COUNT + k);
            LevelWriterObject o = LevelWriterObject::Textured(false, k, x, 100, x + 99, 167);
            TerrainThemes::ColourMap256(o.colourMap);
            w.objects.push_back(o);
        }
        std::string path = writeLevel(w, (std::string(archive) + ".lvl").c_str());
        level->LoadLevel(&path);
        ASSERT_NE(nullptr, level->record);
        ASSERT_EQ((unsigned)(TEX16_COUNT + TEX256_COUNT), LevelReadU32(level->record, LVL_OBJECT_COUNT));
        for (int k = 0; k < TEX16_COUNT + TEX256_COUNT; k++) {
            std::set<int> shades;
            int empty = 0;
            for (int x = 100 * k; x < 100 * k + 100; x++)
                for (int y = 100; y < 168; y++) {
                    int v = level->terrain[x][y];
                    if (v) shades.insert(v);
                    else empty++;
                }
            EXPECT_EQ(0, empty) << "texture band " << k << " is solid ground";
            // Steel plate is deliberately plain; the rest must show real texture.
            bool steel = k == TEX16_STEEL || k == TEX16_COUNT + TEX256_STEEL;
            EXPECT_GE((int)shades.size(), steel ? 4 : (k < TEX16_COUNT ? 6 : 12)) << "texture band " << k;
        }
        // And the surface shows it in more than one colour.
        std::set<Uint32> colours;
        SDL_Surface* s = level->GetBackground();
        ASSERT_NE(nullptr, s);
        SDL_LockSurface(s);
        for (int x = 0; x < 200 * (TEX16_COUNT + TEX256_COUNT); x += 7) colours.insert(((Uint32*)s->pixels)[(size_t)250 * s->pitch / 4 + x]);
        SDL_UnlockSurface(s);
        EXPECT_GT(colours.size(), 30u);
        EXPECT_EQ(0u, colours.count(0)) << "no texel paints black, which would be a hole";
    }
}

std::vector<unsigned char> readFile(const std::string& path)
{
    std::vector<unsigned char> b;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return b;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    fclose(f);
    return b;
}

TEST(WorldTools, ObjectsAndArchivesComeOutTheSameOnEveryRun)
{
    ASSERT_EQ(0, system("rm -rf test_scratch_worldgen && mkdir -p test_scratch_worldgen"));
    std::string cmd = std::string("'") + TRUNDLETS_WORLDGEN + "' test_scratch_worldgen > /dev/null";
    ASSERT_EQ(0, system(cmd.c_str()));
    int compared = 0;
    for (const CategoryCase& c : CATEGORIES)
        for (int n = 0;; n++) {
            std::string p = std::string("data/standard_graphical_objects/") + c.name + "_" + std::to_string(n) + ".tgo";
            std::vector<unsigned char> built = readFile(p);
            if (built.empty()) break;
            EXPECT_TRUE(built == readFile("test_scratch_worldgen/" + p)) << p;
            compared++;
        }
    for (int t = 0; t < TerrainThemes::Count(); t++) {
        std::string p = std::string("data/standard_texture_archives/") + TerrainThemes::Get(t).archive + ".TXA";
        std::vector<unsigned char> built = readFile(p);
        ASSERT_FALSE(built.empty()) << p;
        EXPECT_TRUE(built == readFile("test_scratch_worldgen/" + p)) << p;
        compared++;
    }
    EXPECT_GE(compared, 18 + 5);
    system("rm -rf test_scratch_worldgen");
}

}
