// Loading a level: the refusals and the empty level they leave, the round
// trip of a full level written by the writer library, accessors, animation
// counters, skill stock, two-player homes, surfaces and preview.
#include "world/Level.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>

#include "world/LevelTestSupport.h"

namespace {

// Written last by every load, refused or not, as ExpectEmptyLevel checks.
const char* const DONE = "(Level) all done in loadlevel!\n";
// Written only by a load that gets as far as rendering; refusals never print it.
const char* const RENDER = "(Level) about to render level\n";

// A level with something in every list, so that a refused load afterwards
// shows that everything was reset.
LevelWriter FullLevel()
{
    LevelWriter level = BasicLevel();
    level.name = "Full house";
    level.rating = "Tricky";
    level.cameraX = 444;
    // Values 1, 31, …, 211: all non-zero, so a refused load must visibly reset every stock to 0.
    for (int i = 0; i < 8; i++)
        level.tools[i] = (unsigned char)(i * 30 + 1);
    level.entrances.push_back(LevelWriterPoint(100, 40));
    // Exit 0 lies far right beside the green flag and exit 1 beside the blue one, so the homes
    // come out swapped from the defaults 0 and 1.
    level.exits.push_back(LevelWriterPoint(1400, 150));
    level.exits.push_back(LevelWriterPoint(200, 150));
    level.traps.push_back(LevelWriterItem(0, 300, 100));
    level.hazards.push_back(LevelWriterItem(0, 500, 100));
    level.uninteractives.push_back(LevelWriterItem(0, 1300, 140)); // green flag, near exit 0
    level.uninteractives.push_back(LevelWriterItem(1, 250, 140));  // blue flag
    level.uninteractiveKinds[0] = 0;
    level.uninteractiveKinds[1] = 1;
    level.water.push_back(LevelWriterWater(600, 700, 160, 0));
    level.steel.push_back(LevelWriterArea(50, 40, 60, 60));
    level.oneWays.push_back(LevelWriterArea(800, 20, 900, 120, 1));
    level.showArrows = 1;
    // One embedded texture, used by the third object through LevelWriterEmbedded(0).
    level.embedded256.push_back(WriterTexture(3, 3, 2));
    // Ground of value 1 across the whole width, rows 150 to 167.
    level.objects.push_back(LevelWriterObject::Rectangle(0, 150, 1599, 167, 1));
    level.objects.push_back(LevelWriterObject::Textured(true, 0, 100, 100, 199, 149));
    level.objects.push_back(LevelWriterObject::Textured(false, LevelWriterEmbedded(0), 300, 100, 349, 149));
    // An erasing rectangle cut out of that ground.
    LevelWriterObject hole = LevelWriterObject::Rectangle(120, 150, 130, 160, 1, OBJECT_ERASE);
    level.objects.push_back(hole);
    return level;
}

// Checks what a refused load must leave: full-size blank surfaces, zero counters, empty lists,
// default homes, and the done line last.
void ExpectEmptyLevel(Level* level, const std::string& out)
{
    EXPECT_EQ(std::string::npos, out.find(RENDER)) << out;
    ASSERT_NE((void*)NULL, level->GetBackground());
    // The surfaces keep their full 3200 x 336 size even when nothing loaded.
    EXPECT_EQ(3200, level->GetBackground()->w);
    EXPECT_EQ(336, level->GetBackground()->h);
    EXPECT_EQ(3200, level->GetBackgroundWidth());
    // Sampled every 7 columns and 5 rows to keep the check quick.
    for (int x = 0; x < 3200; x += 7)
        for (int y = 0; y < 336; y += 5)
            ASSERT_EQ(0u, PixelAt(level->GetBackground(), x, y)) << x << "," << y;
    ASSERT_NE((void*)NULL, level->GetLevelPreview());
    EXPECT_EQ(400, level->GetLevelPreview()->w);
    EXPECT_EQ(80, level->GetLevelPreview()->h);
    // The preview's empty colour.
    unsigned int blue = SDL_MapRGB(level->GetLevelPreview()->format, 0, 0, 51);
    for (int x = 0; x < 400; x += 3)
        for (int y = 0; y < 80; y += 3)
            ASSERT_EQ(blue, PixelAt(level->GetLevelPreview(), x, y));
    EXPECT_EQ(std::vector<int>(8, 0), *level->Tools());
    EXPECT_TRUE(level->trapStates.empty());
    EXPECT_TRUE(level->animFrames.empty());
    // -1 means no flag was found.
    EXPECT_EQ(-1, level->blueFlag);
    EXPECT_EQ(-1, level->greenFlag);
    // Default homes: blue to exit 0, green to exit 1.
    EXPECT_EQ(0, level->blueHomeExit);
    EXPECT_EQ(1, level->greenHomeExit);
    EXPECT_EQ(0, level->GetNumTrundlets());
    EXPECT_EQ(0, level->GetTrundletsToBeSaved());
    EXPECT_EQ(0, level->GetReleaseRate());
    EXPECT_EQ(0, level->GetTimeInMinutes());
    EXPECT_EQ(0, level->GetCamStartX());
    EXPECT_STREQ("", level->GetLevelName());
    EXPECT_STREQ("", level->GetRatingDescription());
    // Entrance queries answer 0 when there are no entrances.
    EXPECT_EQ(0, level->GetEntranceX(3));
    EXPECT_EQ(0, level->GetEntranceY(3));
    EXPECT_FALSE(level->IsPointInWater(1300, 300));
    EXPECT_FALSE(level->IsPointMetalArea(104, 42));
    EXPECT_EQ(-1, level->IsPointInHome(2800, 268));
    // Back at the entrance's first frame, as in EntranceOpensOverNineSteps.
    EXPECT_EQ(1, level->entranceFrame);
    for (int x = 0; x < TERRAIN_MAP_WIDTH; x++)
        for (int y = 0; y < TERRAIN_MAP_HEIGHT; y++)
            ASSERT_EQ(0, level->terrain[x][y]);
    // rfind finds the last done line; its position equals the size minus its length only if
    // nothing follows it.
    EXPECT_EQ(out.size() - strlen(DONE), out.rfind(DONE)) << "the done line comes last";
}

// ---- refusals

struct RefusalCase {
    const char* what;
    // Makes the file test.lvl (and archives) in the scratch folder.
    void (*make)();
    // The lines between "heres okay 1, test.lvl" and the done line; a
    // leading '~' means "contains" (for lines naming the file).
    const char* lines;
};

class LevelRefusals : public testing::TestWithParam<RefusalCase> {};

void WriteLevel(const std::vector<unsigned char>& bytes) { WriterWriteFile("test.lvl", bytes); }

TEST_P(LevelRefusals, LeaveTheEmptyLevelWithTheirLines)
{
    const RefusalCase& c = GetParam();
    LevelWorld world;
    // A full level loads first, so the refusal must clear every list and field it had set.
    std::string good = world.Load(FullLevel());
    ASSERT_NE(std::string::npos, good.find(RENDER)) << good;
    // 10 trundlets shows that the first load took.
    ASSERT_EQ(10, world.level->GetNumTrundlets());

    c.make();
    std::string out = world.LoadPath("test.lvl");
    std::string head = "heres okay 1, test.lvl\n";
    ASSERT_EQ(0u, out.find(head)) << out;
    // The output between the head line and the done line.
    std::string middle = out.substr(head.size(), out.size() - head.size() - strlen(DONE));
    if (c.lines[0] == '~')
        EXPECT_NE(std::string::npos, middle.find(c.lines + 1)) << c.what << ": " << middle;
    else
        EXPECT_EQ(c.lines, middle) << c.what;
    // Exactly one newline: a rule writes one line unless it is among the two-line tests below.
    EXPECT_EQ(1, Occurrences(middle, "\n")) << c.what << ": one line only, unless the rule asks two\n"
                                            << middle;
    ExpectEmptyLevel(world.level, out);
}

std::vector<unsigned char> Full() { return FullLevel().Build(); }

// The full level with the 32-bit field at `offset` set to `value`.
void WriteFullWith(size_t offset, unsigned int value)
{
    std::vector<unsigned char> b = Full();
    WriterPutU32(b, offset, value);
    WriteLevel(b);
}

// The basic level cut or padded to `size` bytes, its chunk size saying so.
void WriteBasicOfSize(unsigned int size)
{
    std::vector<unsigned char> b = BasicLevel().Build();
    b.resize(size);
    // The size field at offset 0 follows the new length, so the size rule passes and only the
    // length rule can refuse.
    WriterPutU32(b, 0, size);
    WriteLevel(b);
}

// 16291 is one byte under the 16292-byte fixed part of FixedPartAloneLoadsWithoutTerrain and
// 4194305 one above 4 × 1024 × 1024; two cases set a count past its limit (17 entrances against
// 16, trap kind 16 against kinds 0 to 15), and raising the object count to 5 over four written
// objects puts the fifth at the file's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRefusals,
    testing::Values(
        RefusalCase{"missing file", [] { remove("test.lvl"); },
                    "Failed to load level, the filesize was way too small!\n"},
        RefusalCase{"one byte short of the fixed part",
                    [] { WriteBasicOfSize(16291); },
                    "Failed to load level, the filesize was way too small!\n"},
        RefusalCase{"larger than the record buffer",
                    [] { WriteBasicOfSize(4194305); },
                    "failed to load level!\n"},
        RefusalCase{"version 6",
                    [] { WriteFullWith(LVL_VERSION, 6); },
                    "failed to load level!\n"},
        RefusalCase{"archive missing",
                    [] {
                        LevelWriter l = FullLevel();
                        // No archive of this name is written.
                        l.archiveName = "nosuch";
                        l.WriteFile("test.lvl");
                    },
                    "failed to load level!\n"},
        RefusalCase{"archive shorter than its header",
                    [] {
                        // 527 zero bytes whose size field agrees, so the size-mismatch rule tested
                        // below stays quiet and the length alone refuses it.
                        std::vector<unsigned char> a(527, 0);
                        WriterPutU32(a, 0, 527);
                        WriterWriteFile(TxaWriter::Path(STANDARD_ARCHIVES_DIR, "rock"), a);
                        WriteLevel(Full());
                    },
                    "failed to load level!\n"},
        RefusalCase{"archive name naming a folder",
                    [] {
                        LevelWriter l = FullLevel();
                        // A name holding path separators is refused by its own rule, with a line
                        // that quotes it.
                        l.archiveName = "../../secret";
                        l.WriteFile("test.lvl");
                    },
                    "failed to load level test.lvl: texture archive name \"../../secret\" holds a folder\n"},
        RefusalCase{"17 entrances",
                    [] { WriteFullWith(LVL_ENTRANCE_COUNT, 17); },
                    "failed to load level test.lvl: 17 entrances, at most 16 fit\n"},
        RefusalCase{"trap kind 16",
                    [] { WriteFullWith(LVL_TRAP_KIND, 16); },
                    "failed to load level test.lvl: trap 0 names kind 16, past the 16 trap kinds\n"},
        RefusalCase{"archive offset past its end",
                    [] {
                        std::vector<unsigned char> a = RockArchive().Build();
                        // Texture 1 starts exactly at the archive's end, leaving no bytes for it.
                        WriterPutU32(a, TXA_OFFSETS + 4, (unsigned int)a.size());
                        WriterWriteFile(TxaWriter::Path(STANDARD_ARCHIVES_DIR, "rock"), a);
                        WriteLevel(Full());
                    },
                    "~failed to load level test.lvl: texture archive: texture 1 at offset"},
        RefusalCase{"embedded record length past the file",
                    [] { WriteFullWith(LVL_FIXED_SIZE, 0x7FFFFFFF); },
                    "failed to load level test.lvl: embedded 256-colour texture 1: record length "
                    "2147483647 reaches past the end of the file\n"},
        RefusalCase{"terrain objects past the file",
                    [] { WriteFullWith(LVL_OBJECT_COUNT, 5); },
                    "~failed to load level test.lvl: terrain object 5 of 5 starts past the end"}));

