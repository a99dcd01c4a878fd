// The fifteen pack landscapes. Each is painted back to front from a few
// shapes (sky, far land, the pack's own features, the near ground) with the
// speckle of GfxHash, so every build paints the same pixels.
#include "PackScenes.h"

#include "GfxColours.h"
#include "MenuPictures.h"

#include <cmath>
#include <vector>

namespace {

const int W = TITLE_ICON_W;
const int H = TITLE_ICON_H;
using gfx::WHITE;
const Rgb NIGHT{0, 0, 0};

void Sky(Canvas& c, Rgb top, Rgb low)
{
    for (int y = 0; y < H; ++y)
        c.FillRect(0, y, W, 1, Mix(top, low, y * 100 / H));
}

int Half(double v) { return (int)std::lround(2 * v); }

void Oval(Canvas& c, double x, double y, double rx, double ry, Rgb col)
{
    c.FillEllipse(Half(x), Half(y), Half(rx), Half(ry), col);
}

void Disc(Canvas& c, double x, double y, double r, Rgb col) { Oval(c, x, y, r, r, col); }

// A filled outline, even-odd, corners in pixels.
void Poly(Canvas& c, const std::vector<double>& xy, Rgb col)
{
    size_t n = xy.size() / 2;
    for (int y = 0; y < H; ++y) {
        double py = y + 0.5;
        for (int x = 0; x < W; ++x) {
            double px = x + 0.5;
            bool inside = false;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                    inside = !inside;
            }
            if (inside)
                c.Set(x, y, col);
        }
    }
}

// A rolling skyline: the first ground row of column x.
int Wave(int x, double base, double a1, double p1, double a2, double p2)
{
    return (int)std::lround(base + a1 * std::sin(x / p1) + a2 * std::sin(x / p2 + 1.7));
}

// Ground under a skyline, its top rows lit, darkening and speckled below.
template <class Top>
void Ground(Canvas& c, Top top, Rgb crest, Rgb body, int crestRows, int seed)
{
    for (int x = 0; x < W; ++x) {
        int t = top(x);
        for (int y = t < 0 ? 0 : t; y < H; ++y) {
            Rgb col = y < t + crestRows ? crest : Mix(body, NIGHT, (y - t) * 25 / H);
            if (GfxHash(x / 2, y / 2, seed) % 7 == 0)
                col = Mix(col, NIGHT, 22);
            c.Set(x, y, col);
        }
    }
}

void Meadow(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{96, 170, 246}, Rgb{206, 238, 255});
    Disc(c, 96, 13, 7, Rgb{255, 236, 120});
    Disc(c, 96, 13, 5, Rgb{255, 250, 200});
    for (int k = 0; k < 2; ++k) {
        int x = 40 + 34 * k, y = 12 + 5 * k;
        Oval(c, x, y, 9, 3, WHITE);
        Oval(c, x + 6, y - 2, 6, 3, WHITE);
    }
    Ground(c, [](int x) { return Wave(x, 36, 5, 14, 2, 6); }, Rgb{140, 210, 90}, Rgb{80, 160, 50}, 2, 1);
    Ground(c, [](int x) { return Wave(x, 50, 4, 10, 2, 5); }, Rgb{170, 236, 100}, Rgb{90, 180, 40}, 2, 2);
    // Flowers scattered in the near grass.
    const Rgb PETALS[3] = {Rgb{255, 240, 90}, WHITE, Rgb{240, 90, 90}};
    for (int i = 0; i < 26; ++i) {
        int x = (int)(GfxHash(i, 5, 1) % W), y = Wave(x, 50, 4, 10, 2, 5) + 3 + (int)(GfxHash(i, 5, 2) % 16);
        c.Set(x, y, PETALS[i % 3]);
        c.Set(x, y + 1, Rgb{40, 110, 30});
    }
    spot->x = 86;
    spot->y = Wave(86, 50, 4, 10, 2, 5) + 1;
}

