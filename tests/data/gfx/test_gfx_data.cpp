// The generated pictures, read back through the game's own loaders: sizes
// and formats that the layouts need, colours with a meaning used only where
// they mean it, frames lined up with their anchors.
#include "GfxTestSupport.h"

#include "presentation/FontRenderer.h"
#include "presentation/SpriteStore.h"
#include "presentation/StatusPanel.h"
#include "presentation/TwoPlayerTotals.h"
#include "world/GraphicsUtility.h"

#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <set>
#include <string>
#include <vector>

using gfxtest::Is;
using gfxtest::Px;

namespace {

::testing::Environment* const videoEnv = ::testing::AddGlobalTestEnvironment(new gfxtest::VideoEnvironment);

// One row per animation table in the store: the name that appears in failure messages, a pointer
// into the store's frame array, and its frame count. The two flags decide which per-table checks
// apply: body turns on the two-colour, swap and hair-centring checks, and standing turns on the
// foot-row check.
struct Table {
    const char* name;
    const SpriteStore::AnimObject* frames;
    int count;
    bool body;     // a trundlet drawn in both player colours on every frame
    bool standing; // the figure's feet rest on the walker's foot row
};

// Builds the list again on each call from the store's own arrays, so each Table points into s, and
// s must outlive the returned vector. The counts come from the SpriteStore constants, so a table
// that gains frames is checked with no change here. Tables marked neither body nor standing still
// get the bounds and distinct-picture checks.
std::vector<Table> Tables(const SpriteStore& s)
{
    using S = SpriteStore;
    return {
        {"walkRight", s.walkRight, S::WALK_FRAMES, true, true},
        {"walkLeft", s.walkLeft, S::WALK_FRAMES, true, true},
        {"fallRight", s.fallRight, S::FALL_FRAMES, true, true},
        {"fallLeft", s.fallLeft, S::FALL_FRAMES, true, true},
        {"digger", s.digger, S::DIG_FRAMES, true, false},
        {"bashRight", s.bashRight, S::BASH_FRAMES, true, true},
        {"bashLeft", s.bashLeft, S::BASH_FRAMES, true, true},
        {"buildRight", s.buildRight, S::BUILD_FRAMES, true, true},
        {"buildLeft", s.buildLeft, S::BUILD_FRAMES, true, true},
        {"blocker", s.blocker, S::BLOCK_FRAMES, true, true},
        {"bomberWarning", s.bomberWarning, S::BOMBER_WARNING_FRAMES, true, true},
        {"mineRight", s.mineRight, S::MINE_FRAMES, true, false},
        {"mineLeft", s.mineLeft, S::MINE_FRAMES, true, false},
        {"splatter", s.splatter, S::SPLAT_FRAMES, false, false},
        {"floatRight", s.floatRight, S::FLOAT_FRAMES, true, true},
        {"floatLeft", s.floatLeft, S::FLOAT_FRAMES, true, true},
        {"floatOpenRight", s.floatOpenRight, S::FLOAT_OPEN_FRAMES, true, true},
        {"floatOpenLeft", s.floatOpenLeft, S::FLOAT_OPEN_FRAMES, true, true},
        {"shrugRight", s.shrugRight, S::SHRUG_FRAMES, true, true},
        {"shrugLeft", s.shrugLeft, S::SHRUG_FRAMES, true, true},
        {"climbRight", s.climbRight, S::CLIMB_FRAMES, true, false},
        {"climbLeft", s.climbLeft, S::CLIMB_FRAMES, true, false},
        {"drowner", s.drowner, S::DROWN_FRAMES, false, false},
        {"burner", s.burner, S::BURN_FRAMES, false, false},
        {"hoistRight", s.hoistRight, S::HOIST_FRAMES, true, false},
        {"hoistLeft", s.hoistLeft, S::HOIST_FRAMES, true, false},
        {"goingHomeRight", s.goingHomeRight, S::GOING_HOME_FRAMES, false, false},
        {"goingHomeLeft", s.goingHomeLeft, S::GOING_HOME_FRAMES, false, false},
    };
}

// Half-open test: a rectangle at x 10 with w 4 covers columns 10 to 13, so x 14 is outside. A
// rectangle of zero width or height contains nothing.
bool Inside(const SDL_Rect& r, int x, int y)
{
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// Shared by the sheet tests: one store for the whole file.
SpriteStore* Store()
{
    // Built on the first call and never freed, so every sheet test reads the same loaded surfaces
    // and loading happens only once. Store is called only from test bodies, and those run after
    // the global video environment has set a mode for the loaders to convert to.
    static SpriteStore* store = new SpriteStore();
    return store;
}

} // namespace

TEST(SpriteSheet, LoadsAtTheSizeTheTablesNeed)
{
    SpriteStore* s = Store();
    ASSERT_NE(s->sheet, nullptr);
    ASSERT_NE(s->sheetSwapped, nullptr);
    ASSERT_NE(s->cursorImage, nullptr);
    // The right and bottom edges are exclusive, so equality is allowed. For example, a frame at x
    // 300 with w 20 needs a sheet at least 320 wide.
    EXPECT_GE(s->sheet->w, SpriteStore::MIN_SHEET_W);
    EXPECT_GE(s->sheet->h, SpriteStore::MIN_SHEET_H);
    for (const Table& t : Tables(*s))
        for (int k = 0; k < t.count; ++k) {
            const SDL_Rect& r = t.frames[k].sheetRect;
            EXPECT_LE(r.x + r.w, s->sheet->w) << t.name << " " << k;
            EXPECT_LE(r.y + r.h, s->sheet->h) << t.name << " " << k;
        }
}

TEST(SpriteSheet, EveryFrameIsPaintedAndTheAnimationsMove)
{
    SpriteStore* s = Store();
    ASSERT_NE(s->sheet, nullptr);
    // Black is mapped into the sheet's own format, so comparing it with raw Px values is exact.
    Uint32 black = SDL_MapRGB(s->sheet->format, 0, 0, 0);
    for (const Table& t : Tables(*s)) {
        // Each frame's pixels are flattened row by row into a vector. The set keeps only distinct
        // pictures, so identical frames collapse into one entry.
        std::set<std::vector<Uint32>> distinct;
        for (int k = 0; k < t.count; ++k) {
            const SDL_Rect& r = t.frames[k].sheetRect;
            std::vector<Uint32> pixels;
            int painted = 0;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    pixels.push_back(Px(s->sheet, x, y));
                    painted += Px(s->sheet, x, y) != black;
                }
            // The splat and the exit end with the trundlet all but gone.
            if (std::string(t.name) != "goingHomeRight" && std::string(t.name) != "goingHomeLeft" &&
                std::string(t.name) != "splatter") {
                // Each frame needs at least 6 non-black pixels. The three named tables are exempt
                // because their closing frames may be almost empty.
                EXPECT_GE(painted, 6) << t.name << " frame " << k;
            }
            distinct.insert(pixels);
        }
        // A swing runs out and back over the same pictures; everything else
        // shows a new picture on most frames.
        size_t wanted = (size_t)t.count / 2;
        // Integer half of the frame count: 8 frames need at least 4 distinct pictures and 7 frames
        // need 3. A one-frame table wants 0, so it always passes this check.
        EXPECT_GE(distinct.size(), wanted) << t.name;
    }
    // The countdown digits get only the painted-pixel check, with a threshold of 5. They are not
    // checked for being distinct.
    for (int d = 0; d < SpriteStore::COUNTDOWN_DIGITS; ++d) {
        const SDL_Rect& r = s->countdownDigits[d].sheetRect;
        int painted = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                painted += Px(s->sheet, x, y) != black;
        EXPECT_GE(painted, 5) << "digit " << d;
    }
}

