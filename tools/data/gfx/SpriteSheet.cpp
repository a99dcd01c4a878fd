// Paints the trundlet sprite sheet. Each frame is drawn by a small puppet
// (head, body, arms, legs and the tool of the skill) placed by the frame's
// anchor, so a table's frames line up with each other and with the walker.
#include "SpriteSheet.h"

#include "GfxColours.h"

#include <cmath>
#include <string>
#include <vector>

using namespace gfx;

namespace {

// The frame tables: rectangle of frame k and the anchor (offsetX, offsetY)
// by which the game places it. The puppet's centre column is -offsetX and
// its feet stand on row 9 - offsetY, the walker's foot row.
struct Table {
    const char* name;
    int frames;
    int x0, y0, dx;   // frame k at x0 + dx * k (with wraps below)
    int w, h;
    int offX, offY;
    int wrapAt, y1;   // frames from wrapAt restart at x0 on row y1 (0: none)
};

const Table TABLES[] = {
    {"walkRight", 8, 20, 0, 16, 7, 10, -3, 0, 0, 0},
    {"walkLeft", 8, 132, 10, -16, 7, 10, -3, 0, 0, 0},
    {"fallRight", 4, 16, 20, 16, 6, 10, -3, 0, 0, 0},
    {"fallLeft", 4, 64, 30, -16, 6, 10, -3, 0, 0, 0},
    {"digger", 16, 16, 247, 16, 16, 13, -8, -2, 0, 0},
    {"bashRight", 32, 18, 261, 16, 16, 10, -8, 0, 16, 271},
    {"bashLeft", 32, 18, 281, 16, 16, 10, -4, 0, 16, 291},
    {"buildRight", 16, 20, 195, 16, 9, 13, -5, -3, 0, 0},
    {"buildLeft", 16, 19, 208, 16, 9, 13, -6, -3, 0, 0},
    {"blocker", 16, 20, 148, 16, 10, 10, -5, 0, 0, 0},
    {"bomberWarning", 16, 20, 128, 16, 8, 10, -4, 0, 0, 0},
    {"mineRight", 24, 16, 301, 16, 16, 13, -8, -2, 12, 314},
    {"mineLeft", 24, 16, 327, 16, 16, 13, -9, -2, 12, 340},
    {"countdownDigits", 7, 217, 32, 16, 5, 5, -2, 0, 0, 0},
    {"splatter", 16, 16, 138, 16, 16, 9, -8, 0, 0, 0},
    {"floatOpenRight", 4, 19, 96, 16, 16, 16, -6, 0, 0, 0},
    {"floatOpenLeft", 4, 19, 112, 16, 16, 16, -6, 0, 0, 0},
    {"floatRight", 4, 83, 96, 16, 16, 16, -6, -6, 0, 0}, // swing positions; frames k and 7 - k share one
    {"floatLeft", 4, 83, 112, 16, 16, 16, -6, -6, 0, 0},
    {"shrugRight", 7, 20, 221, 16, 9, 13, -5, -3, 0, 0},
    {"shrugLeft", 7, 19, 234, 16, 9, 13, -5, -3, 0, 0},
    {"climbRight", 8, 17, 40, 16, 15, 12, -6, -1, 0, 0},
    {"climbLeft", 8, 22, 52, 16, 15, 12, -3, -2, 0, 0},
    {"drowner", 16, 19, 158, 16, 16, 9, -6, 0, 0, 0},
    {"burner", 16, 19, 174, 16, 16, 9, -6, 0, 0, 0},
    {"hoistRight", 8, 16, 64, 16, 16, 15, -6, -2, 0, 0},
    {"hoistLeft", 8, 21, 80, 16, 16, 15, -4, -2, 0, 0},
    {"goingHome", 7, 20, 182, 16, 8, 10, -3, 0, 0, 0},
};

struct Single {
    const char* name;
    int frame;
    int x, y, w, h;
    bool mask;
};

const Single SINGLES[] = {
    {"explosionMask", 0, 176, 20, 29, 23, true},
    {"digMaskLeft", 0, 245, 68, 10, 4, true},
    {"digMaskLeft", 1, 256, 68, 6, 9, true},
    {"digMaskLeft", 2, 271, 68, 8, 9, true},
    {"digMaskLeft", 3, 287, 68, 9, 9, true},
    {"digMaskRight", 0, 178, 68, 10, 4, true},
    {"digMaskRight", 1, 201, 68, 5, 9, true},
    {"digMaskRight", 2, 217, 68, 8, 9, true},
    {"digMaskRight", 3, 233, 68, 7, 9, true},
    {"explosionImage", 0, 248, 90, 32, 32, false},
};

const int TABLE_COUNT = sizeof(TABLES) / sizeof(TABLES[0]);
const int SINGLE_COUNT = sizeof(SINGLES) / sizeof(SINGLES[0]);

void FrameRect(const Table& t, int k, int& x, int& y)
{
    if (t.wrapAt && k >= t.wrapAt) {
        x = t.x0 + t.dx * (k - t.wrapAt);
        y = t.y1;
    } else {
        x = t.x0 + t.dx * k;
        y = t.y0;
    }
}

// The puppet: draws in figure coordinates (dx forward from the centre
// column, dy up from the foot row), clipped to its frame.
class Fig {
public:
    Canvas& c;
    int rx, ry, rw, rh; // the frame rectangle
    int cx, base;       // centre column and foot row within it
    int dir;            // +1 facing right, -1 facing left
    int clipTop;        // rows above this (frame rows) are not painted