// Refusals whose rule writes two lines.
TEST(LevelRefusal, BadChunkSizeWritesBothLines)
{
    LevelWorld world;
    std::vector<unsigned char> b = Full();
    // The size field one above the real length.
    WriterPutU32(b, 0, (unsigned int)b.size() + 1);
    std::string out = world.LoadBytes(b);
    EXPECT_EQ(std::string("heres okay 1, test.lvl\nBad Chunk Size\nfailed to load level!\n") + DONE, out);
    ExpectEmptyLevel(world.level, out);
}

TEST(LevelRefusal, ArchiveSizeMismatchWritesBothLines)
{
    LevelWorld world;
    std::vector<unsigned char> a = RockArchive().Build();
    // The archive's size field one below its length.
    WriterPutU32(a, 0, (unsigned int)a.size() - 1);
    WriterWriteFile(TxaWriter::Path(STANDARD_ARCHIVES_DIR, "rock"), a);
    std::string out = world.Load(FullLevel());
    EXPECT_EQ(std::string("heres okay 1, test.lvl\nArchive size mismatch\nfailed to load level!\n") + DONE,
              out);
    ExpectEmptyLevel(world.level, out);
}

TEST(LevelRefusal, MissingFileFirstThingStillGivesFullSizeSurfaces)
{
    LevelWorld world;
    std::string out = world.LoadPath("");
    ExpectEmptyLevel(world.level, out);
}