TEST(SpriteSheet, PlayerAndMaskColoursOnlyWhereTheyBelong)
{
    SpriteStore* s = Store();
    ASSERT_NE(s->sheet, nullptr);
    // bodies collects every frame rectangle of every table, including the ones not flagged as
    // body. Player colours are therefore allowed anywhere inside any animation frame.
    std::vector<SDL_Rect> bodies, masks;
    for (const Table& t : Tables(*s))
        for (int k = 0; k < t.count; ++k)
            bodies.push_back(t.frames[k].sheetRect);
    // The masks are the explosion mask plus each left and right dig mask.
    masks.push_back(s->explosionMask.sheetRect);
    for (int i = 0; i < SpriteStore::DIG_MASKS; ++i) {
        masks.push_back(s->digMaskLeft[i].sheetRect);
        masks.push_back(s->digMaskRight[i].sheetRect);
    }
    int blue = 0, green = 0, mask = 0;
    // Every sheet pixel is tested against every rectangle, so the cost is the sheet area times the
    // number of rectangles. The || stops calling Inside once a match is found.
    for (int y = 0; y < s->sheet->h; ++y)
        for (int x = 0; x < s->sheet->w; ++x) {
            bool inBody = false, inMask = false;
            for (const SDL_Rect& r : bodies)
                inBody = inBody || Inside(r, x, y);
            for (const SDL_Rect& r : masks)
                inMask = inMask || Inside(r, x, y);
            // Exact equality after mapping into the sheet format: a pixel one step off in any
            // channel counts as neither colour.
            if (Is(s->sheet, x, y, 68, 68, 237)) {
                ++blue;
                EXPECT_TRUE(inBody) << "player blue outside the trundlet frames at " << x << "," << y;
            }
            if (Is(s->sheet, x, y, 0, 179, 0)) {
                ++green;
                EXPECT_TRUE(inBody) << "player green outside the trundlet frames at " << x << "," << y;
            }
            if (Is(s->sheet, x, y, 95, 99, 255)) {
                ++mask;
                EXPECT_TRUE(inMask) << "mask colour outside the masks at " << x << "," << y;
            }
            // The colour key must not appear anywhere in the sheet, inside frames or outside them.
            EXPECT_FALSE(Is(s->sheet, x, y, 255, 0, 255)) << "colour key in the sheet at " << x << "," << y;
        }
    // The lower bounds on the totals keep the placement checks from passing with nothing to check
    // when the player colours are absent.
    EXPECT_GT(blue, 1000);
    EXPECT_GT(green, 500);
    // Each mask cuts a solid shape: most of its rectangle is the mask colour.
    for (const SDL_Rect& r : masks) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += Is(s->sheet, x, y, 95, 99, 255);
        // Integer form of "at least 60 percent". A 10 by 10 mask needs n * 10 >= 600, so n must be
        // at least 60.
        EXPECT_GE(n * 10, r.w * r.h * 6) << "mask at " << r.x << "," << r.y;
    }
}