void Burrow(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{120, 180, 236}, Rgb{190, 226, 250});
    const Rgb EARTH{106, 66, 34}, DARK{30, 16, 8}, TUNNEL{52, 30, 16}, ROOT{170, 126, 80};
    Ground(c, [](int x) { return Wave(x, 14, 1.5, 9, 1, 4); }, Rgb{90, 170, 50}, EARTH, 3, 3);
    // Tunnels: a shaft from the surface, a long gallery, a chamber and a branch.
    c.FillRect(24, 14, 7, 24, TUNNEL);
    for (int x = 24; x < 104; ++x) {
        int y = 38 + (int)std::lround(3 * std::sin(x / 11.0));
        c.FillRect(x, y - 4, 1, 9, TUNNEL);
        c.Set(x, y + 5, DARK);
    }
    Oval(c, 100, 40, 8, 6, TUNNEL);
    Oval(c, 62, 60, 14, 7, TUNNEL);
    for (int y = 42; y < 56; ++y)
        c.FillRect(56 + (y - 42) / 3, y, 6, 1, TUNNEL);
    Oval(c, 62, 64, 13, 2, Rgb{70, 44, 24});     // the chamber's floor, trodden flat
    // Roots hanging from the turf, and pale pebbles in the earth.
    for (int r = 0; r < 6; ++r) {
        int x = 8 + r * 19;
        for (int y = 17; y < 28 + (r % 3) * 3; ++y)
            c.Set(x + (y / 4) % 2, y, ROOT);
    }
    for (int i = 0; i < 14; ++i) {
        int x = (int)(GfxHash(i, 7, 1) % W), y = 20 + (int)(GfxHash(i, 7, 2) % 50);
        if (c.Get(x, y) != TUNNEL)
            c.FillRect(x, y, 2, 1, Rgb{176, 150, 120});
    }
    spot->x = 86;
    spot->y = 38 + (int)std::lround(3 * std::sin(86 / 11.0)) + 5;
}

void Thicket(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{140, 180, 130}, Rgb{200, 220, 170});
    const Rgb LEAF[3] = {Rgb{20, 60, 24}, Rgb{34, 92, 34}, Rgb{70, 136, 50}};
    // Bushes in three layers, darkest behind.
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 9; ++i) {
            double x = i * 14 + (GfxHash(i, layer, 3) % 10) - 4;
            double y = 24 + layer * 12 + (GfxHash(i, layer, 4) % 8);
            double r = 10 + (GfxHash(i, layer, 5) % 5);
            Disc(c, x, y, r, LEAF[layer]);
            Disc(c, x - r / 3, y - r / 3, r / 2.5, Mix(LEAF[layer], Rgb{200, 230, 120}, 25));
        }
    // Arching bramble canes with thorns, and berries.
    for (int k = 0; k < 4; ++k) {
        int x0 = 6 + k * 28;
        for (int t = 0; t <= 24; ++t) {
            int x = x0 + t, y = 50 - (int)std::lround(18 * std::sin(t * 3.14159 / 24));
            c.Set(x, y, Rgb{90, 50, 30});
            if (t % 5 == 2)
                c.Set(x, y - 1, Rgb{140, 90, 60});
        }
    }
    for (int i = 0; i < 22; ++i) {
        int x = (int)(GfxHash(i, 9, 1) % W), y = 26 + (int)(GfxHash(i, 9, 2) % 40);
        Rgb b = i % 2 ? Rgb{150, 20, 40} : Rgb{70, 20, 90};
        c.FillRect(x, y, 2, 2, b);
        c.Set(x, y, Rgb{230, 180, 200});
    }
    Ground(c, [](int x) { return Wave(x, 64, 1, 7, 1, 3); }, Rgb{60, 40, 20}, Rgb{40, 26, 12}, 1, 6);
    spot->x = 86;
    spot->y = Wave(86, 64, 1, 7, 1, 3) + 1;
}

