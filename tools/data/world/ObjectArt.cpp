// The pixel art of every standard graphical object. Sizes, handles and
// trigger boxes are in level pixels (a trundlet's box is 6 by 9). The
// handles follow one rule per category so that level makers can place
// objects without looking at each picture:
//   entrance: the position is where a released trundlet's top-left appears,
//             just inside the opening at the bottom of the hatch;
//   exit, hazard, decoration: the position is the middle of the picture's
//             foot on the floor (the first solid row under it);
//   trap:     the position is the left end of its 6-column trigger, on the
//             floor row; the picture's jaws sit over the trigger;
//   water:    the picture's top row is two rows above the surface line.
#include "ObjectArt.h"

#include "PixelCanvas.h"
#include "TerrainThemes.h"
#include "WorldDecorations.h"

#include <cmath>

namespace {

const double PI = 3.14159265358979;

const int ENTRANCE_FRAMES = 10;   // 1 closed .. 9 nearly open, then 0 open for good
const int TRAP_FRAMES = 8;        // 0 idle, 1 to 7 firing
const int HAZARD_FRAMES = 6;      // the level's hazard frame runs 0 to 5
const int WATER_FRAMES = 8;       // the water frame runs 0 to 7
const int DECOR_CYCLE = 6;        // decorations show frames 1 .. count - 2, then 0
const int WATER_WIDTH = 32;
const int WATER_HEIGHT = 40;
const int WATER_CREST = 2;        // rows of wave above the surface line

TgoWriter fromCanvases(const std::vector<PixelCanvas>& frames)
{
    TgoWriter t(frames[0].width, frames[0].height, (int)frames.size());
    for (size_t f = 0; f < frames.size(); f++) t.frames[f] = frames[f].pixels;
    return t;
}

// How far an entrance has opened at a frame: 1 is closed, 9 almost open, 0 open.
double entranceOpening(int frame)
{
    return frame == 0 ? 1.0 : (frame - 1) / 8.0;
}

// Thick line: a disc swept along the segment.
void bar(PixelCanvas& c, double x0, double y0, double x1, double y1, double r, unsigned char col)
{
    int steps = (int)(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int i = 0; i <= steps; i++) {
        double t = (double)i / steps;
        c.Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, col);
    }
}

void planks(PixelCanvas& c, int x0, int y0, int x1, int y1)
{
    c.Fill(x0, y0, x1, y1, OC_WOOD);
    for (int y = y0 + 3; y < y1; y += 4) c.Fill(x0, y, x1, y, OC_DARK_WOOD);
    for (int y = y0; y <= y1; y++) {
        int seam = x0 + 5 + ((y - y0) / 4 % 2) * 7;
        for (int x = seam; x < x1; x += 14) c.Set(x, y, OC_DARK_WOOD);
    }
}

// ---- entrances ----

ObjectPicture woodenHatch()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < ENTRANCE_FRAMES; f++) {
        PixelCanvas c(40, 26);
        double a = entranceOpening(f);
        c.Fill(0, 0, 39, 2, OC_DARK_WOOD);               // ceiling beam
        c.Fill(1, 1, 38, 1, OC_WOOD);
        planks(c, 4, 3, 35, 15);
        c.Fill(4, 3, 5, 15, OC_DARK_WOOD);
        c.Fill(34, 3, 35, 15, OC_DARK_WOOD);
        for (int x : {8, 31}) c.Fill(x, 3, x + 1, 15, OC_GREY);   // iron bands
        for (int x : {8, 31}) for (int y = 5; y < 15; y += 4) c.Set(x, y, OC_LIGHT_GREY);
        c.Fill(4, 16, 35, 17, OC_DARK_WOOD);             // floor of the box
        // The opening and the two flaps that swing down from outer hinges.
        c.Fill(12, 15, 27, 17, a > 0.05 ? OC_OUTLINE : OC_DARK_WOOD);
        double th = a * PI * 0.45;
        double len = 8.0;
        bar(c, 12, 16.5, 12 + len * std::cos(th), 16.5 + len * std::sin(th), 0.9, OC_WOOD);
        bar(c, 27, 16.5, 27 - len * std::cos(th), 16.5 + len * std::sin(th), 0.9, OC_WOOD);
        c.Disc(12, 16.5, 1.2, OC_GREY);
        c.Disc(27, 16.5, 1.2, OC_GREY);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"entrance", "wooden hatch", fromCanvases(frames)};
    p.picture.handleX = 17;
    p.picture.handleY = 16;
    return p;
}