TEST(SpriteSheet, EveryBodyFrameShowsBothPlayerColoursAndTheSwapExchangesThem)
{
    SpriteStore* s = Store();
    ASSERT_NE(s->sheet, nullptr);
    for (const Table& t : Tables(*s)) {
        // Only tables flagged body are required to carry both player colours.
        if (!t.body)
            continue;
        for (int k = 0; k < t.count; ++k) {
            const SDL_Rect& r = t.frames[k].sheetRect;
            int blue = 0, green = 0;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    // The two colours differ, so b and g are never both true. The swapped sheet is
                    // read at the same coordinates, so it must keep the layout and exchange
                    // exactly these two colours pixel for pixel. Other colours in the swapped
                    // sheet are not checked.
                    bool b = Is(s->sheet, x, y, 68, 68, 237), g = Is(s->sheet, x, y, 0, 179, 0);
                    blue += b;
                    green += g;
                    if (b) {
                        EXPECT_TRUE(Is(s->sheetSwapped, x, y, 0, 179, 0)) << t.name << " " << x << "," << y;
                    }
                    if (g) {
                        EXPECT_TRUE(Is(s->sheetSwapped, x, y, 68, 68, 237)) << t.name << " " << x << "," << y;
                    }
                }
            // Every body frame must show at least 4 blue and 2 green pixels.
            EXPECT_GE(blue, 4) << t.name << " frame " << k;
            EXPECT_GE(green, 2) << t.name << " frame " << k;
        }
    }
}

