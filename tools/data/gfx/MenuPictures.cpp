// Menu pictures. Lettering is rendered by FreeType in one-bit mode and then
// shaded with an outline, a top light and a gradient, like the font; the
// trundlets on the buttons and logo are the sprite sheet's own frames.
#include "MenuPictures.h"

#include "GfxColours.h"
#include "GlyphRaster.h"
#include "PackScenes.h"
#include "PanelPictures.h"

#include <cstdio>

using namespace gfx;

namespace {

const Rgb PANEL{70, 48, 30};
const Rgb PANEL_LIGHT{150, 108, 64};
const Rgb PANEL_DARK{30, 18, 10};
const Rgb PANEL_FACE{104, 72, 42};
const Rgb LABEL_TOP{255, 244, 190};
const Rgb LABEL_BOTTOM{240, 170, 60};
const Rgb OUTLINE{20, 10, 4};

// Shades a one-bit text onto the canvas: outline, light top edge, vertical
// gradient, darker lower edge, and an optional drop of depth pixels.
void ShadeText(Canvas& c, const Bitmap& b, int x, int y, Rgb top, Rgb bottom, Rgb outline, int depth,
               Rgb depthColour)
{
    // Finds the first and last inked rows for the gradient; an empty bitmap leaves y1 at -1 and
    // nothing is drawn.
    int y0 = b.height, y1 = -1;
    for (int j = 0; j < b.height; ++j)
        for (int i = 0; i < b.width; ++i)
            if (b.At(i, j)) {
                y0 = j < y0 ? j : y0;
                y1 = j > y1 ? j : y1;
            }
    if (y1 < 0)
        return;
    // Drop copies are painted farthest first, and the outline and letter body go over them, so
    // only the down-right fringe of depth pixels stays visible.
    for (int d = depth; d >= 1; --d)
        for (int j = 0; j < b.height; ++j)
            for (int i = 0; i < b.width; ++i)
                if (b.At(i, j))
                    c.Set(x + i + d, y + j + d, depthColour);
    // The scan runs one pixel beyond the bitmap on every side, so ink touching the bitmap's edge
    // still gets an outline; At reports false outside.
    for (int j = -1; j <= b.height; ++j)
        for (int i = -1; i <= b.width; ++i) {
            if (b.At(i, j))
                continue;
            bool near = false;
            for (int v = -1; v <= 1; ++v)
                for (int u = -1; u <= 1; ++u)
                    near = near || b.At(i + u, j + v);
            if (near)
                c.Set(x + i, y + j, outline);
        }
    for (int j = 0; j < b.height; ++j)
        for (int i = 0; i < b.width; ++i) {
            if (!b.At(i, j))
                continue;
            // p runs from 0 on the top inked row to 100 on the bottom one, e.g. y0 = 2, y1 = 12, j
            // = 7 gives 50. Single-row text divides by 1 instead of 0.
            int p = (j - y0) * 100 / (y1 - y0 > 0 ? y1 - y0 : 1);
            Rgb col = Mix(top, bottom, p);
            // A pixel with open space above is lightened, and that takes precedence over darkening
            // the lower and right edges.
            if (!b.At(i, j - 1))
                col = Mix(col, WHITE, 60);
            else if (!b.At(i, j + 1) || !b.At(i + 1, j))
                col = Mix(col, BLACK, 35);
            c.Set(x + i, y + j, col);
        }
}

// Text centred on column cx with its box's top at y.
void Label(Canvas& c, GlyphRaster& r, const std::string& text, int cx, int y, Rgb top, Rgb bottom)
{
    // No extra spacing and no margin, so b.width is the advance sum used for centring.
    Bitmap b = r.Text(text, 0, 0);
    ShadeText(c, b, cx - b.width / 2, y, top, bottom, OUTLINE, 1, PANEL_DARK);
}

void Bevel(Canvas& c, int x, int y, int w, int h, Rgb face, Rgb light, Rgb dark)
{
    // The dark strips are drawn after the light ones, so the top-right and bottom-left corners end
    // up dark.
    c.FillRect(x, y, w, h, face);
    c.FillRect(x, y, w, 2, light);
    c.FillRect(x, y, 2, h, light);
    c.FillRect(x, y + h - 2, w, 2, dark);
    c.FillRect(x + w - 2, y, 2, h, dark);
}

// A wooden board: planks with grain, a bevelled rim and corner nails.
void Board(Canvas& c, int x, int y, int w, int h, int seed)
{
    Bevel(c, x, y, w, h, PANEL, PANEL_LIGHT, PANEL_DARK);
    // The planks stay 4 pixels inside the rim. Each plank is 12 rows, and its last row (offset 11)
    // is a dark seam. Grain varies every 5 columns, shifted by 7 per plank so streaks do not line
    // up between planks. g % 40 mixes in up to 39 percent of PANEL.
    for (int j = 4; j < h - 4; ++j)
        for (int i = 4; i < w - 4; ++i) {
            int plank = (j - 4) / 12;
            uint32_t g = GfxHash(plank, (i + plank * 7) / 5, seed);
            Rgb col = Mix(PANEL_FACE, PANEL, (int)(g % 40));
            if ((j - 4) % 12 == 11)
                col = PANEL_DARK;
            else if ((GfxHash(i / 2, j / 2, seed) % 23) == 0)
                col = Mix(col, PANEL_DARK, 40);
            c.Set(x + i, y + j, col);
        }
    // Nails are 2 by 2 squares, 6 pixels in from the left and top edges and 8 from the right and
    // bottom.
    const int NAIL[4][2] = {{6, 6}, {w - 8, 6}, {6, h - 8}, {w - 8, h - 8}};
    for (const auto& n : NAIL) {
        c.FillRect(x + n[0], y + n[1], 2, 2, STEEL);
        c.Set(x + n[0] + 1, y + n[1] + 1, STEEL_DARK);
    }
}

// A sunken frame round a picture area of the board.
void Sunken(Canvas& c, int x, int y, int w, int h, Rgb inside)
{
    // A 2-pixel dark border, then a 1-pixel light strip along its bottom and right edges, gives
    // the inset look; the inside is filled last so the border never covers it.
    c.FillRect(x - 2, y - 2, w + 4, h + 4, PANEL_DARK);
    c.FillRect(x - 1, y + h, w + 2, 1, PANEL_LIGHT);
    c.FillRect(x + w, y - 1, 1, h + 2, PANEL_LIGHT);
    c.FillRect(x, y, w, h, inside);
}

// A window of the colour key, through which the icon under the button shows.
void Window(Canvas& c, int x, int y, int w, int h)
{
    Sunken(c, x, y, w, h, KEY);
}

// The little scene inside a button: sky over a strip of grass.
void Scene(Canvas& c, int grassTop)
{
    // The picture area is fixed at x 16 to 104 and y 46 to 126. grassTop must be greater than 46,
    // since the sky gradient divides by grassTop - 46.
    Sunken(c, 16, 46, 88, 80, Rgb{92, 150, 210});
    for (int y = 46; y < grassTop; ++y)
        c.FillRect(16, y, 88, 1, Mix(Rgb{80, 130, 200}, Rgb{170, 210, 240}, (y - 46) * 100 / (grassTop - 46)));
    c.FillRect(16, grassTop, 88, 126 - grassTop, Rgb{60, 150, 50});
    c.FillRect(16, grassTop, 88, 2, Rgb{120, 210, 90});
}

void Arrow(Canvas& c, int cx, int y, int size, bool up)
{
    // The outline rows grow by 2 pixels each (2j + 3 wide). The fill then runs one row fewer, each
    // row one pixel narrower and one row further from the tip, leaving a 1-pixel dark rim. With up
    // true the tip is at row y.
    for (int j = 0; j < size; ++j) {
        int row = up ? y + j : y + size - 1 - j;
        c.FillRect(cx - j - 1, row, 2 * j + 3, 1, OUTLINE);
    }
    for (int j = 0; j < size - 1; ++j) {
        int row = up ? y + j + 1 : y + size - 2 - j;
        c.FillRect(cx - j, row, 2 * j + 1, 1, Mix(LABEL_TOP, LABEL_BOTTOM, j * 100 / size));
    }
}

Canvas Figure(const Canvas& sheet, int x, int y, int w, int h, Rgb blue = SHEET_BLUE, Rgb green = SHEET_GREEN)
{
    // The two colours are passed through as the sheet's player colours, so the green player is
    // drawn by swapping them.
    return SheetFigure(sheet, x, y, w, h, blue, green);
}

void PutFigure(Canvas& c, const Canvas& f, int cx, int bottom, int zoom)
{
    // The figure is centred on cx with its lowest scaled row ending just above bottom, the scaled
    // size being f.width * zoom by f.height * zoom.
    c.BlitScaled(f, 0, 0, f.width, f.height, cx - f.width * zoom / 2, bottom - f.height * zoom, zoom, true);
}

Canvas BrickBackground()
{
    // A dark blue wall of staggered bricks, seamless: 10 bricks across and 12
    // rows down fit the tile exactly.
    const int W = 160, H = 96, BW = 16, BH = 8;
    Canvas c(W, H, BLACK);
    const Rgb BRICK_FACE{38, 42, 84}, MORTAR{16, 16, 34}, LIGHT{62, 68, 120}, DARK{24, 26, 56};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Odd rows shift by half a brick, taken modulo W, so a brick cut at the right edge
            // continues at the left. W / BW = 10 and H / BH = 12 with an even row count, so the
            // tile repeats seamlessly. For example, x = 155 on row 1 gives sx = 3, column 0. Each
            // brick's shade is hashed from its row and column, so both halves of a wrapped brick
            // match.
            int row = y / BH;
            int sx = (x + (row % 2) * BW / 2) % W;
            int col = sx / BW;
            int bx = sx % BW, by = y % BH;
            Rgb face = Mix(BRICK_FACE, LIGHT, (int)(GfxHash(row, col, 5) % 30));
            Rgb p;
            if (bx == BW - 1 || by == BH - 1)
                p = MORTAR;
            else if (by == 0 || bx == 0)
                p = Mix(face, LIGHT, 50);
            else if (by == BH - 2 || bx == BW - 2)
                p = Mix(face, DARK, 60);
            else
                p = Mix(face, DARK, (int)(GfxHash(x, y, 6) % 4) * 12);
            c.Set(x, y, p);
        }
    return c;
}