ObjectPicture steelChute()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < ENTRANCE_FRAMES; f++) {
        PixelCanvas c(40, 26);
        double a = entranceOpening(f);
        c.Fill(14, 0, 25, 8, OC_GREY);                    // pipe from above
        c.Fill(14, 0, 15, 8, OC_LIGHT_GREY);
        c.Fill(24, 0, 25, 8, OC_DARK_GREY);
        c.Fill(12, 3, 27, 4, OC_DARK_GREY);               // flange
        c.Polygon({14, 8, 26, 8, 34, 16, 6, 16}, OC_GREY); // funnel
        c.Polygon({14, 8, 17, 8, 10, 16, 6, 16}, OC_LIGHT_GREY);
        c.Fill(5, 16, 34, 18, OC_DARK_GREY);              // rim, striped round the open mouth
        for (int x = 5; x <= 34; x++)
            if (((x / 3) % 2) == 0) c.Fill(x, 17, x, 17, OC_YELLOW);
        c.Fill(12, 15, 27, 18, OC_OUTLINE);
        for (int x : {9, 15, 24, 30}) c.Set(x, 12 + (x < 20 ? (x - 6) / 4 : (34 - x) / 4) / 2, OC_LIGHT_GREY);
        // Two shutters under the mouth slide apart, on rails either side.
        c.Fill(2, 19, 9, 19, OC_DARK_GREY);
        c.Fill(30, 19, 37, 19, OC_DARK_GREY);
        int shift = (int)std::lround(a * 9.0);
        c.Fill(11 - shift, 19, 19 - shift, 21, OC_LIGHT_GREY);
        c.Fill(20 + shift, 19, 28 + shift, 21, OC_LIGHT_GREY);
        c.Fill(11 - shift, 21, 19 - shift, 21, OC_GREY);
        c.Fill(20 + shift, 21, 28 + shift, 21, OC_GREY);
        c.Set(19 - shift, 20, OC_YELLOW);
        c.Set(20 + shift, 20, OC_YELLOW);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"entrance", "steel chute", fromCanvases(frames)};
    p.picture.handleX = 17;
    p.picture.handleY = 19;
    return p;
}

ObjectPicture stonePortcullis()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < ENTRANCE_FRAMES; f++) {
        PixelCanvas c(40, 26);
        double a = entranceOpening(f);
        // A block of stone hanging from the ceiling with a dark gateway.
        c.Fill(3, 0, 36, 21, OC_GREY);
        for (int y = 0; y <= 21; y += 5) c.Fill(3, y, 36, y, OC_DARK_GREY);
        for (int row = 0; row * 5 <= 21; row++)
            for (int x = 3 + (row % 2) * 5; x <= 36; x += 10) c.Fill(x, row * 5, x, std::min(21, row * 5 + 4), OC_DARK_GREY);
        for (int y = 1; y <= 21; y += 5) c.Fill(4, y, 35, y, OC_LIGHT_GREY);
        c.Fill(12, 6, 27, 21, OC_OUTLINE);               // the gateway
        c.Ellipse(19.5, 7, 8, 4, OC_OUTLINE);
        // The portcullis rises into the stone as the gate opens.
        int bottom = 21 - (int)std::lround(a * 15.0);
        for (int x = 13; x <= 26; x += 3) c.Fill(x, 4, x, bottom, OC_DARK_WOOD);
        for (int y = bottom - 1; y >= 5; y -= 4) c.Fill(13, y, 26, y, OC_DARK_WOOD);
        for (int x = 13; x <= 26; x += 3) c.Set(x, bottom + 1, OC_GREY);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"entrance", "stone portcullis", fromCanvases(frames)};
    p.picture.handleX = 17;
    p.picture.handleY = 17;
    return p;
}

// ---- exits ----

void exitTrigger(TgoWriter& t)
{
    // A trundlet counts as inside once its middle is within three columns
    // of the doorway's middle and its feet are at the door's floor.
    t.triggerLeft = -6;
    t.triggerRight = 0;
    t.triggerTop = -6;
    t.triggerBottom = 0;
}

