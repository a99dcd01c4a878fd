// Graphical objects: gathering the picture files (and refusing bad ones),
// drawing frames, water and the one-way arrows.
#include "world/Level.h"

#include <climits>
#include <gtest/gtest.h>

#include "world/LevelTestSupport.h"

namespace {

// ---- gathering

TEST(LevelPictures, AGapInTheNumberingHidesLaterFiles)
{
    ScratchFolder folder;
    // A 2 x 2 picture of one frame; the same bytes go under several names, so only which numbers
    // exist and which files are empty decides the counts below.
    TgoWriter exit(2, 2, 1);
    exit.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 0));
    exit.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 1));
    // Number 2 is never written, so the search for exit pictures stops after 1 and exit_3 is never
    // read, giving the count of 2.
    exit.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 3));
    // trap_1 below is an empty file, which also ends the list: trap_2 beyond it is not counted
    // even though its bytes are good.
    WriterWriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "trap", 0), exit.Build());
    WriterWriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "trap", 1), std::vector<unsigned char>());
    WriterWriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "trap", 2), exit.Build());
    // An empty entrance_0 leaves no entrance pictures at all, although entrance_1 holds a good
    // picture.
    WriterWriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "entrance", 0), std::vector<unsigned char>());
    exit.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "entrance", 1));
    Level* level = NULL;
    // The constructor gathers every picture list; its console output is captured so that the two
    // empty-file lines can be compared in full.
    std::string out = CaptureOutput([&] { level = new Level(320, 200); });
    EXPECT_EQ(2, level->exitFiles);
    EXPECT_EQ(2u, level->exitHeaders.size());
    EXPECT_EQ(1, level->customTrapFiles) << "an empty file ends the list";
    EXPECT_EQ(0, level->entranceFiles);
    // A missing file is the list's end; an empty one is named, once.
    EXPECT_EQ("(Level) picture data/standard_graphical_objects/entrance_0.tgo is empty: no entrance "
              "picture after it is read\n"
              "(Level) picture data/custom_graphical_objects/trap_1.tgo is empty: no trap picture "
              "after it is read\n",
              out);
    delete level;
}

// One way of spoiling a good picture: a label printed when the case fails, a function that changes
// the bytes in place, and the text expected after the file name in the skip line.
struct PictureDamage {
    const char* what;
    void (*damage)(std::vector<unsigned char>* bytes);
    const char* fault;
};

class LevelPictureRefusals : public testing::TestWithParam<PictureDamage> {};

TEST_P(LevelPictureRefusals, SkipThePictureAndKeepTheNumbersOfTheRest)
{
    const PictureDamage& c = GetParam();
    ScratchFolder folder;
    WriteRockArchive();
    // Three pixels wide, two high, two frames: the 112-byte header, an offset table of 2 × 4 = 8
    // bytes and two 6-byte frames make the 132 bytes that the fault texts name.
    TgoWriter good(3, 2, 2);
    // Both frames hold value 1 everywhere, so whichever frame is drawn paints palette entry 1.
    good.Fill(0, 1);
    good.Fill(1, 1);
    // Gives the exit a trigger box, so that IsPointInHome below has something to hit when the
    // picture works.
    good.triggerRight = 5;
    // Numbers 0 and 2 are good and 1 is spoiled, so a skip that renumbered the rest would move
    // picture 2 into slot 1.
    good.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 0));
    std::vector<unsigned char> bad = good.Build();
    // The spoiled copy is built by the good writer, so each case differs from a loading picture by
    // its one change alone.
    c.damage(&bad);
    WriterWriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 1), bad);
    good.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 2));

    Level* level = NULL;
    std::string out = CaptureOutput([&] { level = new Level(320, 200); });
    EXPECT_EQ(std::string("(Level) skipped picture data/standard_graphical_objects/exit_1.tgo: ") +
                  c.fault + "\n",
              out)
        << c.what;
    // A refused file is still counted, so the count and the index of every later picture are the
    // same as if it had loaded.
    EXPECT_EQ(3, level->exitFiles);
    EXPECT_EQ((void*)NULL, level->exitHeaders[1]);
    ASSERT_NE((void*)NULL, level->exitHeaders[2]);

    // An exit that names the skipped picture is neither drawn nor hit; one
    // naming the picture after it works.
    LevelWriter writer = BasicLevel();
    // White for value 1, so any exit pixel drawn maps to a non-zero value.
    writer.objectPalette[1] = WriterColour(255, 255, 255);
    writer.exits.push_back(LevelWriterPoint(10, 20));
    writer.exitId = 1;
    WriterWriteFile("l.lvl", writer.Build());
    std::string path = "l.lvl";
    CaptureOutput([&] { level->LoadLevel(&path); });
    EXPECT_EQ(-1, level->IsPointInHome(20, 8));
    SDL_Surface* target = MakeSurface(640, 400);
    level->DrawExits(target);
    // Pixel (12, 13) lies where the exit's frame lands when it is drawn, as the check after
    // switching to picture 2 shows.
    EXPECT_EQ(0u, PixelAt(target, 12, 13));
    // Rewriting the same file and loading it again switches the exit to picture 2, which the same
    // Level object must now both draw and hit.
    writer.exitId = 2;
    WriterWriteFile("l.lvl", writer.Build());
    CaptureOutput([&] { level->LoadLevel(&path); });
    EXPECT_EQ(0, level->IsPointInHome(20, 8));
    level->DrawExits(target);
    EXPECT_NE(0u, PixelAt(target, 12, 13));
    SDL_FreeSurface(target);
    delete level;
}