// Smooth noise on a lattice that wraps at the tile's edge, so the tile
// repeats without seams; integer maths only.
int WrappedNoise(int x, int y, int cell, int cells, int seed)
{
    // Bilinear blend of four lattice values in 0 to 255. Lattice indexes wrap modulo cells, so
    // index cells reads the same value as 0 and the right edge meets the left. For example, cell 8
    // and x = 12 give cx = 1, fx = 4, which weights the two columns equally. The result stays in 0
    // to 255.
    int cx = x / cell, cy = y / cell, fx = x % cell, fy = y % cell;
    auto v = [&](int i, int j) { return (int)(GfxHash((i + cells) % cells, (j + cells) % cells, seed) % 256); };
    int top = v(cx, cy) * (cell - fx) + v(cx + 1, cy) * fx;
    int bottom = v(cx, cy + 1) * (cell - fx) + v(cx + 1, cy + 1) * fx;
    return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

Canvas EarthTile()
{
    // Packed brown earth with a few half-buried stones.
    const int S = 48;
    Canvas c(S, S, BLACK);
    const Rgb EARTH{98, 64, 36}, EARTH_DARK{66, 42, 22}, EARTH_LIGHT{128, 88, 50};
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // A coarse octave weighted twice and a fine one; values below 100 go dark and above
            // 165 go light.
            int v = (WrappedNoise(x, y, 8, S / 8, 11) * 2 + WrappedNoise(x, y, 4, S / 4, 12)) / 3;
            Rgb p = v < 100 ? EARTH_DARK : (v > 165 ? EARTH_LIGHT : EARTH);
            if (GfxHash(x, y, 13) % 11 == 0)
                p = Mix(p, EARTH_DARK, 45);
            else if (GfxHash(x, y, 14) % 17 == 0)
                p = Mix(p, EARTH_LIGHT, 45);
            c.Set(x, y, p);
        }
    const Rgb STONE{120, 106, 92}, STONE_LIGHT{160, 146, 128}, STONE_SHADOW{52, 34, 18};
    const int STONES[][4] = {{9, 10, 5, 3}, {33, 6, 3, 2}, {38, 31, 6, 4}, {17, 37, 3, 2}, {26, 21, 2, 2}};
    for (const auto& st : STONES) {
        int x = st[0], y = st[1], rx = st[2], ry = st[3];
        for (int j = -ry - 1; j <= ry + 1; ++j)
            for (int i = -rx - 1; i <= rx + 1; ++i) {
                // Ellipse test i²ry² + j²rx² <= rx²ry². Pixels a little outside it in the
                // lower-right quarter form the shadow. Positions wrap modulo S, so a stone near an
                // edge continues on the opposite side. The upper-left part, where i + j < -(rx +
                // ry) / 2, is lit.
                int d = i * i * ry * ry + j * j * rx * rx, r = rx * rx * ry * ry;
                int px = (x + i + S) % S, py = (y + j + S) % S;
                if (d <= r) {
                    Rgb col = (i + j < -(rx + ry) / 2) ? STONE_LIGHT : STONE;
                    c.Set(px, py, col);
                } else if (j >= 0 && i >= 0 && d <= r + rx * rx * ry * 2 + rx * ry * ry * 2) {
                    c.Set(px, py, STONE_SHADOW);
                }
            }
    }
    return c;
}

