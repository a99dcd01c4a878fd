// Terrain painting rules: rectangles, texture walks, flags, texture lists and
// the checks that keep the painter inside the level file and archive.
#include "world/trundlets_level.h"

#include <climits>

#include <gtest/gtest.h>

#include "world/LevelTestSupport.h"

namespace {

// ---- rectangles

TEST(TerrainRectangle, ClampsToTheMap)
{
    // The rectangle runs past the map on every side, so clamping must fill every cell with colour
    // 1 and still reach the far corner cell [1599][167] that the test checks.
    LevelWriter level = BasicLevel();
    level.objects.push_back(LevelWriterObject::Rectangle(-5, -3, 2000, 200, 1));
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(TERRAIN_MAP_WIDTH * TERRAIN_MAP_HEIGHT, map.CountNonZero());
    EXPECT_EQ(1, map.cells[0][0]);
    EXPECT_EQ(1, map.cells[1599][167]);
}

TEST(TerrainRectangle, BoundsAreInclusiveAndColourIsTheLowByte)
{
    LevelWriter level = BasicLevel();
    // Both corners are inclusive: columns 10 to 12 and rows 20 to 21 give 3 x 2 = 6 cells. Only
    // the low byte of 0x305 is painted, so each cell holds 5.
    level.objects.push_back(LevelWriterObject::Rectangle(10, 20, 12, 21, 0x305));
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(6, map.CountNonZero());
    EXPECT_EQ(5, map.cells[10][20]);
    EXPECT_EQ(5, map.cells[12][21]);
    // Column 13 and row 22 sit one past each inclusive corner and must stay empty.
    EXPECT_EQ(0, map.cells[13][21]);
    EXPECT_EQ(0, map.cells[12][22]);
}

// Each case: a first rectangle over columns 0-9 (colour 1), then a second
// one over columns 5-14 with the flags and colour given; the expected values
// of column 2 (first only), 7 (both) and 12 (second only).
struct FlagCase {
    // Case label, streamed into each failure message.
    const char* what;
    // Whether the colour-1 rectangle over columns 0-9 is added first; without it row 50 starts
    // empty.
    bool first;
    // Flags of the second rectangle, over columns 5-14.
    unsigned int flags;
    unsigned int colour;
    // Expected cells in row 50: column 2 only ever sees the first rectangle, 7 sees both and 12
    // only the second.
    int column2, column7, column12;
};

class TerrainRectangleFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(TerrainRectangleFlags, FollowTheConditionalRule)
{
    const FlagCase& c = GetParam();
    LevelWriter level = BasicLevel();
    if (c.first)
        level.objects.push_back(LevelWriterObject::Rectangle(0, 50, 9, 50, 1));
    // Only the second rectangle carries the case's flags and colour; the first is always plain
    // colour 1.
    level.objects.push_back(LevelWriterObject::Rectangle(5, 50, 14, 50, c.colour, c.flags));
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(c.column2, map.cells[2][50]) << c.what;
    EXPECT_EQ(c.column7, map.cells[7][50]) << c.what;
    EXPECT_EQ(c.column12, map.cells[12][50]) << c.what;
}

// Example: the conditional case keeps column 12 at 0 because that cell was empty. Adding
// onto-empty inverts this, so column 7 keeps its 1 and column 12 gets 3. Erase with colour 9
// clears columns 7 and 12 whatever was there. Colour 0 leaves everything as it was, whether plain
// or erasing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerrainRectangleFlags,
    testing::Values(
        FlagCase{"plain overwrites", true, 0, 3, 1, 3, 3},
        FlagCase{"conditional over empty terrain paints nothing", false, OBJECT_CONDITIONAL, 3, 0, 0, 0},
        FlagCase{"conditional writes only filled cells", true, OBJECT_CONDITIONAL, 3, 1, 3, 0},
        FlagCase{"onto empty fills only empty cells", true, OBJECT_CONDITIONAL | OBJECT_ONTO_EMPTY, 3, 1, 1, 3},
        FlagCase{"onto empty without conditional writes everywhere", true, OBJECT_ONTO_EMPTY, 3, 1, 3, 3},
        FlagCase{"erase with colour 0 does nothing", true, OBJECT_ERASE, 0, 1, 1, 0},
        FlagCase{"erase with a colour clears", true, OBJECT_ERASE, 9, 1, 0, 0},
        FlagCase{"conditional erase clears only filled cells", true, OBJECT_ERASE | OBJECT_CONDITIONAL, 9, 1, 0, 0},
        FlagCase{"colour 0 draws nothing", true, 0, 0, 1, 1, 0}));