// Every case spoils one field of the 132-byte good file: the size field above and below the
// length, a file shorter than the 112-byte header, offset tables and frames that reach past 132
// bytes, an offset near 2^32 whose sum with a frame size would wrap round in 32 bits, frame sizes
// outside 0 to 1600, frames placed inside the header and offset table, and a frame count above
// 4096.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPictureRefusals,
    testing::Values(
        PictureDamage{"size field above the length",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_SIZE, (unsigned int)b->size() + 1); },
                      "size field 133 differs from its length 132"},
        PictureDamage{"size field below the length",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_SIZE, 4); },
                      "size field 4 differs from its length 132"},
        PictureDamage{"smaller than its header",
                      [](std::vector<unsigned char>* b) {
                          // The size field is made to agree with the shorter length, so only the
                          // header rule can object; the cut-in-half case leaves the field at 132
                          // and still gets the header line, so that rule is checked before the
                          // size field.
                          b->resize(100);
                          WriterPutU32(*b, TGO_SIZE, 100);
                      },
                      "100 bytes, smaller than its 112-byte header"},
        PictureDamage{"offset table past its end",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_FRAME_COUNT, 6); },
                      "offset table of 6 frames reaches past its end (132 bytes)"},
        PictureDamage{"frame offset past its end",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_FRAME_OFFSETS + 4, 120); },
                      "frame 1 at offset 120 reaches past its end (132 bytes)"},
        PictureDamage{"frame offset wrapping round",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_FRAME_OFFSETS, 0xFFFFFFFCu); },
                      "frame 0 at offset 4294967292 reaches past its end (132 bytes)"},
        PictureDamage{"frames larger than the file",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_HEIGHT, 200); },
                      "frame 0 at offset 112 reaches past its end (132 bytes)"},
        PictureDamage{"negative width",
                      [](std::vector<unsigned char>* b) { WriterPutI32(*b, TGO_WIDTH, -3); },
                      "frame size -3 x 2 outside 0 to 1600"},
        PictureDamage{"absurd height",
                      [](std::vector<unsigned char>* b) { WriterPutI32(*b, TGO_HEIGHT, 100000); },
                      "frame size 3 x 100000 outside 0 to 1600"},
        PictureDamage{"cut in half",
                      [](std::vector<unsigned char>* b) { b->resize(b->size() / 2); },
                      "66 bytes, smaller than its 112-byte header"},
        PictureDamage{"frame count too large over transparent pixels",
                      [](std::vector<unsigned char>* b) {
                          // The extra offsets read the pixels, all 0: frames
                          // at 8 that would fit inside the file.
                          WriterPutU32(*b, TGO_FRAME_COUNT, 4);
                          // Frames 0 and 1 keep their offsets; with four frames the table ends at
                          // 112 + 4 × 4 = 128 bytes, past frame 0's stated offset of 112.
                          std::fill(b->begin() + TGO_FRAME_OFFSETS + 8, b->end(), 0);
                      },
                      "frame 0 at offset 112 starts inside the header and offset table of 4 "
                      "frames (128 bytes)"},
        PictureDamage{"the second frame alone inside the offset table",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_FRAME_OFFSETS + 4, 110); },
                      "frame 1 at offset 110 starts inside the header and offset table of 2 "
                      "frames (120 bytes)"},
        PictureDamage{"absurd frame count",
                      [](std::vector<unsigned char>* b) { WriterPutU32(*b, TGO_FRAME_COUNT, 0xFFFFFFFFu); },
                      "4294967295 frames, above 4096"}));