    Fig(Canvas& canvas, int x, int y, int w, int h, int centre, int foot, int facing)
        : c(canvas), rx(x), ry(y), rw(w), rh(h), cx(centre), base(foot), dir(facing), clipTop(0)
    {
    }

    int X(int dx) const { return cx + dir * dx; }
    int Y(int dy) const { return base - dy; }

    void Raw(int fx, int fy, Rgb col)
    {
        if (fx < 0 || fy < clipTop || fx >= rw || fy >= rh)
            return;
        c.Set(rx + fx, ry + fy, col);
    }
    void P(int dx, int dy, Rgb col) { Raw(X(dx), Y(dy), col); }
    void Line(int dx0, int dy0, int dx1, int dy1, Rgb col)
    {
        int x0 = X(dx0), y0 = Y(dy0), x1 = X(dx1), y1 = Y(dy1);
        int ax = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        int ay = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = ax + ay;
        for (;;) {
            Raw(x0, y0, col);
            if (x0 == x1 && y0 == y1)
                break;
            int e2 = 2 * err;
            if (e2 >= ay) { err += ay; x0 += sx; }
            if (e2 <= ax) { err += ax; y0 += sy; }
        }
    }
    // An arm or leg ending in a hand (skin) or foot (cloth).
    void Limb(int dx0, int dy0, int dx1, int dy1, Rgb end)
    {
        Line(dx0, dy0, dx1, dy1, SHEET_BLUE);
        P(dx1, dy1, end);
    }