// ---- texture walks

TEST(TerrainTexture, SixteenColourPackingTwoTexelsPerByte)
{
    // Texture 3 wide, 2 high: texel (0, 1) is number 3, the high nibble of byte 1.
    LevelWriter level = BasicLevel();
    // Texels 1 to 6 are stored row by row, so texture row 0 holds 1, 2, 3 and row 1 holds 4, 5, 6.
    WriterTexture t(3, 2);
    for (unsigned int n = 0; n < 6; n++)
        t.texels[n] = (unsigned char)(n + 1);
    level.embedded16.push_back(t);
    // The first argument true selects the 16-colour list; the object covers columns 0-2 and rows
    // 10-11, exactly one copy of the texture.
    level.objects.push_back(LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 0, 10, 2, 11));
    TerrainMap map;
    RenderWith(level, NULL, &map);
    // Map row 10 must show texture row 0 and map row 11 texture row 1, column for column.
    for (int x = 0; x < 3; x++) {
        EXPECT_EQ(x + 1, map.cells[x][10]);
        EXPECT_EQ(x + 4, map.cells[x][11]);
    }
    // Packing for 16 colours puts two texels in each byte.
    std::vector<unsigned char> packed = t.Packed(true);
    EXPECT_EQ(4, packed[1] >> 4); // texel 3 holds the value 4
}

TEST(TerrainTexture, NegativeStartWrapsToTheLastColumn)
{
    LevelWriter level = BasicLevel();
    WriterTexture t(4, 1);
    for (unsigned int n = 0; n < 4; n++)
        t.texels[n] = (unsigned char)(n + 1);
    level.embedded16.push_back(t);
    LevelWriterObject o = LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 0, 10, 3, 10);
    // With 256 standing for one texel, -256 starts one texel left of column 0, and that wraps to
    // column 3 of the 4-wide texture.
    o.uStart = -256;
    level.objects.push_back(o);
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(4, map.cells[0][10]); // texture column 3
    // The walk then advances one texel per map column, so map column 1 reads texture column 0
    // (value 1) and map column 3 reads texture column 2 (value 3).
    EXPECT_EQ(1, map.cells[1][10]);
    EXPECT_EQ(3, map.cells[3][10]);
}

TEST(TerrainTexture, ColumnsLeftOfTheMapStillAdvanceTheTexture)
{
    LevelWriter level = BasicLevel();
    WriterTexture t(16, 1);
    for (unsigned int n = 0; n < 16; n++)
        t.texels[n] = (unsigned char)(n + 1);
    level.embedded256.push_back(t);
    // The object starts ten columns left of the map, so clipping must skip ten texels rather than
    // restart the texture at column 0.
    LevelWriterObject o = LevelWriterObject::Textured(false, LevelWriterEmbedded(0), -10, 10, 3, 10);
    level.objects.push_back(o);
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(11, map.cells[0][10]); // u = 10 texels at column 0
    EXPECT_EQ(14, map.cells[3][10]);
    // Column 4 lies past the object's inclusive right edge of 3.
    EXPECT_EQ(0, map.cells[4][10]);
}

