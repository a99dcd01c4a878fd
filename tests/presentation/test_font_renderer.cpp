// The bitmap font: its glyph and digit tables, its six colours, placement of
// left and centred texts, and characters it has no picture for.
#include "presentation/FontRenderer.h"
#include "presentation/PictureFixtures.h"

#include <filesystem>

using namespace fixtures;

namespace {

// Registering at namespace scope makes gtest set the environment up before the first test; the
// missing-picture tests ask it for empty folders.
testing::Environment* const scratch = testing::AddGlobalTestEnvironment(new ScratchFolder);

// Pixels still equal to this after drawing count as untouched, which is how see-through glyph
// pixels are told apart.
const Uint32 BACKGROUND = 0x010203;

// Height 40 leaves room for a 32-pixel glyph drawn a few rows down.
SDL_Surface* Target(int w, int h = 40)
{
    SDL_Surface* s = MakeSurface(w, h);
    SDL_FillRect(s, 0, BACKGROUND);
    return s;
}

// Counts pixels in columns x0 to x1 inclusive, over every row, that differ from BACKGROUND; zero
// means nothing was drawn there.
int ChangedIn(SDL_Surface* s, int x0, int x1)
{
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Px(s, x, y) != BACKGROUND) ++n;
    return n;
}

} // namespace

// Also checks Instance hands back the same object each call.
TEST(FontRenderer, GlyphAndDigitRectangles)
{
    FontRenderer* f = FontRenderer::Instance();
    ASSERT_EQ(f, FontRenderer::Instance());
    struct Case {
        char c;
        int x, y;
    } cases[] = {{'!', 2, 0}, {'"', 20, 0}, {'L', 776, 0}, {'M', 2, 36}, {'x', 776, 36}, {'y', 2, 72}, {'~', 92, 72}};
    for (const Case& c : cases) {
        const SDL_Rect& r = f->glyphs[c.c - 33];
        EXPECT_EQ(c.x, r.x) << c.c;
        EXPECT_EQ(c.y, r.y) << c.c;
        EXPECT_EQ(18, r.w) << c.c;
        EXPECT_EQ(32, r.h) << c.c;
    }
    // Digit d's picture is 10 wide and starts at 10 × d on the top row.
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(10 * d, f->digits[d].x);
        EXPECT_EQ(0, f->digits[d].y);
        EXPECT_EQ(10, f->digits[d].w);
        EXPECT_EQ(32, f->digits[d].h);
    }
    // The font picture is 8-bit and keyed on index 0, so that index shows through.
    ASSERT_TRUE(f->fontImage != 0);
    EXPECT_EQ(8, f->fontImage->format->BitsPerPixel);
    EXPECT_TRUE(f->fontImage->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(0u, f->fontImage->format->colorkey);
}

TEST(FontRenderer, EachColourPicksItsPalette)
{
    // Entries 1, 2, 9, 10, 11, 14 and 15 of each palette; the rest are black.
    struct Case {
        int colour;
        int rgb[7][3];
    } cases[] = {
        {FONT_RED, {{48, 0, 0}, {113, 0, 0}, {146, 32, 32}, {162, 65, 65}, {195, 113, 113}, {211, 178, 178}, {243, 243, 243}}},
        {FONT_GREEN, {{0, 48, 0}, {0, 113, 0}, {32, 146, 32}, {65, 162, 65}, {113, 195, 113}, {178, 211, 178}, {243, 243, 243}}},
        {FONT_BLUE, {{0, 0, 48}, {0, 0, 113}, {32, 32, 146}, {65, 65, 162}, {113, 113, 195}, {178, 178, 211}, {243, 243, 243}}},
        {FONT_LIGHT_BLUE, {{0, 48, 48}, {0, 113, 113}, {32, 146, 146}, {65, 162, 162}, {113, 195, 195}, {178, 211, 211}, {243, 243, 243}}},
        {FONT_PURPLE, {{48, 0, 48}, {113, 0, 113}, {146, 32, 146}, {162, 65, 162}, {195, 113, 195}, {211, 178, 211}, {243, 243, 243}}},
        {FONT_BROWN, {{48, 25, 0}, {114, 59, 0}, {146, 91, 32}, {163, 116, 65}, {195, 155, 113}, {211, 196, 179}, {243, 243, 243}}},
        {7, {{0, 48, 0}, {0, 113, 0}, {32, 146, 32}, {65, 162, 65}, {113, 195, 113}, {178, 211, 178}, {243, 243, 243}}},
        {-1, {{0, 48, 0}, {0, 113, 0}, {32, 146, 32}, {65, 162, 65}, {113, 195, 113}, {178, 211, 178}, {243, 243, 243}}},
    };
    // Entry numbers listed in c.rgb order; each listed entry takes the next RGB triple and every
    // other entry must be black.
    const int coloured[7] = {1, 2, 9, 10, 11, 14, 15};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        SDL_Surface* s = Target(64);
        // Colours 7 and -1 are out of range and are expected to give the green palette.
        FontRenderer::Instance()->RenderString(s, "#", 10, 0, (FONT_COLOR)c.colour, POS_LEFT);
        int next = 0;
        for (int entry = 1; entry <= 15; ++entry) {
            // The glyph is drawn at x 10, so entry 1 lands at x 12.
            int x = 10 + 1 + entry; // palette row: entry i at glyph column 1 + i
            if (next < 7 && coloured[next] == entry) {
                const int* rgb = c.rgb[next++];
                EXPECT_TRUE(IsRgb(s, x, PALETTE_ROW, rgb[0], rgb[1], rgb[2])) << "entry " << entry;
            } else {
                EXPECT_TRUE(IsRgb(s, x, PALETTE_ROW, 0, 0, 0)) << "entry " << entry;
            }
        }
        // Index 0 is see-through.
        EXPECT_EQ(BACKGROUND, Px(s, 11, 0));
        SDL_FreeSurface(s);
    }
}

