// Procedural terrain textures. Every texture tiles: the noise lattices,
// cell patterns and brick courses all repeat exactly across the texture's
// width and height, since the renderer wraps textures over large objects.
// Each generator makes a field of shades in [0, 1] (and a material choice
// for the 256-colour ones); the values are then laid onto the ramps of the
// terrain palette layout.
#include "TextureArt.h"

#include "TerrainThemes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Every index is taken modulo SIZE, and every lattice, brick size and plate size used below
// divides 64 exactly. That is what makes each texture tile.
const int SIZE = 64;          // texels each way: every texture is square
const double PI = 3.14159265358979;

struct Rng {
    uint32_t s;
    // The multiply-and-add turns seed 0 into state 1. Xorshift stays at zero forever once its
    // state is zero.
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 1u) {}
    uint32_t next()
    {
        // Xorshift32 with shifts 13, 17 and 5.
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // The top 24 bits are divided by 2^24, so the result lies in [0, 1) and never reaches 1.
    double unit() { return (next() >> 8) / 16777216.0; }
};

// Shades and, per texel, which ramp of the 256-colour layout to use.
struct Field {
    std::vector<double> shade;
    std::vector<int> ramp;     // 0 A, 1 B, 2 C, 3 steel
    Field() : shade(SIZE * SIZE, 0.5), ramp(SIZE * SIZE, 0) {}
    // The double modulo wraps negative or oversized coordinates. For example, x = -1 gives ((-1 %
    // 64) + 64) % 64 = 63. Writes that step past an edge, such as the cracks' x + 1, land on the
    // opposite side.
    double& at(int x, int y) { return shade[(size_t)(((y % SIZE) + SIZE) % SIZE) * SIZE + ((x % SIZE) + SIZE) % SIZE]; }
    int& rampAt(int x, int y) { return ramp[(size_t)(((y % SIZE) + SIZE) % SIZE) * SIZE + ((x % SIZE) + SIZE) % SIZE]; }
};

// Value noise with a lattice of `cells` per side, wrapping.
struct Lattice {
    int cells;
    std::vector<double> v;
    Lattice(int n, Rng& rng) : cells(n), v((size_t)n * n)
    {
        for (double& x : v) x = rng.unit();
    }
    // Lattice indices wrap the same way, so cell `cells` is cell 0 again.
    double get(int i, int j) const { return v[(size_t)(((j % cells) + cells) % cells) * cells + ((i % cells) + cells) % cells]; }
    double sample(double x, double y) const
    {
        // Texel coordinates are scaled to lattice units. With 4 cells, x = 40 gives fx = 2.5: i =
        // 2 and u = 0.5. At x = 64, fx equals cells, which wraps to index 0, so the edges meet.
        double fx = x * cells / SIZE, fy = y * cells / SIZE;
        int i = (int)std::floor(fx), j = (int)std::floor(fy);
        double u = fx - i, w = fy - j;
        // Smoothstep (3u² − 2u³) has zero slope at lattice points, which avoids visible creases
        // along the grid lines.
        u = u * u * (3 - 2 * u);
        w = w * w * (3 - 2 * w);
        double a = get(i, j) + (get(i + 1, j) - get(i, j)) * u;
        double b = get(i, j + 1) + (get(i + 1, j + 1) - get(i, j + 1)) * u;
        return a + (b - a) * w;
    }
};

// Fractal noise from lattices of 4, 8, 16 and 32 cells.
struct Fractal {
    std::vector<Lattice> octaves;
    explicit Fractal(Rng& rng)
    {
        // Four octaves are built, each drawing its n² values from the shared generator in turn.
        for (int n = 4; n <= 32; n *= 2) octaves.emplace_back(n, rng);
    }
    double sample(double x, double y) const
    {
        // Amplitudes are 1, 0.55, 0.3025 and 0.166, and the sum is divided by their total of about
        // 2.02. The result is a weighted average, so it stays in [0, 1).
        double sum = 0, amp = 1, norm = 0;
        for (const Lattice& l : octaves) {
            sum += amp * l.sample(x, y);
            norm += amp;
            amp *= 0.55;
        }
        return sum / norm;
    }
};