Canvas FromGrid(const char* const* rows, int h, const char* legend, const Rgb* colours)
{
    // The width is taken from the first row. A shorter row stops early, and characters not in the
    // legend (such as '.') stay on the colour key.
    int w = 0;
    while (rows[0][w])
        ++w;
    Canvas c(w, h, KEY);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w && rows[y][x]; ++x)
            for (int k = 0; legend[k]; ++k)
                if (rows[y][x] == legend[k])
                    c.Set(x, y, colours[k]);
    return c;
}

Canvas HandPointer()
{
    // The menu pointer: its tip is the picture's top-left corner.
    static const char* const ROWS[] = {
        "O...........",
        "OO..........",
        "OWO.........",
        "OWWO........",
        "OWWYO.......",
        "OWWYYO......",
        "OWWYYYO.....",
        "OWWYYYYO....",
        "OWWYYYYYO...",
        "OWWYYYYYYO..",
        "OWWYYYYOOOO.",
        "OWYOYYO.....",
        "OYO.OYYO....",
        "OO..OYYO....",
        "O....OYYO...",
        ".....OYYO...",
        "......OO....",
    };
    // Colours line up with the legend "OWY" by position.
    const Rgb COLOURS[] = {{0, 0, 0}, {255, 255, 255}, {250, 210, 60}};
    return FromGrid(ROWS, 17, "OWY", COLOURS);
}