ObjectPicture woodenHut()
{
    PixelCanvas c(36, 32);
    c.Polygon({1, 13, 18, 1, 35, 13}, OC_YELLOW);         // thatched roof
    c.Polygon({1, 13, 18, 1, 20, 3, 5, 13}, OC_WHITE);
    for (int y = 4; y < 13; y += 3)
        for (int x = 0; x < 36; x += 4)
            if (c.Get(x + (y % 2) * 2, y)) c.Set(x + (y % 2) * 2, y, OC_ORANGE);   // straw, inside the roof only
    planks(c, 4, 13, 31, 31);
    c.Fill(4, 13, 31, 14, OC_DARK_WOOD);
    c.Fill(12, 17, 23, 31, OC_DARK_WOOD);                // door frame
    c.Fill(14, 19, 21, 31, OC_OUTLINE);                  // doorway
    c.Ellipse(17.5, 19, 4, 2, OC_OUTLINE);
    c.Fill(15, 27, 20, 31, OC_DARK_RED);                 // warm light inside
    c.Fill(16, 29, 19, 31, OC_ORANGE);
    c.Fill(6, 18, 9, 21, OC_YELLOW);                     // windows
    c.Fill(26, 18, 29, 21, OC_YELLOW);
    c.Frame(6, 18, 9, 21, OC_DARK_WOOD);
    c.Frame(26, 18, 29, 21, OC_DARK_WOOD);
    c.Fill(25, 0, 27, 6, OC_DARK_GREY);                  // chimney
    c.Outline(OC_OUTLINE);
    ObjectPicture p{"exit", "wooden hut", fromCanvases({c})};
    p.picture.handleX = 18;
    p.picture.handleY = 32;
    exitTrigger(p.picture);
    return p;
}

ObjectPicture stoneArch()
{
    PixelCanvas c(36, 32);
    c.Fill(2, 8, 33, 31, OC_GREY);
    c.Ellipse(17.5, 9, 16, 9, OC_GREY);
    for (int y = 4; y <= 31; y += 5) c.Fill(2, y, 33, y, OC_DARK_GREY);
    for (int row = 0; row * 5 + 4 <= 31; row++)
        for (int x = 2 + (row % 2) * 4; x <= 33; x += 8) c.Fill(x, row * 5 + 4, x, row * 5 + 8, OC_DARK_GREY);
    c.Fill(10, 14, 25, 31, OC_OUTLINE);                  // passage
    c.Ellipse(17.5, 14, 8, 7, OC_OUTLINE);
    c.Ellipse(17.5, 21, 5, 7, OC_DARK_BLUE);             // glow far inside
    c.Ellipse(17.5, 23, 3, 5, OC_BLUE);
    c.Fill(15, 26, 20, 31, OC_CYAN);
    c.Ellipse(17.5, 14, 9, 8, OC_LIGHT_GREY);            // keystone ring
    c.Ellipse(17.5, 14, 8, 7, OC_OUTLINE);
    c.Fill(10, 14, 25, 19, OC_OUTLINE);
    c.Ellipse(17.5, 21, 5, 7, OC_DARK_BLUE);
    c.Ellipse(17.5, 23, 3, 5, OC_BLUE);
    c.Fill(15, 26, 20, 31, OC_CYAN);
    c.Fill(16, 3, 19, 7, OC_LIGHT_GREY);                 // keystone
    c.Fill(3, 12, 6, 20, OC_DARK_RED);                   // banners
    c.Fill(29, 12, 32, 20, OC_DARK_RED);
    c.Polygon({3, 20, 7, 20, 5, 23}, OC_DARK_RED);
    c.Polygon({29, 20, 33, 20, 31, 23}, OC_DARK_RED);
    c.Fill(4, 14, 5, 17, OC_YELLOW);
    c.Fill(30, 14, 31, 17, OC_YELLOW);
    c.Outline(OC_OUTLINE);
    ObjectPicture p{"exit", "stone arch", fromCanvases({c})};
    p.picture.handleX = 18;
    p.picture.handleY = 32;
    exitTrigger(p.picture);
    return p;
}