// Cells for pebbles and crystals: one feature point per grid cell, wrapping.
struct Cells {
    int n;
    std::vector<double> px, py, tone;
    Cells(int count, Rng& rng, double jitter) : n(count)
    {
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) {
                double c = (double)SIZE / n;
                // Jitter is a fraction of a cell. At 0.8 a point moves at most 0.4 cell from the
                // centre, so it stays inside its own cell.
                px.push_back((i + 0.5 + jitter * (rng.unit() - 0.5)) * c);
                py.push_back((j + 0.5 + jitter * (rng.unit() - 0.5)) * c);
                tone.push_back(rng.unit());
            }
    }
    // Nearest and second-nearest distances, and the nearest cell with the
    // offset from its point.
    void find(double x, double y, double& d1, double& d2, int& cell, double& dx, double& dy) const
    {
        // 1e9 is a sentinel larger than any real distance.
        d1 = d2 = 1e9;
        cell = 0;
        dx = dy = 0;
        double c = (double)SIZE / n;
        int ci = (int)(x / c), cj = (int)(y / c);
        // Feature points never leave their cell, so a 5×5 block of cells around the texel always
        // holds both the nearest and the second-nearest point.
        for (int j = cj - 2; j <= cj + 2; j++)
            for (int i = ci - 2; i <= ci + 2; i++) {
                int wi = ((i % n) + n) % n, wj = ((j % n) + n) % n;
                int k = wj * n + wi;
                // (i - wi) * c moves a wrapped point's copy into the neighbouring tile. For
                // example, with n = 8 and i = -1, wi = 7 and the point shifts by -64. Distances
                // across the seam are then measured correctly.
                double fx = px[k] + (i - wi) * c, fy = py[k] + (j - wj) * c;
                double ex = x - fx, ey = y - fy;
                double d = std::sqrt(ex * ex + ey * ey);
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    cell = k;
                    dx = ex;
                    dy = ey;
                } else if (d < d2) {
                    d2 = d;
                }
            }
    }
};

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Field strata(const TerrainTheme& t, Rng& rng, bool twoMaterials)
{
    Field f;
    Fractal warp(rng), grain(rng);
    // For featureScale 1, 2 and 3 this gives 8, 6 and 4 bands.
    const int bands = 10 - 2 * t.featureScale;     // 8, 6 or 4 layers per tile
    std::vector<double> tone(bands);
    // Band tones lie in [0.25, 0.85).
    for (double& v : tone) v = 0.25 + 0.6 * rng.unit();
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            // Noise displaces each layer by up to ±7 texels. The sine makes exactly one period
            // across the width, so it matches at x = 0 and x = 64.
            double w = (warp.sample(x, y) - 0.5) * 14.0 + 3.0 * std::sin(2 * PI * x / SIZE);
            // strataWander scales the displacement as a percentage. A value of 0 leaves it at full
            // strength.
            if (t.strataWander) w = w * t.strataWander / 100.0;
            // Moving down SIZE texels raises pos by exactly `bands`, so the band sequence repeats
            // vertically.
            double pos = (y + w) * bands / SIZE;
            // The warp can make pos negative. For example, pos = -0.3 floors to -1, which maps to
            // band bands - 1.
            int band = ((int)std::floor(pos) % bands + bands) % bands;
            double within = pos - std::floor(pos);
            double s = tone[band] + 0.25 * (grain.sample(x * 2.0, y * 2.0) - 0.5);
            if (within < 0.12) s -= 0.25;          // a dark seam under each layer
            if (within > 0.9) s += 0.1;
            f.at(x, y) = clamp01(s);
            // With two materials, every third band (band % 3 == 2) uses ramp C. All other bands
            // use ramp A.
            f.rampAt(x, y) = twoMaterials && band % 3 == 2 ? 2 : 0;
        }
    return f;
}