// ---- files that load

TEST(LevelLoad, FixedPartAloneLoadsWithoutTerrain)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.exits.push_back(LevelWriterPoint(10, 20));
    std::vector<unsigned char> bytes = level.Build();
    // 16292 bytes is the fixed part alone: no objects and no embedded textures follow.
    ASSERT_EQ(16292u, bytes.size());
    std::string out = world.LoadBytes(bytes);
    EXPECT_EQ(std::string("heres okay 1, test.lvl\n") + RENDER + DONE, out);
    EXPECT_EQ(10, world.level->GetNumTrundlets());
    // The exit was read even though the file has no terrain.
    EXPECT_EQ(0, world.level->IsPointInHome(20, 4));
    for (int x = 0; x < TERRAIN_MAP_WIDTH; x += 3)
        for (int y = 0; y < TERRAIN_MAP_HEIGHT; y++)
            ASSERT_EQ(0, world.level->terrain[x][y]);
}

TEST(LevelLoad, ArchiveNameOfAWholeFieldUsesAllThirtyTwoCharacters)
{
    LevelWorld world;
    // 32 characters fill the archive-name field, leaving no terminating zero.
    std::string name(32, 'q');
    TxaWriter archive;
    archive.textures16.push_back(WriterTexture(1, 1, 1));
    archive.WriteFile(TxaWriter::Path(STANDARD_ARCHIVES_DIR, name));
    LevelWriter level = BasicLevel();
    level.archiveName = name;
    // Makes the byte right after the name non-zero, so a reader looking for a zero would run into
    // it.
    level.showArrows = 1; // its first byte follows the name directly
    // A one-cell object using archive texture 0, which fills terrain[5][50] only if the
    // 32-character archive was found.
    level.objects.push_back(LevelWriterObject::Textured(true, 0, 5, 50, 5, 50));
    std::vector<unsigned char> bytes = level.Build();
    ASSERT_NE(0, bytes[LVL_ARCHIVE_NAME + 31]);
    ASSERT_NE(0, bytes[LVL_ARCHIVE_NAME + 32]) << "the next field follows without a zero";
    std::string out = world.LoadBytes(bytes);
    EXPECT_NE(std::string::npos, out.find(RENDER)) << out;
    EXPECT_EQ(1, world.level->terrain[5][50]);
}