// ---- drawing

class LevelDrawing : public testing::Test {
protected:
    // Owns the Level made by MakeLevel; deleted in TearDown after the target surface is freed.
    LevelWorld* world;
    SDL_Surface* target;
    // The level each test edits before Load; SetUp fills in the palettes that every expected
    // colour is taken from.
    LevelWriter writer;
    SDL_Rect view;   // scrolled 40 terrain pixels
    SDL_Rect origin; // unscrolled

    void SetUp() override
    {
        world = new LevelWorld; // standard pictures and the rock archive
        // Custom entrances: 0 with handle (8, 16), 4 x 4, frames of value i + 1;
        // 1 with 5 frames; 2 with values above 15.
        TgoWriter handled(4, 4, 10);
        for (int f = 0; f < 10; f++)
            handled.Fill(f, (unsigned char)(f + 1));
        // The handle is subtracted from the placed point, so entrance 0 at (100, 50) starts at
        // (92, 34) before the 8-row shift and the scale of 2.
        handled.handleX = 8;
        handled.handleY = 16;
        handled.WriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "entrance", 0));
        TgoWriter five(4, 4, 5);
        for (int f = 0; f < 5; f++)
            five.Fill(f, (unsigned char)(f + 1));
        five.WriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "entrance", 1));
        // A 2 x 1 one-frame picture whose two pixels, 200 and 16, both lie past the last palette
        // entry, 15.
        TgoWriter bright(2, 1, 1);
        bright.SetPixel(0, 0, 0, 200);
        bright.SetPixel(0, 1, 0, 16);
        bright.WriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "entrance", 2));
        // Custom water 0: 3 wide, 2 high, handle y 8; column c holds value c + 1.
        TgoWriter water(3, 2, 8);
        for (int f = 0; f < 8; f++)
            for (int c = 0; c < 3; c++)
                for (int r = 0; r < 2; r++)
                    water.SetPixel(f, c, r, (unsigned char)(c + 1));
        water.handleY = 8;
        water.WriteFile(TgoWriter::Path(CUSTOM_OBJECTS_DIR, "water", 0));

        world->MakeLevel(); // reads the custom pictures too
        target = MakeSurface(640, 400);
        writer = BasicLevel();
        // Entries 1 to 15 get 5-bit colours (i × 2, 31 − i, i) that differ for each i, so a pixel
        // tells which picture value was drawn.
        for (int i = 1; i < 16; i++)
            writer.objectPalette[i] = WriterColour5(i * 2, 31 - i, i);
        // Three distinct terrain colours, one for each water column value.
        writer.terrainPalette[1] = WriterColour(255, 0, 0);
        writer.terrainPalette[2] = WriterColour(0, 255, 0);
        writer.terrainPalette[3] = WriterColour(0, 0, 255);
        // A 640 x 320 view scrolled 40 pixels across; the sum in FrameLandsAtHandleScaleAndView
        // subtracts this 40 after doubling.
        view.x = 40;
        view.y = 0;
        view.w = 640;
        view.h = 320;
        origin = view;
        origin.x = 0;
    }
    void TearDown() override
    {
        SDL_FreeSurface(target);
        delete world;
    }
    void Load() { world->Load(writer); }
    // A palette entry mapped into the target's pixel format, so it compares directly with PixelAt.
    unsigned int Object(int value) { return MappedColour(target, writer.objectPalette[value]); }
    unsigned int Terrain(int value) { return MappedColour(target, writer.terrainPalette[value]); }
};