ObjectPicture metalPod()
{
    PixelCanvas c(36, 32);
    c.Ellipse(17.5, 17, 15, 15, OC_GREY);                // capsule
    c.Fill(3, 17, 32, 31, OC_GREY);
    c.Ellipse(14, 12, 9, 8, OC_LIGHT_GREY);
    c.Ellipse(17.5, 17, 12, 12, OC_GREY);
    c.Fill(6, 17, 29, 31, OC_GREY);
    c.Fill(3, 27, 32, 31, OC_DARK_GREY);                 // base ring
    for (int x = 5; x < 32; x += 4) c.Set(x, 29, OC_LIGHT_GREY);
    c.Fill(12, 13, 23, 28, OC_OUTLINE);                  // doorway
    c.Ellipse(17.5, 13, 6, 5, OC_OUTLINE);
    c.Ellipse(17.5, 20, 4, 8, OC_BLUE);                  // beam of light inside
    c.Fill(15, 20, 20, 28, OC_CYAN);
    c.Fill(17, 14, 18, 28, OC_WHITE);
    c.Fill(16, 0, 19, 3, OC_DARK_GREY);                  // lamp on top
    c.Disc(17.5, 2.5, 2, OC_ORANGE);
    c.Set(17, 1, OC_YELLOW);
    c.Outline(OC_OUTLINE);
    ObjectPicture p{"exit", "metal pod", fromCanvases({c})};
    p.picture.handleX = 18;
    p.picture.handleY = 32;
    exitTrigger(p.picture);
    return p;
}

ObjectPicture treeStump()
{
    PixelCanvas c(36, 32);
    c.Fill(5, 8, 30, 31, OC_DARK_WOOD);
    for (int x = 7; x < 30; x += 4) c.Fill(x, 9, x, 31, OC_WOOD);
    c.Ellipse(17.5, 8, 13, 4, OC_WOOD);                  // cut top with rings
    c.Ellipse(17.5, 8, 9, 2.5, OC_DARK_WOOD);
    c.Ellipse(17.5, 8, 5, 1.5, OC_WOOD);
    c.Polygon({5, 31, 0, 31, 5, 24}, OC_DARK_WOOD);      // roots
    c.Polygon({30, 31, 35, 31, 30, 24}, OC_DARK_WOOD);
    c.Ellipse(17.5, 23, 7, 8, OC_OUTLINE);               // round door
    c.Fill(11, 23, 24, 31, OC_OUTLINE);
    c.Ellipse(17.5, 23, 5, 6, OC_DARK_GREEN);
    c.Fill(13, 23, 22, 31, OC_DARK_GREEN);
    c.Fill(14, 26, 21, 31, OC_GREEN);
    c.Disc(21, 26, 1, OC_YELLOW);
    c.Ellipse(8, 6, 4, 3, OC_GREEN);                     // a tuft of leaves
    c.Ellipse(11, 4, 3, 2, OC_DARK_GREEN);
    c.Outline(OC_OUTLINE);
    ObjectPicture p{"exit", "tree stump", fromCanvases({c})};
    p.picture.handleX = 18;
    p.picture.handleY = 32;
    exitTrigger(p.picture);
    return p;
}

// ---- traps ----

void trapPlacement(TgoWriter& t)
{
    // The trap's trigger is its position and the five columns right of it;
    // the jaws (picture column 12) sit over the trigger's middle.
    t.handleX = 6;
    t.handleY = t.height;
}

ObjectPicture crusher()
{
    static const int DROP[TRAP_FRAMES] = {0, 5, 11, 11, 11, 8, 5, 2};
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < TRAP_FRAMES; f++) {
        PixelCanvas c(24, 24);
        c.Fill(1, 0, 22, 2, OC_DARK_WOOD);               // beam and posts
        c.Fill(1, 0, 2, 23, OC_DARK_WOOD);
        c.Fill(21, 0, 22, 23, OC_DARK_WOOD);
        c.Fill(2, 1, 21, 1, OC_WOOD);
        c.Fill(0, 22, 23, 23, OC_DARK_GREY);             // base plate
        int top = 4 + DROP[f];
        for (int y = 3; y < top; y++) c.Set(11 + (y % 2), y, OC_LIGHT_GREY);   // chain
        c.Fill(5, top, 18, top + 6, OC_DARK_GREY);        // the weight
        c.Fill(6, top + 1, 17, top + 1, OC_GREY);
        c.Fill(7, top + 3, 16, top + 4, OC_GREY);
        c.Fill(9, top + 2, 14, top + 2, OC_LIGHT_GREY);
        if (DROP[f] >= 11) {                               // dust of the impact
            c.Set(3, 20, OC_LIGHT_GREY);
            c.Set(20, 20, OC_LIGHT_GREY);
            c.Set(4, 18, OC_GREY);
            c.Set(19, 18, OC_GREY);
        }
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"trap", "crusher", fromCanvases(frames)};
    trapPlacement(p.picture);
    return p;
}