    // Side view head, hair at the back, face forward; top is its highest row.
    void HeadSide(int hx, int top, Rgb face = SKIN)
    {
        P(hx - 1, top, SHEET_GREEN);
        P(hx, top, SHEET_GREEN);
        P(hx - 1, top - 1, SHEET_GREEN);
        P(hx, top - 1, SHEET_GREEN);
        P(hx + 1, top - 1, SHEET_GREEN);
        P(hx - 1, top - 2, SHEET_GREEN);
        P(hx, top - 2, face);
        P(hx + 1, top - 2, face);
        P(hx, top - 3, face);
        P(hx + 1, top - 3, face);
    }
    // Front view head: a tuft, a fringe, the face.
    void HeadFront(int hx, int top, Rgb face = SKIN)
    {
        P(hx, top, SHEET_GREEN);
        P(hx - 1, top - 1, SHEET_GREEN);
        P(hx, top - 1, SHEET_GREEN);
        P(hx + 1, top - 1, SHEET_GREEN);
        P(hx - 1, top - 2, face);
        P(hx, top - 2, face);
        P(hx + 1, top - 2, face);
        P(hx, top - 3, face);
    }
    void BodySide(int bx, int top, int len)
    {
        for (int i = 0; i < len; ++i) {
            P(bx - 1, top - i, SHEET_BLUE);
            P(bx, top - i, SHEET_BLUE);
        }
    }
    void BodyFront(int bx, int top, int len)
    {
        for (int i = 0; i < len; ++i)
            for (int d = -1; d <= 1; ++d)
                P(bx + d, top - i, SHEET_BLUE);
    }
};

// Walk cycle: the feet swing out and back, the body bobs on the wide steps.
const int WALK_FOOT[8] = {2, 1, 0, -1, -2, -1, 0, 1};

void Walker(Fig& f, int k)
{
    // The near arm swings against the front leg; hand and sleeve show
    // beside the body at the ends of the swing.
    static const int HAND[8] = {-2, -1, -1, 0, 1, 1, 0, -1};
    int a = WALK_FOOT[k], b = WALK_FOOT[(k + 4) % 8];
    f.Limb(-1, 2, b, 0, SHEET_BLUE);
    f.BodySide(0, 5, 3);
    f.Limb(0, 2, a, 0, SHEET_BLUE);
    f.HeadSide(0, 9);
    int h = HAND[k];
    f.Limb(h < 0 ? -1 : 0, 5, h, 3, SKIN);
}

void Faller(Fig& f, int k)
{
    // Arms flung up, flapping; legs dangling.
    int up = (k % 2) ? 9 : 8;
    f.Limb(0, 5, 2, up, SKIN);
    f.Limb(-1, 5, -3, 17 - up, SKIN);
    f.BodySide(0, 5, 3);
    f.Limb(-1, 2, -1 - (k % 2), 0, SHEET_BLUE);
    f.Limb(0, 2, 1, 0, SHEET_BLUE);
    f.HeadSide(0, 9);
}

void Digger(Fig& f, int k)
{
    // Bent over the hole, scooping with both hands and throwing the earth
    // out to either side.
    int p = k % 8;
    bool scoop = p < 4;
    f.Limb(-1, 2, -2, 0, SHEET_BLUE);
    f.Limb(1, 2, 2, 0, SHEET_BLUE);
    f.BodyFront(0, 4, 2);
    f.HeadFront(0, 7 + (scoop ? 0 : 1));
    if (scoop) {
        int d = p % 2;
        f.Limb(-1, 4, -2 + d, -1 + p / 2 % 2, SKIN);
        f.Limb(1, 4, 2 - d, -1 + p / 2 % 2, SKIN);
    } else {
        int s = (k / 8) ? 1 : -1; // alternate the throwing side
        f.Limb(s, 4, s * 3, 6 + (p - 4) % 2, SKIN);
        f.Limb(-s, 4, -s * 2, 2, SKIN);
        // A clod of earth on its way out.
        int t = p - 4;
        f.P(s * (4 + t), 6 + t - (t * t) / 3, DIRT);
        f.P(s * (5 + t), 5 + t - (t * t) / 3, DIRT_DARK);
    }
    // The broken ground round the feet.
    for (int dx = -5; dx <= 5; ++dx) {
        if (dx >= -1 && dx <= 1)
            continue;
        if (GfxHash(dx + 9, k / 2, 17) % 3 == 0)
            f.P(dx, -1, (dx + k) % 2 ? DIRT : DIRT_DARK);
    }
    if (p % 2 == 0)
        f.P(0, -1, DIRT_DARK);
}

void Basher(Fig& f, int k)
{
    // Two punches per cycle, one with each arm; the fist meets the wall on
    // the frames that cut the terrain (3 to 5).
    int t = k % 16;
    int reach;
    int handDy = 4;
    if (t < 3)
        reach = -1 - t / 2;
    else if (t < 6)
        reach = 3 + (t - 3);
    else if (t < 10)
        reach = 5 - (t - 6);
    else
        reach = 1;
    int step = (t >= 10 && t < 14) ? 1 : 0;
    int farArm = (k >= 16);
    // Back arm behind the body.
    if (farArm)
        f.Limb(-1, 5, reach, handDy, SKIN);
    else
        f.Limb(-1, 5, -2, 3, SKIN);
    f.Limb(-1, 2, -2 + step, 0, SHEET_BLUE);
    f.BodySide(0, 5, 3);
    f.Limb(0, 2, 1 + step, 0, SHEET_BLUE);
    f.HeadSide(0, 9 - (t >= 3 && t < 6 ? 1 : 0));
    if (!farArm)
        f.Limb(0, 5, reach, handDy, SKIN);
    else
        f.P(0, 3, SKIN);
    // Chips of earth fly back from the wall.
    if (t >= 4 && t < 9) {
        int u = t - 4;
        f.P(6 - u, 6 + (u < 2 ? u : 4 - u), DIRT);
        f.P(7 - u / 2, 3 + u % 2, DIRT_DARK);
    }
}

void Builder(Fig& f, int k)
{
    // Take a brick from the pocket, kneel, lay it at the feet in front,
    // stand up and shuffle on to the next step.
    struct Pose {
        int lift, handX, handY, footF, footB, brick; // brick: 0 none, 1 in hand, 2 laid
    };
    static const Pose POSES[16] = {
        {0, -1, 3, 1, -1, 0}, {0, 0, 4, 1, -1, 1},  {0, 1, 4, 1, -1, 1},  {-1, 2, 3, 2, -1, 1},
        {-1, 2, 2, 2, -1, 1}, {-2, 3, 1, 2, -1, 1}, {-2, 3, 0, 2, -2, 1}, {-2, 2, 0, 2, -2, 2},
        {-2, 2, 1, 2, -2, 2}, {-1, 1, 2, 2, -1, 2}, {-1, 1, 3, 1, -1, 2}, {0, 1, 3, 1, -1, 0},
        {0, 0, 3, 2, -1, 0},  {0, 0, 3, 1, 0, 0},   {0, -1, 3, 0, -1, 0}, {0, -2, 3, 1, -1, 0},
    };
    const Pose& p = POSES[k];
    f.Limb(-1, 2 + p.lift, p.footB, 0, SHEET_BLUE);
    f.BodySide(0, 5 + p.lift, 3);
    f.Limb(0, 2 + p.lift, p.footF, 0, SHEET_BLUE);
    f.HeadSide(0, 9 + p.lift);
    f.Limb(p.handX < 0 ? -1 : 0, 5 + p.lift, p.handX, p.handY + p.lift + (p.lift < 0 ? -p.lift : 0), SKIN);
    int hy = p.handY + p.lift + (p.lift < 0 ? -p.lift : 0);
    if (p.brick == 1) {
        f.P(p.handX + 1, hy, BRICK);
        f.P(p.handX + 2, hy, BRICK_LIGHT);
        f.P(p.handX + 3, hy, BRICK);
    } else if (p.brick == 2) {
        // Just laid, still shining in front of the feet.
        f.P(3, 0, BRICK_LIGHT);
        f.P(4, 0, BRICK_LIGHT);
        f.P(5, 0, BRICK);
    }
}

void Blocker(Fig& f, int k)
{
    // Arms out wide; the hands flap and a foot taps to keep everyone off.
    static const int LEFT[8] = {0, 1, 1, 0, 0, -1, -1, 0};
    static const int RIGHT[8] = {0, 0, -1, -1, 0, 1, 1, 0};
    int tap = (k % 4 == 1 || k % 4 == 2) ? 1 : 0;
    int tapLeft = k < 8;
    f.Limb(-1, 2, -2, tapLeft ? tap : 0, SHEET_BLUE);
    f.Limb(1, 2, 2, tapLeft ? 0 : tap, SHEET_BLUE);
    f.BodyFront(0, 5, 3);
    f.HeadFront(0, 9);
    f.Line(-1, 5, -3, 5, SHEET_BLUE);
    f.P(-4, 5 + LEFT[k % 8], SKIN);
    f.Line(1, 5, 3, 5, SHEET_BLUE);
    f.P(4, 5 + RIGHT[k % 8], SKIN);
}

void BomberWarning(Fig& f, int k)
{
    // Hands clamped to the head, trembling harder and going red as the
    // moment comes.
    int shake = (k >= 8) ? ((k % 2) ? 1 : -1) : ((k / 2) % 2 ? 1 : 0) - (k % 4 == 3);
    Rgb face = k >= 10 ? Mix(SKIN, SKIN_HOT, (k - 9) * 15) : SKIN;
    f.Limb(-1, 2, -2, 0, SHEET_BLUE);
    f.Limb(1, 2, 2, 0, SHEET_BLUE);
    f.BodyFront(0, 5, 3);
    f.HeadFront(shake, 9, face);
    f.Limb(-1, 5, -2 + shake, 7, SKIN);
    f.Limb(1, 5, 2 + shake, 7, SKIN);
}

// A pick held at the hands and pointing at an angle (degrees, 0 forward,
// 90 up).
void Pick(Fig& f, int hx, int hy, int angle)
{
    double a = angle * 3.14159265358979 / 180.0;
    int ex = hx + (int)std::lround(3 * std::cos(a));
    int ey = hy + (int)std::lround(3 * std::sin(a));
    f.Line(hx, hy, ex, ey, WOOD);
    // The head lies across the end of the handle.
    int px = (int)std::lround(std::cos(a + 1.5708) * 1.4);
    int py = (int)std::lround(std::sin(a + 1.5708) * 1.4);
    f.P(ex, ey, STEEL);
    f.P(ex + px, ey + py, STEEL);
    f.P(ex - px, ey - py, STEEL_DARK);
}

void Miner(Fig& f, int k)
{
    // Strike down and forward (frames 0 to 3 cut the ground), heave the pick
    // back over the shoulder, step down into the cut, swing again.
    static const int ANGLE[24] = {-40, -55, -70, -70, -40, 0, 40, 80, 110, 130, 140, 140,
                                  140, 140, 140, 140, 135, 130, 120, 100, 70, 40, 10, -20};
    int a = ANGLE[k];
    bool striking = k < 4 || k > 20;
    int lift = striking ? -1 : 0;
    int step = (k >= 12 && k < 18) ? 1 : 0;
    f.Limb(-1, 2 + lift, -2 + step, 0, SHEET_BLUE);
    f.BodySide(0, 5 + lift, 3);
    f.Limb(0, 2 + lift, 1 + step, 0, SHEET_BLUE);
    f.HeadSide(0, 9 + lift);
    int hx = striking ? 2 : (a > 90 ? 0 : 1);
    int hy = striking ? 3 + lift : 6;
    f.Limb(0, 5 + lift, hx, hy, SKIN);
    Pick(f, hx, hy, a);
    if (k >= 1 && k < 5) {
        f.P(5 + k % 2, -1 + (k % 3), DIRT);
        f.P(4, 1 + k % 2, DIRT_DARK);
    }
}

const char* const DIGITS[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

void CountdownDigit(Canvas& c, int x, int y, int d)
{
    // White figures edged in near-black (black itself would be see-through)
    // so the count reads over any ground.
    const Rgb EDGE{28, 28, 36};
    auto lit = [&](int i, int j) { return i >= 0 && i < 3 && j >= 0 && j < 5 && DIGITS[d][j][i] == '#'; };
    for (int j = 0; j < 5; ++j)
        for (int i = -1; i <= 3; ++i) {
            if (lit(i, j))
                c.Set(x + 1 + i, y + j, WHITE);
            else if (lit(i - 1, j) || lit(i + 1, j) || lit(i, j - 1) || lit(i, j + 1))
                c.Set(x + 1 + i, y + j, EDGE);
        }
}

void Splatter(Fig& f, int k)
{
    // Squashed flat on landing, then the bits settle and fade away.
    if (k == 0) {
        f.Line(-2, 0, 2, 0, SHEET_BLUE);
        f.Line(-1, 1, 1, 1, SHEET_BLUE);
        f.P(-1, 2, SKIN);
        f.P(0, 2, SKIN);
        f.P(1, 2, SHEET_GREEN);
        f.P(0, 3, SHEET_GREEN);
        f.P(-2, 1, SKIN);
        f.P(2, 1, SKIN);
        return;
    }
    int spread = k < 4 ? k : 4;
    for (int dx = -2 - spread; dx <= 2 + spread; ++dx) {
        Rgb col = (std::abs(dx) <= 1) ? SHEET_BLUE : (std::abs(dx) == 2 + spread ? SKIN : SHEET_BLUE);
        if (dx == -1 - spread / 2 || dx == 2 + spread / 2)
            col = SHEET_GREEN;
        if (k >= 6 && (int)(GfxHash(dx + 20, 5) % 10) < (k - 5))
            continue;
        f.P(dx, 0, col);
    }
    if (k < 8) {
        f.P(0, 1, SKIN);
        f.P(1, 1, SHEET_GREEN);
    }
    // Flying drops on the first frames.
    if (k < 5) {
        f.P(-3 - k, k % 3 + 1, SHEET_GREEN);
        f.P(3 + k, (k + 1) % 3 + 1, SKIN);
    }
}

// The umbrella: a dome of alternating panels over a wooden stick.
void Canopy(Fig& f, int cxDx, int topDy, int halfWidth)
{
    for (int row = 0; row < 3; ++row) {
        int hw = row == 0 ? halfWidth - 3 : (row == 1 ? halfWidth - 1 : halfWidth);
        for (int dx = -hw; dx <= hw; ++dx) {
            // Panels two pixels wide, red and white by turns.
            int panel = (dx + 64) / 2;
            f.P(cxDx + dx, topDy - row, (panel % 2) ? UMBRELLA : WHITE);
        }
    }
    for (int dx = -halfWidth; dx <= halfWidth; dx += 2)
        f.P(cxDx + dx, topDy - 3, UMBRELLA);
}

void FloatOpen(Fig& f, int k)
{
    // Out comes the umbrella: raised in front, it unfolds over the head.
    f.Limb(-1, 2, -1, 0, SHEET_BLUE);
    f.BodySide(0, 5, 3);
    f.Limb(0, 2, 1, 1, SHEET_BLUE);
    f.HeadSide(0, 9);
    f.Limb(0, 5, 1, 7, SKIN);
    if (k == 0) {
        f.Line(2, 7, 4, 9, WOOD);
        f.P(3, 9, UMBRELLA);
        f.P(4, 8, UMBRELLA);
        f.P(5, 9, UMBRELLA);
    } else if (k == 1) {
        f.Line(2, 7, 3, 9, WOOD);
        f.Line(2, 9, 5, 9, UMBRELLA);
        f.P(3, 8, WHITE);
        f.P(4, 8, UMBRELLA);
    } else {
        int hw = k == 2 ? 3 : 4;
        f.Line(1, 8, 2, 9, WOOD);
        for (int dx = -hw; dx <= hw; ++dx)
            f.P(2 + dx, 9, ((dx + 8) / 2) % 2 ? UMBRELLA : WHITE);
        f.P(2 - hw, 8, UMBRELLA);
        f.P(2 + hw, 8, UMBRELLA);
    }
}

void FloatSwing(Fig& f, int s)
{
    // Hanging from the stick; the canopy rocks from side to side.
    static const int TILT[4] = {-2, -1, 1, 2};
    int t = TILT[s];
    int hang = -t / 2;
    f.Limb(-1, 2, -1 + hang, 0, SHEET_BLUE);
    f.BodySide(0, 5, 3);
    f.Limb(0, 2, 1 + hang, 0, SHEET_BLUE);
    // Both arms straight up beside the head, hands together on the stick.
    f.Line(-2, 6, -2, 9, SHEET_BLUE);
    f.Line(2, 6, 2, 9, SHEET_BLUE);
    f.P(-1, 10, SKIN);
    f.P(1, 10, SKIN);
    f.HeadSide(0, 9);
    f.Line(0, 10, 0, 11, WOOD);
    f.P(t / 2, 12, WOOD);
    Canopy(f, t, 15, 5);
}

void Shrugger(Fig& f, int k)
{
    // Out of bricks: palms up, shoulders up, then back to walking.
    static const int HAND[7] = {0, 1, 2, 3, 3, 2, 1};
    int h = HAND[k];
    f.Limb(-1, 2, -1, 0, SHEET_BLUE);
    f.BodySide(0, 5, 3);
    f.Limb(0, 2, 1, 0, SHEET_BLUE);
    f.HeadSide(0, 9 - (h >= 3 ? 1 : 0));
    f.Limb(-1, 5, -1 - h, 3 + h, SKIN);
    f.Limb(0, 5, 1 + h, 3 + h, SKIN);
}

void Climber(Fig& f, int k)
{
    // Flat against the wall ahead, reaching up hand over hand, knees
    // drawn up in turn. The arms go in first so the head stays in front.
    int a = (k / 2) % 2; // which hand is high
    int up = k % 2;      // the body hauls itself up on odd frames
    f.Line(0, 5 + up, 1, 8 + up + 2 * a, SHEET_BLUE);
    f.P(1, 8 + up + 2 * a, SKIN);
    f.Line(-1, 5 + up, 1, 10 + up - 2 * a, SHEET_BLUE);
    f.P(1, 10 + up - 2 * a, SKIN);
    f.BodySide(-1, 5 + up, 3);
    f.Limb(-2, 2 + up, -2, up, SHEET_BLUE);
    f.Limb(-1, 2 + up, 0, 1 + up + a, SHEET_BLUE);
    f.HeadSide(-1, 9 + up);
}

void Hoister(Fig& f, int k)
{
    // Over the top: first hauling up on both hands like the climber, then a
    // knee on the edge and up into a crouch, feet on the new ground (3 rows
    // higher and 2 further on, where the walk resumes).
    if (k < 4) {
        int up = k;
        f.Line(0, 5 + up, 1, 10, SHEET_BLUE);
        f.Line(-1, 5 + up, 1, 10, SHEET_BLUE);
        f.P(1, 10, SKIN);
        f.P(2, 10, SKIN);
        f.BodySide(-1, 5 + up, 3);
        f.Limb(-2, 2 + up, -2 + (k >= 2), up, SHEET_BLUE);
        f.Limb(-1, 2 + up, 0 + (k >= 2), 2 + up - (k % 2), SHEET_BLUE);
        int head = up > 1 ? 1 : up;
        f.HeadSide(-1 + (k >= 2), 9 + head);
        return;
    }
    int t = k - 4;
    int fx = (t * 2) / 3;   // feet moving on to the new ground
    int crouch = t < 2 ? 2 : (t < 3 ? 1 : 0);
    int ground = 3;
    f.Limb(fx - 1, ground + 2 - crouch + 1, fx - 1 - (t < 2), ground, SHEET_BLUE);
    f.BodySide(fx + (crouch > 0), ground + 5 - crouch + 1, 3);
    f.Limb(fx, ground + 2 - crouch + 1, fx + 1, ground + (crouch > 1), SHEET_BLUE);
    int top = ground + 9 - crouch + 1;
    if (top > 11)
        top = 11;
    f.HeadSide(fx + (crouch > 0), top);
    f.Limb(fx + (crouch > 0), ground + 5 - crouch + 1, fx + 2, ground + 1 + (t == 0), SKIN);
}

void Drowner(Fig& f, int k)
{
    // Sinking under the surface with a last wave of the arms.
    int sink = k * 3 / 4;
    const int water = 3; // surface row above the foot row
    int lift = 1 - sink;
    f.Limb(-1, 5 + lift, -3, 8 + lift + (k % 2), SKIN);
    f.Limb(0, 5 + lift, 3, 8 + lift + ((k + 1) % 2), SKIN);
    f.BodySide(0, 5 + lift, 3);
    f.HeadSide(0, 9 + lift);
    // Everything below the surface is hidden by the water.
    for (int dy = water - 1; dy >= -1; --dy)
        for (int dx = -6; dx <= 9; ++dx) {
            bool wave = ((dx + k) % 4) == 0;
            Rgb col = (dy == water - 1) ? (wave ? WATER_LIGHT : WATER) : BLACK;
            if (dy == water - 1 && std::abs(dx) > 4)
                col = BLACK;
            f.P(dx, dy, col);
        }
    // Bubbles.
    if (k > 4) {
        f.P((k % 3) - 1, water + 1 + (k % 2), WATER_LIGHT);
        if (k > 8)
            f.P(1 - (k % 2), water + 3, WATER_LIGHT);
    }
}

void Burner(Fig& f, int k)
{
    // Caught alight: flames climb the body, which chars to a heap of ash.
    // The bottom row stays empty; the row below belongs to the next table.
    f.base = 7;
    int charred = k >= 4;
    Rgb face = charred ? ASH : SKIN;
    if (k < 12) {
        Rgb cloth = charred ? ASH : SHEET_BLUE;
        Rgb hair = charred ? ASH : SHEET_GREEN;
        f.Line(-1, 0, -1, 2, cloth);
        f.Line(0, 0, 1, 2, cloth);
        f.Line(-1, 3, -1, 5, cloth);
        f.Line(0, 3, 0, 5, cloth);
        f.P(0, 7, hair);
        f.P(-1, 7, hair);
        f.P(0, 6, face);
        f.P(1, 6, face);
        f.P(-2, 5 + (k % 2), face);
        f.P(2, 5 + ((k + 1) % 2), face);
    } else {
        f.Line(-2, 0, 2, 0, ASH);
        f.Line(-1, 1, 1, 1, ASH);
        if (k < 15)
            f.P(0, 2, ASH);
    }
    // Flames flicker from the feet up, tallest in the middle of the fire.
    int height = k < 8 ? 3 + k / 2 : (k < 12 ? 7 : 15 - k);
    for (int dx = -3; dx <= 3; ++dx) {
        int h = height - std::abs(dx) - (int)(GfxHash(dx + 10, k) % 2);
        for (int dy = 0; dy < h && dy < 8; ++dy) {
            uint32_t r = GfxHash(dx + 10, dy, k) % 6;
            if (r == 0)
                continue;
            Rgb col = dy < h / 3 ? FIRE_WHITE : (dy < 2 * h / 3 ? FIRE_YELLOW : (r % 2 ? FIRE_ORANGE : FIRE_RED));
            if (r == 5 && dy > 1)
                continue;
            f.P(dx, dy, col);
        }
    }
    if (k >= 12) {
        f.P(0, 4 + (k % 2), SMOKE);
        f.P(1, 6 - (k % 2), SMOKE);
    }
}

void GoingHome(Fig& f, int k)
{
    // Arms up for joy, then into the exit, which swallows the feet first.
    // The picture's top row is left empty (it is the row below the burner's
    // pictures), so this figure is a row shorter: legs of two rows.
    static const int ARM[7] = {8, 6, 8, 7, 8, 8, 8};
    static const int SPREAD[7] = {0, 1, 0, 1, 0, 0, 0};
    int down = k >= 4 ? (k - 3) * 3 : 0;
    f.clipTop = 1;
    auto P = [&](int dx, int dy, Rgb col) {
        if (dy - down >= 0)
            f.P(dx, dy - down, col);
    };
    int sp = SPREAD[k];
    P(-1 - sp, 0, SHEET_BLUE);
    P(1 + sp, 0, SHEET_BLUE);
    P(-1, 1, SHEET_BLUE);
    P(1, 1, SHEET_BLUE);
    for (int dy = 2; dy <= 4; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            P(dx, dy, SHEET_BLUE);
    P(0, 8, SHEET_GREEN);
    P(-1, 7, SHEET_GREEN);
    P(0, 7, SHEET_GREEN);
    P(1, 7, SHEET_GREEN);
    P(-1, 6, SKIN);
    P(0, 6, SKIN);
    P(1, 6, SKIN);
    P(0, 5, SKIN);
    int arm = ARM[k];
    for (int s = -1; s <= 1; s += 2) {
        P(2 * s, 4, SHEET_BLUE);
        P(2 * s + s * (arm < 8), 5, SHEET_BLUE);
        if (arm >= 7)
            P(2 * s + s * (arm < 8), 6, SHEET_BLUE);
        P(2 * s + s * (arm < 8), arm - (arm == 8 ? 1 : 0), SKIN);
    }
}

void ExplosionImage(Canvas& c, int x0, int y0)
{
    // A star of flame: white core, yellow and orange rays, red tips.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = x - 15.5, dy = y - 15.5;
            double r = std::sqrt(dx * dx + dy * dy);
            double a = std::atan2(dy, dx);
            double ray = 9.0 + 5.5 * std::fabs(std::cos(a * 4.0)) + 2.5 * std::fabs(std::sin(a * 7.0 + 0.6));
            uint32_t h = GfxHash(x, y, 77) % 100;
            if (r > ray + (h % 3))
                continue;
            double t = r / ray;
            Rgb col;
            if (t < 0.30)
                col = FIRE_WHITE;
            else if (t < 0.55)
                col = FIRE_YELLOW;
            else if (t < 0.80)
                col = FIRE_ORANGE;
            else
                col = FIRE_RED;
            if (t > 0.6 && h < 12)
                continue;
            c.Set(x0 + x, y0 + y, col);
        }
    // Sparks thrown clear.
    const int SPARKS[][2] = {{2, 3}, {29, 5}, {1, 17}, {30, 21}, {6, 29}, {25, 30}, {15, 0}, {16, 31}};
    for (const auto& s : SPARKS)
        c.Set(x0 + s[0], y0 + s[1], FIRE_YELLOW);
}

// Mask shapes: the explosion's crater is an oval; the dig masks are the
// bites of pick and fist, rounded on their leading edge.
//
// A basher facing left lays its bites from 8 sheet pixels left of itself, so
// a bite's leftmost column lands on the farthest pixel its next "anything
// left to bash?" look reaches. Those bites (entries 1-3) therefore start one
// column in, leaving that pixel standing as the right-facing bites leave
// theirs: otherwise a left basher clears all it looks at and stops after one
// stroke. The next stroke takes the column away, and the miner, which cuts
// with the same bites, only tests the floor below them.
const int LEFT_BITE_LEAD = 1; // sheet pixels left free at the leading edge

void MaskShape(Canvas& c, const Single& s)
{
    if (s.name[0] == 'e') {
        c.FillEllipse(2 * s.x + s.w, 2 * s.y + s.h, s.w, s.h, MASK);
        return;
    }
    bool right = s.name[7] == 'R';
    int lead = (!right && s.frame >= 1) ? LEFT_BITE_LEAD : 0;
    for (int j = 0; j < s.h; ++j)
        for (int i = 0; i < s.w; ++i) {
            int front = (right ? s.w - 1 - i : i) - lead; // distance from the leading edge
            if (front < 0)
                continue;
            bool cornerTop = j == 0 && front == 0;
            bool cornerBottom = j == s.h - 1 && front == 0 && s.frame == 0;
            if (s.frame == 0 && (j == s.h - 1) && (front < 2 || front > s.w - 3))
                continue;
            if (cornerTop || cornerBottom)
                continue;
            c.Set(s.x + i, s.y + j, MASK);
        }
}

} // namespace

int SheetRectCount()
{
    int n = SINGLE_COUNT;
    for (int t = 0; t < TABLE_COUNT; ++t)
        n += TABLES[t].frames;
    return n;
}

SheetRect SheetRectAt(int i)
{
    for (int t = 0; t < TABLE_COUNT; ++t) {
        if (i < TABLES[t].frames) {
            SheetRect r{TABLES[t].name, i, 0, 0, TABLES[t].w, TABLES[t].h, false, TABLES[t].offX, TABLES[t].offY};
            FrameRect(TABLES[t], i, r.x, r.y);
            return r;
        }
        i -= TABLES[t].frames;
    }
    const Single& s = SINGLES[i < SINGLE_COUNT ? i : 0];
    return SheetRect{s.name, s.frame, s.x, s.y, s.w, s.h, s.mask, 0, 0};
}

Canvas MakeSpriteSheet()
{
    Canvas c(SHEET_WIDTH, SHEET_HEIGHT, BLACK);
    for (int t = 0; t < TABLE_COUNT; ++t) {
        const Table& tb = TABLES[t];
        std::string name = tb.name;
        int dir = (name.find("Left") != std::string::npos) ? -1 : 1;
        for (int k = 0; k < tb.frames; ++k) {
            int x, y;
            FrameRect(tb, k, x, y);
            // Pictures shorter than the walker stand on their own bottom row.
            int foot = 9 - tb.offY < tb.h - 1 ? 9 - tb.offY : tb.h - 1;
            Fig f(c, x, y, tb.w, tb.h, -tb.offX, foot, dir);
            if (name == "walkRight" || name == "walkLeft")
                Walker(f, k);
            else if (name == "fallRight" || name == "fallLeft")
                Faller(f, k);
            else if (name == "digger")
                Digger(f, k);
            else if (name == "bashRight" || name == "bashLeft")
                Basher(f, k);
            else if (name == "buildRight" || name == "buildLeft")
                Builder(f, k);
            else if (name == "blocker")
                Blocker(f, k);
            else if (name == "bomberWarning")
                BomberWarning(f, k);
            else if (name == "mineRight" || name == "mineLeft")
                Miner(f, k);
            else if (name == "countdownDigits")
                CountdownDigit(c, x, y, k);
            else if (name == "splatter")
                Splatter(f, k);
            else if (name == "floatOpenRight" || name == "floatOpenLeft")
                FloatOpen(f, k);
            else if (name == "floatRight" || name == "floatLeft")
                FloatSwing(f, k);
            else if (name == "shrugRight" || name == "shrugLeft")
                Shrugger(f, k);
            else if (name == "climbRight" || name == "climbLeft")
                Climber(f, k);
            else if (name == "drowner")
                Drowner(f, k);
            else if (name == "burner")
                Burner(f, k);
            else if (name == "hoistRight" || name == "hoistLeft")
                Hoister(f, k);
            else if (name == "goingHome")
                GoingHome(f, k);
        }
    }
    for (int i = 0; i < SINGLE_COUNT; ++i) {
        if (SINGLES[i].mask)
            MaskShape(c, SINGLES[i]);
        else
            ExplosionImage(c, SINGLES[i].x, SINGLES[i].y);
    }
    return c;
}