void Quarry(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{100, 160, 226}, Rgb{200, 226, 246});
    const Rgb TOP{236, 232, 214}, FACE{176, 170, 150}, SHADE{120, 114, 100}, SEAM{96, 90, 80};
    // Terraces stepping down from the right: each bench a lit top and a
    // face of cut blocks.
    const int BENCH[4][2] = {{22, 70}, {34, 46}, {46, 22}, {58, 0}};   // top row, left column
    for (const auto& b : BENCH) {
        int top = b[0], left = b[1];
        c.FillRect(left, top, W - left, H - top, FACE);
        c.FillRect(left, top, W - left, 2, TOP);
        c.FillRect(left, top + 2, 2, H - top, SHADE);
        for (int y = top + 6; y < H; y += 6)
            c.FillRect(left + 2, y, W - left, 1, SEAM);
        for (int y = top + 2; y < H; y += 6)
            for (int x = left + 6 + ((y / 6) % 2) * 7; x < W; x += 14)
                c.FillRect(x, y, 1, 4, SEAM);
    }
    // A few cut blocks waiting on the benches.
    c.FillRect(84, 14, 10, 8, TOP);
    c.FillRect(84, 20, 10, 2, SHADE);
    c.FillRect(52, 27, 12, 7, TOP);
    c.FillRect(52, 32, 12, 2, SHADE);
    // Yellow sandstone seams in the lowest faces.
    for (int x = 0; x < W; ++x)
        if (GfxHash(x / 3, 11) % 3 != 0)
            c.Set(x, 66 + (x / 9) % 2, Rgb{214, 172, 96});
    spot->x = 30;
    spot->y = 58;
}

void Harbour(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{86, 110, 170}, Rgb{240, 190, 140});
    const Rgb SEA{30, 80, 130}, DEEP{10, 36, 70}, STONE{96, 112, 124}, STONE_TOP{170, 186, 194}, TAR{50, 34, 22};
    for (int y = 42; y < H; ++y)
        c.FillRect(0, y, W, 1, Mix(SEA, DEEP, (y - 42) * 100 / (H - 42)));
    for (int i = 0; i < 30; ++i) {
        int x = (int)(GfxHash(i, 13, 1) % W), y = 44 + (int)(GfxHash(i, 13, 2) % 26);
        c.FillRect(x, y, 4, 1, Rgb{130, 190, 220});
    }
    // The quay: stone blocks, a bollard and a lamp.
    c.FillRect(0, 36, 46, H - 36, STONE);
    c.FillRect(0, 36, 46, 2, STONE_TOP);
    for (int y = 42; y < H; y += 6)
        c.FillRect(0, y, 46, 1, Rgb{60, 72, 82});
    for (int y = 38; y < H; y += 6)
        for (int x = 5 + ((y / 6) % 2) * 6; x < 46; x += 12)
            c.FillRect(x, y, 1, 4, Rgb{60, 72, 82});
    c.FillRect(34, 30, 5, 6, TAR);
    c.FillRect(33, 30, 7, 2, Rgb{80, 60, 40});
    c.FillRect(8, 12, 2, 24, TAR);
    Disc(c, 9, 11, 3, Rgb{255, 230, 140});
    // A moored boat: hull, mast and a furled sail, its rope to the bollard.
    Poly(c, {56, 38, 106, 38, 98, 50, 62, 50}, Rgb{120, 60, 34});
    c.FillRect(58, 38, 46, 2, Rgb{200, 160, 100});
    c.FillRect(80, 8, 2, 30, TAR);
    Poly(c, {82, 10, 100, 34, 82, 34}, Rgb{236, 228, 206});
    c.Line(39, 31, 58, 38, Rgb{190, 160, 110});
    for (int x = 56; x < 106; ++x)
        c.Set(x, 51, Rgb{90, 140, 180});    // its reflection's edge
    spot->x = 68;
    spot->y = 38;
}