Canvas SleepPointer()
{
    // Busy: an hourglass with the sand running.
    static const char* const ROWS[] = {
        "OOOOOOOOOOO",
        "OWWWWWWWWWO",
        ".OGGGGGGGO.",
        ".OGSSSSSGO.",
        "..OGSSSGO..",
        "...OGSGO...",
        "....OSO....",
        "....OSO....",
        "...OGSGO...",
        "..OGGSGGO..",
        ".OGGGSGGGO.",
        ".OGSSSSSGO.",
        "OWWWWWWWWWO",
        "OOOOOOOOOOO",
    };
    const Rgb COLOURS[] = {{0, 0, 0}, {170, 110, 50}, {200, 230, 255}, {250, 210, 90}};
    return FromGrid(ROWS, 14, "OWGS", COLOURS);
}

Canvas Logo(const Canvas& sheet, GlyphRaster& big)
{
    // The largest letters for which the logo, drawn twice its size, fits a
    // 640-pixel window with a margin.
    const int MAX_WIDTH = 306;
    Bitmap text;
    // Sizes from 52 down to 20 in steps of 2; the first that fits wins. If none fits, the size-20
    // text is used anyway. big is left set to the last size tried.
    for (int size = 52; size >= 20; size -= 2) {
        big.SetSize(size);
        text = big.Text("TRUNDLETS", 1, 0);
        if (text.width + 10 <= MAX_WIDTH)
            break;
    }
    // Trim empty rows so the picture is as low as the letters need.
    int top = text.height, bottom = -1;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            if (text.At(x, y)) {
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
    const int BAND = 24; // room above the letters for the walkers
    // Placing the text at y = BAND - top puts the first inked row at BAND with 8 rows below. The
    // extra width of 10 covers the 4-pixel left offset plus the 3-pixel drop.
    int w = text.width + 10, h = BAND + (bottom - top + 1) + 8;
    Canvas c(w, h, KEY);
    ShadeText(c, text, 4, BAND - top, Rgb{255, 240, 150}, Rgb{226, 96, 24}, OUTLINE, 3, Rgb{110, 44, 16});
    // Trundlets walking along the tops of the letters, clear of the middle
    // where the pack banner goes.
    const int WALK_X[4] = {14, 34, w - 36, w - 16};
    for (int i = 0; i < 4; ++i) {
        bool right = i < 2;
        // k takes 0, 3, 6 and 1. The first two figures count frames from x 20 on sheet row 0, and
        // the last two count leftward from x 132 on row 10.
        int k = (i * 3) % 8;
        Canvas f = right ? Figure(sheet, 20 + 16 * k, 0, 7, 10) : Figure(sheet, 132 - 16 * k, 10, 7, 10);
        PutFigure(c, f, WALK_X[i], BAND, 2);
    }
    return c;
}

Canvas PackLogo(GlyphRaster& small)
{
    // A ribbon banner laid over the logo for the later packs.
    const int W = 190, H = 30;
    Canvas c(W, H, KEY);
    const Rgb RIBBON{190, 30, 40}, RIBBON_LIGHT{236, 80, 80}, RIBBON_DARK{110, 10, 20};
    for (int x = 0; x < W; ++x) {
        // Swallow-tail ends: a V cut into each end of the ribbon.
        int notch = (x < 8) ? (8 - x) : (x >= W - 8 ? x - (W - 9) : 0);
        int y0 = 2, y1 = H - 3;
        for (int y = y0; y < y1; ++y) {
            int fromMid = y - H / 2;
            if (notch > 0 && fromMid > -notch + 2 && fromMid < notch - 2 && (x < 6 || x >= W - 6))
                continue;
            // The ribbon's top row is lit and its bottom row shaded; a second highlight line
            // follows below.
            Rgb col = (y == y0) ? RIBBON_LIGHT : (y == y1 - 1 ? RIBBON_DARK : RIBBON);
            c.Set(x, y, col);
        }
    }
    c.FillRect(10, 4, W - 20, 1, RIBBON_LIGHT);
    Bitmap b = small.Text("EXTRA PACKS", 1, 0);
    ShadeText(c, b, (W - b.width) / 2, (H - b.height) / 2, WHITE, Rgb{255, 210, 120}, OUTLINE, 1, RIBBON_DARK);
    return c;
}

Canvas TitleButton(const Canvas& sheet, GlyphRaster& label, int which)
{
    Canvas c(TITLE_BUTTON_W, TITLE_BUTTON_H, KEY);
    // The seed differs per button, so each board's grain and knots differ.
    Board(c, 0, 0, TITLE_BUTTON_W, TITLE_BUTTON_H, which + 40);
    const char* NAMES[5] = {"1 PLAYER", "2 PLAYERS", "DESIGNER", "SOUND", "LEVELS"};
    Label(c, label, NAMES[which], TITLE_BUTTON_W / 2, 12, LABEL_TOP, LABEL_BOTTOM);
    int cx = TITLE_BUTTON_W / 2;
    if (which == 0) {
        Canvas f = Figure(sheet, 20 + 16 * 2, 0, 7, 10);
        Scene(c, 110);
        PutFigure(c, f, cx, 110, 6);
    } else if (which == 1) {
        Canvas b = Figure(sheet, 20 + 16 * 1, 0, 7, 10);
        // The swapped colours paint this figure as the second player.
        Canvas g = Figure(sheet, 132 - 16 * 5, 10, 7, 10, SHEET_GREEN, SHEET_BLUE);
        Scene(c, 110);
        PutFigure(c, b, cx - 20, 110, 5);
        PutFigure(c, g, cx + 20, 110, 5);
    } else if (which == 2) {
        // A wall of bricks going up, with a builder on the top step.
        Scene(c, 116);
        // Column s holds s + 1 bricks of 12 by 8, the lowest with its top at row 110, forming a
        // staircase up to the right.
        for (int s = 0; s < 6; ++s)
            for (int i = 0; i <= s; ++i) {
                int bx = 22 + s * 12, by = 110 - i * 8;
                Bevel(c, bx, by, 12, 8, BRICK, BRICK_LIGHT, Rgb{120, 60, 24});
            }
        Canvas f = Figure(sheet, 20 + 16 * 4, 195, 9, 13);
        PutFigure(c, f, 94, 62, 2);
    } else if (which == 3 || which == 4) {
        // Buttons 3 and 4 get a key window the size of a title icon, so a picture placed behind
        // shows through.
        Window(c, 4, 39, TITLE_ICON_W, TITLE_ICON_H);
        if (which == 4) {
            Arrow(c, cx, 118, 8, true);
            Arrow(c, cx, 132, 8, false);
        } else {
            Label(c, label, "MUSIC / FX", cx, 120, LABEL_TOP, LABEL_BOTTOM);
        }
    }
    // Only the first three buttons have a hint line under their scene.
    if (which <= 2) {
        const char* HINT[3] = {"PLAY", "HEAD TO HEAD", "BUILD"};
        Label(c, label, HINT[which], cx, 130, Rgb{220, 230, 255}, Rgb{150, 170, 220});
    }
    return c;
}

Canvas IconBase(Rgb sky, Rgb skyLow)
{
    Canvas c(TITLE_ICON_W, TITLE_ICON_H, BLACK);
    for (int y = 0; y < TITLE_ICON_H; ++y)
        c.FillRect(0, y, TITLE_ICON_W, 1, Mix(sky, skyLow, y * 100 / TITLE_ICON_H));
    return c;
}

Canvas MusicIcon(GlyphRaster& label)
{
    Canvas c = IconBase(Rgb{30, 20, 60}, Rgb{80, 40, 110});
    const Rgb NOTE{255, 230, 120}, NOTE_DARK{120, 70, 20};
    // Two quavers joined by a beam.
    for (int n = 0; n < 2; ++n) {
        int x = 38 + n * 28, y = 44 - n * 4;
        c.FillEllipse(2 * x, 2 * y, 10, 7, NOTE_DARK);
        c.FillEllipse(2 * x, 2 * y - 1, 8, 5, NOTE);
        c.FillRect(x + 3, y - 28 + n * 4, 3, 28 - n * 4, NOTE);
        c.FillRect(x + 5, y - 28 + n * 4, 1, 28 - n * 4, NOTE_DARK);
    }
    // The beam runs 31 columns from the first stem (x 41) to past the second (x 69) and climbs 4
    // rows over 28 columns: row 16 at i = 0, row 12 from i = 28.
    for (int i = 0; i < 31; ++i)
        c.FillRect(41 + i, 16 - i * 4 / 28, 1, 6, NOTE);
    Label(c, label, "MUSIC", TITLE_ICON_W / 2, 54, LABEL_TOP, LABEL_BOTTOM);
    return c;
}

Canvas FxIcon(GlyphRaster& label)
{
    Canvas c = IconBase(Rgb{20, 40, 50}, Rgb{30, 80, 90});
    const Rgb BODY{200, 200, 210}, DARK{90, 90, 100}, WAVE{255, 230, 120};
    // A loudspeaker with sound waves.
    c.FillRect(30, 20, 10, 18, DARK);
    c.FillRect(31, 21, 8, 16, BODY);
    for (int i = 0; i < 14; ++i)
        c.FillRect(40 + i, 20 - i * 2 / 3, 1, 18 + i * 4 / 3, i == 13 ? DARK : BODY);
    for (int w = 0; w < 3; ++w) {
        int r = 10 + w * 8;
        for (int a = -r; a <= r; ++a) {
            // dx is the integer square root of r² - a², found by counting up. Points where dx is
            // under 2r / 3 are skipped, which removes the tops and bottoms of the circles and
            // leaves right-facing arcs about (52, 29).
            int dy = a, dx2 = r * r - a * a;
            int dx = 0;
            while ((dx + 1) * (dx + 1) <= dx2)
                ++dx;
            if (dx * 3 < r * 2)
                continue;
            c.FillRect(52 + dx, 29 + dy, 2, 1, WAVE);
        }
    }
    Label(c, label, "FX ONLY", TITLE_ICON_W / 2, 54, LABEL_TOP, LABEL_BOTTOM);
    return c;
}

// The fifteen pack icons: each pack's world (PackScenes), a trundlet at
// work in it and the pack's number.
Canvas LevelSetIcon(const Canvas& sheet, GlyphRaster& number, int set)
{
    SceneSpot spot;
    Rgb accent;
    Canvas c = PackScenes::Scene(set, &spot, &accent);
    static const int SHOW[5][4] = {
        {20, 0, 7, 10}, {20, 148, 10, 10}, {20 + 16 * 4, 195, 9, 13}, {16 + 16 * 4, 247, 16, 13}, {83, 96, 16, 16}};
    // Five figure frames cycle with the set, e.g. set 7 uses entry 2.
    const int* s = SHOW[set % 5];
    Canvas f = Figure(sheet, s[0], s[1], s[2], s[3]);
    // spot is read after the call as the figure's foot position, and accent as the lower colour of
    // the number.
    PutFigure(c, f, spot.x, spot.y, 2);
    char text[12]; // room for any int, so the number is never cut short
    snprintf(text, sizeof text, "%d", set + 1);
    Bitmap b = number.Text(text, 1, 0);
    ShadeText(c, b, 8, 4, WHITE, accent, OUTLINE, 2, Rgb{0, 0, 0});
    c.Frame(0, 0, TITLE_ICON_W, TITLE_ICON_H, OUTLINE);
    return c;
}

Canvas CompletedStamp(GlyphRaster& stamp)
{
    // A rubber stamp: red letters in a double frame, worn in places.
    Bitmap b = stamp.Text("COMPLETED", 1, 0);
    // Trimming to the inked rows gives 8 pixels of padding above and below the letters, and 10 on
    // each side.
    int top = b.height, bottom = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y)) {
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
    int w = b.width + 20, h = (bottom - top + 1) + 16;
    Canvas c(w, h, KEY);
    const Rgb INK{214, 30, 36}, INK_DARK{150, 16, 24};
    c.Frame(0, 0, w, h, INK);
    c.Frame(1, 1, w - 2, h - 2, INK);
    c.Frame(4, 4, w - 8, h - 8, INK_DARK);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.At(x, y))
                c.Set(10 + x, 8 + y - top, INK);
    // Worn ink.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.Get(x, y) != KEY && GfxHash(x / 2, y / 2, 61) % 11 == 0)
                c.Set(x, y, KEY);
    return c;
}