TEST(FontRenderer, LeftPlacementAdvancesSixteenPixelsBlanksIncluded)
{
    // Drawn at x 200 in a 400-wide target; each character starts 16 pixels after the last, blanks
    // too.
    SDL_Surface* s = Target(400);
    FontRenderer::Instance()->RenderString(s, "OUT 5", 200, 2, FONT_GREEN, POS_LEFT);
    EXPECT_EQ("OUT 5", ReadText(s, 200, 2, 5));
    // Nothing may be drawn left of the start.
    EXPECT_EQ(0, ChangedIn(s, 0, 199));
    // The blank is character 3, starting at 200 + 3 × 16 = 248; the span ends at 263, just before
    // the '5' at 264.
    EXPECT_EQ(0, ChangedIn(s, 249, 263)); // the blank
    SDL_FreeSurface(s);
}

TEST(FontRenderer, CentredPlacementRoundsDownAndCutsWideTexts)
{
    struct Case {
        int width;
        int length;
        int start; // x of the first character
    } cases[] = {{640, 10, 240}, {645, 10, 242}, {640, 50, -80}, {655, 41, -1}, {640, 1, 312}};
    for (const Case& c : cases) {
        // Width and length packed into one number, e.g. 640010, to name the failing case.
        SCOPED_TRACE(c.width * 1000 + c.length);
        std::string text;
        for (int i = 0; i < c.length; ++i) text += (char)('A' + i % 26);
        SDL_Surface* s = Target(c.width);
        // The x of 999 is ignored under centring.
        FontRenderer::Instance()->RenderString(s, text, 999, 0, FONT_BLUE, POS_CENTRE);
        for (int i = 0; i < c.length; ++i) {
            int x = c.start + 16 * i;
            // Characters partly off either edge are skipped, since they cannot be read whole.
            if (x < 0 || x + 2 >= c.width) continue;
            EXPECT_EQ(std::string(1, text[i]), ReadText(s, x, 0, 1)) << "character " << i;
        }
        SDL_FreeSurface(s);
    }

    // The clip width, not the surface width, is what a text is centred in.
    SDL_Surface* s = Target(640);
    SDL_Rect clip = {0, 0, 320, 40};
    SDL_SetClipRect(s, &clip);
    // The text is 160 wide and the clip 320, so (320 - 160) / 2 places it at 80.
    FontRenderer::Instance()->RenderString(s, "ABCDEFGHIJ", 0, 0, FONT_RED, POS_CENTRE);
    EXPECT_EQ("ABCDEFGHIJ", ReadText(s, 80, 0, 10));
    SDL_FreeSurface(s);

    // Any position other than 1 is left placement.
    s = Target(640);
    // Five is not a defined position and is expected to draw as left placement.
    FontRenderer::Instance()->RenderString(s, "AB", 30, 0, FONT_RED, (POSITION)5);
    EXPECT_EQ("AB", ReadText(s, 30, 0, 2));
    SDL_FreeSurface(s);
}