TEST(TerrainTexture, RowsAboveTheMapStillAdvanceTheTexture)
{
    LevelWriter level = BasicLevel();
    WriterTexture t(1, 8);
    for (unsigned int n = 0; n < 8; n++)
        t.texels[n] = (unsigned char)(n + 1);
    level.embedded256.push_back(t);
    // Rows -3 to -1 are clipped away, but they still consume texture rows 0-2. Map row 0 therefore
    // shows texture row 3 (value 4).
    level.objects.push_back(LevelWriterObject::Textured(false, LevelWriterEmbedded(0), 5, -3, 5, 1));
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(4, map.cells[5][0]);
    EXPECT_EQ(5, map.cells[5][1]);
}

TEST(TerrainTexture, TransposedWalkTakesOneTextureColumnPerRow)
{
    LevelWriter level = BasicLevel();
    WriterTexture t(4, 4);
    for (unsigned int y = 0; y < 4; y++)
        for (unsigned int x = 0; x < 4; x++)
            t.Set(x, y, (unsigned char)(1 + x + 4 * y));
    level.embedded16.push_back(t);
    // The transposed flag swaps the walk's axes.
    LevelWriterObject o = LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 20, 30, 23, 33,
                                                      OBJECT_TRANSPOSED);
    // With uStep one texel and vStep 0, map row k reads texture column k across its whole width.
    // Every cell in that row then holds texel (k, 0), whose value is 1 + k.
    o.uStep = 256;
    o.vStep = 0;
    level.objects.push_back(o);
    TerrainMap map;
    std::string out = CaptureOutput([&] { RenderWith(level, NULL, &map); });
    for (int k = 0; k < 4; k++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(1 + k, map.cells[20 + j][30 + k]) << "row " << k << " column " << j;
    // The renderer prints this line once for this single transposed object; the count pins that
    // down.
    EXPECT_EQ(1, Occurrences(out, "wow, it got here\n"));
}

TEST(TerrainTexture, ColourMapZeroLeavesTheCellEvenWhenErasing)
{
    LevelWriter level = BasicLevel();
    // A colour-2 strip under the textured object, so that erasing shows up as cells dropping to 0.
    level.objects.push_back(LevelWriterObject::Rectangle(0, 40, 3, 40, 2));
    WriterTexture t(2, 1);
    t.texels[0] = 4;
    t.texels[1] = 5;
    level.embedded16.push_back(t);
    LevelWriterObject o = LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 0, 40, 3, 40,
                                                      OBJECT_ERASE);
    // Texel value 4 maps to colour 0, so even under the erase flag those cells are skipped. Value
    // 5 keeps its own colour and is erased.
    o.colourMap[4] = 0;
    level.objects.push_back(o);
    TerrainMap map;
    RenderWith(level, NULL, &map);
    // The 2-wide texture repeats, so columns 0 and 2 read texel 4 and columns 1 and 3 read texel
    // 5.
    EXPECT_EQ(2, map.cells[0][40]); // texel 4: left alone
    EXPECT_EQ(0, map.cells[1][40]); // texel 5: erased
    EXPECT_EQ(2, map.cells[2][40]);
    EXPECT_EQ(0, map.cells[3][40]);
}

