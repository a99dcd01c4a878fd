// The worlds' own decorations. Each stands with its position on the middle
// of its foot (the floor row), loops over six frames like the standard
// decorations and draws with object palette values only, so every world's
// object palette dresses it.
#include "WorldDecorations.h"

#include "PixelCanvas.h"
#include "TerrainThemes.h"

#include <cmath>

namespace {

const double PI = 3.14159265358979;
const int CYCLE = 6;   // the frames a decoration shows in turn

// A picture of CYCLE frames drawn by `draw(canvas, phase, frame)`, with the
// spare last frame that the game never shows, handled at its foot.
template <class Draw>
ObjectPicture looped(const char* name, int w, int h, Draw draw)
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < CYCLE; f++) {
        PixelCanvas c(w, h);
        draw(c, 2 * PI * f / CYCLE, f);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    frames.push_back(frames[0]);
    TgoWriter t(w, h, (int)frames.size());
    for (size_t f = 0; f < frames.size(); f++) t.frames[f] = frames[f].pixels;
    ObjectPicture p{"uninteractive", name, t};
    p.picture.handleX = w / 2;
    p.picture.handleY = h;
    return p;
}

ObjectPicture reeds()
{
    return looped("reeds (marsh)", 16, 24, [](PixelCanvas& c, double ph, int) {
        const double stems[4][3] = {{3, 17, 0.0}, {6, 22, 1.2}, {10, 19, 2.3}, {13, 14, 3.4}};   // x, height, phase
        for (int s = 0; s < 4; s++) {
            double sway = 1.3 * std::sin(ph + stems[s][2]);
            int x0 = (int)stems[s][0], top = 23 - (int)stems[s][1];
            int tx = (int)std::lround(x0 + sway);
            c.Line(x0, 23, tx, top, s % 2 ? OC_GREEN : OC_DARK_GREEN);
            if (s != 3) {
                // The brown head of a bulrush, under a bare tip.
                c.Fill(tx, top + 2, tx + 1, top + 6, OC_DARK_WOOD);
                c.Set(tx, top + 2, OC_WOOD);
                c.Set(tx, top + 3, OC_WOOD);
            }
        }
        // Blades of leaf fanning from the foot.
        c.Line(1, 23, 0, 15, OC_GREEN);
        c.Line(14, 23, 15, 16, OC_DARK_GREEN);
        c.Line(8, 23, 9, 18, OC_GREEN);
    });
}

ObjectPicture anchor()
{
    return looped("anchor (harbour)", 16, 20, [](PixelCanvas& c, double, int f) {
        c.Disc(8, 2.5, 2.2, OC_GREY);          // ring
        c.Disc(8, 2.5, 1.0, 0);
        c.Fill(7, 4, 8, 17, OC_GREY);          // shank
        c.Fill(8, 4, 8, 17, OC_DARK_GREY);
        c.Fill(3, 6, 12, 7, OC_DARK_WOOD);     // wooden stock
        c.Fill(3, 6, 12, 6, OC_WOOD);
        // Arms curving up to the flukes.
        for (int x = 1; x <= 14; x++) {
            double u = (x - 7.5) / 6.5;
            int y = 17 - (int)std::lround(4.0 * u * u);
            c.Fill(x, y, x, y + 1, OC_GREY);
        }
        c.Polygon({0, 11, 3, 14, 1, 15}, OC_LIGHT_GREY);
        c.Polygon({15, 11, 12, 14, 14, 15}, OC_LIGHT_GREY);
        c.Fill(5, 19, 11, 19, OC_DARK_WOOD);   // a coil of rope at its foot
        c.Fill(6, 18, 10, 18, OC_WOOD);
        // A glint runs down the wet shank.
        c.Set(7, 5 + f * 2, OC_WHITE);
    });
}