void Glacier(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{150, 196, 240}, Rgb{230, 246, 255});
    Poly(c, {0, 30, 20, 10, 38, 24, 60, 6, 84, 22, 100, 12, 112, 20, 112, 40, 0, 40}, Rgb{236, 244, 252});
    Poly(c, {20, 10, 26, 16, 20, 20, 14, 16}, Rgb{200, 214, 232});
    Poly(c, {60, 6, 68, 14, 58, 18}, Rgb{200, 214, 232});
    // The ice: a deep blue mass in bands, under a cap of snow.
    const Rgb ICE[4] = {Rgb{40, 110, 200}, Rgb{60, 140, 220}, Rgb{30, 90, 180}, Rgb{20, 60, 140}};
    for (int x = 0; x < W; ++x) {
        int top = 30 + (int)std::lround(2 * std::sin(x / 9.0));
        for (int y = top; y < H; ++y) {
            int band = ((y - top + (x / 14) % 3) / 8) % 4;
            Rgb col = y < top + 3 ? Rgb{250, 252, 255} : ICE[band];
            if (GfxHash(x / 3, y / 2, 15) % 9 == 0)
                col = Mix(col, Rgb{200, 240, 255}, 35);
            c.Set(x, y, col);
        }
    }
    // Crevasses: wedges that open at the top, turquoise at the lips.
    const int CRACKS[4] = {18, 44, 72, 98};
    for (int k = 0; k < 4; ++k) {
        int x = CRACKS[k], depth = 20 + (k % 2) * 12;
        Poly(c, {x - 4.0, 31, x + 4.0, 31, x + 0.5, 31.0 + depth}, Rgb{10, 30, 80});
        c.Line(x - 4, 31, x, 31 + depth, Rgb{80, 220, 230});
    }
    spot->x = 58;
    spot->y = 31 + (int)std::lround(2 * std::sin(58 / 9.0));
}

void Canyon(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{244, 150, 70}, Rgb{255, 224, 150});
    Poly(c, {30, 72, 40, 30, 52, 26, 62, 32, 76, 28, 84, 72}, Rgb{210, 120, 80});   // far wall in the haze
    const Rgb BAND[4] = {Rgb{180, 76, 36}, Rgb{214, 140, 66}, Rgb{150, 56, 28}, Rgb{232, 168, 100}};
    // Two walls of level strata either side of the gorge.
    for (int x = 0; x < W; ++x) {
        int edge;
        if (x < 44)
            edge = 10 + (x > 30 ? (x - 30) * 3 : 0);
        else if (x > 70)
            edge = 16 + (x < 84 ? (84 - x) * 3 : 0);
        else
            continue;
        for (int y = edge; y < H; ++y) {
            Rgb col = BAND[(y / 6) % 4];
            if (y < edge + 2)
                col = Mix(col, WHITE, 30);
            if (GfxHash(x / 2, y, 17) % 8 == 0)
                col = Mix(col, NIGHT, 25);
            c.Set(x, y, col);
        }
    }
    // The river winding along the floor of the gorge.
    for (int y = 62; y < H; ++y)
        c.FillRect(46 + (y - 62) / 2, y, 22 - (y - 62), 1, Rgb{60, 130, 170});
    spot->x = 100;
    spot->y = 16;
}