ObjectPicture snapper()
{
    static const double CLOSE[TRAP_FRAMES] = {0.0, 0.6, 1.0, 1.0, 1.0, 0.75, 0.45, 0.2};
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < TRAP_FRAMES; f++) {
        PixelCanvas c(24, 14);
        c.Fill(2, 12, 21, 13, OC_DARK_GREY);               // base
        c.Disc(11.5, 11.5, 2.5, OC_GREY);                   // hinge spring
        double phi = CLOSE[f] * PI / 2 * 0.95;
        for (int side = -1; side <= 1; side += 2) {
            double hx = 11.5, hy = 11.5, len = 10.0;
            double ex = hx + side * len * std::cos(phi), ey = hy - len * std::sin(phi);
            bar(c, hx, hy, ex, ey, 0.8, OC_LIGHT_GREY);
            // Teeth point inwards along the jaw.
            for (int k = 1; k <= 4; k++) {
                double t = k / 4.5;
                double px = hx + (ex - hx) * t, py = hy + (ey - hy) * t;
                double nx = -side * std::sin(phi), ny = -std::cos(phi);
                c.Line((int)std::lround(px), (int)std::lround(py), (int)std::lround(px + 2 * nx), (int)std::lround(py + 2 * ny), OC_WHITE);
            }
        }
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"trap", "snapper", fromCanvases(frames)};
    trapPlacement(p.picture);
    return p;
}

ObjectPicture spikePlate()
{
    static const int RISE[TRAP_FRAMES] = {0, 4, 9, 10, 10, 7, 4, 1};
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < TRAP_FRAMES; f++) {
        PixelCanvas c(24, 14);
        int h = RISE[f];
        for (int x = 3; x <= 20; x += 3) {
            if (h > 0) c.Polygon({(double)x - 1, 11.0, (double)x + 2, 11.0, x + 0.5, 11.0 - h}, OC_LIGHT_GREY);
            if (h > 2) c.Line(x, 11 - 1, x, 11 - h + 1, OC_WHITE);
        }
        c.Fill(0, 11, 23, 13, OC_DARK_GREY);              // plate with holes
        c.Fill(1, 11, 22, 11, OC_GREY);
        for (int x = 3; x <= 20; x += 3) c.Set(x, 12, OC_OUTLINE);
        c.Set(0, 11, OC_DARK_RED);
        c.Set(23, 11, OC_DARK_RED);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"trap", "spike plate", fromCanvases(frames)};
    trapPlacement(p.picture);
    return p;
}

// ---- hazards ----

void hazardPlacement(TgoWriter& t, int halfWidth)
{
    // Burns a trundlet whose middle comes within `halfWidth` columns of the
    // hazard's middle while its feet are in the picture's height.
    t.handleX = t.width / 2;
    t.handleY = t.height;
    t.triggerLeft = -halfWidth - 3;
    t.triggerRight = halfWidth - 3;
    t.triggerTop = -t.height + 2;
    t.triggerBottom = 1;
}

ObjectPicture firePit()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < HAZARD_FRAMES; f++) {
        PixelCanvas c(20, 22);
        double ph = 2 * PI * f / HAZARD_FRAMES;
        // Flame tongues: heights from sines that repeat after six frames.
        for (int x = 2; x <= 17; x++) {
            double u = (x - 9.5) / 8.0;
            double body = 1.0 - u * u;
            double h = 13.0 * body + 2.5 * std::sin(ph + x * 0.9) + 1.5 * std::sin(2 * ph - x * 1.7);
            int top = 16 - (int)std::lround(h);
            for (int y = std::max(0, top); y <= 16; y++) {
                double depth = (double)(y - top) / std::max(1.0, h);
                unsigned char col = depth < 0.25 ? OC_DARK_RED : depth < 0.55 ? OC_ORANGE : depth < 0.85 ? OC_YELLOW : OC_WHITE;
                c.Set(x, y, col);
            }
        }
        // Sparks rising.
        for (int k = 0; k < 3; k++) {
            int sy = (int)std::fmod(14.0 - f * 2.3 - k * 5.0 + 30.0, 14.0);
            c.Set(4 + k * 6 + (f + k) % 3, sy, OC_YELLOW);
        }
        c.Fill(1, 16, 18, 21, OC_DARK_GREY);               // iron bowl
        c.Fill(0, 16, 19, 17, OC_GREY);
        for (int x = 2; x < 18; x += 3) c.Set(x, 17, OC_DARK_GREY);
        c.Fill(4, 20, 15, 21, OC_OUTLINE);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"hazard", "fire pit", fromCanvases(frames)};
    hazardPlacement(p.picture, 7);
    return p;
}