TEST(TerrainTexture, ArchiveAndEmbeddedListsAreChosenByBit31)
{
    LevelWriter level = BasicLevel();
    level.embedded16.push_back(WriterTexture(2, 2, 3));
    // Without bit 31 the index names an archive texture. Index 0 of the rock archive's 16-colour
    // list fills with 1.
    level.objects.push_back(LevelWriterObject::Textured(true, 0, 0, 0, 0, 0));                       // archive: 1
    // LevelWriterEmbedded sets bit 31, so this object reads embedded 16-colour texture 0, which is
    // filled with 3.
    level.objects.push_back(LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 1, 0, 1, 0));  // embedded: 3
    level.objects.push_back(LevelWriterObject::Textured(false, 0, 2, 0, 2, 0));                      // archive 256: 7
    // Index 5 lies past the archive's list, so this object paints nothing; the rectangle after it
    // shows that painting goes on.
    level.objects.push_back(LevelWriterObject::Textured(true, 5, 3, 0, 3, 0));                       // past the list
    level.objects.push_back(LevelWriterObject::Rectangle(4, 0, 4, 0, 9));                           // still painted
    TxaWriter archive = RockArchive();
    TerrainMap map;
    std::string out = CaptureOutput([&] { RenderWith(level, &archive, &map); });
    EXPECT_EQ(1, map.cells[0][0]);
    EXPECT_EQ(3, map.cells[1][0]);
    EXPECT_EQ(7, map.cells[2][0]);
    EXPECT_EQ(0, map.cells[3][0]);
    EXPECT_EQ(9, map.cells[4][0]);
    // Each progress line must appear exactly once across the five objects.
    EXPECT_EQ(1, Occurrences(out, "rendering a 256 level object\n"));
    EXPECT_EQ(1, Occurrences(out, "rendering object to level\n"));
}

TEST(TerrainTexture, TextureOfWidthZeroPaintsNothing)
{
    LevelWriter level = BasicLevel();
    // A texture of width 0 and height 4; the object spans a 101 x 101 area, yet no cell may
    // change.
    level.embedded16.push_back(WriterTexture(0, 4));
    level.objects.push_back(LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 0, 0, 100, 100));
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(0, map.CountNonZero());
}

TEST(TerrainTexture, UnknownTypeEndsTheWalk)
{
    LevelWriter level = BasicLevel();
    for (int i = 0; i < 10; i++) {
        LevelWriterObject o = LevelWriterObject::Rectangle(i, 60, i, 60, 1);
        // Type 5 is not a known object type, so the walk stops at object 2. Objects 0 and 1 paint
        // one cell each, and objects 3 to 9 are never painted.
        if (i == 2)
            o.type = 5;
        level.objects.push_back(o);
    }
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(2, map.CountNonZero());
    EXPECT_EQ(1, map.cells[1][60]);
    EXPECT_EQ(0, map.cells[3][60]);
}

TEST(TerrainTexture, TransposedErasing256ColourSaysTransparentPerTexel)
{
    LevelWriter level = BasicLevel();
    level.embedded256.push_back(WriterTexture(2, 2, 7));
    // The object covers columns 0-2 and rows 0-1, which is six cells.
    level.objects.push_back(LevelWriterObject::Textured(false, LevelWriterEmbedded(0), 0, 0, 2, 1,
                                                        OBJECT_TRANSPOSED | OBJECT_ERASE));
    TerrainMap map;
    std::string out = CaptureOutput([&] { RenderWith(level, NULL, &map); });
    // Each of the six texels painted under the transposed, erasing, 256-colour walk prints one
    // "transparent" line.
    EXPECT_EQ(6, Occurrences(out, "transparent\n"));
}

TEST(TerrainTexture, HugeStepsAndCornersStayInsideTheTexture)
{
    LevelWriter level = BasicLevel();
    level.embedded16.push_back(WriterTexture(3, 5, 2));
    // Extreme corners, starts and steps check that clipping and the texel walk stay within the map
    // and the 3 x 5 texture. The whole map must still end up filled with 2.
    LevelWriterObject o = LevelWriterObject::Textured(true, LevelWriterEmbedded(0), INT_MIN, INT_MIN,
                                                      INT_MAX, INT_MAX);
    o.uStart = INT_MAX;
    o.vStart = INT_MIN;
    o.uStep = INT_MIN;
    o.vStep = INT_MAX;
    level.objects.push_back(o);
    TerrainMap map;
    RenderWith(level, NULL, &map);
    EXPECT_EQ(TERRAIN_MAP_WIDTH * TERRAIN_MAP_HEIGHT, map.CountNonZero());
}