void Marsh(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{130, 140, 120}, Rgb{206, 210, 184});
    // Mist over a far bank, then brown bog water with pale reflections.
    Ground(c, [](int x) { return Wave(x, 36, 2, 12, 1, 5); }, Rgb{120, 130, 90}, Rgb{96, 104, 70}, 1, 19);
    for (int y = 44; y < H; ++y)
        c.FillRect(0, y, W, 1, Mix(Rgb{76, 84, 50}, Rgb{36, 40, 22}, (y - 44) * 100 / (H - 44)));
    for (int i = 0; i < 18; ++i) {
        int x = (int)(GfxHash(i, 19, 1) % W), y = 46 + (int)(GfxHash(i, 19, 2) % 24);
        c.FillRect(x, y, 5, 1, Rgb{140, 150, 110});
    }
    // Tussocks of moss, reeds with brown heads, and a dead tree.
    const int TUFT[4] = {10, 40, 70, 100};
    for (int k = 0; k < 4; ++k) {
        Oval(c, TUFT[k], 56 + (k % 2) * 6, 11, 4, Rgb{96, 120, 40});
        Oval(c, TUFT[k] - 2, 55 + (k % 2) * 6, 7, 2, Rgb{140, 160, 70});
        for (int r = -2; r <= 2; ++r) {
            int x = TUFT[k] + r * 3, top = 38 + (GfxHash(k, r + 3, 21) % 8);
            c.FillRect(x, top, 1, 56 + (k % 2) * 6 - top, Rgb{70, 90, 30});
            if (r % 2 == 0)
                c.FillRect(x, top, 2, 4, Rgb{100, 64, 30});
        }
    }
    c.FillRect(86, 20, 2, 34, Rgb{50, 44, 36});
    c.Line(87, 30, 96, 22, Rgb{50, 44, 36});
    c.Line(86, 36, 79, 29, Rgb{50, 44, 36});
    spot->x = 40;
    spot->y = 54;
}

void Orchard(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{110, 180, 240}, Rgb{220, 240, 250});
    Ground(c, [](int x) { return 38 + x / 40; }, Rgb{150, 200, 80}, Rgb{110, 170, 50}, 2, 23);
    // Two rows of fruit trees, the far row smaller: an orchard is planted in lines.
    for (int row = 0; row < 2; ++row) {
        int foot = row ? 62 : 44, r = row ? 10 : 7, trunk = row ? 10 : 7;
        for (int k = 0; k < 5; ++k) {
            double x = (row ? 8 : 18) + k * (row ? 24 : 22);
            c.FillRect((int)x - 1, foot - trunk, 3, trunk, Rgb{110, 66, 34});
            Disc(c, x, foot - trunk - r + 2, r, Rgb{40, 110, 30});
            Disc(c, x - r / 3.0, foot - trunk - r, r * 0.6, Rgb{80, 160, 50});
            for (int a = 0; a < 4; ++a) {
                int ax = (int)x - r / 2 + (int)(GfxHash(k, a, 29 + row) % (unsigned)r);
                int ay = foot - trunk - r + (int)(GfxHash(k, a, 31 + row) % (unsigned)r);
                c.FillRect(ax, ay, row ? 2 : 1, row ? 2 : 1, Rgb{220, 30, 30});
            }
            Oval(c, x + 2, foot, r * 0.8, 1.5, Rgb{90, 140, 40});   // its shadow
        }
    }
    spot->x = 98;
    spot->y = 63;
}

void Foundry(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{44, 46, 58}, Rgb{130, 126, 130});   // a sooty overcast
    const Rgb BRICK_DARK{90, 34, 24}, BRICK_LINE{50, 18, 14}, GLOW{255, 170, 40};
    // Smoke from the stacks.
    for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 5; ++p)
            Disc(c, 18 + k * 36 + p * 3, 14 - p * 3, 4 + p, Mix(Rgb{100, 90, 90}, Rgb{60, 50, 54}, p * 20));
    // Brick halls with chimney stacks and glowing windows.
    for (int k = 0; k < 3; ++k) {
        int x = k * 36, top = 30 + (k % 2) * 6;
        c.FillRect(x + 12, 14, 7, top - 14, BRICK_DARK);
        c.FillRect(x, top, 34, H - top, BRICK_DARK);
        Poly(c, {(double)x, (double)top, x + 17.0, top - 8.0, x + 34.0, (double)top}, BRICK_DARK);
        for (int y = top + 3; y < H; y += 4)
            c.FillRect(x, y, 34, 1, BRICK_LINE);
        for (int w = 0; w < 3; ++w)
            c.FillRect(x + 4 + w * 10, top + 6, 6, 8, GLOW);
    }
    // Molten metal poured from a ladle into a mould.
    Poly(c, {60, 48, 76, 48, 73, 56, 63, 56}, Rgb{60, 60, 66});
    c.FillRect(70, 56, 3, 10, Rgb{255, 220, 90});
    c.FillRect(60, 66, 24, 6, Rgb{50, 50, 56});
    c.FillRect(62, 66, 20, 2, Rgb{255, 150, 30});
    for (int i = 0; i < 10; ++i)
        c.Set(64 + (int)(GfxHash(i, 37) % 16), 60 + (int)(GfxHash(i, 38) % 6), Rgb{255, 240, 150});
    c.FillRect(0, 68, W, 4, Rgb{40, 38, 40});
    spot->x = 96;
    spot->y = 68;
}