ObjectPicture teslaCoil()
{
    std::vector<PixelCanvas> frames;
    uint32_t seed = 77;
    auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (double)(seed >> 8) / 16777216.0;
    };
    for (int f = 0; f < HAZARD_FRAMES; f++) {
        PixelCanvas c(26, 22);
        for (int side : {0, 1}) {
            int x0 = side ? 20 : 2;
            c.Fill(x0, 6, x0 + 3, 19, OC_DARK_GREY);       // posts with copper coils
            for (int y = 8; y < 18; y += 2) c.Fill(x0, y, x0 + 3, y, OC_ORANGE);
            c.Disc(x0 + 1.5, 4.5, 2.5, OC_LIGHT_GREY);
            c.Set(x0 + 1, 3, OC_WHITE);
        }
        c.Fill(0, 19, 25, 21, OC_DARK_GREY);
        c.Fill(1, 19, 24, 19, OC_GREY);
        // The arc: a jagged path from ball to ball, new every frame.
        double px = 5.0, py = 5.0;
        int segments = 6;
        for (int k = 1; k <= segments; k++) {
            double nx = 5.0 + 16.0 * k / segments;
            double ny = (k == segments) ? 5.0 : 5.0 + (rnd() - 0.3) * 9.0;
            c.Line((int)px, (int)py, (int)nx, (int)ny, OC_CYAN);
            c.Line((int)px, (int)py + 1, (int)nx, (int)ny + 1, OC_WHITE);
            if (rnd() < 0.4) c.Line((int)nx, (int)ny, (int)(nx + 2), (int)(ny + 4 + rnd() * 3), OC_CYAN);
            px = nx;
            py = ny;
        }
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"hazard", "tesla coil", fromCanvases(frames)};
    hazardPlacement(p.picture, 9);
    return p;
}

ObjectPicture sawBlade()
{
    const int teeth = 10;
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < HAZARD_FRAMES; f++) {
        PixelCanvas c(24, 16);
        double cx = 11.5, cy = 12.5, r = 9.0;
        double turn = 2 * PI / teeth * f / HAZARD_FRAMES;
        std::vector<double> poly;
        for (int k = 0; k < teeth; k++) {
            double a0 = turn + 2 * PI * k / teeth;
            double a1 = a0 + 2 * PI / teeth * 0.55;
            poly.push_back(cx + (r + 1.8) * std::cos(a0));
            poly.push_back(cy + (r + 1.8) * std::sin(a0));
            poly.push_back(cx + r * std::cos(a1));
            poly.push_back(cy + r * std::sin(a1));
        }
        c.Polygon(poly, OC_LIGHT_GREY);
        c.Disc(cx, cy, r - 1.5, OC_GREY);
        for (int k = 0; k < 3; k++) {                      // spokes show the turning
            double a = turn * 3 + 2 * PI * k / 3;
            c.Line((int)cx, (int)cy, (int)std::lround(cx + 6 * std::cos(a)), (int)std::lround(cy + 6 * std::sin(a)), OC_DARK_GREY);
        }
        c.Disc(cx, cy, 1.5, OC_DARK_RED);
        c.Fill(0, 12, 23, 15, OC_DARK_GREY);               // housing in the floor
        c.Fill(0, 12, 23, 12, OC_GREY);
        for (int x = 1; x < 23; x += 3) c.Set(x, 14, (x / 3) % 2 ? OC_YELLOW : OC_OUTLINE);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"hazard", "saw blade", fromCanvases(frames)};
    hazardPlacement(p.picture, 8);
    return p;
}

// ---- decorations ----

// Decorations loop over DECOR_CYCLE frames; one spare frame (a copy of the
// first) follows, because the last frame of a decoration is never shown.
TgoWriter decorLoop(std::vector<PixelCanvas> frames)
{
    frames.push_back(frames[0]);
    return fromCanvases(frames);
}

