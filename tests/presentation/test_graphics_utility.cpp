// Pixel-level checks of the drawing utility on small surfaces.
#include "presentation/PictureFixtures.h"
#include "world/GraphicsUtility.h"

#include <set>
#include <utility>

using namespace fixtures;

namespace {

// Shorthand for the shared utility.
GraphicsUtility* gu()
{
    return GraphicsUtility::Instance();
}

// An ordered set, so two sets are equal exactly when they hold the same points, whatever order
// they were found in.
typedef std::set<std::pair<int, int> > Points;

// Every point holding exactly this value, top byte included.
Points PointsOf(SDL_Surface* s, Uint32 value)
{
    Points p;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Px(s, x, y) == value) p.insert(std::make_pair(x, y));
    return p;
}

// The closed outline from (x, y) to (x + w, y + h).
Points Outline(int x, int y, int w, int h)
{
    Points p;
    // Both ends are included: w 5 and h 3 span 6 columns and 4 rows, 16 points once the corners
    // shared by two edges merge in the set.
    for (int i = x; i <= x + w; ++i) {
        p.insert(std::make_pair(i, y));
        p.insert(std::make_pair(i, y + h));
    }
    for (int j = y; j <= y + h; ++j) {
        p.insert(std::make_pair(x, j));
        p.insert(std::make_pair(x + w, j));
    }
    return p;
}

} // namespace

TEST(GraphicsUtility, InstanceIsSingleAndHasUnitPixelRect)
{
    GraphicsUtility* a = GraphicsUtility::Instance();
    EXPECT_EQ(a, GraphicsUtility::Instance());
    // pinstance is the pointer Instance hands out.
    EXPECT_EQ(a, GraphicsUtility::pinstance);
    EXPECT_EQ(1, a->pixelRect.w);
    EXPECT_EQ(1, a->pixelRect.h);
}