ObjectPicture appleTree()
{
    return looped("apple tree (orchard)", 20, 26, [](PixelCanvas& c, double ph, int f) {
        c.Fill(9, 14, 11, 25, OC_DARK_WOOD);   // trunk
        c.Fill(9, 14, 9, 25, OC_WOOD);
        c.Line(10, 16, 5, 12, OC_DARK_WOOD);
        c.Line(10, 15, 15, 11, OC_DARK_WOOD);
        c.Ellipse(10, 8, 9.5, 7.5, OC_DARK_GREEN);
        c.Ellipse(9, 6.5, 7.0, 5.0, OC_GREEN);
        // Leaves catch the breeze: light flecks move through the crown.
        for (int k = 0; k < 5; k++) {
            double a = ph + k * 1.3;
            c.Set(4 + k * 3, 3 + (int)std::lround(2.5 + 2.0 * std::sin(a)), OC_YELLOW);
        }
        static const int APPLES[4][2] = {{5, 9}, {13, 6}, {14, 11}, {8, 12}};
        for (int k = 0; k < 4; k++) {
            int dx = k == 2 ? (f % 3) - 1 : 0;      // one apple swings on its stalk
            c.Disc(APPLES[k][0] + 0.5 + dx, APPLES[k][1] + 0.5, 1.3, OC_DARK_RED);
            c.Set(APPLES[k][0] + dx, APPLES[k][1], OC_ORANGE);
        }
        c.Fill(4, 25, 16, 25, OC_DARK_GREEN);  // grass round the foot
    });
}

ObjectPicture cog()
{
    return looped("cog wheel (foundry)", 18, 20, [](PixelCanvas& c, double ph, int) {
        const int TEETH = 8;
        // One tooth's pitch over the loop, so the turn has no seam.
        double turn = ph / TEETH;
        const double cx = 9, cy = 9;
        for (int t = 0; t < TEETH; t++) {
            double a = turn + 2 * PI * t / TEETH;
            double w = 0.28;
            c.Polygon({cx + 6 * std::cos(a - w), cy + 6 * std::sin(a - w), cx + 8.8 * std::cos(a - w * 0.6),
                       cy + 8.8 * std::sin(a - w * 0.6), cx + 8.8 * std::cos(a + w * 0.6), cy + 8.8 * std::sin(a + w * 0.6),
                       cx + 6 * std::cos(a + w), cy + 6 * std::sin(a + w)},
                      OC_GREY);
        }
        c.Disc(cx, cy, 6.6, OC_GREY);
        c.Disc(cx - 0.6, cy - 0.6, 5.2, OC_LIGHT_GREY);
        c.Disc(cx, cy, 4.2, OC_GREY);
        // Spokes turn with the wheel.
        for (int s = 0; s < 4; s++) {
            double a = turn + PI / 4 + PI / 2 * s;
            c.Line((int)std::lround(cx), (int)std::lround(cy), (int)std::lround(cx + 4 * std::cos(a)),
                   (int)std::lround(cy + 4 * std::sin(a)), OC_DARK_GREY);
        }
        c.Disc(cx, cy, 1.6, OC_ORANGE);        // a hot axle
        c.Fill(3, 18, 14, 19, OC_DARK_GREY);   // its iron stand
        c.Fill(7, 15, 10, 17, OC_DARK_GREY);
    });
}

ObjectPicture coral()
{
    return looped("coral (lagoon)", 18, 20, [](PixelCanvas& c, double, int f) {
        // Branches fork upward from a common foot.
        c.Line(9, 19, 9, 9, OC_ORANGE);
        c.Line(9, 14, 4, 8, OC_ORANGE);
        c.Line(4, 8, 3, 4, OC_ORANGE);
        c.Line(6, 10, 7, 5, OC_ORANGE);
        c.Line(9, 12, 14, 6, OC_ORANGE);
        c.Line(14, 6, 15, 3, OC_ORANGE);
        c.Line(12, 8, 11, 4, OC_ORANGE);
        c.Line(10, 19, 10, 10, OC_DARK_RED);
        c.Line(10, 15, 15, 10, OC_DARK_RED);
        for (int k : {3, 7, 11, 15}) c.Set(k, k == 7 || k == 11 ? 4 : 3, OC_YELLOW);
        c.Ellipse(9, 19, 7, 1.5, OC_LIGHT_GREY);   // a drift of sand
        // Bubbles rise past the branches and start again.
        for (int b = 0; b < 2; b++) {
            int y = 16 - ((f + 3 * b) % CYCLE) * 3;
            c.Set(b ? 13 : 5, y, OC_CYAN);
            c.Set(b ? 13 : 5, y - 1, OC_WHITE);
        }
    });
}