ObjectPicture flag(bool blue)
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < DECOR_CYCLE; f++) {
        PixelCanvas c(18, 28);
        c.Fill(2, 2, 3, 27, OC_LIGHT_GREY);                // pole
        c.Fill(3, 2, 3, 27, OC_GREY);
        c.Disc(2.5, 1.5, 1.6, OC_YELLOW);
        c.Fill(0, 26, 5, 27, OC_DARK_GREY);
        double ph = 2 * PI * f / DECOR_CYCLE;
        for (int x = 4; x <= 16; x++) {
            double along = (x - 4) / 12.0;
            double wave = 1.6 * along * std::sin(ph - along * 4.0);
            int top = 3 + (int)std::lround(wave);
            int bottom = 12 + (int)std::lround(wave) - (int)(along * 2);
            for (int y = top; y <= bottom; y++) {
                bool shade = std::cos(ph - along * 4.0) < -0.3;
                unsigned char col = blue ? (shade ? OC_DARK_BLUE : OC_BLUE) : (shade ? OC_DARK_GREEN : OC_GREEN);
                c.Set(x, y, col);
            }
            // A white stripe across the middle tells the colours apart at a glance.
            int mid = (top + bottom) / 2;
            if (x > 5) c.Set(x, mid, OC_WHITE);
        }
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"uninteractive", blue ? "blue flag" : "green flag", decorLoop(frames)};
    p.picture.handleX = 3;
    p.picture.handleY = 28;
    return p;
}

ObjectPicture torch()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < DECOR_CYCLE; f++) {
        PixelCanvas c(10, 20);
        double ph = 2 * PI * f / DECOR_CYCLE;
        c.Fill(4, 8, 5, 19, OC_DARK_WOOD);
        c.Fill(3, 8, 6, 9, OC_DARK_GREY);
        double lean = 0.8 * std::sin(ph);
        double h = 6.0 + 1.0 * std::sin(2 * ph + 1.0);
        c.Ellipse(4.5 + lean * 0.5, 8 - h / 2, 2.6, h / 2 + 0.5, OC_ORANGE);
        c.Ellipse(4.5 + lean, 8 - h / 2 + 1, 1.6, h / 2 - 0.5, OC_YELLOW);
        c.Set((int)std::lround(4.5 + lean), 6, OC_WHITE);
        c.Set((int)std::lround(4.5 + lean * 1.5), (int)std::lround(8 - h - 1), OC_ORANGE);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"uninteractive", "torch", decorLoop(frames)};
    p.picture.handleX = 5;
    p.picture.handleY = 20;
    return p;
}

ObjectPicture flowers()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < DECOR_CYCLE; f++) {
        PixelCanvas c(16, 14);
        double ph = 2 * PI * f / DECOR_CYCLE;
        const double stems[3][3] = {{4, 8, 0.0}, {8, 11, 1.5}, {12, 7, 3.0}};   // x, height, phase
        const unsigned char heads[3] = {OC_YELLOW, OC_WHITE, OC_ORANGE};
        for (int s = 0; s < 3; s++) {
            double sway = 1.4 * std::sin(ph + stems[s][2]);
            double x0 = stems[s][0], h = stems[s][1];
            int tx = (int)std::lround(x0 + sway), ty = 13 - (int)h;
            c.Line((int)x0, 13, tx, ty, OC_DARK_GREEN);
            c.Set((int)x0 + 1, 11, OC_GREEN);
            c.Set((int)x0 - 1, 10, OC_GREEN);
            c.Disc(tx + 0.5, ty + 0.5, 1.8, heads[s]);
            c.Set(tx, ty, OC_DARK_RED);
        }
        for (int x = 1; x < 15; x += 2) c.Set(x, 13, OC_GREEN);
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"uninteractive", "flowers", decorLoop(frames)};
    p.picture.handleX = 8;
    p.picture.handleY = 14;
    return p;
}