// The game places a frame by its anchor, so a standing figure's feet must be
// on the walker's foot row and its head over the trundlet's position; a
// frame drawn off its anchor makes the trundlet jump when its state changes.
TEST(SpriteSheet, FiguresStandWhereTheirAnchorsPutThem)
{
    SpriteStore* s = Store();
    ASSERT_NE(s->sheet, nullptr);
    Uint32 black = SDL_MapRGB(s->sheet->format, 0, 0, 0);
    const int WALKER_FOOT_ROW = 9; // sheet rows below the trundlet's y
    for (const Table& t : Tables(*s)) {
        for (int k = 0; k < t.count; ++k) {
            const SpriteStore::AnimObject& a = t.frames[k];
            const SDL_Rect& r = a.sheetRect;
            // lowest is the last row, measured from the frame's top, that holds a pixel that is
            // neither black nor 204,156,92. It stays -1 for a frame with no such pixel. hair and
            // hairSum give the mean column of the green pixels.
            int lowest = -1, hairSum = 0, hair = 0;
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x) {
                    Uint32 p = Px(s->sheet, r.x + x, r.y + y);
                    // Rows are scanned top to bottom, so the last assignment records the
                    // bottom-most qualifying row.
                    if (p != black && !Is(s->sheet, r.x + x, r.y + y, 204, 156, 92))
                        lowest = y;
                    if (Is(s->sheet, r.x + x, r.y + y, 0, 179, 0)) {
                        hairSum += x;
                        ++hair;
                    }
                }
            if (t.standing) {
                // Row lowest sits offsetY + lowest below the trundlet's y. For example, offsetY -1
                // with lowest 10 lands on 9, the foot row.
                EXPECT_EQ(lowest + a.offsetY, WALKER_FOOT_ROW) << t.name << " frame " << k;
            }
            if (t.body && hair > 0) {
                // -offsetX is the frame column that lands on the trundlet's x; offsetX -8 puts
                // column 8 there. The mean hair column is truncated and may be at most 2 columns
                // away. Frames with no green pixels skip this check.
                int centre = -a.offsetX;
                int hairColumn = hairSum / hair;
                EXPECT_LE(std::abs(hairColumn - centre), 2) << t.name << " frame " << k;
            }
        }
    }
}

TEST(Cursors, TwoCursorsWithTheirHotSpotMarked)
{
    SpriteStore* s = Store();
    ASSERT_NE(s->cursorImage, nullptr);
    SDL_Surface* c = s->cursorImage;
    // Each cursor rectangle must fit inside the image. The ASSERTs end the test first, so the
    // later reads stay in bounds. The hot-spot pixel, at the rectangle origin plus the offset,
    // must not be the colour key, and at least 20 pixels must be drawn.
    for (int n = 0; n < SpriteStore::CURSOR_COUNT; ++n) {
        const SpriteStore::AnimObject& a = s->cursorRects[n];
        ASSERT_LE(a.sheetRect.x + a.sheetRect.w, c->w);
        ASSERT_LE(a.sheetRect.y + a.sheetRect.h, c->h);
        EXPECT_FALSE(Is(c, a.sheetRect.x + a.offsetX, a.sheetRect.y + a.offsetY, 255, 0, 255)) << "cursor " << n;
        int painted = 0;
        for (int y = 0; y < a.sheetRect.h; ++y)
            for (int x = 0; x < a.sheetRect.w; ++x)
                painted += !Is(c, a.sheetRect.x + x, a.sheetRect.y + y, 255, 0, 255);
        EXPECT_GE(painted, 20) << "cursor " << n;
    }
    // The selection cursor must look different from the plain one.
    int differ = 0;
    // Compares the 28 by 27 area at the image's top-left with the same area 31 rows lower. More
    // than 20 pixels must differ.
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 28; ++x)
            differ += Px(c, x, y) != Px(c, x, y + 31);
    EXPECT_GT(differ, 20);
}

// Expected results for one panel width: the slot width it should produce and how many rows of each
// slot are scanned.
struct PanelCase {
    int viewWidth;
    int slotWidth;
    int frameHeight; // selection frame
};