// The result always lies in 0 to n-1, even for negative input. For example -1 wraps to 3, where
// the C++ % operator would give -1.
TEST(TerrainHelpers, RangeWrapIsTheMathematicalRemainder)
{
    EXPECT_EQ(3, RangeWrap(-1, 4));
    EXPECT_EQ(0, RangeWrap(-8, 4));
    EXPECT_EQ(1, RangeWrap(9, 4));
    EXPECT_EQ(1, RangeWrap(INT_MIN, 3)); // -2^31 = -715827883 * 3 + 1
}

TEST(TerrainHelpers, ColourRuleChannels)
{
    // Five-bit channel values are widened to eight bits, with 0 giving 0 and 31 giving 255.
    EXPECT_EQ(0, LevelColourChannel(0));
    EXPECT_EQ(8, LevelColourChannel(1));
    EXPECT_EQ(131, LevelColourChannel(16));
    EXPECT_EQ(255, LevelColourChannel(31));
    unsigned char r, g, b;
    // Bits 0-4 become red, bits 5-9 green and bits 10-14 blue. Here they are 1, 16 and 31, giving
    // 8, 131 and 255; bit 15 is also set in this test.
    LevelColourToRGB(0x8000 | (31 << 10) | (16 << 5) | 1, &r, &g, &b);
    EXPECT_EQ(8, r);
    EXPECT_EQ(131, g);
    EXPECT_EQ(255, b);
}

TEST(TerrainHelpers, PreviewAreaSamplesTheMap)
{
    TerrainMap map;
    map.cells[0][0] = 1;
    map.cells[1593][162] = 2;
    unsigned char preview[MAP_PREVIEW_BYTES];
    // Only two cells are set; the preview must carry each to the index checked below.
    RenderLevelPreviewIntoPreviewArea(map.cells, preview);
    EXPECT_EQ(1, preview[0]);
    // The index works out to (928 + 31) * 8 + 7 = 7679.
    EXPECT_EQ(2, preview[(32 * 29 + 31) * 8 + 7]);
}

// ---- untrusted data: each case damages a good level or archive and names
// the fault the check must report.

struct DamageCase {
    const char* what;
    // Edits the freshly built level and archive bytes in place; either pointer may go unused.
    void (*damage)(std::vector<unsigned char>* level, std::vector<unsigned char>* archive);
    const char* fault; // part of the expected line; all of it for a note
};

// Rewrites the size word at offset 0 to the vector's new length after a resize. The header then
// still matches the real length, and only the intended damage differs.
static void SetSize(std::vector<unsigned char>* b) { WriterPutU32(*b, 0, (unsigned int)b->size()); }

class TerrainDataChecks : public testing::TestWithParam<DamageCase> {};

// A 4 x 4 16-colour texture (8 bytes of texels) and a 2 x 2 256-colour one (4 bytes), followed by
// a rectangle and an object using archive texture 0.
static LevelWriter DamageBase()
{
    LevelWriter level = BasicLevel();
    level.embedded16.push_back(WriterTexture(4, 4, 1));
    level.embedded256.push_back(WriterTexture(2, 2, 1));
    level.objects.push_back(LevelWriterObject::Rectangle(0, 0, 10, 10, 1));
    level.objects.push_back(LevelWriterObject::Textured(true, 0, 0, 0, 10, 10));
    return level;
}

// The damage base and the rock archive, which pass the check without a word,
// damaged as the case says and checked again.
static bool CheckDamaged(const DamageCase& c, std::vector<unsigned char>* level,
                         std::vector<unsigned char>* archive, std::string* fault, std::string* note)
{
    *level = DamageBase().Build();
    *archive = RockArchive().Build();
    // Checks the undamaged data first, so that any later refusal comes from the damage alone.
    EXPECT_TRUE(CheckTerrainData(&(*level)[0], (unsigned int)level->size(), &(*archive)[0],
                                 (unsigned int)archive->size(), fault, note)) << *fault;
    EXPECT_EQ("", *note);
    c.damage(level, archive);
    // Cleared so the returned fault holds only what the second check writes.
    fault->clear();
    return CheckTerrainData(&(*level)[0], (unsigned int)level->size(), &(*archive)[0],
                            (unsigned int)archive->size(), fault, note);
}