TEST_F(LevelDrawing, FrameLandsAtHandleScaleAndView)
{
    writer.entranceId = LevelWriterCustomId(0);
    writer.entrances.push_back(LevelWriterPoint(100, 50));
    Load();
    world->level->SetViewPort(&view);
    // The last of the ten frames, set directly rather than reached by animation.
    world->level->entranceFrame = 9;
    world->level->DrawEntrances(target);
    // Top-left (100 - 8) * 2 - 40 = 144, (50 - 16 - 8) * 2 = 52; 8 x 8 pixels.
    EXPECT_EQ(Object(10), PixelAt(target, 144, 52)) << "frame 9 holds value 10";
    // 151 = 144 + 7 and 59 = 52 + 7: the 4 x 4 frame covers 8 x 8 screen pixels at scale 2.
    EXPECT_EQ(Object(10), PixelAt(target, 151, 59));
    // One pixel outside each of the four edges stays empty, so the frame is neither shifted nor
    // enlarged.
    EXPECT_EQ(0u, PixelAt(target, 143, 52));
    EXPECT_EQ(0u, PixelAt(target, 152, 52));
    EXPECT_EQ(0u, PixelAt(target, 144, 60));
    EXPECT_EQ(0u, PixelAt(target, 144, 51));
}

TEST_F(LevelDrawing, FramesPastThePictureShowItsLast)
{
    writer.entranceId = LevelWriterCustomId(1);
    // No handle on this picture, so (10, 18) lands at (10 × 2, (18 − 8) × 2) = (20, 20).
    writer.entrances.push_back(LevelWriterPoint(10, 18));
    Load();
    world->level->SetViewPort(&origin);
    // Frames 0 to 4 exist with values 1 to 5; every frame from 4 to 9 must draw the last one,
    // value 5.
    for (int frame = 4; frame <= 9; frame++) {
        world->level->entranceFrame = frame;
        // Cleared each time so that a pixel left by the previous frame cannot pass the check.
        SDL_FillRect(target, NULL, 0);
        world->level->DrawEntrances(target);
        EXPECT_EQ(Object(5), PixelAt(target, 20, 20)) << "frame " << frame;
    }
}

TEST_F(LevelDrawing, ValuesAboveFifteenTakeTheLastColour)
{
    writer.entranceId = LevelWriterCustomId(2);
    writer.entrances.push_back(LevelWriterPoint(10, 18));
    Load();
    world->level->SetViewPort(&origin);
    world->level->DrawEntrances(target);
    // Pixel 0 (value 200) and pixel 1 (value 16), each two screen pixels wide, both draw with
    // entry 15.
    EXPECT_EQ(Object(15), PixelAt(target, 20, 20));
    EXPECT_EQ(Object(15), PixelAt(target, 22, 20));
}

TEST_F(LevelDrawing, EveryKindDrawsItsOwnFrame)
{
    writer.exitId = 0;                                   // 3 frames, base frame 1: value 2
    writer.exits.push_back(LevelWriterPoint(12, 22));    // handle (2, 4): top-left (10, 18)
    writer.traps.push_back(LevelWriterItem(0, 40, 18));  // trap frame = state, value state + 1
    writer.hazards.push_back(LevelWriterItem(0, 60, 18));
    writer.uninteractiveKinds[3] = 2;                    // the 6-frame picture
    writer.uninteractives.push_back(LevelWriterItem(3, 80, 18));
    writer.uninteractiveKinds[4] = LevelWriterCustomId(2); // no such custom picture
    writer.uninteractives.push_back(LevelWriterItem(4, 100, 18));
    Load();
    Level* l = world->level;
    l->SetViewPort(&origin);
    // Trap state 3 draws value 4 at 40 × 2 = 80.
    l->trapStates[0] = 3;
    // Hazard frame 5 gives value 6 at 60 × 2 = 120.
    l->hazardFrame = 5;
    // The first uninteractive item's counter: frame 4 gives value 5 at 80 × 2 = 160.
    l->animFrames[0]->frame = 4;
    l->DrawExitsEntrancesWater(target, NULL);
    EXPECT_EQ(Object(2), PixelAt(target, 20, 20));
    EXPECT_EQ(Object(4), PixelAt(target, 80, 20));
    EXPECT_EQ(Object(6), PixelAt(target, 120, 20));
    EXPECT_EQ(Object(5), PixelAt(target, 160, 20));
    // The item naming a missing custom picture, at 100 × 2 = 200, draws nothing and does not stop
    // the others from drawing.
    EXPECT_EQ(0u, PixelAt(target, 200, 20));
}