class PanelIcons : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelIcons, StripCoversEverySlotAndOnlyTheTrundletsSwap)
{
    PanelCase pc = GetParam();
    // Only the view width changes between the cases. The other constructor arguments are the same
    // for both layouts.
    StatusPanel panel(pc.viewWidth, 160, 0, 320, nullptr, 2);
    ASSERT_NE(panel.icons, nullptr);
    ASSERT_NE(panel.iconsSwapped, nullptr);
    SDL_Surface* icons = panel.icons;
    EXPECT_EQ(panel.iconWidth, pc.slotWidth);
    // Twelve slots start at column 1, hence the +1: with 32-wide slots the strip needs at least
    // 385 columns.
    EXPECT_GE(icons->w, 12 * pc.slotWidth + 1);
    EXPECT_GE(icons->h, pc.frameHeight);
    for (int slot = 0; slot < 12; ++slot) {
        // Slot s runs from x0 = 1 + s * width to x1. The scan covers x0 + 1 up to and including
        // x1; with width 32, slot 2 scans columns 66 to 97. The inner loop also stops at icons->w.
        int x0 = 1 + slot * pc.slotWidth, x1 = x0 + pc.slotWidth;
        int blue = 0, green = 0, painted = 0;
        for (int y = 0; y < pc.frameHeight; ++y)
            for (int x = x0 + 1; x <= x1 && x < icons->w; ++x) {
                // The panel uses its own two player colours, which differ from the sprite sheet's,
                // and the swapped strip must exchange them pixel for pixel.
                bool b = Is(icons, x, y, 85, 51, 254), g = Is(icons, x, y, 0, 186, 0);
                blue += b;
                green += g;
                painted += !Is(icons, x, y, 0, 0, 0);
                if (b) {
                    EXPECT_TRUE(Is(panel.iconsSwapped, x, y, 0, 186, 0));
                }
                if (g) {
                    EXPECT_TRUE(Is(panel.iconsSwapped, x, y, 85, 51, 254));
                }
            }
        // Slots 2 to 9 must carry both player colours. Slots 0, 1, 10 and 11 must carry neither,
        // so swapping leaves them looking the same.
        bool skill = slot >= 2 && slot <= 9;
        // Every slot must be mostly drawn: at width 32, at least 320 non-black pixels.
        EXPECT_GE(painted, pc.slotWidth * 10) << "slot " << slot;
        if (skill) {
            EXPECT_GE(blue, 8) << "slot " << slot;
            EXPECT_GE(green, 2) << "slot " << slot;
        } else {
            EXPECT_EQ(blue + green, 0) << "player colours on a control icon, slot " << slot;
        }
    }
}

// Both dimensions scale together: 400 / 320, 40 / 32 and 55 / 44 are all 1.25.
INSTANTIATE_TEST_SUITE_P(BothLayouts, PanelIcons,
                         ::testing::Values(PanelCase{320, 32, 44}, PanelCase{400, 40, 55}));

TEST(TwoPlayerTotals, ImageHoldsBothHomeColumns)
{
    TwoPlayerTotals totals;
    ASSERT_NE(totals.image, nullptr);
    SDL_Surface* img = totals.image;
    // The home bars reach x 44 and, the first one, screen row 302 (image row
    // 301, the image being drawn one row down).
    EXPECT_GE(img->w, 45);
    // The well samples below reach row 299, inside the 302 rows required here.
    EXPECT_GE(img->h, 302);
    // The wells under the bars are dark so the coloured bars stand out.
    for (int x : {14, 28, 30, 44})
        for (int y : {160, 250, 299}) {
            Uint8 r, g, b;
            SDL_GetRGB(Px(img, x, y), img->format, &r, &g, &b);
            // The channel sum must stay under 90: 30,30,29 passes and 30,30,30 fails.
            EXPECT_LT(r + g + b, 90) << x << "," << y;
        }
}