TEST(LevelLoad, CustomArchiveComesFirstUnlessTooShort)
{
    LevelWorld world;
    TxaWriter custom;
    // The custom archive's only texture has value 3, unlike the standard one's 1.
    custom.textures16.push_back(WriterTexture(1, 1, 3));
    custom.WriteFile(TxaWriter::Path(CUSTOM_ARCHIVES_DIR, "rock"));
    LevelWriter level = BasicLevel();
    level.objects.push_back(LevelWriterObject::Textured(true, 0, 5, 50, 5, 50));
    world.Load(level);
    EXPECT_EQ(3, world.level->terrain[5][50]);

    // 100 bytes is too short to be used, so the standard archive is read instead.
    std::vector<unsigned char> tooShort(100, 0);
    WriterWriteFile(TxaWriter::Path(CUSTOM_ARCHIVES_DIR, "rock"), tooShort);
    world.Load(level);
    EXPECT_EQ(1, world.level->terrain[5][50]) << "the standard archive's texture";
}

TEST(LevelLoad, TextsFillingTheirFieldAreCutAtTheField)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    // Both texts fill their fields (96 and 16 bytes) with no zero after them; the reader must stop
    // at the field's end.
    level.name = std::string(96, 'n');
    level.rating = std::string(16, 'r');
    level.trundletCount = 0x41414141; // would run on as text
    world.Load(level);
    EXPECT_EQ(std::string(96, 'n'), world.level->GetLevelName());
    EXPECT_EQ(std::string(16, 'r'), world.level->GetRatingDescription());
}

TEST(LevelLoad, ToolBytesAreUnsigned)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    // 255 must read back as 255, not as a negative signed char.
    level.tools[TOOL_INDEX_DIGGER] = 255;
    world.Load(level);
    EXPECT_EQ(255, (*world.level->Tools())[Level::TOOL_DIGGER]);
}

TEST(LevelLoad, EntrancePositionsWrapOverTheEntrancesAndScale)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.entrances.push_back(LevelWriterPoint(100, 40));
    level.entrances.push_back(LevelWriterPoint(200, 50));
    world.Load(level);
    // 5 wraps to entrance 1 (5 mod 2), whose x 200 doubles to 400; entrance 0 gives 100 × 2 and 40
    // × 2.
    EXPECT_EQ(400, world.level->GetEntranceX(5));
    EXPECT_EQ(200, world.level->GetEntranceX(0));
    EXPECT_EQ(80, world.level->GetEntranceY(0));
    EXPECT_EQ(400, world.level->GetEntranceX(-1)) << "n taken as unsigned: 2^32 - 1 is odd";
}

// ---- round trip