void Lagoon(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{80, 190, 246}, Rgb{200, 244, 255});
    // Turquoise water, deepening, with a reef of coral on the sand below.
    for (int y = 28; y < H; ++y)
        c.FillRect(0, y, W, 1, Mix(Rgb{40, 210, 200}, Rgb{10, 110, 150}, (y - 28) * 100 / (H - 28)));
    for (int i = 0; i < 20; ++i) {
        int x = (int)(GfxHash(i, 41, 1) % W), y = 30 + (int)(GfxHash(i, 41, 2) % 14);
        c.FillRect(x, y, 5, 1, Rgb{190, 250, 240});
    }
    Ground(c, [](int x) { return Wave(x, 66, 2, 8, 1, 3); }, Rgb{250, 240, 210}, Rgb{226, 206, 160}, 1, 43);
    const Rgb CORAL[3] = {Rgb{250, 110, 130}, Rgb{255, 160, 90}, Rgb{200, 70, 150}};
    for (int k = 0; k < 7; ++k) {
        int x = 6 + k * 16, base = 66;
        Rgb col = CORAL[k % 3];
        c.FillRect(x, base - 10, 2, 10, col);
        c.Line(x, base - 6, x - 4, base - 12, col);
        c.Line(x + 1, base - 5, x + 5, base - 11, col);
        Disc(c, x + 8, base - 2, 3, Mix(col, Rgb{255, 255, 255}, 20));
    }
    // A sand island with a palm, and fish over the reef.
    Oval(c, 88, 30, 20, 5, Rgb{250, 236, 196});
    c.Line(90, 28, 96, 10, Rgb{130, 90, 50});
    c.Line(91, 28, 97, 10, Rgb{150, 110, 60});
    for (int f = 0; f < 5; ++f)
        c.Line(97, 10, 97 + (f - 2) * 5, 13 + (f % 2) * 3, Rgb{40, 160, 60});
    for (int i = 0; i < 4; ++i) {
        int x = 20 + i * 22, y = 44 + (i % 2) * 6;
        c.FillRect(x, y, 3, 2, Rgb{255, 220, 60});
        c.Set(x + 3, y, Rgb{255, 220, 60});
        c.Set(x + 3, y + 1, Rgb{255, 220, 60});
    }
    spot->x = 80;
    spot->y = 31;
}

void Summit(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{24, 50, 130}, Rgb{130, 170, 230});
    Poly(c, {0, 50, 16, 30, 30, 44, 0, 72}, Rgb{120, 124, 146});
    Poly(c, {82, 72, 100, 28, 112, 38, 112, 72}, Rgb{120, 124, 146});
    // The peak: dark granite, lit on one flank, a jagged cap of snow.
    Poly(c, {14, 72, 56, 6, 98, 72}, Rgb{90, 88, 104});
    Poly(c, {56, 6, 98, 72, 66, 72}, Rgb{60, 58, 72});
    Poly(c, {56, 6, 44, 25, 49, 22, 53, 28, 58, 23, 63, 29, 67, 22}, Rgb{250, 252, 255});
    Poly(c, {16, 30, 12, 35, 17, 34, 20, 34}, Rgb{250, 252, 255});
    Poly(c, {100, 28, 96, 36, 101, 34, 106, 33}, Rgb{250, 252, 255});
    for (int i = 0; i < 30; ++i) {
        int x = 20 + (int)(GfxHash(i, 47, 1) % 72), y = 30 + (int)(GfxHash(i, 47, 2) % 40);
        if (c.Get(x, y) != Rgb{90, 88, 104} && c.Get(x, y) != Rgb{60, 58, 72})
            continue;
        c.FillRect(x, y, 3, 1, Rgb{220, 226, 240});   // snow lying on the ledges
    }
    // A pennant planted on top.
    c.FillRect(56, 0, 1, 7, Rgb{40, 30, 20});
    Poly(c, {57, 0, 64, 2, 57, 4}, Rgb{250, 140, 40});
    spot->x = 30;
    spot->y = 52;
}