ObjectPicture crystals()
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < DECOR_CYCLE; f++) {
        PixelCanvas c(16, 16);
        c.Polygon({3, 15, 5, 5, 7, 3, 8, 15}, OC_BLUE);
        c.Polygon({5, 15, 7, 3, 8, 15}, OC_CYAN);
        c.Polygon({7, 15, 9, 1, 11, 0, 12, 15}, OC_CYAN);
        c.Polygon({10, 15, 11, 0, 12, 15}, OC_WHITE);
        c.Polygon({11, 15, 13, 7, 15, 8, 15, 15}, OC_BLUE);
        c.Fill(1, 14, 15, 15, OC_DARK_GREY);
        // A glint travels up the tallest crystal.
        int gy = 13 - f * 2;
        c.Set(10, gy, OC_WHITE);
        c.Set(9, gy, OC_WHITE);
        if (f == 3) {
            c.Set(11, 0, OC_WHITE);
            c.Set(12, 1, OC_WHITE);
            c.Set(10, 1, OC_WHITE);
        }
        c.Outline(OC_OUTLINE);
        frames.push_back(c);
    }
    ObjectPicture p{"uninteractive", "crystals", decorLoop(frames)};
    p.picture.handleX = 8;
    p.picture.handleY = 16;
    return p;
}

// ---- water (values are terrain palette indexes) ----

ObjectPicture liquid(const char* name, int first, bool foam, bool lava)
{
    std::vector<PixelCanvas> frames;
    for (int f = 0; f < WATER_FRAMES; f++) {
        PixelCanvas c(WATER_WIDTH, WATER_HEIGHT);
        double ph = 2 * PI * f / WATER_FRAMES;
        for (int x = 0; x < WATER_WIDTH; x++) {
            double u = 2 * PI * x / WATER_WIDTH;
            double amp = foam ? 1.9 : 1.0;
            double s = WATER_CREST + amp * std::sin(u - ph) + 0.5 * std::sin(2 * u + ph);
            int top = (int)std::lround(s);
            for (int y = std::max(0, top); y < WATER_HEIGHT; y++) {
                int depth = y - top;
                // Lighter near the surface, darker below, with slow bands of light.
                double shade = 6.0 - depth * 0.2 + 0.55 * std::sin(u + y * 0.9 - ph);
                if (foam) shade = 5.5 - depth * 0.25 + 0.9 * std::sin(2 * u + y * 0.6 - 2 * ph);
                // Lava churns in slow cells rather than running in bands.
                if (lava) shade = 4.2 + 2.2 * std::sin(2 * u + 1.5 * std::sin(y * 0.45 + ph)) * std::cos(u - y * 0.3 + ph) - depth * 0.04;
                int v = (int)std::lround(shade);
                v = std::max(0, std::min(7, v));
                if (depth == 0) v = foam || lava ? 7 : 6;
                c.Set(x, y, (unsigned char)(first + v));
            }
            if (foam && std::sin(u - ph) > 0.4) {
                // White caps on the crests, and spray above the highest.
                c.Set(x, top + 1, (unsigned char)(first + 7));
                if (std::sin(u - ph) > 0.8) c.Set(x, std::max(0, top - 1), (unsigned char)(first + 7));
            }
        }
        if (lava) {
            // Bubbles that swell and burst on the surface, looping with the waves.
            for (int b = 0; b < 3; b++) {
                int bx = 5 + b * 11;
                double grow = std::fmod(f / (double)WATER_FRAMES + b / 3.0, 1.0);
                c.Disc(bx, 3 + 6 * (1 - grow), 0.6 + 1.6 * grow, (unsigned char)(first + 7));
            }
        }
        frames.push_back(c);
    }
    ObjectPicture p{"water", name, fromCanvases(frames)};
    p.picture.handleX = 0;
    p.picture.handleY = WATER_CREST;
    p.picture.baseFrame = 0;
    return p;
}

}

std::vector<ObjectPicture> ObjectArt::All()
{
    std::vector<ObjectPicture> all;
    all.push_back(woodenHatch());
    all.push_back(steelChute());
    all.push_back(stonePortcullis());
    all.push_back(woodenHut());
    all.push_back(stoneArch());
    all.push_back(metalPod());
    all.push_back(treeStump());
    all.push_back(crusher());
    all.push_back(snapper());
    all.push_back(spikePlate());
    all.push_back(firePit());
    all.push_back(teslaCoil());
    all.push_back(sawBlade());
    all.push_back(flag(false));   // picture 0: the green player's home
    all.push_back(flag(true));    // picture 1: the blue player's home
    all.push_back(torch());
    all.push_back(flowers());
    all.push_back(crystals());
    for (const ObjectPicture& p : WorldDecorations::All()) all.push_back(p);   // decorations 5 on
    all.push_back(liquid("water", THEME_WATER, false, false));
    all.push_back(liquid("choppy water", THEME_WATER, true, false));
    all.push_back(liquid("lava", THEME_LAVA, false, true));
    return all;
}