// The designer's soil theme: lumps of earth with a grassy top.
Canvas SoilPiece(int w, int h, int shape, int seed)
{
    Canvas c(w, h, KEY);
    const Rgb SOIL{130, 84, 44}, SOIL_DARK{90, 56, 28}, SOIL_LIGHT{168, 114, 62};
    const Rgb GRASS{70, 160, 50}, GRASS_LIGHT{130, 210, 80};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Shape 0 is a full rectangle and shapes 1 and 2 are right-angled slopes. Shape 3 is
            // an ellipse tested in doubled coordinates about pixel centres. For example, shape 1
            // at 48 by 48 fills only x = 47 on row 0 and the whole of row 47.
            bool in = true;
            if (shape == 1)
                in = x >= (h - 1 - y) * w / h; // slope rising to the right
            else if (shape == 2)
                in = x <= y * w / h;           // slope rising to the left
            else if (shape == 3) {
                int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
                in = dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
            }
            if (!in)
                continue;
            int v = (int)(GfxHash(x / 3, y / 3, seed) % 100);
            Rgb col = v < 25 ? SOIL_DARK : (v > 80 ? SOIL_LIGHT : SOIL);
            if (GfxHash(x, y, seed + 1) % 29 == 0)
                col = Rgb{150, 140, 128};
            c.Set(x, y, col);
        }
    // Grass on every top edge.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (c.Get(x, y) != KEY) {
                c.Set(x, y, GRASS_LIGHT);
                c.Set(x, y + 1, GRASS);
                if (GfxHash(x, seed, 71) % 3 == 0)
                    c.Set(x, y + 2, GRASS);
                break;
            }
    return c;
}

} // namespace

