// Status panel icon strips, home columns and cursors.
#include "PanelPictures.h"

#include "GfxColours.h"

using namespace gfx;

namespace {

const Rgb STONE{92, 92, 108};
const Rgb STONE_LIGHT{150, 150, 170};
const Rgb STONE_DARK{44, 44, 56};
const Rgb WINDOW{8, 8, 16};
const Rgb SYMBOL{236, 224, 140};
const Rgb SYMBOL_DARK{150, 110, 30};

// A raised stone button with a sunken counter window at its top.
void Button(Canvas& c, int x, int y, int w, int h, int windowH)
{
    c.FillRect(x, y, w, h, STONE);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (GfxHash(x + i, y + j, 3) % 9 == 0)
                c.Set(x + i, y + j, Mix(STONE, STONE_DARK, 30));
    c.FillRect(x, y, w, 1, STONE_LIGHT);
    c.FillRect(x, y, 1, h, STONE_LIGHT);
    c.FillRect(x, y + h - 1, w, 1, STONE_DARK);
    c.FillRect(x + w - 1, y, 1, h, STONE_DARK);
    c.FillRect(x + 2, y + 2, w - 4, windowH, WINDOW);
    c.FillRect(x + 2, y + 2 + windowH, w - 4, 1, STONE_LIGHT);
    c.FillRect(x + 2, y + 1, w - 4, 1, STONE_DARK);
}

void Plot(Canvas& c, const Canvas& figure, int cx, int bottom, int zoom)
{
    int x = cx - figure.width * zoom / 2;
    int y = bottom - figure.height * zoom;
    c.BlitScaled(figure, 0, 0, figure.width, figure.height, x, y, zoom, true);
}

// A plain symbol drawn as thick strokes: minus, plus, pause bars.
void Thick(Canvas& c, int x, int y, int w, int h)
{
    c.FillRect(x - 1, y - 1, w + 2, h + 2, SYMBOL_DARK);
    c.FillRect(x, y, w, h, SYMBOL);
}

void Nuke(Canvas& c, int cx, int bottom, int s)
{
    // A mushroom cloud: cap, stem and a glowing base.
    const Rgb CLOUD_HI{255, 236, 150}, CLOUD{250, 150, 40}, CLOUD_DARK{190, 60, 20};
    c.FillEllipse(2 * cx, 2 * (bottom - 9 * s), 9 * s, 5 * s, CLOUD_DARK);
    c.FillEllipse(2 * cx, 2 * (bottom - 9 * s) - 1, 8 * s, 4 * s, CLOUD);
    c.FillEllipse(2 * cx - 2 * s, 2 * (bottom - 10 * s), 4 * s, 2 * s, CLOUD_HI);
    c.FillRect(cx - s, bottom - 7 * s, 2 * s, 6 * s, CLOUD);
    c.FillRect(cx - s, bottom - 7 * s, s, 6 * s, CLOUD_HI);
    c.FillEllipse(2 * cx, 2 * (bottom - s), 8 * s, 2 * s, CLOUD_DARK);
    c.FillEllipse(2 * cx, 2 * (bottom - s) - 1, 6 * s, s + 1, CLOUD);
}

} // namespace

Canvas SheetFigure(const Canvas& sheet, int x, int y, int w, int h, Rgb blue, Rgb green)
{
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (sheet.Get(x + i, y + j) != BLACK) {
                x0 = i < x0 ? i : x0;
                y0 = j < y0 ? j : y0;
                x1 = i > x1 ? i : x1;
                y1 = j > y1 ? j : y1;
            }
    if (x1 < 0)
        return Canvas(1, 1, BLACK);
    Canvas f(x1 - x0 + 1, y1 - y0 + 1, BLACK);
    f.Blit(sheet, x + x0, y + y0, f.width, f.height, 0, 0);
    f.Replace(SHEET_BLUE, blue);
    f.Replace(SHEET_GREEN, green);
    return f;
}