TEST_P(TerrainDataChecks, AreRefusedWithTheirFault)
{
    const DamageCase& c = GetParam();
    std::vector<unsigned char> level, archive;
    std::string fault, note;
    EXPECT_FALSE(CheckDamaged(c, &level, &archive, &fault, &note)) << c.what;
    // Only a substring is required; for the archive cases the full message may carry more text.
    EXPECT_NE(std::string::npos, fault.find(c.fault)) << c.what << ": " << fault;
    // The painter stays inside the data even when asked to paint it anyway.
    TerrainMap map;
    // The result is ignored. The call itself must finish without reading outside the damaged
    // buffers.
    RenderLevel(map.cells, &level[0], (unsigned int)level.size(), &archive[0],
                (unsigned int)archive.size());
}

// Offsets in the damage base: first embedded record at 16292 (12 + 8 bytes),
// second at 16312 (12 + 4 bytes), objects from 16328.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerrainDataChecks,
    testing::Values(
        DamageCase{"archive offset past its end",
                   [](std::vector<unsigned char>*, std::vector<unsigned char>* a) {
                       // Four bytes before the end cannot hold the first texture's header.
                       WriterPutU32(*a, TXA_OFFSETS, (unsigned int)a->size() - 4);
                   },
                   "reaches past its end"},
        DamageCase{"archive texture size past its end",
                   [](std::vector<unsigned char>*, std::vector<unsigned char>* a) {
                       unsigned int at = WriterGetU32(*a, TXA_OFFSETS);
                       // Width 4 with height 4000 puts the texels far past the archive's end.
                       WriterPutU32(*a, at + TXA_TEXTURE_HEIGHT, 4000);
                   },
                   "texture 0 of 4 x 4000 texels reaches past its end"},
        DamageCase{"archive texture size overflowing 32 bits",
                   [](std::vector<unsigned char>*, std::vector<unsigned char>* a) {
                       unsigned int at = WriterGetU32(*a, TXA_OFFSETS + 4);
                       // 65536 x 65536 is 2^32, which wraps to 0 in 32-bit unsigned arithmetic.
                       // The size check must not be fooled by that.
                       WriterPutU32(*a, at + TXA_TEXTURE_WIDTH, 0x10000);
                       WriterPutU32(*a, at + TXA_TEXTURE_HEIGHT, 0x10000);
                   },
                   "texture 1 of 65536 x 65536 texels"},
        DamageCase{"archive counts past its offset table",
                   [](std::vector<unsigned char>*, std::vector<unsigned char>* a) {
                       // An all-ones count makes the offset table itself run past the archive.
                       WriterPutU32(*a, TXA_COUNT256, 0xFFFFFFFFu);
                   },
                   "texture offsets reach past its end"},
        DamageCase{"embedded record length past the file",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // The first embedded record takes 20 bytes, so this word is the length of
                       // the second record, the first 256-colour one.
                       WriterPutU32(*l, LVL_FIXED_SIZE + 20, 100000);
                   },
                   "embedded 256-colour texture 1: record length 100000 reaches past the end of the file"},
        DamageCase{"embedded record shorter than its texels",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // Twelve bytes hold only the header, with no room for the 4 x 4 texture's 8
                       // bytes of texels.
                       WriterPutU32(*l, LVL_FIXED_SIZE, 12);
                   },
                   "embedded 16-colour texture 1: record length 12 cannot hold its header and 4 x 4 texels"},
        DamageCase{"embedded texture larger than the file",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // Width and height words of the first record, set to all ones so that their
                       // product overflows.
                       WriterPutU32(*l, LVL_FIXED_SIZE + 4, 0xFFFFFFFFu);
                       WriterPutU32(*l, LVL_FIXED_SIZE + 8, 0xFFFFFFFFu);
                   },
                   "embedded 16-colour texture 1: record length 20 cannot hold its header and 4294967295 x "
                   "4294967295 texels"},
        DamageCase{"more embedded textures than the file holds",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // The second 256-colour record is read from where the objects begin, so its
                       // length word is the object count 2.
                       WriterPutU32(*l, LVL_EMBEDDED256_COUNT, 1000000);
                   },
                   "embedded 256-colour texture 2: record length 2 cannot hold its header and 0 x 0 texels"},
        DamageCase{"an embedded texture counted where the file ends",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // Cutting the file at 16328 drops the objects, leaving the second counted
                       // 256-colour record exactly at the end.
                       l->resize(16328);
                       SetSize(l);
                       WriterPutU32(*l, LVL_OBJECT_COUNT, 0);
                       WriterPutU32(*l, LVL_EMBEDDED256_COUNT, 2);
                   },
                   "embedded 256-colour texture 2 at offset 16328 reaches past the end of the file"},
        DamageCase{"more terrain objects than the file holds",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // Only two objects follow, so the third would start at the end of the file.
                       WriterPutU32(*l, LVL_OBJECT_COUNT, 3);
                   },
                   "terrain object 3 of 3 starts past the end of the file"},
        DamageCase{"last terrain object cut short",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // Dropping one byte leaves the last object short, and the size word is
                       // updated to the new length.
                       l->resize(l->size() - 1);
                       SetSize(l);
                   },
                   "terrain object 2 of 2 (type 0) reaches past the end of the file"}));