Field grainField(Rng& rng)
{
    Field f;
    Fractal n(rng);
    Lattice speck(32, rng);
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            double s = 0.2 + 0.8 * n.sample(x, y);
            // Texel coordinates index the 32-cell lattice directly, so the specks repeat every 32
            // texels and still tile at 64. About 7% of texels brighten.
            if (speck.get(x, y) > 0.93) s += 0.25;
            // The (7, 3) offset makes the roughly 5% of dark specks fall away from the bright
            // ones.
            if (speck.get(x + 7, y + 3) < 0.05) s -= 0.3;
            f.at(x, y) = clamp01(s);
        }
    return f;
}

Field bricks(const TerrainTheme& t, Rng& rng)
{
    Field f;
    Fractal grain(rng);
    // Bricks are 32×16 at featureScale 3 or more, otherwise 16×8. Both sizes divide SIZE.
    const int bw = t.featureScale >= 3 ? 32 : 16, bh = t.featureScale >= 3 ? 16 : 8;
    const int rows = SIZE / bh, cols = SIZE / bw;
    std::vector<double> tone((size_t)rows * cols * 2);
    for (double& v : tone) v = 0.35 + 0.4 * rng.unit();
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            int row = y / bh;
            // Odd rows shift by half a brick. xo can pass SIZE, and `% cols` wraps the brick that
            // crosses the right edge to column 0. For example, with bw = 16, row 1 and x = 60: xo
            // = 68, col = 0 and bx = 4.
            int xo = x + (row % 2) * bw / 2;
            int col = (xo / bw) % cols;
            int bx = xo % bw, by = y % bh;
            double s;
            int ramp = 0;
            // Mortar is one texel wide along each brick's left and top edges. It uses ramp C.
            if (bx == 0 || by == 0) {
                s = 0.55 + 0.2 * grain.sample(x, y);          // mortar
                ramp = 2;
            } else {
                s = tone[(size_t)row * cols + col] + 0.3 * (grain.sample(x * 2.0, y * 2.0) - 0.5);
                if (by == 1) s += 0.2;                         // lit top edge
                if (by == bh - 1 || bx == bw - 1) s -= 0.2;    // shadowed lower edge
            }
            f.at(x, y) = clamp01(s);
            f.rampAt(x, y) = ramp;
        }
    return f;
}

Field cracks(const TerrainTheme& t, Rng& rng, bool veins)
{
    Field f;
    Fractal base(rng);
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            f.at(x, y) = clamp01(0.3 + 0.6 * base.sample(x, y));
            f.rampAt(x, y) = veins ? 2 : 0;
        }
    // Cracks wander from random starts, branching now and then.
    int count = 5 + 2 * (3 - t.featureScale);
    for (int k = 0; k < count; k++) {
        double x = rng.unit() * SIZE, y = rng.unit() * SIZE;
        double a = rng.unit() * 2 * PI;
        // Each crack is 20 to 59 unit steps long.
        int len = 20 + (int)(rng.unit() * 40);
        for (int s = 0; s < len; s++) {
            // Each step turns the heading by up to ±0.45 rad.
            a += (rng.unit() - 0.5) * 0.9;
            x += std::cos(a);
            y += std::sin(a);
            // x and y may leave the texture; at() wraps them, so a crack continues across the
            // seam.
            int ix = (int)std::floor(x), iy = (int)std::floor(y);
            if (veins) {
                // Veins of the accent material, two texels thick, brightest in the middle.
                f.at(ix, iy) = 0.7 + 0.3 * rng.unit();
                f.rampAt(ix, iy) = 1;
                f.at(ix + 1, iy) = 0.35 + 0.2 * rng.unit();
                f.rampAt(ix + 1, iy) = 1;
            } else {
                // A dark crack texel is paired with a brightened texel diagonally below-right.
                f.at(ix, iy) = 0.02;
                f.at(ix + 1, iy + 1) = std::min(1.0, f.at(ix + 1, iy + 1) + 0.25);   // lit lip
            }
            // Each step has a 4% chance of a sharp kink of ±1.2 rad.
            if (rng.unit() < 0.04) a += (rng.unit() < 0.5 ? 1 : -1) * 1.2;
        }
    }
    return f;
}