TEST(GraphicsUtility, GetPixelReadsEveryDepthAndAnswersOneOffTheSurface)
{
    struct Case {
        int bits;
        Uint32 value;
    } cases[] = {{8, 0xAB}, {16, 0xBEEF}, {24, 0x123456}, {32, 0x89ABCDEF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        SDL_Surface* s = MakeSurface(5, 4, c.bits);
        ASSERT_TRUE(s != 0);
        SDL_FillRect(s, 0, 0);
        Put(s, 4, 3, c.value);
        Put(s, 2, 1, c.value);
        EXPECT_EQ(c.value, gu()->getpixel(s, 4, 3));
        EXPECT_EQ(c.value, gu()->getpixel(s, 2, 1));
        EXPECT_EQ(0u, gu()->getpixel(s, 0, 0));
        // Off-surface points and a null surface are expected to read as 1; ±100000 checks that
        // large offsets do not wrap back on.
        const int off[][2] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {-100000, 2}, {100000, 2}};
        for (const auto& o : off) EXPECT_EQ(1u, gu()->getpixel(s, o[0], o[1])) << o[0] << "," << o[1];
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(1u, gu()->getpixel(0, 0, 0));
}

TEST(GraphicsUtility, GetPixelAssemblesThreeBytesLowFirst)
{
    SDL_Surface* s = MakeSurface(3, 1, 24);
    // Three bytes per pixel, so the second pixel starts at byte 3.
    Uint8* p = (Uint8*)s->pixels + 3; // the second pixel
    p[0] = 0x11;
    p[1] = 0x22;
    p[2] = 0x33;
    // Bytes 11, 22 and 33 are read low first, giving 0x332211.
    EXPECT_EQ(0x332211u, gu()->getpixel(s, 1, 0));
    SDL_FreeSurface(s);
}

TEST(GraphicsUtility, SetPixelFillsOnePointAndIgnoresPointsOutsideTheClip)
{
    SDL_Surface* s = MakeSurface(8, 8);
    SDL_FillRect(s, 0, 0);
    gu()->SetPixel(s, 3, 4, 0x00FF00);
    EXPECT_EQ((Points{{3, 4}}), PointsOf(s, 0x00FF00));

    // This clip holds x and y 2 to 4, so (5, 3) and (3, 5) lie just past it.
    SDL_Rect clip = {2, 2, 3, 3};
    SDL_SetClipRect(s, &clip);
    // 65536 + 3 would wrap round to 3 in a 16-bit rectangle.
    const int outside[][2] = {{1, 3}, {5, 3}, {3, 5}, {-1, -1}, {65539, 3}, {3, 65540}};
    for (const auto& o : outside) gu()->SetPixel(s, o[0], o[1], 0xFF0000);
    EXPECT_TRUE(PointsOf(s, 0xFF0000).empty());
    gu()->SetPixel(s, 4, 4, 0xFF0000);
    EXPECT_EQ((Points{{4, 4}}), PointsOf(s, 0xFF0000));
    // The single-pixel rectangle is left at the last point drawn.
    EXPECT_EQ(4, gu()->pixelRect.x);
    EXPECT_EQ(1, gu()->pixelRect.w);
    SDL_FreeSurface(s);
}

TEST(GraphicsUtility, DrawBoxCoversTheClosedRectangleInAllThreeForms)
{
    SDL_Surface* s = MakeSurface(40, 40);
    // The default colour the two shorter forms are expected to use.
    Uint32 yellow = Rgb(s, 200, 200, 0);

    SDL_FillRect(s, 0, 0);
    gu()->DrawBox(s, 10, 20, 5, 3, 0x0000FF);
    Points expected = Outline(10, 20, 5, 3);
    EXPECT_EQ(expected, PointsOf(s, 0x0000FF));
    // The corner cases the outline rule is built around.
    EXPECT_EQ(1u, expected.count(std::make_pair(15, 23)));
    // The outline reaches column 15 but stops before 16.
    EXPECT_EQ(0u, PointsOf(s, 0x0000FF).count(std::make_pair(16, 20)));

    SDL_FillRect(s, 0, 0);
    gu()->DrawBox(s, 10, 20, 5, 3);
    EXPECT_EQ(expected, PointsOf(s, yellow));

    SDL_FillRect(s, 0, 0);
    SDL_Rect r = {30, 30, 5, 3}; // only the size counts
    gu()->DrawBox(s, &r, 10, 20);
    // For arguments 10 and 20 the test expects the outline at (10, 12), with the rectangle's 5 by
    // 3 size.
    EXPECT_EQ(Outline(10, 12, 5, 3), PointsOf(s, yellow));
    SDL_FreeSurface(s);
}

TEST(GraphicsUtility, ZoomedBlitEnlargesAndKeepsTheDestinationUnderZeroPixels)
{
    for (int bits : {32, 16}) {
        SCOPED_TRACE(bits);
        SDL_Surface* src = MakeSurface(5, 4, bits);
        SDL_FillRect(src, 0, 0);
        // A 3 by 2 clip at (1, 1): values 1..6, with the middle top one 0.
        Uint32 v = 1;
        // Clip pixels get 1 to 6 in row order, and (2, 1) is then set to 0.
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 3; ++x) Put(src, x, y, v++);
        Put(src, 2, 1, 0);
        SDL_Surface* dst = MakeSurface(12, 10, bits);
        Uint32 back = 0x7777;
        SDL_FillRect(dst, 0, back);
        SDL_Rect clip = {1, 1, 3, 2};
        // Zoom 2 at (2, 3) covers x 2 to 7 and y 3 to 6.
        gu()->apply_surface_zoomed(2, 3, src, dst, &clip, 2);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                Uint32 want = back;
                if (x >= 2 && x < 8 && y >= 3 && y < 7) {
                    // Destination (5, 4) reads source (1 + 3 / 2, 1 + 1 / 2) = (2, 1), which is 0,
                    // so the background stays.
                    Uint32 s = Px(src, 1 + (x - 2) / 2, 1 + (y - 3) / 2);
                    if (s != 0) want = s;
                }
                ASSERT_EQ(want, Px(dst, x, y)) << x << "," << y;
            }
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
}