// What the painter passes over without painting is no reason to refuse the
// level: the check lets it through and describes it.
class TerrainDataNotes : public testing::TestWithParam<DamageCase> {};

TEST_P(TerrainDataNotes, PassWithTheirNote)
{
    const DamageCase& c = GetParam();
    std::vector<unsigned char> level, archive;
    std::string fault, note;
    EXPECT_TRUE(CheckDamaged(c, &level, &archive, &fault, &note)) << c.what << ": " << fault;
    EXPECT_EQ(c.fault, note) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerrainDataNotes,
    testing::Values(
        DamageCase{"a terrain object of no known type",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // 16356 is the type word of the second object, which follows the 4-byte
                       // count and the 24-byte rectangle.
                       WriterPutU32(*l, 16356, 9);
                   },
                   "terrain object 2 of 2 has type 9, not 0, 1 or 2: it and the objects after it "
                   "paint nothing"},
        DamageCase{"fewer terrain objects than the file holds",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // With the count cut to 1 the check stops after the rectangle, leaving the
                       // 60-byte textured object from 16356 to 16416 unread.
                       WriterPutU32(*l, LVL_OBJECT_COUNT, 1);
                   },
                   "the terrain objects end at byte 16356, the file at 16416: the bytes after them "
                   "are not read"},
        DamageCase{"bytes after the last terrain object",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // Four trailing bytes are appended and the size word is raised to match.
                       l->resize(l->size() + 4);
                       SetSize(l);
                   },
                   "the terrain objects end at byte 16416, the file at 16420: the bytes after them "
                   "are not read"},
        DamageCase{"an embedded texture the file does not hold",
                   [](std::vector<unsigned char>* l, std::vector<unsigned char>*) {
                       // The texture field, 40 bytes into the second object, now names the second
                       // embedded 16-colour texture, and the file holds only one.
                       WriterPutU32(*l, 16356 + 40, LevelWriterEmbedded(1));
                   },
                   "terrain object 2 of 2 names embedded 16-colour texture 2, but the file holds 1: it "
                   "paints nothing"}));