Field pebbles(const TerrainTheme& t, Rng& rng)
{
    Field f;
    // The grid is 8, 6 or 4 stones per side for featureScale 1 to 3. Non-integer cell widths such
    // as 64/6 still tile because Cells works in doubles.
    Cells cells(10 - 2 * t.featureScale, rng, 0.8);
    Fractal grain(rng);
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            double d1, d2, dx, dy;
            int cell;
            // Sampling at the texel centre keeps the pattern symmetric about the cell points.
            cells.find(x + 0.5, y + 0.5, d1, d2, cell, dx, dy);
            double edge = d2 - d1;
            double s = 0.3 + 0.5 * cells.tone[cell];
            // Light from the upper left rounds each stone.
            s += -0.04 * (dx + dy);
            s += 0.15 * (grain.sample(x * 2.0, y * 2.0) - 0.5);
            // d2 − d1 is small near the line between two stones. Below 1.2 texels the texel
            // becomes a dark gap.
            if (edge < 1.2) s = 0.05;
            f.at(x, y) = clamp01(s);
            // Stones with tone above 0.7, about 30% of them, use ramp C.
            f.rampAt(x, y) = cells.tone[cell] > 0.7 ? 2 : 0;
        }
    return f;
}

Field crystalsField(const TerrainTheme& t, Rng& rng)
{
    Field f;
    // The grid is 4 crystals per side at featureScale 3, up to 8 at featureScale 1.
    Cells cells(4 + 2 * (3 - t.featureScale), rng, 0.9);
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            double d1, d2, dx, dy;
            int cell;
            cells.find(x + 0.5, y + 0.5, d1, d2, cell, dx, dy);
            // Flat facets: the shade depends on which way the texel lies from
            // the crystal's centre, in six steps.
            double ang = std::atan2(dy, dx) + cells.tone[cell] * PI;
            // This picks one of six π/3 sectors. Negative angles wrap: ang = -0.5 lands in sector
            // 5.
            int facet = ((int)std::floor(ang / (PI / 3)) % 6 + 6) % 6;
            static const double FACET[6] = {0.95, 0.75, 0.5, 0.3, 0.45, 0.7};
            double s = FACET[facet] * (0.7 + 0.3 * cells.tone[cell]);
            if (d2 - d1 < 1.0) s = 1.0;                 // bright edges where crystals meet
            // The texels nearest each crystal's centre are also lit, making a bright spark.
            if (d1 < 1.0) s = 1.0;
            f.at(x, y) = clamp01(s);
            // Crystals with tone below 0.3 use ramp C. All others use ramp B.
            f.rampAt(x, y) = cells.tone[cell] < 0.3 ? 2 : 1;
        }
    return f;
}

Field mottled(Rng& rng)
{
    Field f;
    Fractal n(rng), patch(rng);
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            f.at(x, y) = clamp01(0.15 + 0.85 * n.sample(x * 1.0, y * 1.0));
            double p = patch.sample(x, y);
            // Fractal values gather near 0.5, so these thresholds give scattered patches: B above
            // 0.62, C below 0.33, A between.
            f.rampAt(x, y) = p > 0.62 ? 1 : (p < 0.33 ? 2 : 0);
        }
    return f;
}

Field steelPlate(Rng& rng)
{
    Field f;
    Lattice brush(32, rng);
    // Each tile holds 2×2 plates.
    const int plate = 32;
    for (int y = 0; y < SIZE; y++)
        for (int x = 0; x < SIZE; x++) {
            int px = x % plate, py = y % plate;
            // x / 4 stretches each brush value over 4 texels horizontally, giving streaks. Rows
            // wrap mod 32.
            double s = 0.55 + 0.12 * (brush.get(x / 4, y) - 0.5);
            // The order sets priority: seams first, then the lit bevel, then the shadowed far
            // edges.
            if (px == 0 || py == 0) s = 0.05;          // seams
            else if (px == 1 || py == 1) s = 0.95;     // bevel catching the light
            else if (px == plate - 1 || py == plate - 1) s = 0.25;
            // Rivets near the corners.
            for (int cx : {4, plate - 4})
                for (int cy : {4, plate - 4}) {
                    // Rivets sit at (4, 4), (4, 28), (28, 4) and (28, 28) within each plate. The
                    // upper-left half of each rivet is lit at 1.0, the rest 0.35.
                    double d = std::hypot(px - cx, py - cy);
                    if (d < 1.6) s = (px - cx + py - cy) < 0 ? 1.0 : 0.35;
                }
            f.at(x, y) = clamp01(s);
            // Ramp 3 marks steel, so spread leaves these texels alone and to256 maps them onto the
            // steel ramp.
            f.rampAt(x, y) = 3;
        }
    return f;
}