TEST(GraphicsUtility, ZoomedBlitClipsAtTheDestinationAndAtTheSource)
{
    SDL_Surface* src = MakeSurface(4, 4);
    SDL_FillRect(src, 0, 0x00AA00);
    SDL_Surface* dst = MakeSurface(6, 6);
    SDL_FillRect(dst, 0, 0);
    // A clip reaching two pixels past the source's right and bottom edges
    // copies only the part that exists.
    SDL_Rect clip = {2, 2, 4, 4};
    gu()->apply_surface_zoomed(0, 0, src, dst, &clip, 1);
    Points want{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(want, PointsOf(dst, 0x00AA00));
    // Reaching past the destination is cut by the blit.
    SDL_FillRect(dst, 0, 0);
    SDL_Rect whole = {0, 0, 4, 4};
    // Zoom 3 makes the 4 by 4 source 12 by 12, but from (4, 4) only columns and rows 4 and 5 fit
    // in the 6 by 6 destination.
    gu()->apply_surface_zoomed(4, 4, src, dst, &whole, 3);
    EXPECT_EQ(4u, PointsOf(dst, 0x00AA00).size());
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST(GraphicsUtility, ZoomedBlitRefusesOtherDepthsWithBothDepthsInTheMessage)
{
    for (int bits : {8, 24}) {
        SDL_Surface* src = MakeSurface(3, 3, bits);
        SDL_FillRect(src, 0, 5);
        SDL_Surface* dst = MakeSurface(8, 8);
        SDL_FillRect(dst, 0, 0x123456);
        SDL_Rect clip = {0, 0, 3, 3};
        testing::internal::CaptureStdout();
        gu()->apply_surface_zoomed(0, 0, src, dst, &clip, 2);
        std::string out = testing::internal::GetCapturedStdout();
        char want[200];
        // The expected text is matched exactly, with the source depth and the destination's 32.
        snprintf(want, sizeof want,
                 "GraphicsUtility::apply_surface_zoomed(): expected 32-bit surface, got %d-bit, aborting (destiantion: 32) \n",
                 bits);
        EXPECT_EQ(want, out);
        // All 64 destination pixels must keep their fill.
        EXPECT_EQ(64u, PointsOf(dst, 0x123456).size());
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
}

TEST(GraphicsUtility, MaskStampsMatchingPixelsBlackAtTheZoom)
{
    const Uint32 mask = 0x5F63FF;
    SDL_Surface* src = MakeSurface(6, 4);
    SDL_FillRect(src, 0, 0x111111);
    SDL_Surface* dst = MakeSurface(20, 12);
    SDL_Rect clip = {1, 1, 4, 2};

    // No pixel of the colour: nothing changes.
    SDL_FillRect(dst, 0, 0xFFFFFF);
    gu()->apply_mask(3, 2, src, dst, &clip, mask, 2);
    // The 20 by 12 destination has 240 pixels, all still white.
    EXPECT_EQ(240u, PointsOf(dst, 0xFFFFFF).size());

    // Every clip pixel matches: a zoom-times-larger rectangle is cleared.
    SDL_FillRect(src, 0, mask);
    // The 4 by 2 clip at zoom 2 from (3, 2) clears x 3 to 10 and y 2 to 5.
    gu()->apply_mask(3, 2, src, dst, &clip, mask, 2);
    Points cleared;
    for (int y = 2; y < 6; ++y)
        for (int x = 3; x < 11; ++x) cleared.insert(std::make_pair(x, y));
    EXPECT_EQ(cleared, PointsOf(dst, 0));

    // One matching pixel gives one zoom-by-zoom block.
    SDL_FillRect(src, 0, 0x111111);
    Put(src, 2, 2, mask);
    SDL_FillRect(dst, 0, 0xFFFFFF);
    // Source (2, 2) is clip column 1, row 1, so at zoom 3 from (0, 0) it clears x 3 to 5 and y 3
    // to 5.
    gu()->apply_mask(0, 0, src, dst, &clip, mask, 3);
    Points block;
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) block.insert(std::make_pair(x, y));
    EXPECT_EQ(block, PointsOf(dst, 0));

    // A 16-bit mask source is read in 16-bit words.
    SDL_Surface* src16 = MakeSurface(3, 3, 16);
    SDL_FillRect(src16, 0, 0x1234);
    Put(src16, 1, 1, 0xF81F);
    SDL_FillRect(dst, 0, 0xFFFFFF);
    SDL_Rect clip16 = {0, 0, 3, 3};
    // Only the 16-bit word equal to the mask value is stamped.
    gu()->apply_mask(0, 0, src16, dst, &clip16, 0xF81F, 1);
    EXPECT_EQ((Points{{1, 1}}), PointsOf(dst, 0));

    // Another depth marks nothing.
    SDL_Surface* src8 = MakeSurface(3, 3, 8);
    SDL_FillRect(src8, 0, 7);
    SDL_FillRect(dst, 0, 0xFFFFFF);
    // An 8-bit source is expected to stamp nothing even where its values equal the mask.
    gu()->apply_mask(0, 0, src8, dst, &clip16, 7, 1);
    EXPECT_TRUE(PointsOf(dst, 0).empty());
    SDL_FreeSurface(src);
    SDL_FreeSurface(src16);
    SDL_FreeSurface(src8);
    SDL_FreeSurface(dst);
}

TEST(GraphicsUtility, LoadImageReportsAMissingFile)
{
    testing::internal::CaptureStdout();
    SDL_Surface* s = gu()->load_image("data/graphics/no_such_picture.png", true);
    // The message carries the path and ends with a newline, and null is returned.
    EXPECT_EQ("Failed To Load: data/graphics/no_such_picture.png\n", testing::internal::GetCapturedStdout());
    EXPECT_TRUE(s == 0);
    testing::internal::CaptureStdout();
    // The swap and zoomed loaders are expected to print the same message for a missing file.
    EXPECT_TRUE(gu()->load_image_swap("data/graphics/none.png", 1, 2) == 0);
    EXPECT_TRUE(gu()->load_image_zoomed("data/graphics/none.png", 2, false) == 0);
    EXPECT_EQ("Failed To Load: data/graphics/none.png\nFailed To Load: data/graphics/none.png\n",
              testing::internal::GetCapturedStdout());
}

TEST(GraphicsUtility, LoadImageKeysMagentaInBothForms)
{
    SDL_Surface* pic = MakeSurface(4, 4);
    // The whole picture is magenta, the colour every keyed loader is expected to use as its key.
    SDL_FillRect(pic, 0, Rgb(pic, 255, 0, 255));
    Save(pic, "plain.bmp");
    SDL_FreeSurface(pic);
    for (bool convert : {true, false}) {
        SDL_Surface* s = gu()->load_image("plain.bmp", convert);
        ASSERT_TRUE(s != 0);
        EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(Rgb(s, 255, 0, 255), s->format->colorkey);
        if (convert) {
            // Conversion is expected to give the display's depth.
            EXPECT_EQ(SDL_GetVideoSurface()->format->BitsPerPixel, s->format->BitsPerPixel);
        }
        SDL_FreeSurface(s);
    }
}

TEST(GraphicsUtility, SwapLoaderExchangesExactlyTheTwoValues)
{
    SDL_Surface* pic = MakeSurface(6, 1);
    // Blue, green, black, magenta, then near misses of blue and green one step off, which must
    // pass unchanged.
    const int colours[6][3] = {{68, 68, 237}, {0, 179, 0}, {0, 0, 0}, {255, 0, 255}, {68, 68, 236}, {1, 179, 0}};
    for (int i = 0; i < 6; ++i) Put(pic, i, 0, Rgb(pic, colours[i][0], colours[i][1], colours[i][2]));
    Save(pic, "swap.bmp");
    SDL_FreeSurface(pic);

    SDL_Surface* display = SDL_GetVideoSurface();
    // The two values are in the display's format, since the loaded picture takes that depth.
    Uint32 blue = Rgb(display, 68, 68, 237), green = Rgb(display, 0, 179, 0);
    SDL_Surface* s = gu()->load_image_swap("swap.bmp", blue, green);
    ASSERT_TRUE(s != 0);
    // The swap loader sets no key, so magenta stays an ordinary colour.
    EXPECT_FALSE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(display->format->BitsPerPixel, s->format->BitsPerPixel);
    EXPECT_EQ(green, Px(s, 0, 0));
    EXPECT_EQ(blue, Px(s, 1, 0));
    EXPECT_EQ(0u, Px(s, 2, 0));
    EXPECT_EQ(Rgb(s, 255, 0, 255), Px(s, 3, 0)); // copied like any other value
    EXPECT_EQ(Rgb(s, 68, 68, 236), Px(s, 4, 0));
    EXPECT_EQ(Rgb(s, 1, 179, 0), Px(s, 5, 0));
    SDL_FreeSurface(s);
}

TEST(GraphicsUtility, ZoomedLoaderMakesTwoByTwoBlocksKeyedMagenta)
{
    SDL_Surface* pic = MakeSurface(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) Put(pic, x, y, Rgb(pic, 10 * x + 1, 10 * y + 1, 5));
    Put(pic, 9, 9, Rgb(pic, 255, 0, 255));
    Save(pic, "zoom.bmp");
    SDL_FreeSurface(pic);
    // Zoom 2 turns 10 by 10 into 20 by 20, with each pixel a 2 by 2 block.
    SDL_Surface* s = gu()->load_image_zoomed("zoom.bmp", 2, false);
    ASSERT_TRUE(s != 0);
    EXPECT_EQ(20, s->w);
    EXPECT_EQ(20, s->h);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(Rgb(s, 255, 0, 255), s->format->colorkey);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The magenta source pixel (9, 9) becomes the block at 18 and 19 on each axis.
            if (x / 2 == 9 && y / 2 == 9) {
                ASSERT_TRUE(IsRgb(s, x, y, 255, 0, 255));
                continue;
            }
            ASSERT_TRUE(IsRgb(s, x, y, 10 * (x / 2) + 1, 10 * (y / 2) + 1, 5)) << x << "," << y;
        }
    SDL_FreeSurface(s);
}

TEST(GraphicsUtility, StoreAreaAndCopyArea)
{
    SDL_Surface* src = MakeSurface(6, 6);
    // Source pixel (x, y) holds 100 + 10 y + x, so every value names its position.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) Put(src, x, y, 100 + 10 * y + x);
    SDL_Surface* mask = MakeSurface(4, 4);
    SDL_FillRect(mask, 0, 1);
    Put(mask, 1, 1, 0);
    SDL_Surface* store = MakeSurface(3, 3);
    SDL_FillRect(store, 0, 0xEEEEEE);
    SDL_Rect rect = {1, 0, 3, 3};
    // The rectangle picks mask pixels from (1, 0) and the last two arguments offset the source to
    // (2, 1); the test expects a return of 5.
    EXPECT_EQ(5, gu()->StoreArea(src, store, mask, &rect, 2, 1));
    // store(i, j) = source(2 + i, 1 + j), except where mask(1 + i, j) is 0.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Store (0, 1) lies over mask (1, 1), which is 0, so it is expected to be 0.
            Uint32 want = (i == 0 && j == 1) ? 0 : (Uint32)(100 + 10 * (1 + j) + 2 + i);
            EXPECT_EQ(want, Px(store, i, j)) << i << "," << j;
        }

    SDL_Surface* dst = MakeSurface(3, 2);
    // dst (i, j) takes src (4 + i, 5 + j): (0, 0) is 100 + 50 + 4 = 154.
    gu()->CopyArea(src, dst, 4, 5);
    EXPECT_EQ(154u, Px(dst, 0, 0));
    EXPECT_EQ(155u, Px(dst, 1, 0));
    EXPECT_EQ(1u, Px(dst, 2, 0)); // off the source
    // Source row 6 is past the edge, so this too reads 1.
    EXPECT_EQ(1u, Px(dst, 0, 1));
    SDL_FreeSurface(src);
    SDL_FreeSurface(mask);
    SDL_FreeSurface(store);
    SDL_FreeSurface(dst);
}

// Registered at namespace scope so gtest sets it up before the first test; the loader tests save
// their pictures by bare file name.
testing::Environment* const scratch = testing::AddGlobalTestEnvironment(new ScratchFolder);