TEST(FontRenderer, CharactersWithoutAGlyphDrawNothing)
{
    SDL_Surface* s = Target(200);
    // \x01, \x7f, \xff and \t have no glyph, yet each still takes a 16-pixel step, which puts 'A'
    // at 16 and '~' at 64.
    std::string text = std::string("\x01") + "A" + "\x7f" + "\xff" + "~" + "\t";
    FontRenderer::Instance()->RenderString(s, text, 0, 0, FONT_GREEN, POS_LEFT);
    EXPECT_EQ(" A  ~ ", ReadText(s, 0, 0, 6));
    EXPECT_EQ(0, ChangedIn(s, 0, 15));
    EXPECT_EQ(0, ChangedIn(s, 33, 63)); // columns 16 to 32 belong to the 'A'
    EXPECT_EQ(0, ChangedIn(s, 81, 199));

    SDL_Surface* t = Target(200);
    // An empty string under centring draws nothing.
    FontRenderer::Instance()->RenderString(t, "", 0, 0, FONT_GREEN, POS_CENTRE);
    EXPECT_EQ(0, ChangedIn(t, 0, 199));
    SDL_FreeSurface(s);
    SDL_FreeSurface(t);
}

TEST(FontRenderer, NumbersTenPixelsApartAndNonDigitsSkipped)
{
    SDL_Surface* s = Target(200);
    // Digits advance 10 pixels, so "07" at 5 fills x 5 to 24.
    FontRenderer::Instance()->RenderNumber(s, "07", 5, 3);
    EXPECT_EQ("07", ReadDigits(s, 5, 3, 2));
    // '/' and ':' sit either side of '0' to '9' in ASCII; they, 'a' and the blank draw nothing but
    // keep their 10-pixel slots, so the '1' lands at 100.
    FontRenderer::Instance()->RenderNumber(s, "9/:a 1", 50, 3);
    EXPECT_EQ("9    1", ReadDigits(s, 50, 3, 6));
    EXPECT_EQ(0, ChangedIn(s, 60, 99));
    // All ten digits are checked in order from one call.
    FontRenderer::Instance()->RenderNumber(s, "0123456789", 100, 10);
    EXPECT_EQ("0123456789", ReadDigits(s, 100, 10, 10));
    SDL_FreeSurface(s);
}

TEST(FontRenderer, MissingDigitPictureDrawsNoNumbers)
{
    // The empty folder gets only the font picture, so the digit picture cannot be found there.
    std::string folder = ScratchFolder::Current()->EmptyFolder();
    std::filesystem::copy_file("data/graphics/trundlets_font.png", folder + "/data/graphics/trundlets_font.png",
                               std::filesystem::copy_options::overwrite_existing);
    char here[4096];
    ASSERT_TRUE(getcwd(here, sizeof here) != 0);
    // The loaders use relative paths, so the working folder is changed while the renderer is built
    // and restored before any check that could stop the test.
    ASSERT_EQ(0, chdir(folder.c_str()));
    testing::internal::CaptureStdout();
    // A separate renderer, not the shared instance, so the broken one never reaches other tests.
    FontRenderer* f = new FontRenderer();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(0, chdir(here));
    EXPECT_NE(std::string::npos, out.find("Failed To Load: data/graphics/numbers_fullSize.bmp"));
    EXPECT_TRUE(f->digitImage == 0);
    SDL_Surface* s = Target(100);
    // With no digit picture, numbers draw nothing while text still works.
    f->RenderNumber(s, "42", 0, 0);
    EXPECT_EQ(0, ChangedIn(s, 0, 99));
    f->RenderString(s, "Z", 0, 0, FONT_GREEN, POS_LEFT);
    EXPECT_EQ("Z", ReadText(s, 0, 0, 1));
    delete f;
    SDL_FreeSurface(s);
}

TEST(FontRendererDeathTest, MissingFontPictureStopsWithItsName)
{
    std::string folder = ScratchFolder::Current()->EmptyFolder();
    EXPECT_EXIT(
        {
            dup2(2, 1); // the diagnostics go to standard output
            if (chdir(folder.c_str()) != 0) _exit(3);
            FontRenderer::pinstance = 0;
            FontRenderer::Instance();
            _exit(0);
        },
        testing::ExitedWithCode(1), "data/graphics/trundlets_font.png");
}