ObjectPicture cairn()
{
    return looped("cairn (summit)", 16, 24, [](PixelCanvas& c, double ph, int) {
        c.Ellipse(8, 21, 7.5, 2.8, OC_GREY);
        c.Ellipse(7.5, 17, 6, 2.4, OC_LIGHT_GREY);
        c.Ellipse(8.5, 13.5, 4.6, 2.0, OC_GREY);
        c.Ellipse(8, 10.5, 3.2, 1.6, OC_LIGHT_GREY);
        c.Fill(1, 22, 14, 23, OC_DARK_GREY);
        c.Fill(8, 1, 8, 9, OC_DARK_WOOD);      // a pole on top
        // A pennant streams in the wind at the top.
        for (int x = 9; x <= 14; x++) {
            double along = (x - 9) / 5.0;
            int y = 2 + (int)std::lround(1.3 * along * std::sin(ph - along * 3.0));
            int len = 3 - (int)(along * 2);
            c.Fill(x, y, x, y + len, x < 12 ? OC_ORANGE : OC_YELLOW);
        }
        c.Set(6, 16, OC_WHITE);                 // snow lodged on the stones
        c.Set(9, 12, OC_WHITE);
        c.Set(4, 20, OC_WHITE);
    });
}

ObjectPicture mushrooms()
{
    return looped("glowing mushrooms (cavern, burrow)", 16, 14, [](PixelCanvas& c, double ph, int) {
        const double caps[3][4] = {{4, 7, 3.2, 0.0}, {9, 4, 4.0, 2.1}, {13, 9, 2.4, 4.2}};   // x, cap y, radius, phase
        for (int k = 0; k < 3; k++) {
            double x = caps[k][0], y = caps[k][1], r = caps[k][2];
            c.Fill((int)x, (int)y + 1, (int)x + 1, 13, OC_LIGHT_GREY);
            bool bright = std::sin(ph + caps[k][3]) > 0;   // each cap glows in its own time
            c.Ellipse(x + 1, y + 1, r, r * 0.6, bright ? OC_CYAN : OC_GREEN);
            c.Fill((int)(x + 1 - r), (int)y + 1, (int)(x + r), (int)y + 1, OC_DARK_GREEN);
            c.Set((int)x, (int)y, bright ? OC_WHITE : OC_CYAN);
        }
        c.Fill(1, 13, 15, 13, OC_DARK_GREY);
    });
}

ObjectPicture snowyFir()
{
    return looped("snowy fir (tundra)", 16, 26, [](PixelCanvas& c, double, int f) {
        c.Fill(7, 20, 8, 25, OC_DARK_WOOD);
        for (int tier = 0; tier < 4; tier++) {
            int top = 1 + tier * 5, half = 2 + tier * 2;
            c.Polygon({7.5 - 0.5, (double)top, 8.5, (double)top, 8.0 + half, top + 6.0, 8.0 - half, top + 6.0}, OC_DARK_GREEN);
            // Snow along each tier's upper edge.
            c.Line(8 - half, top + 5, 7, top, OC_WHITE);
            c.Line(9, top, 8 + half - 1, top + 5, OC_LIGHT_GREY);
        }
        c.Fill(2, 25, 13, 25, OC_WHITE);
        // A flake drifts down beside it.
        c.Set(f % 2 ? 14 : 13, 2 + f * 4, OC_WHITE);
    });
}

ObjectPicture fumarole()
{
    return looped("fumarole (volcano)", 16, 22, [](PixelCanvas& c, double ph, int f) {
        c.Polygon({0, 22, 3, 15, 6, 12, 10, 12, 13, 15, 16, 22}, OC_DARK_GREY);
        c.Polygon({3, 15, 6, 12, 8, 12, 6, 16}, OC_GREY);
        // The vent's glow breathes.
        bool hot = std::sin(ph) > -0.2;
        c.Fill(7, 12, 9, 13, hot ? OC_YELLOW : OC_ORANGE);
        c.Line(8, 14, 10, 18, OC_ORANGE);
        c.Line(10, 18, 9, 21, hot ? OC_ORANGE : OC_DARK_RED);
        // Puffs of smoke rise and thin out.
        for (int p = 0; p < 2; p++) {
            int age = (f + 3 * p) % CYCLE;
            double r = 1.2 + age * 0.4;
            c.Disc(8 + (p ? 1.5 : -1.0) * age * 0.4, 10 - age * 1.8, r, age < 3 ? OC_LIGHT_GREY : OC_GREY);
        }
    });
}