TEST(Font, PalettisedGlyphsShadedForEveryPalette)
{
    FontRenderer* f = FontRenderer::Instance();
    ASSERT_NE(f->fontImage, nullptr);
    SDL_Surface* img = f->fontImage;
    // The font image is palettised, so Px returns palette indices, not colours. Every index must
    // be 0 to 15, so a 16-entry palette for each text colour covers every pixel.
    ASSERT_EQ(img->format->BitsPerPixel, 8);
    ASSERT_NE(img->format->palette, nullptr);
    EXPECT_GE(img->w, 794);
    EXPECT_GE(img->h, 104);
    for (int y = 0; y < img->h; ++y)
        for (int x = 0; x < img->w; ++x)
            ASSERT_LE(Px(img, x, y), 15u) << x << "," << y;
    std::set<std::vector<Uint32>> shapes;
    for (int k = 0; k < FontRenderer::GLYPH_COUNT; ++k) {
        const SDL_Rect& g = f->glyphs[k];
        ASSERT_LE(g.x + g.w, img->w);
        ASSERT_LE(g.y + g.h, img->h);
        // Indices are sorted into three bands: 14 and 15 are light, 9 to 11 are body, and 3 to 8
        // plus 12 and 13 are outline. Indices 0 to 2 count toward none of them.
        int light = 0, body = 0, outline = 0;
        std::vector<Uint32> shape;
        for (int y = g.y; y < g.y + g.h; ++y)
            for (int x = g.x; x < g.x + g.w; ++x) {
                Uint32 v = Px(img, x, y);
                shape.push_back(v);
                light += v == 14 || v == 15;
                body += v == 9 || v == 10 || v == 11;
                outline += (v >= 3 && v <= 8) || v == 12 || v == 13;
            }
        // Glyph k draws character FIRST_GLYPH + k. That character is used in the messages and to
        // look up the exemption list below.
        char ch = (char)(FontRenderer::FIRST_GLYPH + k);
        // Small marks (dots, commas, quotes) have little body.
        EXPECT_GE(light, 2) << "'" << ch << "'";
        EXPECT_GE(outline, 6) << "'" << ch << "'";
        // Glyphs whose character is in this list are excused from the body minimum. Every glyph
        // still needs light and outline pixels.
        if (std::string(".,'`:;-_\"!|/\\%").find(ch) == std::string::npos) {
            EXPECT_GE(body, 4) << "'" << ch << "'";
        }
        shapes.insert(shape);
    }
    // Each glyph's flattened index vector must be unique among all GLYPH_COUNT glyphs.
    EXPECT_EQ(shapes.size(), (size_t)FontRenderer::GLYPH_COUNT) << "two characters share one picture";
    // The rows between the glyph rows stay empty, so no glyph shows a piece
    // of the one below.
    for (int y : {32, 33, 34, 35, 68, 69, 70, 71})
        for (int x = 0; x < img->w; ++x)
            ASSERT_EQ(Px(img, x, y), 0u) << x << "," << y;
}

TEST(Font, TextDrawsInEachColourAndDigitsDiffer)
{
    FontRenderer* f = FontRenderer::Instance();
    ASSERT_NE(f->digitImage, nullptr);
    // A 32-bit target with plain red, green and blue masks and no alpha, so SDL_GetRGB reads the
    // channels back directly.
    SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 200, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    std::set<Uint32> brightest;
    // Renders "Ag" once for each colour from FONT_RED to FONT_BROWN. The final count expects this
    // range to hold six colours.
    for (int c = FONT_RED; c <= FONT_BROWN; ++c) {
        // The target is cleared on each pass so that the previous colour's text is not counted
        // again.
        SDL_FillRect(target, nullptr, 0);
        f->RenderString(target, "Ag", 0, 0, (FONT_COLOR)c, POS_LEFT);
        int lit = 0;
        Uint32 best = 0;
        int bestSum = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(Px(target, x, y), target->format, &r, &g, &b);
                lit += r + g + b > 150;
                // The body colour of the palette, below the white highlight.
                if (r + g + b > bestSum && r + g + b < 600) {
                    bestSum = r + g + b;
                    best = Px(target, x, y);
                }
            }
        // A pixel is lit when its channel sum is above 150. At least 30 lit pixels must fall in
        // the 40 by 32 corner where the text is drawn.
        EXPECT_GE(lit, 30) << "colour " << c;
        brightest.insert(best);
    }
    // The six brightest body pixels must all be different values, one for each colour.
    EXPECT_EQ(brightest.size(), 6u) << "the palettes must tell the colours apart";
    SDL_FreeSurface(target);

    SDL_Surface* d = f->digitImage;
    EXPECT_GE(d->w, 100);
    EXPECT_GE(d->h, 32);
    std::set<std::vector<Uint32>> digits;
    // Each of the ten digit rectangles needs at least 15 pixels that are not the colour key, and
    // all ten pictures must differ.
    for (int n = 0; n < 10; ++n) {
        const SDL_Rect& r = f->digits[n];
        std::vector<Uint32> px;
        int shown = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                px.push_back(Px(d, x, y));
                shown += !Is(d, x, y, 255, 0, 255);
            }
        EXPECT_GE(shown, 15) << "digit " << n;
        digits.insert(px);
    }
    EXPECT_EQ(digits.size(), 10u);
}

namespace {

SDL_Surface* Load(const std::string& name)
{
    // The path is relative to the working directory, so the tests must run from a folder that
    // holds data. The caller owns the returned surface and frees it.
    return GraphicsUtility::Instance()->load_image("data/graphics/" + name, true);
}

// Counts the colour-key pixels in a rectangle without clipping it. Callers check that the
// rectangle fits before calling, as the ASSERTs above each call do.
int KeyCount(SDL_Surface* s, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += Is(s, x, y, 255, 0, 255);
    return n;
}

} // namespace