// An unknown type ends the check at that object, whatever the count says: the
// bytes after it are never read.
TEST(TerrainDataChecks, UnknownTypeWithAHugeCountIsFine)
{
    LevelWriter level = DamageBase();
    LevelWriterObject stop = LevelWriterObject::Rectangle(0, 0, 0, 0, 1);
    // Type 77 on a third object stops the check before the count could send it past the file.
    stop.type = 77;
    level.objects.push_back(stop);
    std::vector<unsigned char> bytes = level.Build();
    // An all-ones count would run past the end if the check kept going after the stop object.
    WriterPutU32(bytes, LVL_OBJECT_COUNT, 0xFFFFFFFFu);
    std::string fault, note;
    // No archive is given here, and the check still passes.
    EXPECT_TRUE(CheckTerrainData(&bytes[0], (unsigned int)bytes.size(), NULL, 0, &fault, &note)) << fault;
    EXPECT_EQ("terrain object 3 of 4294967295 has type 77, not 0, 1 or 2: it and the objects after "
              "it paint nothing", note);
}

struct RecordCase {
    const char* what;
    // Byte offset in the built record where value is written.
    unsigned int offset;
    unsigned int value;
    // Expected fault text, compared in full.
    const char* fault;
};

class LevelRecordChecks : public testing::TestWithParam<RecordCase> {};

TEST_P(LevelRecordChecks, RefuseCountsAndKindsOutsideTheirTables)
{
    const RecordCase& c = GetParam();
    LevelWriter level = BasicLevel();
    // Each list gets one entry whose kind is the highest that fits: 15 of 16 trap kinds, 7 of 8
    // hazard kinds and 25 of 26 uninteractive kinds. The undamaged record therefore passes right
    // at the limit.
    level.traps.push_back(LevelWriterItem(15, 0, 0));
    level.hazards.push_back(LevelWriterItem(7, 0, 0));
    level.uninteractives.push_back(LevelWriterItem(25, 0, 0));
    std::vector<unsigned char> bytes = level.Build();
    std::string fault;
    ASSERT_TRUE(CheckLevelRecord(&bytes[0], &fault)) << fault;
    // Only one word is changed per case, so the fault must come from that word alone.
    WriterPutU32(bytes, c.offset, c.value);
    EXPECT_FALSE(CheckLevelRecord(&bytes[0], &fault)) << c.what;
    EXPECT_EQ(c.fault, fault) << c.what;
}

// Each count is one past its array, except water, which takes all ones. The kind cases put the
// first entry one past its table.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRecordChecks,
    testing::Values(
        RecordCase{"entrances", LVL_ENTRANCE_COUNT, 17, "17 entrances, at most 16 fit"},
        RecordCase{"exits", LVL_EXIT_COUNT, 17, "17 exits, at most 16 fit"},
        RecordCase{"water", LVL_WATER_COUNT, 0xFFFFFFFFu, "4294967295 water areas, at most 16 fit"},
        RecordCase{"traps", LVL_TRAP_COUNT, 65, "65 traps, at most 64 fit"},
        RecordCase{"hazards", LVL_HAZARD_COUNT, 65, "65 hazards, at most 64 fit"},
        RecordCase{"uninteractives", LVL_UNINTERACTIVE_COUNT, 65, "65 uninteractive objects, at most 64 fit"},
        RecordCase{"steel", LVL_STEEL_COUNT, 65, "65 steel areas, at most 64 fit"},
        RecordCase{"one-way", LVL_ONEWAY_COUNT, 65, "65 one-way areas, at most 64 fit"},
        RecordCase{"trap kind", LVL_TRAP_KIND, 16, "trap 0 names kind 16, past the 16 trap kinds"},
        RecordCase{"hazard kind", LVL_HAZARD_KIND, 8, "hazard 0 names kind 8, past the 8 hazard kinds"},
        RecordCase{"uninteractive kind", LVL_UNINTERACTIVE_KIND, 26,
                   "uninteractive 0 names kind 26, past the 26 uninteractive kinds"}));

} // namespace
