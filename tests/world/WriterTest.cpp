// The writer library: every byte the game does not read stays zero, and the
// picture and archive layouts put frames and textures where the readers look.
#include <gtest/gtest.h>

#include "writer/LevelWriter.h"
#include "writer/TgoWriter.h"
#include "writer/TxaWriter.h"

namespace {

// Reserved ranges of the level file's fixed part (offset, length).
const unsigned int RESERVED[][2] = {
    {0x0008, 7688}, {0x1E94, 4}, {0x2148, 64}, {0x2190, 32}, {0x2574, 256}, {0x2674, 512},
    {0x2898, 256}, {0x2C98, 256}, {0x2E04, 832}, {0x3444, 256}, {0x354C, 32}};

// Every field is filled with all ones or over-long text and lists, so any field written past its
// slot would show up as a nonzero reserved byte.
TEST(LevelWriterLayout, ReservedBytesStayZeroWhenEveryFieldIsFull)
{
    LevelWriter level;
    level.name = std::string(200, 'n');
    level.rating = std::string(50, 'r');
    level.archiveName = std::string(40, 'a');
    level.trundletCount = level.toSave = 0xFFFFFFFFu;
    level.releaseRate = level.minutes = level.cameraX = -1;
    for (int i = 0; i < 8; i++)
        level.tools[i] = 0xFF;
    for (int i = 0; i < 256; i++)
        level.terrainPalette[i] = 0xFFFF;
    for (int i = 0; i < 16; i++)
        level.objectPalette[i] = 0xFFFF;
    level.entranceId = level.exitId = level.waterId = 0xFFFFFFFFu;
    for (int i = 0; i < 16; i++)
        level.trapKinds[i] = 0xFFFFFFFFu;
    for (int i = 0; i < 8; i++)
        level.hazardKinds[i] = 0xFFFFFFFFu;
    for (int i = 0; i < 26; i++)
        level.uninteractiveKinds[i] = 0xFFFFFFFFu;
    // Seventy entries per list exceed every array, exercising the writer's cut.
    for (int i = 0; i < 70; i++) {
        level.entrances.push_back(LevelWriterPoint(-1, -1));
        level.exits.push_back(LevelWriterPoint(-1, -1));
        level.traps.push_back(LevelWriterItem(0xFFFFFFFFu, -1, -1));
        level.hazards.push_back(LevelWriterItem(0xFFFFFFFFu, -1, -1));
        level.uninteractives.push_back(LevelWriterItem(0xFFFFFFFFu, -1, -1));
        level.water.push_back(LevelWriterWater(-1, -1, -1, 0xFFFFFFFFu));
        level.steel.push_back(LevelWriterArea(-1, -1, -1, -1, 0xFFFFFFFFu));
        level.oneWays.push_back(LevelWriterArea(-1, -1, -1, -1, 0xFFFFFFFFu));
    }
    level.showArrows = 0xFFFFFFFFu;
    std::vector<unsigned char> b = level.Build();
    // With no embedded textures and no objects, the file is exactly the fixed part.
    ASSERT_EQ((size_t)LVL_FIXED_SIZE, b.size());
    for (size_t r = 0; r < sizeof RESERVED / sizeof RESERVED[0]; r++)
        for (unsigned int i = 0; i < RESERVED[r][1]; i++)
            ASSERT_EQ(0, b[RESERVED[r][0] + i]) << "reserved byte at " << RESERVED[r][0] + i;
    EXPECT_EQ(16u, WriterGetU32(b, LVL_ENTRANCE_COUNT)) << "lists are cut to their arrays";
    EXPECT_EQ(64u, WriterGetU32(b, LVL_ONEWAY_COUNT));
    EXPECT_EQ('a', b[LVL_ARCHIVE_NAME + 31]);
    EXPECT_EQ(0xFFu, b[LVL_SHOW_ARROWS]) << "the name stops at its 32 bytes";
    // The version word is written as 7 whatever the other fields hold.
    EXPECT_EQ(7u, WriterGetU32(b, LVL_VERSION));
}

TEST(LevelWriterLayout, EmbeddedTexturesAndObjectsFollowTheFixedPart)
{
    LevelWriter level;
    level.embedded16.push_back(WriterTexture(3, 3, 5));   // 12 + 5 bytes
    level.embedded256.push_back(WriterTexture(2, 2, 9));  // 12 + 4 bytes
    level.objects.push_back(LevelWriterObject::Rectangle(1, 2, 3, 4, 6));
    level.objects.push_back(LevelWriterObject::Textured(false, 0, 0, 0, 1, 1));
    std::vector<unsigned char> b = level.Build();
    // A 3 x 3 16-colour texture packs 9 texels into 5 bytes (17 with its header). A 2 x 2
    // 256-colour texture takes 4 (16 with its header). The 28 bytes are the count word and the
    // 24-byte rectangle, and 300 is the 256-colour textured object.
    EXPECT_EQ(16292u + 17 + 16 + 28 + 300, b.size());
    EXPECT_EQ(b.size(), WriterGetU32(b, LVL_SIZE));
    EXPECT_EQ(17u, WriterGetU32(b, LVL_FIXED_SIZE));
    EXPECT_EQ(3u, WriterGetU32(b, LVL_FIXED_SIZE + 4));
    EXPECT_EQ(0x55, b[LVL_FIXED_SIZE + 12]);             // two texels of 5
    EXPECT_EQ(0x05, b[LVL_FIXED_SIZE + 16]);             // the ninth, high nibble empty
    // The second record starts right after the first, at an odd offset with no padding.
    EXPECT_EQ(16u, WriterGetU32(b, LVL_FIXED_SIZE + 17));
    // The object list follows the two records: 17 + 16 = 33 bytes past the fixed part.
    size_t objects = LVL_FIXED_SIZE + 33;
    EXPECT_EQ(2u, WriterGetU32(b, objects));
    EXPECT_EQ(6u, WriterGetU32(b, objects + 24));
    EXPECT_EQ(1u, WriterGetU32(b, objects + 28));
    // The colour map starts 44 bytes into the textured object; entry 255 holding 255 marks the
    // identity map.
    EXPECT_EQ(255, b[objects + 28 + 44 + 255]) << "identity colour map";
}

TEST(TgoWriterLayout, FramesSitEightBytesPastTheirOffsets)
{
    // Three pixels wide, two high, with two frames.
    TgoWriter picture(3, 2, 2);
    // Frame 1, pixel x 2, y 1, value 9. Its byte sits at frame start + y * width + x, so 2 + 1 *
    // 3.
    picture.SetPixel(1, 2, 1, 9);
    picture.handleX = -4;
    std::vector<unsigned char> b = picture.Build();
    // After the 0x70-byte header and 8 more bytes come two frames of 3 x 2 = 6 bytes each.
    ASSERT_EQ((size_t)(0x70 + 8 + 12), b.size());
    EXPECT_EQ(b.size(), WriterGetU32(b, TGO_SIZE));
    EXPECT_EQ(2u, WriterGetU32(b, TGO_FRAME_COUNT));
    // A handle of -4 is stored as the 32-bit two's complement 0xFFFFFFFC.
    EXPECT_EQ(0xFFFFFFFCu, WriterGetU32(b, TGO_HANDLE_X));
    unsigned int frame1 = WriterGetU32(b, TGO_FRAME_OFFSETS + 4);
    EXPECT_EQ(9, b[8 + frame1 + 2 + 1 * 3]);
    for (unsigned int i = 0x04; i < 0x0C; i++)
        EXPECT_EQ(0, b[i]);
    for (unsigned int i = 0x3C; i < 0x70; i++)
        EXPECT_EQ(0, b[i]);
    // The path joins the directory, the name, an underscore, the number and ".tgo".
    EXPECT_EQ("data/standard_graphical_objects/exit_12.tgo",
              TgoWriter::Path("data/standard_graphical_objects/", "exit", 12));
}

TEST(TxaWriterLayout, OffsetsPointAtEachTexture)
{
    TxaWriter archive;
    archive.textures16.push_back(WriterTexture(3, 1, 7));
    archive.textures256.push_back(WriterTexture(1, 2, 200));
    std::vector<unsigned char> b = archive.Build();
    EXPECT_EQ(b.size(), WriterGetU32(b, TXA_SIZE));
    unsigned int first = WriterGetU32(b, TXA_OFFSETS), second = WriterGetU32(b, TXA_OFFSETS + 4);
    // Bytes 0x10 to 0x20F stay zero, as the loop below checks, and the first texture begins at
    // 0x218.
    EXPECT_EQ(0x218u, first);
    EXPECT_EQ(3u, WriterGetU32(b, first + TXA_TEXTURE_WIDTH));
    // Three 16-colour texels of 7 pack into 0x77 and 0x07, the third texel alone in the low
    // nibble.
    EXPECT_EQ(0x77, b[first + TXA_TEXTURE_TEXELS]);
    EXPECT_EQ(0x07, b[first + TXA_TEXTURE_TEXELS + 1]);
    // Each texture is a 0x20-byte header plus its texels; here two bytes each, with no gap between
    // textures.
    EXPECT_EQ(first + 0x20 + 2, second);
    EXPECT_EQ(200, b[second + TXA_TEXTURE_TEXELS + 1]);
    // The archive ends right after the last texture's texels.
    EXPECT_EQ(second + 0x20 + 2, b.size());
    for (unsigned int i = 0x10; i < 0x210; i++)
        ASSERT_EQ(0, b[i]);
}

} // namespace