TEST_F(LevelDrawing, FarAwayObjectsAreLeftOut)
{
    writer.entranceId = LevelWriterCustomId(0);
    // A point at the int limits must be left out without its placement sums overflowing onto the
    // screen.
    writer.entrances.push_back(LevelWriterPoint(INT_MAX, INT_MIN));
    writer.entrances.push_back(LevelWriterPoint(32768 / 2 + 100, 50)); // would wrap in 16 bits
    Load();
    world->level->SetViewPort(&view);
    world->level->DrawEntrances(target);
    // Every second pixel is enough, since each picture pixel covers a 2 x 2 block at scale 2.
    for (int x = 0; x < 640; x += 2)
        for (int y = 0; y < 400; y += 2)
            ASSERT_EQ(0u, PixelAt(target, x, y)) << x << "," << y;
}

TEST_F(LevelDrawing, WaterDrawsColumnsOfItsFrameInTerrainColours)
{
    writer.waterId = LevelWriterCustomId(0);
    writer.water.push_back(LevelWriterWater(10, 10, 20, 0)); // top 20 - 8 - 8 = 4
    writer.water.push_back(LevelWriterWater(50, 53, 30, 0)); // four columns: 0, 1, 2, 0
    writer.water.push_back(LevelWriterWater(100, 110, 16, 0)); // top 0: not drawn
    writer.water.push_back(LevelWriterWater(150, 160, 30, 1)); // the other layer
    Load();
    // No viewport is set here, and the checks find water at x × 2 unscrolled and its top at (y −
    // 16) × 2.
    world->level->DrawWater(target, 0);
    // Water from 10 to 10 is one column (screen x 20 and 21), two picture rows high: screen y 8 to
    // 11.
    EXPECT_EQ(Terrain(1), PixelAt(target, 20, 8));
    EXPECT_EQ(Terrain(1), PixelAt(target, 21, 11));
    EXPECT_EQ(0u, PixelAt(target, 22, 8)) << "one column only";
    EXPECT_EQ(0u, PixelAt(target, 20, 12));
    EXPECT_EQ(0u, PixelAt(target, 20, 7));
    // Columns 50 to 53 take picture columns 0, 1, 2, 0 at x 100, 102, 104, 106 and top (30 − 16) ×
    // 2 = 28; x 108 (column 54) stays empty, so the right end is inclusive.
    EXPECT_EQ(Terrain(1), PixelAt(target, 100, 28));
    EXPECT_EQ(Terrain(2), PixelAt(target, 102, 28));
    EXPECT_EQ(Terrain(3), PixelAt(target, 104, 28));
    EXPECT_EQ(Terrain(1), PixelAt(target, 106, 28));
    EXPECT_EQ(0u, PixelAt(target, 108, 28));
    // Water 100 to 110 would cover screen x 200 to 221; the scan reaches about ten pixels past
    // either side.
    for (int x = 190; x < 230; x++)
        EXPECT_EQ(0u, PixelAt(target, x, 0)) << "top 0 is not drawn";
    EXPECT_EQ(0u, PixelAt(target, 300, 28)) << "layer 1";
    // Layer 1 is drawn only when the second argument asks for it.
    world->level->DrawWater(target, 1);
    EXPECT_EQ(Terrain(1), PixelAt(target, 300, 28));
}

TEST_F(LevelDrawing, WaterOverTheWholeIntRangeDrawsOnlyWhatShows)
{
    writer.waterId = LevelWriterCustomId(0);
    // The span is far wider than any view; both screen edges must still be drawn, with the scroll
    // of 40 applied.
    writer.water.push_back(LevelWriterWater(INT_MIN, INT_MAX, 30, 0));
    Load();
    world->level->SetViewPort(&view);
    world->level->DrawWater(target, 0);
    EXPECT_NE(0u, PixelAt(target, 0, 28));
    EXPECT_NE(0u, PixelAt(target, 639, 28));
}

// ---- one-way arrows

class LevelArrows : public testing::Test {
protected:
    LevelWorld world;
    SDL_Surface* target;
    // 3200 x 336, the size of the level's terrain surface, so a whole area fits at either scale.
    void SetUp() override { target = MakeSurface(3200, 336); }
    void TearDown() override { SDL_FreeSurface(target); }
    // A one-way area from terrain (0, 8) to (199, 107); with solid set, a value-1 rectangle fills
    // the whole level so the arrows have terrain to show on.
    void LoadArea(unsigned int direction, bool solid)
    {
        LevelWriter level = BasicLevel();
        level.showArrows = 1;
        level.oneWays.push_back(LevelWriterArea(0, 8, 199, 107, direction));
        if (solid)
            level.objects.push_back(LevelWriterObject::Rectangle(0, 0, 1599, 167, 1));
        world.Load(level);
    }
    unsigned int Yellow() { return SDL_MapRGB(target->format, 255, 255, 0); }
};