TEST(LevelRoundTrip, FieldsTerrainAndHitTestsComeBack)
{
    LevelWorld world;
    LevelWriter writer = FullLevel();
    std::string out = world.Load(writer);
    ASSERT_NE(std::string::npos, out.find(RENDER)) << out;
    Level* level = world.level;

    EXPECT_STREQ("Full house", level->GetLevelName());
    EXPECT_STREQ("Tricky", level->GetRatingDescription());
    EXPECT_EQ(10, level->GetNumTrundlets());
    // These four come from BasicLevel's fields.
    EXPECT_EQ(5, level->GetTrundletsToBeSaved());
    EXPECT_EQ(50, level->GetReleaseRate());
    EXPECT_EQ(5, level->GetTimeInMinutes());
    EXPECT_EQ(444, level->GetCamStartX());
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(writer.tools[i], (*level->Tools())[i]);
    EXPECT_EQ(200, level->GetEntranceX(0));
    EXPECT_EQ(80, level->GetEntranceY(0));
    EXPECT_EQ(1u, level->trapStates.size());
    ASSERT_EQ(2u, level->animFrames.size());
    // Each animated object's counter starts at frame 1.
    EXPECT_EQ(1, level->animFrames[0]->frame);
    EXPECT_EQ(1, level->animFrames[0]->count);
    EXPECT_EQ(0, level->greenFlag);
    EXPECT_EQ(1, level->blueFlag);
    EXPECT_EQ(1, level->blueHomeExit) << "green's flag is the nearer to exit 0";
    EXPECT_EQ(0, level->greenHomeExit);

    // Terrain map: the same as painting the written bytes directly, and the
    // cells the objects promise.
    TerrainMap expected;
    TxaWriter archive = RockArchive();
    CaptureOutput([&] { RenderWith(writer, &archive, &expected); });
    EXPECT_EQ(0, memcmp(expected.cells, level->terrain, sizeof level->terrain));
    // The bottom row of the ground rectangle.
    EXPECT_EQ(1, level->terrain[0][167]);
    EXPECT_EQ(0, level->terrain[125][155]) << "erased";
    // Inside object 2, x 100 to 199, textured from archive texture 0.
    EXPECT_EQ(1, level->terrain[150][120]) << "archive texture";
    // Inside object 3, x 300 to 349, the embedded texture of value 2.
    EXPECT_EQ(2, level->terrain[320][120]) << "embedded texture";
    EXPECT_EQ(0, level->terrain[400][120]);

    // Terrain surface: 32-bit, black as colour key, every cell a 2 x 2
    // block of its palette colour.
    SDL_Surface* t = level->GetBackground();
    EXPECT_EQ(32, t->format->BitsPerPixel);
    EXPECT_TRUE((t->flags & SDL_SRCCOLORKEY) != 0);
    EXPECT_EQ(0u, t->format->colorkey);
    unsigned int brown = MappedColour(t, writer.terrainPalette[1]);
    // Cell (0, 167) lands at surface row (167 − 8) × 2 = 318 and covers rows 318 and 319, columns
    // 0 and 1.
    EXPECT_EQ(brown, PixelAt(t, 0, (167 - 8) * 2));
    EXPECT_EQ(brown, PixelAt(t, 1, (167 - 8) * 2 + 1));
    // The erased cell (125, 155) sits at (125 × 2, (155 − 8) × 2) = (250, 294).
    EXPECT_EQ(0u, PixelAt(t, 250, (155 - 8) * 2)) << "erased";
    // Cell (320, 120) of the embedded texture, at (640, 224).
    EXPECT_EQ(MappedColour(t, writer.terrainPalette[2]), PixelAt(t, 640, (120 - 8) * 2));
    // Rows 320 to 335 lie below terrain row 167, whose block ends at row 319.
    EXPECT_EQ(0u, PixelAt(t, 0, 320)) << "the 16 rows below the level stay empty";
    EXPECT_EQ(0u, PixelAt(t, 3199, 335));
    EXPECT_EQ(1u, PixelAt(t, 3200, 0)) << "beside the surface is solid";

    // Hit tests over the written areas.
    EXPECT_TRUE(level->IsPointInWater(1300, 300));
    EXPECT_FALSE(level->IsPointInWater(1400, 300));
    EXPECT_TRUE(level->IsPointMetalArea(104, 42));
    // The one-way area 800 to 900 with direction 1 blocks leftward (0) work at px 850 and not
    // rightward.
    EXPECT_TRUE(level->IsPointOneWayArea(1700, 100, 0));
    EXPECT_FALSE(level->IsPointOneWayArea(1700, 100, 1));
    EXPECT_TRUE(level->IsPointInHazard(1000, 168));
    // Exit 0 at (1400, 150) and exit 1 at (200, 150), doubled.
    EXPECT_EQ(0, level->IsPointInHome(2800, 268));
    EXPECT_EQ(1, level->IsPointInHome(400, 268));
    // This hit fires the trap, which is why its state reads 1 next.
    EXPECT_TRUE(level->IsPointInTrap(600, 160));
    EXPECT_EQ(1, level->trapStates[0]);

    // The pristine copy holds the terrain alone: arrows and objects were
    // drawn only for the preview.
    for (int x = 0; x < 3200; x += 5)
        for (int y = 0; y < 336; y += 3)
            ASSERT_EQ(PixelAt(level->pristineBackground, x, y), PixelAt(t, x, y));
}

TEST(LevelRoundTrip, LaterLoadsReuseTheSurfaces)
{
    LevelWorld world;
    world.Load(FullLevel());
    SDL_Surface* terrain = world.level->GetBackground();
    // Pointers only: the same surfaces must come back after a refused load and a new one.
    SDL_Surface* pristine = world.level->pristineBackground;
    SDL_Surface* preview = world.level->GetLevelPreview();
    world.LoadPath("no such level");
    world.Load(BasicLevel());
    EXPECT_EQ(terrain, world.level->GetBackground());
    EXPECT_EQ(pristine, world.level->pristineBackground);
    EXPECT_EQ(preview, world.level->GetLevelPreview());
    // Surface (10, 318) is ground cell (5, 167) of the full level; BasicLevel writes no objects.
    EXPECT_EQ(0u, PixelAt(terrain, 10, 318)) << "the earlier level's terrain is gone";
}

TEST(LevelRoundTrip, ReRenderBackgroundUndoesDigging)
{
    LevelWorld world;
    world.Load(FullLevel());
    SDL_Surface* t = world.level->GetBackground();
    // (10, 318) is ground cell (5, 167) of the full level.
    unsigned int before = PixelAt(t, 10, 318);
    ASSERT_NE(0u, before);
    SDL_Rect hole = {0, 300, 40, 20};
    SDL_FillRect(t, &hole, 0);
    ASSERT_EQ(0u, PixelAt(t, 10, 318));
    // Redraws from the stored terrain, so the filled hole is ground again.
    world.level->ReRenderBackground();
    EXPECT_EQ(before, PixelAt(t, 10, 318));
}