TEST(MenuPictures, SharedPicturesLoadAsTheFrameworkLoadsThem)
{
    GraphicsUtility* u = GraphicsUtility::Instance();
    for (const char* name : {"trundlets_background_fs.png", "tile_brown.png"}) {
        // Loaded at zoom 2, and each result must be at least 32 pixels on each side.
        SDL_Surface* s = u->load_image_zoomed(std::string("data/graphics/") + name, 2, true);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GE(s->w, 32) << name;
        EXPECT_GE(s->h, 32) << name;
        SDL_FreeSurface(s);
    }
    for (const char* name : {"hand.png", "sleep.png"}) {
        SDL_Surface* s = Load(name);
        ASSERT_NE(s, nullptr) << name;
        // The hand and sleep pictures must be at most 32 pixels on each side.
        EXPECT_LE(s->w, 32) << name;
        EXPECT_LE(s->h, 32) << name;
        SDL_FreeSurface(s);
    }
    // The pointer is drawn with its corner at the mouse: its tip is there.
    SDL_Surface* hand = Load("hand.png");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(Is(hand, 0, 0, 255, 0, 255));
    SDL_FreeSurface(hand);
}

// The title page's buttons sit 130 pixels apart from y 220 (245 at 800
// wide); the sound-mode and level-set icons show through a window of the
// button at (4, 39); the designer's press region (279..324, 245..369)
// lies inside the designer button at 640 wide.
TEST(MenuPictures, TitlePageFitsItsLayoutAtBothWidths)
{
    // The five title buttons. Each must be no wider than the 130-pixel spacing, and its bottom,
    // 220 plus its height, must stay within the 400 rows.
    const char* BUTTONS[5] = {"1Player.png", "2Player.png", "newlevel.png", "musicIcon.png", "levelset.png"};
    std::vector<SDL_Surface*> b;
    for (const char* name : BUTTONS) {
        b.push_back(Load(name));
        ASSERT_NE(b.back(), nullptr) << name;
        EXPECT_LE(b.back()->w, 130) << name;
        EXPECT_LE(220 + b.back()->h, 400) << name;
    }
    EXPECT_LE(263, 279);
    // The designer button starts at x 263 and y 220. It must reach past column 324 and row 369 so
    // that it contains the whole press region.
    EXPECT_GT(263 + b[2]->w, 324);
    EXPECT_GT(220 + b[2]->h, 369);

    std::vector<std::string> icons = {"music.png", "FX.png"};
    for (int i = 0; i < 15; ++i)
        icons.push_back("levelIcon" + std::to_string(i) + ".png");
    for (const std::string& name : icons) {
        SDL_Surface* icon = Load(name);
        ASSERT_NE(icon, nullptr) << name;
        // Level-set icons show through the levelset button, b[4]. The music and FX icons show
        // through the musicIcon button, b[3].
        SDL_Surface* button = name.rfind("levelIcon", 0) == 0 ? b[4] : b[3];
        ASSERT_LE(4 + icon->w, button->w) << name;
        ASSERT_LE(39 + icon->h, button->h) << name;
        // Every pixel of the window under the icon must be the colour key so the icon shows in
        // full. The icon itself must contain no key pixels.
        EXPECT_EQ(KeyCount(button, 4, 39, icon->w, icon->h), icon->w * icon->h) << name << " is hidden by its button";
        EXPECT_EQ(KeyCount(icon, 0, 0, icon->w, icon->h), 0) << name;
        SDL_FreeSurface(icon);
    }
    for (SDL_Surface* s : b)
        SDL_FreeSurface(s);

    // The zoomed logo must fit in 640 columns. At both widths its bottom must end above the first
    // button row: top 22 against 220, and top 47 against 245.
    SDL_Surface* logo = GraphicsUtility::Instance()->load_image_zoomed("data/graphics/logo.png", 2, true);
    ASSERT_NE(logo, nullptr);
    EXPECT_LE(logo->w, 640);
    EXPECT_LT(22 + logo->h, 220);
    EXPECT_LT(47 + logo->h, 245);
    SDL_Surface* pack = Load("packlogo.png");
    ASSERT_NE(pack, nullptr);
    // The pack logo sits 95 pixels right of the centred logo's left edge, and its right edge must
    // stay within 640. Its bottom, from top 33, must end above the logo's bottom.
    EXPECT_LE((640 - logo->w) / 2 + 95 + pack->w, 640);
    EXPECT_LT(33 + pack->h, 22 + logo->h);
    SDL_FreeSurface(pack);
    SDL_FreeSurface(logo);
    SDL_Surface* title = Load("title_screen.png");
    // The title picture only has to load.
    EXPECT_NE(title, nullptr);
    SDL_FreeSurface(title);
}