ObjectPicture cactus()
{
    return looped("cactus (canyon)", 14, 24, [](PixelCanvas& c, double, int f) {
        c.Fill(5, 3, 8, 23, OC_GREEN);
        c.Fill(5, 3, 5, 23, OC_DARK_GREEN);
        c.Fill(7, 4, 7, 22, OC_DARK_GREEN);
        c.Fill(1, 12, 5, 14, OC_GREEN);         // left arm
        c.Fill(1, 7, 3, 14, OC_GREEN);
        c.Fill(1, 7, 1, 14, OC_DARK_GREEN);
        c.Fill(8, 15, 12, 17, OC_GREEN);        // right arm
        c.Fill(10, 9, 12, 17, OC_GREEN);
        c.Fill(12, 9, 12, 17, OC_DARK_GREEN);
        for (int y = 5; y < 22; y += 3) c.Set(6, y, OC_LIGHT_GREY);   // spines
        // A flower on its crown opens and closes.
        int open = f < 3 ? f : CYCLE - f;
        c.Fill(6 - open, 1 + (open == 0), 7 + open, 2, OC_DARK_RED);
        c.Set(6, 1, OC_YELLOW);
        c.Fill(3, 23, 10, 23, OC_WOOD);
    });
}

ObjectPicture bramble()
{
    return looped("bramble (thicket)", 18, 14, [](PixelCanvas& c, double ph, int) {
        c.Ellipse(6, 8, 6, 5.5, OC_DARK_GREEN);
        c.Ellipse(12, 9, 5.5, 4.5, OC_DARK_GREEN);
        c.Ellipse(8, 6, 4, 3.5, OC_GREEN);
        // Arching thorny canes.
        c.Line(1, 13, 4, 2, OC_DARK_WOOD);
        c.Line(4, 2, 8, 1, OC_DARK_WOOD);
        c.Line(16, 13, 14, 4, OC_DARK_WOOD);
        c.Set(3, 6, OC_WOOD);
        c.Set(15, 8, OC_WOOD);
        static const int BERRIES[5][2] = {{4, 9}, {7, 11}, {11, 7}, {13, 11}, {9, 4}};
        for (int k = 0; k < 5; k++) {
            c.Disc(BERRIES[k][0] + 0.5, BERRIES[k][1] + 0.5, 1.1, k % 2 ? OC_DARK_RED : OC_DARK_BLUE);
            c.Set(BERRIES[k][0], BERRIES[k][1], OC_LIGHT_GREY);
        }
        // Leaves flicker as the breeze goes through.
        for (int k = 0; k < 4; k++) c.Set(3 + k * 4, 5 + (int)std::lround(1.5 + 1.5 * std::sin(ph + k * 1.7)), OC_GREEN);
    });
}

ObjectPicture cutBlocks()
{
    return looped("cut blocks and pick (quarry)", 22, 18, [](PixelCanvas& c, double, int f) {
        c.Fill(0, 9, 12, 17, OC_LIGHT_GREY);    // two dressed blocks
        c.Fill(0, 9, 12, 9, OC_WHITE);
        c.Fill(12, 9, 12, 17, OC_GREY);
        c.Fill(4, 3, 11, 8, OC_GREY);
        c.Fill(4, 3, 11, 3, OC_LIGHT_GREY);
        c.Fill(11, 3, 11, 8, OC_DARK_GREY);
        c.Line(2, 13, 9, 14, OC_GREY);          // a drill mark
        // A pick leans on them, its handle in wood.
        c.Line(14, 17, 19, 3, OC_WOOD);
        c.Line(15, 17, 20, 3, OC_DARK_WOOD);
        c.Polygon({14, 2, 21, 3, 21, 5, 17, 4}, OC_DARK_GREY);
        c.Fill(13, 17, 21, 17, OC_GREY);        // chips at its foot
        // Dust settles.
        c.Set(16 - f % 3, 8 + f, OC_LIGHT_GREY);
    });
}

ObjectPicture iceSpire()
{
    return looped("ice spire (glacier)", 14, 24, [](PixelCanvas& c, double, int f) {
        c.Polygon({2, 23, 5, 8, 7, 0, 9, 7, 12, 23}, OC_BLUE);
        c.Polygon({5, 23, 6, 8, 7, 0, 7, 23}, OC_CYAN);
        c.Polygon({7, 23, 7, 0, 8, 7, 9, 23}, OC_WHITE);
        c.Polygon({0, 23, 2, 16, 4, 23}, OC_CYAN);
        c.Polygon({11, 23, 12, 17, 14, 23}, OC_BLUE);
        c.Fill(0, 22, 13, 23, OC_LIGHT_GREY);
        // A glint climbs the spire.
        int gy = 20 - f * 3;
        c.Set(6, gy, OC_WHITE);
        c.Set(5, gy + 1, OC_WHITE);
    });
}

}

std::vector<ObjectPicture> WorldDecorations::All()
{
    return {reeds(),   anchor(),    appleTree(), cog(),     coral(),     cairn(),    mushrooms(),
            snowyFir(), fumarole(), cactus(),    bramble(), cutBlocks(), iceSpire()};
}