// Narrows or widens the spread of shades about the middle: snow lies
// smooth, basalt and bramble are harsh. Steel plate keeps its own shades.
Field spread(Field f, const TerrainTheme& t)
{
    // A contrast of 0 leaves the field unchanged. Any other value is a percentage about 0.5: at
    // 50, a shade of 0.9 becomes 0.7.
    if (!t.contrast) return f;
    for (size_t i = 0; i < f.shade.size(); i++)
        if (f.ramp[i] != 3) f.shade[i] = clamp01(0.5 + (f.shade[i] - 0.5) * t.contrast / 100.0);
    return f;
}

WriterTexture to16(const Field& f)
{
    WriterTexture t(SIZE, SIZE);
    // Shades 0 to 1 map onto values 1 to 15, so value 0 is never produced.
    for (int i = 0; i < SIZE * SIZE; i++) t.texels[i] = (unsigned char)(1 + std::lround(f.shade[i] * 14.0));
    return t;
}

WriterTexture to256(const Field& f)
{
    WriterTexture t(SIZE, SIZE);
    for (int i = 0; i < SIZE * SIZE; i++) {
        int v;
        switch (f.ramp[i]) {
        // Each ramp is 64 entries wide: shade 1 maps to the base plus 63.
        case 1: v = THEME_RAMP_B256 + (int)std::lround(f.shade[i] * 63.0); break;
        case 2: v = THEME_RAMP_C256 + (int)std::lround(f.shade[i] * 63.0); break;
        // The steel ramp has 16 entries.
        case 3: v = THEME_STEEL16 + (int)std::lround(f.shade[i] * 15.0); break;
        default: v = THEME_RAMP_A256 + (int)std::lround(f.shade[i] * 63.0); break;
        }
        t.texels[i] = (unsigned char)v;
    }
    return t;
}

}

TxaWriter TextureArt::Archive(int theme)
{
    const TerrainTheme& t = TerrainThemes::Get(theme);
    // One generator feeds every texture in sequence. Each texture therefore depends on the order
    // of the calls below, and reordering or adding one changes every texture after it.
    Rng rng(101u + 977u * (uint32_t)theme);
    TxaWriter a;
    // Push order must follow the 16-colour texture enum.
    a.textures16.push_back(to16(spread(strata(t, rng, false), t)));
    a.textures16.push_back(to16(spread(grainField(rng), t)));
    a.textures16.push_back(to16(spread(bricks(t, rng), t)));
    a.textures16.push_back(to16(spread(cracks(t, rng, false), t)));
    a.textures16.push_back(to16(spread(pebbles(t, rng), t)));
    a.textures16.push_back(to16(spread(crystalsField(t, rng), t)));
    // Steel plate skips spread and keeps its own shades.
    a.textures16.push_back(to16(steelPlate(rng)));

    // The 256-colour set follows its own enum order. Here strata and cracks use their second
    // material.
    a.textures256.push_back(to256(spread(strata(t, rng, true), t)));
    a.textures256.push_back(to256(spread(cracks(t, rng, true), t)));
    a.textures256.push_back(to256(spread(bricks(t, rng), t)));
    a.textures256.push_back(to256(spread(crystalsField(t, rng), t)));
    a.textures256.push_back(to256(spread(mottled(rng), t)));
    a.textures256.push_back(to256(steelPlate(rng)));
    return a;
}