TEST(MenuPictures, CompletedStampFitsThePreviewBand)
{
    SDL_Surface* s = Load("completed.png");
    ASSERT_NE(s, nullptr);
    // Placed within 9 pixels of the centre, 31 to 49 from the top, over the
    // 120-row band of the level preview.
    EXPECT_LE(s->w + 18, 640);
    // The stamp's bottom, at most 49 plus its height, must stay inside the 120-row band.
    EXPECT_LE(49 + s->h, 120);
    // At least one colour-key pixel must exist so the preview can show through the stamp.
    EXPECT_GT(KeyCount(s, 0, 0, s->w, s->h), 0) << "the stamp should let the preview show through";
    SDL_FreeSurface(s);
}

namespace {

// Mean colour of a band of a picture: its sky (upper half) or its land
// (lower half), 8-bit channels.
void BandMean(SDL_Surface* s, int y0, int y1, double mean[3])
{
    // Sums the channels over full-width rows y0 to y1 - 1 and divides by the number of pixels in
    // the band.
    double sum[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 rgb[3];
            SDL_GetRGB(Px(s, x, y), s->format, &rgb[0], &rgb[1], &rgb[2]);
            for (int k = 0; k < 3; ++k)
                sum[k] += rgb[k];
        }
    for (int k = 0; k < 3; ++k)
        mean[k] = sum[k] / ((y1 - y0) * s->w);
}

} // namespace

TEST(MenuPictures, EveryPackPictureShowsAWorldOfItsOwn)
{
    // Two packs whose pictures have much the same sky and the same land
    // look alike on the title however their details differ.
    const double APART = 30.0;   // distance of the two band means, 8-bit channels
    std::vector<std::vector<double> > looks;
    // Each of the 15 pack icons is reduced to six numbers: the mean sky colour followed by the
    // mean land colour.
    for (int i = 0; i < 15; ++i) {
        SDL_Surface* icon = Load("levelIcon" + std::to_string(i) + ".png");
        ASSERT_NE(icon, nullptr) << i;
        double sky[3], land[3];
        BandMean(icon, 0, icon->h / 2, sky);
        BandMean(icon, icon->h / 2, icon->h, land);
        looks.push_back({sky[0], sky[1], sky[2], land[0], land[1], land[2]});
        SDL_FreeSurface(icon);
    }
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            double d = 0;
            for (int k = 0; k < 6; ++k)
                d += (looks[a][k] - looks[b][k]) * (looks[a][k] - looks[b][k]);
            // Euclidean distance over the six means. Identical skies with two land channels 20
            // apart give sqrt(800), about 28.3, which fails against 30. The messages number the
            // packs from 1.
            EXPECT_GE(std::sqrt(d), APART) << "pack pictures " << a + 1 << " and " << b + 1 << " look alike";
        }
}

TEST(MenuPictures, DesignerThemeFolderHoldsLoadablePictures)
{
    const std::string folder = "data/designer_terrain_images/Soil/";
    // The folder is resolved from the working directory, and the test stops here if it cannot be
    // opened.
    DIR* d = opendir(folder.c_str());
    ASSERT_NE(d, nullptr);
    int pictures = 0;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Skips names of three characters or fewer, which removes "." and "..". Every other entry
        // must load. An entry is counted even when loading fails, so at least 4 entries must be
        // found.
        if (name.size() <= 3)
            continue;
        SDL_Surface* s = GraphicsUtility::Instance()->load_image(folder + name, true);
        EXPECT_NE(s, nullptr) << name;
        if (s)
            SDL_FreeSurface(s);
        ++pictures;
    }
    closedir(d);
    EXPECT_GE(pictures, 4);
}
