// Letters rendered by FreeType, then shaded by hand rules into a bevel that
// works with every one of the game's six 16-entry text palettes: palette
// entries 15 and 14 light the top and left edges, 11, 10 and 9 fill the
// stroke from top to bottom, 2 darkens the lower and right edges, 3 (black
// in every palette) outlines the letter and 1 casts a soft shadow.
#include "FontPictures.h"

#include "GfxColours.h"
#include "GlyphRaster.h"

using namespace gfx;

namespace {

const int FONT_PIXEL_SIZE = 23; // em size: capitals about 17 pixels tall
const int FONT_BASELINE = 24;   // row of the baseline within a cell

enum FontShade : uint8_t {
    SHADE_NONE = 0,
    SHADE_SHADOW = 1,
    SHADE_EDGE_DARK = 2,
    SHADE_OUTLINE = 3,
    SHADE_LOW = 9,
    SHADE_MID = 10,
    SHADE_HIGH = 11,
    SHADE_EDGE_LEFT = 14,
    SHADE_EDGE_TOP = 15,
};

// The green palette, so the picture looks right in an ordinary viewer; the
// game sets its own palette before each letter.
const Rgb VIEW_PALETTE[16] = {{0, 0, 0},       {0, 48, 0},     {0, 113, 0},   {0, 0, 0},
                              {0, 0, 0},       {0, 0, 0},      {0, 0, 0},     {0, 0, 0},
                              {0, 0, 0},       {32, 146, 32},  {65, 162, 65}, {113, 195, 113},
                              {0, 0, 0},       {0, 0, 0},      {178, 211, 178}, {243, 243, 243}};

// Shades a one-bit letter into palette indexes.
std::vector<uint8_t> ShadeGlyph(const Bitmap& b, int top, int bottom)
{
    std::vector<uint8_t> out((size_t)b.width * b.height, SHADE_NONE);
    int span = bottom - top + 1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            uint8_t& o = out[(size_t)y * b.width + x];
            if (b.At(x, y)) {
                if (!b.At(x, y - 1))
                    o = SHADE_EDGE_TOP;
                else if (!b.At(x - 1, y))
                    o = SHADE_EDGE_LEFT;
                else if (!b.At(x, y + 1) || !b.At(x + 1, y))
                    o = SHADE_EDGE_DARK;
                else {
                    int t = (y - top) * 3 / (span > 0 ? span : 1);
                    o = t <= 0 ? SHADE_HIGH : (t == 1 ? SHADE_MID : SHADE_LOW);
                }
                continue;
            }
            bool near = false;
            for (int j = -1; j <= 1 && !near; ++j)
                for (int i = -1; i <= 1; ++i)
                    if (b.At(x + i, y + j))
                        near = true;
            if (near)
                o = SHADE_OUTLINE;
        }
    // The shadow falls one pixel down and right of the outline.
    std::vector<uint8_t> shadowed = out;
    for (int y = 1; y < b.height; ++y)
        for (int x = 1; x < b.width; ++x)
            if (out[(size_t)y * b.width + x] == SHADE_NONE && out[(size_t)(y - 1) * b.width + x - 1] == SHADE_OUTLINE)
                shadowed[(size_t)y * b.width + x] = SHADE_SHADOW;
    return shadowed;
}

} // namespace

void FontCell(int k, int& x, int& y)
{
    x = 2 + FONT_CELL_W * (k % 44);
    y = 36 * (k / 44);
}

IndexedPicture MakeFontPicture(const std::string& fontFile)
{
    IndexedPicture pic;
    GlyphRaster raster;
    if (!raster.Open(fontFile, FONT_PIXEL_SIZE))
        return pic;
    pic.width = FONT_WIDTH;
    pic.height = FONT_HEIGHT;
    pic.indexes.assign((size_t)FONT_WIDTH * FONT_HEIGHT, 0);
    pic.palette.assign(VIEW_PALETTE, VIEW_PALETTE + 16);
    // The stroke gradient runs over the height of a capital, so every letter
    // of a line shares the same bands.
    Bitmap h = raster.Char('H', FONT_CELL_W, FONT_CELL_H, FONT_BASELINE);
    int capTop = FONT_BASELINE, capBottom = FONT_BASELINE;
    for (int y = 0; y < h.height; ++y)
        for (int x = 0; x < h.width; ++x)
            if (h.At(x, y)) {
                capTop = y < capTop ? y : capTop;
                capBottom = y > capBottom ? y : capBottom;
            }
    for (int k = 0; k < FONT_GLYPHS; ++k) {
        Bitmap g = raster.Char(33 + k, FONT_CELL_W, FONT_CELL_H, FONT_BASELINE);
        std::vector<uint8_t> shade = ShadeGlyph(g, capTop, capBottom);
        int cx, cy;
        FontCell(k, cx, cy);
        for (int y = 0; y < FONT_CELL_H; ++y)
            for (int x = 0; x < FONT_CELL_W; ++x)
                if (shade[(size_t)y * FONT_CELL_W + x])
                    pic.indexes[(size_t)(cy + y) * FONT_WIDTH + cx + x] = shade[(size_t)y * FONT_CELL_W + x];
    }
    return pic;
}

Canvas MakeDigitPicture(const std::string& fontFile)
{
    // Numbers sit over the top of the panel's icons: light figures with a
    // black outline, everything else the colour key so the icon shows.
    const int DIGIT_W = 10, DIGIT_H = 32, DIGIT_PIXEL_SIZE = 16, DIGIT_BASELINE = 13;
    Canvas c(DIGIT_W * 10, DIGIT_H, KEY);
    GlyphRaster raster;
    if (!raster.Open(fontFile, DIGIT_PIXEL_SIZE))
        return Canvas(0, 0, KEY);
    const Rgb TOP{255, 255, 236}, BOTTOM{236, 196, 72};
    for (int d = 0; d < 10; ++d) {
        Bitmap g = raster.Char('0' + d, DIGIT_W, DIGIT_H, DIGIT_BASELINE);
        for (int y = 0; y < DIGIT_H; ++y)
            for (int x = 0; x < DIGIT_W; ++x) {
                Rgb col = KEY;
                if (g.At(x, y)) {
                    // Light at the top of the figure, golden at its foot.
                    int p = (y - 2) * 100 / 11;
                    col = Mix(TOP, BOTTOM, p < 0 ? 0 : (p > 100 ? 100 : p));
                } else {
                    for (int j = -1; j <= 1; ++j)
                        for (int i = -1; i <= 1; ++i)
                            if (g.At(x + i, y + j))
                                col = BLACK;
                }
                c.Set(DIGIT_W * d + x, y, col);
            }
    }
    return c;
}