void Cavern(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{10, 10, 22}, Rgb{24, 24, 50});
    const Rgb ROCK{52, 52, 84}, ROCK_DARK{30, 30, 52}, GLOW{40, 220, 150};
    // The ceiling hung with stalactites, the floor grown with stalagmites.
    for (int x = 0; x < W; ++x) {
        int drop = 6 + (int)(std::abs(std::sin(x * 0.45)) * 4) + ((x % 13) == 4 ? 10 : 0) + ((x % 17) == 9 ? 7 : 0);
        for (int y = 0; y < drop; ++y)
            c.Set(x, y, y < drop - 2 ? ROCK_DARK : ROCK);
        int rise = 8 + (int)(std::abs(std::sin(x * 0.3 + 1)) * 3) + ((x % 19) == 7 ? 9 : 0);
        for (int y = H - rise; y < H; ++y)
            c.Set(x, y, y < H - rise + 2 ? ROCK : ROCK_DARK);
    }
    // Glowing crystals lighting their corner of the cave.
    const int CLUSTER[3][2] = {{26, 60}, {70, 62}, {100, 58}};
    for (const auto& p : CLUSTER) {
        Disc(c, p[0], p[1] - 6, 12, Rgb{20, 50, 50});
        Disc(c, p[0], p[1] - 6, 7, Rgb{24, 80, 70});
    }
    for (const auto& p : CLUSTER) {
        Poly(c, {p[0] - 4.0, (double)p[1], p[0] - 1.0, p[1] - 12.0, p[0] + 1.0, (double)p[1]}, GLOW);
        Poly(c, {p[0] + 0.0, (double)p[1], p[0] + 3.0, p[1] - 9.0, p[0] + 5.0, (double)p[1]}, Rgb{150, 255, 210});
        Poly(c, {p[0] - 7.0, (double)p[1], p[0] - 6.0, p[1] - 6.0, p[0] - 3.0, (double)p[1]}, Rgb{160, 80, 220});
    }
    // A still pool catching the glow.
    Oval(c, 48, 66, 14, 2, Rgb{30, 90, 110});
    spot->x = 50;
    spot->y = 63;
}

void Tundra(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{196, 212, 230}, Rgb{240, 244, 250});
    Disc(c, 84, 36, 6, Rgb{252, 248, 226});    // a pale sun low on the horizon
    Poly(c, {0, 42, 24, 36, 50, 40, 78, 35, 112, 41, 112, 44, 0, 44}, Rgb{170, 180, 196});
    // A flat white plain, with drifts drawn in faint blue lines.
    for (int y = 42; y < H; ++y)
        c.FillRect(0, y, W, 1, Mix(Rgb{236, 242, 250}, Rgb{252, 254, 255}, (y - 42) * 100 / (H - 42)));
    for (int i = 0; i < 16; ++i) {
        int y = 46 + (int)(GfxHash(i, 53, 1) % 24), x = (int)(GfxHash(i, 53, 2) % W), len = 8 + (int)(GfxHash(i, 53, 3) % 18);
        c.FillRect(x, y, len, 1, Rgb{200, 214, 232});
    }
    // Dark stones and tufts of grey lichen breaking the snow, and flakes in the air.
    for (int i = 0; i < 6; ++i) {
        int x = 8 + i * 19, y = 50 + (int)(GfxHash(i, 59) % 18);
        Oval(c, x, y, 2.5, 1.5, Rgb{80, 78, 80});
        c.FillRect(x + 4, y - 1, 1, 2, Rgb{130, 140, 120});
        c.FillRect(x + 6, y - 2, 1, 3, Rgb{130, 140, 120});
    }
    for (int i = 0; i < 24; ++i)
        c.Set((int)(GfxHash(i, 61, 1) % W), (int)(GfxHash(i, 61, 2) % 40), WHITE);
    spot->x = 40;
    spot->y = 56;
}