Canvas MakePanelIcons(const Canvas& sheet, int w)
{
    // Twelve slots; slot i covers panel x 32i + 2 to 32i + 33 in the 640
    // strip (40 wide slots in the 800 one). The selection frame is 44 (55)
    // rows tall; the counts are printed into the window at the top.
    bool wide = w == 40;
    int stripW = wide ? 800 : 640, stripH = wide ? 56 : 48;
    int frameH = wide ? 55 : 44;
    int windowH = wide ? 16 : 14;
    int zoom = wide ? 3 : 2;
    Canvas c(stripW, stripH, BLACK);
    struct Pick {
        int x, y, w, h;
    };
    // Frames of the sheet that show each skill best.
    const Pick SKILLS[8] = {
        {17 + 16 * 2, 40, 15, 12},  // climber, hands on the wall
        {19 + 16 * 3, 96, 16, 16},  // floater, umbrella open
        {20 + 16 * 12, 128, 8, 10}, // bomber, about to go
        {20, 148, 10, 10},          // blocker, arms out
        {20 + 16 * 3, 195, 9, 13},  // builder, laying a brick
        {18 + 16 * 4, 261, 16, 10}, // basher, fist out
        {16 + 16 * 1, 301, 16, 13}, // miner, pick striking
        {16 + 16 * 4, 247, 16, 13}, // digger, throwing earth
    };
    for (int i = 0; i < 12; ++i) {
        int x = w * i + 2;
        Button(c, x, 1, w - 1, frameH - 1, windowH);
        int cx = x + (w - 1) / 2;
        int bottom = frameH - 3;
        int art = windowH + 4; // first row below the window
        if (i == 0 || i == 1) {
            int s = wide ? 3 : 2;
            int midY = (art + bottom) / 2;
            Thick(c, cx - 4 * s, midY - s / 2 - 1, 8 * s, s + 1);
            if (i == 1)
                Thick(c, cx - s / 2 - 1, midY - 4 * s, s + 1, 8 * s);
            continue;
        }
        if (i == 10) {
            int s = wide ? 3 : 2;
            Thick(c, cx - 3 * s, art + 2, 2 * s, bottom - art - 4);
            Thick(c, cx + s, art + 2, 2 * s, bottom - art - 4);
            continue;
        }
        if (i == 11) {
            Nuke(c, cx, bottom, 2);
            continue;
        }
        const Pick& p = SKILLS[i - 2];
        Canvas fig = SheetFigure(sheet, p.x, p.y, p.w, p.h, PANEL_BLUE, PANEL_GREEN);
        int z = zoom;
        while (z > 1 && (fig.width * z > w - 4 || fig.height * z > bottom - art + 1))
            --z;
        Plot(c, fig, cx + 1, bottom + 1, z);
    }
    // The overview map sits in a sunken frame right of the icons.
    int mapX = wide ? 517 : 414, mapY = wide ? 3 : 2, mapW = wide ? 245 : 196, mapH = wide ? 50 : 40;
    c.FillRect(mapX - 2, mapY - 2, mapW + 4, mapH + 4, STONE);
    c.FillRect(mapX - 2, mapY - 2, mapW + 4, 1, STONE_DARK);
    c.FillRect(mapX - 2, mapY - 2, 1, mapH + 4, STONE_DARK);
    c.FillRect(mapX - 2, mapY + mapH + 1, mapW + 4, 1, STONE_LIGHT);
    c.FillRect(mapX + mapW + 1, mapY - 2, 1, mapH + 4, STONE_LIGHT);
    c.FillRect(mapX, mapY, mapW, mapH, BLACK);
    return c;
}