TEST_F(LevelArrows, AtPlayScaleColumnsWithoutArrowStayBlank)
{
    // Direction 1 points right and 0 left, as the use of InArrow below shows.
    for (unsigned int direction = 0; direction < 2; direction++) {
        LoadArea(direction, true);
        SDL_FillRect(target, NULL, 0);
        world.level->RenderAllOneWayIndicators(target);
        int drawn = 0;
        // At scale 2 the area covers x 0 to 399 and y (8 − 8) × 2 = 0 to (107 − 8) × 2 + 1 = 199.
        for (int x = 0; x < 400; x++)
            for (int y = 0; y < 200; y++) {
                if (PixelAt(target, x, y) != Yellow())
                    continue;
                drawn++;
                // Tiles are 32 screen pixels wide at scale 2: rightward arrows leave the first two
                // columns blank and leftward the last two, the doubled forms of scale-1 columns 0
                // and 15.
                int m = x % 32;
                if (direction == 1)
                    ASSERT_TRUE(m != 0 && m != 1) << x;
                else
                    ASSERT_TRUE(m != 30 && m != 31) << x;
            }
        EXPECT_GT(drawn, 0) << "direction " << direction;
    }
}

// The two triangles of one 16 x 16 tile at scale 1: rows 1-7 from column 9
// and rows 9-15 from column 1, 1, 2, 3, 4, 3, 2, 1 pixels wide; leftward
// arrows are the mirror image, ending at columns 6 and 14.
static bool InArrow(int column, int row, bool rightward)
{
    static const int widths[7] = {1, 2, 3, 4, 3, 2, 1};
    // Mirroring maps column c to 15 − c, so one width table serves both directions.
    if (!rightward)
        column = 15 - column;
    if (row >= 1 && row <= 7)
        return column >= 9 && column < 9 + widths[row - 1];
    if (row >= 9 && row <= 15)
        return column >= 1 && column < 1 + widths[row - 9];
    // Rows 0 and 8 hold no arrow.
    return false;
}

TEST_F(LevelArrows, AtScaleOneEachTileHoldsTwoTriangles)
{
    for (unsigned int direction = 0; direction < 2; direction++) {
        LoadArea(direction, true);
        SDL_FillRect(target, NULL, 0);
        // Scale 1 is set only for this draw and put back to 2 before the pixels are read.
        world.level->scale = 1;
        world.level->RenderAllOneWayIndicators(target);
        world.level->scale = 2;
        // At scale 1 the area covers x 0 to 199 and y 0 to 99; every pixel must match the pattern
        // exactly, yellow or not.
        for (int x = 0; x < 200; x++)
            for (int y = 0; y < 100; y++)
                ASSERT_EQ(InArrow(x % 16, y % 16, direction == 1), PixelAt(target, x, y) == Yellow())
                    << "direction " << direction << " at " << x << "," << y;
    }
}

TEST_F(LevelArrows, EmptyTerrainShowsNoArrows)
{
    // The same area with no terrain rectangle: nothing under it is solid, and every pixel of its
    // 400 x 200 footprint stays empty.
    LoadArea(1, false);
    world.level->RenderAllOneWayIndicators(target);
    for (int x = 0; x < 400; x++)
        for (int y = 0; y < 200; y++)
            ASSERT_EQ(0u, PixelAt(target, x, y));
}

TEST_F(LevelArrows, ScrollShiftsTheTestedPointWithTheView)
{
    LoadArea(1, true);
    SDL_Rect view = {100, 0, 640, 320};
    world.level->SetViewPort(&view);
    world.level->oneWayScroll = 3; // 6 terrain pixels rightward
    // A play-sized surface rather than the fixture's whole-level target, since the view is
    // scrolled.
    SDL_Surface* screen = MakeSurface(640, 400);
    world.level->RenderAllOneWayIndicators(screen);
    // Pattern point X = 130, Y = 18 (u = 2, v = 18 at scale 2) lands at
    // 130 + 6 - 100; X = 124 would land at 30 but is no pattern point.
    EXPECT_EQ(SDL_MapRGB(screen->format, 255, 255, 0), PixelAt(screen, 36, 18));
    EXPECT_EQ(0u, PixelAt(screen, 30, 18));
    SDL_FreeSurface(screen);
}

} // namespace