void Volcano(Canvas& c, SceneSpot* spot)
{
    Sky(c, Rgb{24, 8, 10}, Rgb{140, 36, 14});
    // A plume of ash over the crater.
    for (int p = 0; p < 6; ++p)
        Disc(c, 54 + p * 4, 14 - p * 2, 6 + p, Mix(Rgb{90, 80, 80}, Rgb{50, 40, 40}, p * 15));
    // The black cone, its glowing crater and the lava running down it.
    const Rgb BASALT{34, 30, 32}, BASALT_LIT{64, 56, 56};
    Poly(c, {6, 72, 46, 22, 66, 22, 108, 72}, BASALT);
    Poly(c, {46, 22, 56, 22, 30, 72, 6, 72}, BASALT_LIT);
    c.FillRect(47, 21, 18, 3, Rgb{255, 200, 60});
    for (int k = 0; k < 3; ++k) {
        int x = 50 + k * 6;
        for (int y = 24; y < 72; ++y) {
            int wob = (int)std::lround(2.5 * std::sin(y / 5.0 + k));
            int dx = x + wob + (y - 24) * (k - 1) / 2;
            c.FillRect(dx, y, 2, 1, y % 7 < 5 ? Rgb{255, 120, 10} : Rgb{255, 210, 80});
        }
    }
    // A lake of lava at the foot, and sparks in the air.
    for (int y = 64; y < H; ++y)
        c.FillRect(0, y, W, 1, Mix(Rgb{255, 160, 30}, Rgb{200, 50, 0}, (y - 64) * 100 / (H - 64)));
    for (int x = 0; x < W; x += 9)
        c.FillRect(x + (int)(GfxHash(x, 67) % 5), 66 + (int)(GfxHash(x, 68) % 4), 4, 1, Rgb{80, 20, 10});
    for (int i = 0; i < 14; ++i)
        c.Set(30 + (int)(GfxHash(i, 71, 1) % 52), 4 + (int)(GfxHash(i, 71, 2) % 20), Rgb{255, 220, 90});
    spot->x = 96;
    spot->y = 64;
}

}

Canvas PackScenes::Scene(int set, SceneSpot* spot, Rgb* accent)
{
    typedef void (*Painter)(Canvas&, SceneSpot*);
    static const Painter PAINT[LEVEL_SET_COUNT] = {Meadow, Burrow, Thicket, Quarry, Harbour, Glacier, Canyon, Marsh,
                                                   Orchard, Foundry, Lagoon, Summit, Cavern, Tundra, Volcano};
    // The lettering of each number picks up its world's strongest colour.
    static const Rgb ACCENT[LEVEL_SET_COUNT] = {
        {250, 230, 90},  {230, 170, 100}, {200, 90, 140},  {240, 220, 150}, {240, 190, 110},
        {120, 220, 250}, {255, 170, 80},  {170, 190, 90},  {250, 90, 80},   {255, 160, 40},
        {80, 230, 210},  {200, 210, 255}, {90, 240, 170},  {150, 180, 220}, {255, 120, 20}};
    Canvas c(W, H, NIGHT);
    if (set < 0 || set >= LEVEL_SET_COUNT)
        set = 0;
    PAINT[set](c, spot);
    *accent = ACCENT[set];
    return c;
}