TEST(LevelPreview, BottomRowOfTerrainShowsOnTheLastPreviewRow)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    // One row of ground at terrain row 167 only.
    level.objects.push_back(LevelWriterObject::Rectangle(0, 167, 1599, 167, 1));
    world.Load(level);
    SDL_Surface* p = world.level->GetLevelPreview();
    unsigned int brown = MappedColour(p, level.terrainPalette[1]);
    unsigned int blue = SDL_MapRGB(p->format, 0, 0, 51);
    // Preview pixels are level positions divided by (4, 2) after the 8-row shift: (167 − 8) / 2 =
    // 79 holds the ground, while row 78 (terrain rows 164 and 165) stays blue.
    for (int x = 0; x < 400; x++) {
        ASSERT_EQ(brown, PixelAt(p, x, 79)) << x;
        ASSERT_EQ(blue, PixelAt(p, x, 78)) << x;
    }
}

TEST(LevelPreview, ShowsObjectsAndArrowsThatTheTerrainSurfaceDoesNot)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.objectPalette[5] = WriterColour(250, 250, 250);
    level.exitId = 0;
    level.exits.push_back(LevelWriterPoint(402, 54)); // 4x4 frame 1 (value 2) at (400, 50)
    level.objectPalette[2] = WriterColour(0, 250, 0);
    world.Load(level);
    SDL_Surface* p = world.level->GetLevelPreview();
    EXPECT_EQ(MappedColour(p, level.objectPalette[2]), PixelAt(p, 100, 21)) << "(400, 42) / (4, 2)";
    // The terrain surface at (800, 84), where the exit would land at scale 2, stays empty: objects
    // go only into the preview.
    EXPECT_EQ(0u, PixelAt(world.level->GetBackground(), 800, 84));
}

// ---- counters

TEST(LevelAnimation, EntranceOpensOverNineSteps)
{
    LevelWorld world;
    world.Load(BasicLevel());
    // The entrance starts at frame 1, climbs to 9 over eight steps, then drops to 0 and stays
    // there.
    EXPECT_EQ(1, world.level->entranceFrame);
    for (int i = 0; i < 8; i++)
        world.level->AnimateEntrance();
    EXPECT_EQ(9, world.level->entranceFrame);
    world.level->AnimateEntrance();
    EXPECT_EQ(0, world.level->entranceFrame);
    world.level->AnimateEntrance();
    EXPECT_EQ(0, world.level->entranceFrame);
}

TEST(LevelAnimation, CountersCycle)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.uninteractiveKinds[0] = 2; // the 6-frame picture
    level.uninteractives.push_back(LevelWriterItem(0, 10, 10));
    level.uninteractiveKinds[1] = 9; // no such picture: count 0
    level.uninteractives.push_back(LevelWriterItem(1, 10, 10));
    world.Load(level);
    Level* l = world.level;
    ASSERT_EQ(2u, l->animFrames.size());
    // The picture's six frames set the count; a missing picture gives 0.
    EXPECT_EQ(6, l->animFrames[0]->count);
    EXPECT_EQ(0, l->animFrames[1]->count);
    std::vector<int> scroll, water, hazard, anim;
    for (int i = 0; i < 16; i++) {
        scroll.push_back(l->oneWayScroll);
        water.push_back(l->waterFrame);
        hazard.push_back(l->hazardFrame);
        anim.push_back(l->animFrames[0]->frame);
        l->Animate();
    }
    // Periods of 15, 8 and 6 for the arrow scroll, the water and the hazards.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}), scroll);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}), water);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3}), hazard);
    // The object's frame starts at 1 and wraps to 0 after 4.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}), anim);
}

TEST(LevelAnimation, FiredTrapRunsSixFramesThenIdles)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.traps.push_back(LevelWriterItem(0, 300, 100));
    world.Load(level);
    // Hitting the idle trap fires it at state 1.
    ASSERT_TRUE(world.level->IsPointInTrap(600, 160));
    std::vector<int> states;
    for (int i = 0; i < 7; i++) {
        world.level->Animate();
        states.push_back(world.level->trapStates[0]);
    }
    // States 2 to 7 over six steps, then back to 0, idle.
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7, 0}), states);
}

// ---- skills

TEST(LevelTools, StockIsUsedAndChecked)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.tools[TOOL_INDEX_CLIMBER] = 0;
    level.tools[TOOL_INDEX_FLOATER] = 2;
    world.Load(level);
    Level* l = world.level;
    EXPECT_FALSE(l->ToolAvailable(Level::TOOL_CLIMBER));
    EXPECT_TRUE(l->ToolAvailable(Level::TOOL_FLOATER));
    // Two uses spend the stock of 2; ReturnTool adds one back.
    l->UseTool(Level::TOOL_FLOATER);
    l->UseTool(Level::TOOL_FLOATER);
    EXPECT_FALSE(l->ToolAvailable(Level::TOOL_FLOATER));
    l->ReturnTool(Level::TOOL_FLOATER);
    EXPECT_TRUE(l->ToolAvailable(Level::TOOL_FLOATER));
    // Types 8 and -1 are not available, and UseTool on type 8 returns normally.
    EXPECT_FALSE(l->ToolAvailable((Level::ToolType)8));
    EXPECT_FALSE(l->ToolAvailable((Level::ToolType)-1));
    l->UseTool((Level::ToolType)8);
    // allTools makes every in-range type available regardless of stock, but still not type 8.
    l->allTools = true;
    EXPECT_TRUE(l->ToolAvailable(Level::TOOL_CLIMBER));
    EXPECT_FALSE(l->ToolAvailable((Level::ToolType)8));
}