Canvas MakeTwoPlayerTotals()
{
    // Two wells for the home columns. The game draws this picture one row
    // down and stacks a 2-pixel bar per trundlet from screen row 301 up, at
    // x 14 (blue home) and x 30 (green home), 15 wide: the wells are exactly
    // under the bars and deep enough for 80 each.
    const int W = 46, H = 312;
    Canvas c(W, H, BLACK);
    const int WELL_TOP = 138, WELL_BOTTOM = 302; // picture rows, bottom exclusive
    const int WELL_X[2] = {14, 30}, WELL_W = 15;
    c.FillRect(13, WELL_TOP - 1, 33, WELL_BOTTOM - WELL_TOP + 2, STONE);
    c.FillRect(13, WELL_TOP - 1, 33, 1, STONE_LIGHT);
    c.FillRect(13, WELL_TOP - 1, 1, WELL_BOTTOM - WELL_TOP + 2, STONE_LIGHT);
    c.FillRect(13, WELL_BOTTOM, 33, 1, STONE_DARK);
    c.FillRect(45, WELL_TOP - 1, 1, WELL_BOTTOM - WELL_TOP + 2, STONE_DARK);
    for (int s = 0; s < 2; ++s)
        c.FillRect(WELL_X[s], WELL_TOP, WELL_W, WELL_BOTTOM - WELL_TOP, WINDOW);
    // Tick marks every ten trundlets on the left edge.
    for (int n = 10; n <= 80; n += 10) {
        int y = WELL_BOTTOM - 2 * n;
        c.FillRect(7, y, n % 50 == 0 ? 5 : 3, 1, STONE_LIGHT);
    }
    // Little house at the foot of each column in its owner's colour.
    const Rgb HOUSE[2] = {{110, 110, 255}, {60, 210, 60}};
    for (int s = 0; s < 2; ++s) {
        int x = WELL_X[s];
        Rgb roof = HOUSE[s], wall = Mix(HOUSE[s], WHITE, 45);
        for (int j = 0; j < 4; ++j)
            c.FillRect(x + 6 - j * 2, WELL_BOTTOM + 2 + j, 3 + j * 4, 1, roof);
        c.FillRect(x + 1, WELL_BOTTOM + 6, 13, 5, wall);
        c.FillRect(x + 6, WELL_BOTTOM + 8, 3, 3, STONE_DARK);
    }
    return c;
}

Canvas MakeCursors()
{
    // Two 28 by 27 cursors, the hot spot at (16, 16): a cross-hair for
    // looking, and the same in a square frame when a trundlet is under it.
    Canvas c(28, 58, KEY);
    const Rgb LIGHT{250, 250, 250}, DARK{0, 0, 0};
    for (int n = 0; n < 2; ++n) {
        int oy = n * 31;
        auto Stroke = [&](int x, int y, int w, int h) {
            c.FillRect(x - 1, oy + y - 1, w + 2, h + 2, DARK);
        };
        auto Fill = [&](int x, int y, int w, int h) { c.FillRect(x, oy + y, w, h, LIGHT); };
        // Cross-hair arms with a gap round the hot spot.
        Stroke(16, 8, 1, 5);
        Stroke(16, 20, 1, 5);
        Stroke(8, 16, 5, 1);
        Stroke(20, 16, 5, 1);
        if (n == 1) {
            // Corner brackets.
            const int L = 3, T = 3, R = 26, B = 26;
            Stroke(L, T, 5, 1);
            Stroke(L, T, 1, 5);
            Stroke(R - 4, T, 5, 1);
            Stroke(R, T, 1, 5);
            Stroke(L, B - 1, 5, 1);
            Stroke(L, B - 5, 1, 5);
            Stroke(R - 4, B - 1, 5, 1);
            Stroke(R, B - 5, 1, 5);
            Fill(L, T, 5, 1);
            Fill(L, T, 1, 5);
            Fill(R - 4, T, 5, 1);
            Fill(R, T, 1, 5);
            Fill(L, B - 1, 5, 1);
            Fill(L, B - 5, 1, 5);
            Fill(R - 4, B - 1, 5, 1);
            Fill(R, B - 5, 1, 5);
        }
        Fill(16, 8, 1, 5);
        Fill(16, 20, 1, 5);
        Fill(8, 16, 5, 1);
        Fill(20, 16, 5, 1);
        c.Set(16, oy + 16, n == 1 ? Rgb{255, 220, 0} : LIGHT);
    }
    // Rows 27 to 30 between the two stay the colour key.
    c.FillRect(0, 27, 28, 4, KEY);
    return c;
}