std::vector<std::pair<std::string, Canvas>> MakeMenuPictures(const Canvas& sheet, const std::string& fontDir)
{
    std::vector<std::pair<std::string, Canvas>> out;
    // Five rasters of one bold font at fixed sizes. If any fails to open, the empty list tells
    // GenerateGraphics and GeneratedGraphicsFiles that there are no menu pictures.
    GlyphRaster label, big, number, banner, stamp;
    std::string bold = fontDir + "/DejaVuSans-Bold.ttf";
    if (!label.Open(bold, 13) || !big.Open(bold, 52) || !number.Open(bold, 26) || !banner.Open(bold, 15) ||
        !stamp.Open(bold, 24))
        return out;
    // The list order is the order in which files are written and listed.
    out.emplace_back("graphics/trundlets_background_fs.png", BrickBackground());
    out.emplace_back("graphics/tile_brown.png", EarthTile());
    out.emplace_back("graphics/hand.png", HandPointer());
    out.emplace_back("graphics/sleep.png", SleepPointer());
    Canvas logo = Logo(sheet, big);
    Canvas pack = PackLogo(banner);
    // The title picture: the logo on the earth, with a crowd below.
    Canvas title(320, 200, BLACK);
    Canvas earth = EarthTile();
    // 48 divides neither 320 nor 200, so the last tiles start at x 288 and y 192 and only part of
    // them lies on the picture.
    for (int y = 0; y < 200; y += earth.height)
        for (int x = 0; x < 320; x += earth.width)
            title.Blit(earth, 0, 0, earth.width, earth.height, x, y);
    // The logo is centred across the width, 20 rows from the top, with its key pixels left out.
    title.BlitKeyed(logo, (320 - logo.width) / 2, 20, KEY);
    for (int i = 0; i < 6; ++i) {
        // Frames (i * 5) % 8 give 0, 5, 2, 7, 4, 1, and the player colours alternate, so
        // neighbours differ.
        Canvas f = Figure(sheet, 20 + 16 * ((i * 5) % 8), 0, 7, 10, i % 2 ? SHEET_GREEN : SHEET_BLUE,
                          i % 2 ? SHEET_BLUE : SHEET_GREEN);
        PutFigure(title, f, 60 + i * 40, 180, 3);
    }
    out.emplace_back("graphics/title_screen.png", title);
    out.emplace_back("graphics/packlogo.png", pack);
    out.emplace_back("graphics/1Player.png", TitleButton(sheet, label, 0));
    out.emplace_back("graphics/2Player.png", TitleButton(sheet, label, 1));
    Canvas music = MusicIcon(label);
    out.emplace_back("graphics/music.png", music);
    out.emplace_back("graphics/musicIcon.png", TitleButton(sheet, label, 3));
    out.emplace_back("graphics/levelset.png", TitleButton(sheet, label, 4));
    out.emplace_back("graphics/logo.png", logo);
    out.emplace_back("graphics/newlevel.png", TitleButton(sheet, label, 2));
    for (int i = 0; i < LEVEL_SET_COUNT; ++i) {
        char name[48];
        // Icons are numbered from 0 in their file names, while the picture shows set + 1.
        snprintf(name, sizeof name, "graphics/levelIcon%d.png", i);
        out.emplace_back(name, LevelSetIcon(sheet, number, i));
    }
    out.emplace_back("graphics/FX.png", FxIcon(label));
    out.emplace_back("graphics/completed.png", CompletedStamp(stamp));
    out.emplace_back("designer_terrain_images/Soil/soil_block.png", SoilPiece(64, 48, 0, 101));
    out.emplace_back("designer_terrain_images/Soil/soil_brick.png", SoilPiece(32, 32, 0, 102));
    out.emplace_back("designer_terrain_images/Soil/soil_ledge.png", SoilPiece(96, 16, 0, 103));
    out.emplace_back("designer_terrain_images/Soil/soil_pillar.png", SoilPiece(24, 72, 0, 104));
    out.emplace_back("designer_terrain_images/Soil/soil_slope_up.png", SoilPiece(48, 48, 1, 105));
    out.emplace_back("designer_terrain_images/Soil/soil_slope_down.png", SoilPiece(48, 48, 2, 106));
    out.emplace_back("designer_terrain_images/Soil/soil_mound.png", SoilPiece(64, 32, 3, 107));
    return out;
}