// ---- two-player homes

struct HomesCase {
    const char* what;
    int greenX, blueX; // -1: no such flag
    int blueHome, greenHome;
};

class LevelHomes : public testing::TestWithParam<HomesCase> {};

TEST_P(LevelHomes, FollowTheNearerFlag)
{
    const HomesCase& c = GetParam();
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.exits.push_back(LevelWriterPoint(500, 100));
    level.exits.push_back(LevelWriterPoint(1000, 100));
    level.uninteractiveKinds[0] = 0;
    level.uninteractiveKinds[1] = LevelWriterCustomId(1); // custom pictures count alike
    // Item 0 uses kind 2, neither flag, at (0, 0), so the flags are not the first items.
    level.uninteractiveKinds[2] = 2;
    level.uninteractives.push_back(LevelWriterItem(2, 0, 0));
    // Green uses kind 0 and blue kind 1; both sit at y 100 like the exits at x 500 and 1000, so
    // only x decides the distances.
    if (c.greenX >= 0)
        level.uninteractives.push_back(LevelWriterItem(0, c.greenX, 100));
    if (c.blueX >= 0)
        level.uninteractives.push_back(LevelWriterItem(1, c.blueX, 100));
    world.Load(level);
    // Green takes exit 0 only when strictly nearer to it than blue; otherwise the defaults, blue 0
    // and green 1, hold, the tie at 10 either side of 500 included.
    EXPECT_EQ(c.blueHome, world.level->blueHomeExit) << c.what;
    EXPECT_EQ(c.greenHome, world.level->greenHomeExit) << c.what;
    // IsBlueHome(1) is true just when exit 1 is blue's home.
    EXPECT_EQ(c.blueHome == 1, world.level->IsBlueHome(1)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelHomes,
                         testing::Values(HomesCase{"green nearer", 510, 900, 1, 0},
                                         HomesCase{"blue nearer", 900, 510, 0, 1},
                                         HomesCase{"equidistant", 490, 510, 0, 1},
                                         HomesCase{"green only", 510, -1, 0, 1},
                                         HomesCase{"blue only", -1, 510, 0, 1},
                                         HomesCase{"neither", -1, -1, 0, 1}));

TEST(LevelHomes, SwapFlagsExchangesPlacesAndHomesAndTwiceRestores)
{
    LevelWorld world;
    LevelWriter level = BasicLevel();
    level.exits.push_back(LevelWriterPoint(500, 100));
    level.uninteractiveKinds[1] = 1;
    // The green flag (kind 0) near exit 0 and the blue one (kind 1) far off, so blue's home starts
    // as exit 1.
    level.uninteractives.push_back(LevelWriterItem(0, 510, 101));
    level.uninteractives.push_back(LevelWriterItem(1, 900, 102));
    world.Load(level);
    Level* l = world.level;
    ASSERT_EQ(1, l->blueHomeExit);
    l->SwapFlags();
    EXPECT_EQ(0, l->blueHomeExit);
    EXPECT_EQ(1, l->greenHomeExit);
    // The two items' coordinates in the record are exchanged: item 0 now holds blue's (900, 102),
    // each x field lying 4 bytes after the previous item's.
    EXPECT_EQ(900, LevelReadI32(l->record, LVL_UNINTERACTIVE_X));
    EXPECT_EQ(102, LevelReadI32(l->record, LVL_UNINTERACTIVE_Y));
    EXPECT_EQ(510, LevelReadI32(l->record, LVL_UNINTERACTIVE_X + 4));
    l->SwapFlags();
    EXPECT_EQ(1, l->blueHomeExit);
    EXPECT_EQ(510, LevelReadI32(l->record, LVL_UNINTERACTIVE_X));
}

TEST(LevelHomes, DistanceHelperTruncates)
{
    LevelWorld world;
    // 3-4-5 gives 5; √2 ≈ 1.414 truncates to 1.
    EXPECT_EQ(5, world.level->GetDistanceBetweenPoints(0, 0, 3, 4));
    EXPECT_EQ(1, world.level->GetDistanceBetweenPoints(0, 0, 1, 1));
    // The true distance, about 6.07 × 10^9, exceeds INT_MAX and comes back as INT_MAX.
    EXPECT_EQ(INT_MAX, world.level->GetDistanceBetweenPoints(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
}

} // namespace

namespace {

// A level with something in every list, textures of both depths embedded and
// terrain objects of every type: the target of the bit flips below.
LevelWriter FlipTarget()
{
    LevelWriter level = BasicLevel();
    level.entrances.push_back(LevelWriterPoint(100, 40));
    level.entrances.push_back(LevelWriterPoint(300, 40));
    level.exits.push_back(LevelWriterPoint(900, 150));
    for (int i = 0; i < 3; i++) {
        // Three each of traps, hazards, uninteractive items and steel areas, spaced along x.
        level.traps.push_back(LevelWriterItem(0, 200 + 50 * i, 100));
        level.hazards.push_back(LevelWriterItem(0, 500 + 50 * i, 120));
        level.uninteractives.push_back(LevelWriterItem((unsigned int)i, 700 + 50 * i, 60));
        level.steel.push_back(LevelWriterArea(10 + 100 * i, 100, 40 + 100 * i, 120));
    }
    level.water.push_back(LevelWriterWater(1000, 1200, 160, 0));
    level.oneWays.push_back(LevelWriterArea(400, 100, 450, 150, 1));
    level.embedded16.push_back(WriterTexture(4, 4, 1));
    level.embedded256.push_back(WriterTexture(2, 2, 1));
    for (int i = 0; i < 6; i++) {
        // Six of each object type: ground rectangles, embedded 16-colour textures, and archive
        // textures 0 and 1 in turn.
        level.objects.push_back(LevelWriterObject::Rectangle(50 * i, 120, 50 * i + 40, 167, 1));
        level.objects.push_back(LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 50 * i, 60, 50 * i + 30, 90));
        level.objects.push_back(LevelWriterObject::Textured(false, i % 2, 50 * i, 20, 50 * i + 30, 50));
    }
    return level;
}

// Bytes whose every value the format rules in or out as a whole: the size,
// the version, the counts that lay out the variable part, the archive name
// up to its end, each embedded record's length and each terrain object's type.
// A flip there never leaves a level the load may take without a word.
std::vector<std::pair<unsigned int, unsigned int>> StructuralBytes(const std::vector<unsigned char>& b,
                                                                    const LevelWriter& level)
{
    // The size and version fields, the three 4-byte counts starting at REC_EMBEDDED16_COUNT, and
    // the archive name with the byte after it.
    std::vector<std::pair<unsigned int, unsigned int>> ranges = {
        {REC_SIZE, 4}, {REC_VERSION, 4}, {REC_EMBEDDED16_COUNT, 12},
        {REC_ARCHIVE_NAME, (unsigned int)level.archiveName.size() + 1}};
    // The variable part starts right after the fixed part with the embedded records, each led by
    // its 4-byte length.
    unsigned int at = LEVEL_FIXED_SIZE;
    for (size_t i = 0; i < level.embedded16.size() + level.embedded256.size(); i++) {
        ranges.push_back({at, 4});
        // The length read from the good bytes steps to the next record.
        at += LevelReadU32(&b[0], at);
    }
    for (const LevelWriterObject& o : level.objects) {
        // Each object's first 4 bytes; the writer's own object size steps to the next one.
        ranges.push_back({at, 4});
        at += (unsigned int)o.Size();
    }
    return ranges;
}

} // namespace

// Forty bits flipped at random (fixed seed) in a full level, many times over:
// a flip that lands in a field whose value the format rules out gets a line,
// refusing the level or naming what its terrain passes over; only flips in
// fields where other values are as good (colours, positions, texts, reserved
// bytes, a lower count of a list) may pass without one.
TEST(LevelBitFlips, FlipsInTheFileLayoutAreNeverTakenSilently)
{
    LevelWorld world;
    const LevelWriter level = FlipTarget();
    const std::vector<unsigned char> good = level.Build();
    // The unflipped level must load without a refusal line.
    ASSERT_EQ(std::string::npos, world.LoadBytes(good).find("failed to load level"));
    const std::vector<std::pair<unsigned int, unsigned int>> structural = StructuralBytes(good, level);
    const int TRIALS = 300, FLIPS = 40;
    unsigned int seed = 20240601u;
    // A linear congruential generator mod 2^32; the top 24 bits are used, since its low bits
    // repeat with short periods.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return seed >> 8; };
    int silent = 0, silentStructural = 0;
    for (int t = 0; t < TRIALS; t++) {
        std::vector<unsigned char> bytes = good;
        std::vector<unsigned int> flipped;
        for (int f = 0; f < FLIPS; f++) {
            unsigned int bit = next() % (unsigned int)(bytes.size() * 8);
            bytes[bit / 8] ^= (unsigned char)(1u << (bit % 8));
            // Only the byte is recorded, to match against the structural ranges.
            flipped.push_back(bit / 8);
        }
        std::string out = world.LoadBytes(bytes);
        // Three kinds of line count as a word: the two refusal wordings and a line beginning
        // "(Level) level ".
        bool said = out.find("failed to load level") != std::string::npos ||
                    out.find("Failed to load level") != std::string::npos ||
                    out.find("(Level) level ") != std::string::npos;
        if (said) continue;
        silent++;
        // A silent trial fails once for each flipped byte inside a structural range; flips
        // elsewhere may pass.
        for (unsigned int at : flipped)
            for (const auto& r : structural)
                if (at >= r.first && at < r.first + r.second) {
                    silentStructural++;
                    ADD_FAILURE() << "trial " << t << ": byte " << at << " flipped, taken silently";
                }
    }
    // The count of silent trials is printed for information only; the checks above decide the
    // result.
    printf("(LevelBitFlips) %d of %d trials of %d flipped bits passed without a line\n", silent, TRIALS,
           FLIPS);
    EXPECT_EQ(0, silentStructural);
}
