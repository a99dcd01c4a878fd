// Drawing primitives of the picture generator.
#include "Canvas.h"

#include <cstdlib>

// Pixels are stored row by row, and the count is computed in size_t so large canvases do not
// overflow int.
Canvas::Canvas(int w, int h, Rgb fill) : width(w), height(h), pixels((size_t)w * h, fill) {}

// Writes outside the canvas are dropped, and every drawing method below relies on this for
// clipping.
void Canvas::Set(int x, int y, Rgb c)
{
    if (Inside(x, y))
        pixels[(size_t)y * width + x] = c;
}

Rgb Canvas::Get(int x, int y) const
{
    // Reads outside return black, which BlitKeyed and BlitScaled see as an ordinary colour unless
    // they filter it.
    if (!Inside(x, y))
        return Rgb{0, 0, 0};
    return pixels[(size_t)y * width + x];
}

// A width or height of zero or less draws nothing.
void Canvas::FillRect(int x, int y, int w, int h, Rgb c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Set(i, j, c);
}

// Four one-pixel edges; the corner pixels are written twice, which does no harm.
void Canvas::Frame(int x, int y, int w, int h, Rgb c)
{
    FillRect(x, y, w, 1, c);
    FillRect(x, y + h - 1, w, 1, c);
    FillRect(x, y, 1, h, c);
    FillRect(x + w - 1, y, 1, h, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb c)
{
    // Integer Bresenham: err tracks the offset from the true line, and both endpoints are drawn.
    // Example: (0,0) to (2,1) starts with err = 1 and sets (0,0), (1,1) and (2,1).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use the same e2, so a diagonal step can move x and y together.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::FillEllipse(int cx2, int cy2, int rx2, int ry2, Rgb c)
{
    // Pixel centres are at odd half-pixel coordinates; integer maths keeps
    // the outline identical on every machine.
    if (rx2 <= 0 || ry2 <= 0)
        return;
    // Coordinates and radii arrive doubled, in half-pixels. The box is padded by one pixel on each
    // side so that truncating division cannot cut off the outline.
    int x0 = (cx2 - rx2) / 2 - 1, x1 = (cx2 + rx2) / 2 + 1;
    int y0 = (cy2 - ry2) / 2 - 1, y1 = (cy2 + ry2) / 2 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixel x has its doubled centre at 2x + 1. Example: with centre 10,10 and radius 4,4,
            // pixel (6,5) gives px 3 and py 1, and 9*16 + 1*16 = 160 <= 256, so it is painted.
            long long px = 2 * x + 1 - cx2, py = 2 * y + 1 - cy2;
            // The ellipse test (px/rx)^2 + (py/ry)^2 <= 1 multiplied through by rx^2 * ry^2, in
            // 64-bit to avoid overflow.
            if (px * px * (long long)ry2 * ry2 + py * py * (long long)rx2 * rx2 <=
                (long long)rx2 * rx2 * ry2 * ry2)
                Set(x, y, c);
        }
}

// Source pixels outside src are skipped, leaving the destination untouched; the destination is
// clipped by Set.
void Canvas::Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (src.Inside(sx + i, sy + j))
                Set(dx + i, dy + j, src.Get(sx + i, sy + j));
}

// Copies the whole of src; pixels equal to key are left unwritten, so the canvas shows through.
void Canvas::BlitKeyed(const Canvas& src, int dx, int dy, Rgb key)
{
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i) {
            Rgb c = src.Get(i, j);
            if (c != key)
                Set(dx + i, dy + j, c);
        }
}

// Each source pixel becomes a zoom x zoom block. For example, with zoom 3, destination i = 5 reads
// source column sx + 1. A zoom of 0 makes both loops empty.
void Canvas::BlitScaled(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, int zoom,
                        bool blackClear)
{
    for (int j = 0; j < h * zoom; ++j)
        for (int i = 0; i < w * zoom; ++i) {
            int x = sx + i / zoom, y = sy + j / zoom;
            if (!src.Inside(x, y))
                continue;
            Rgb c = src.Get(x, y);
            // With blackClear, pure black acts as transparent.
            if (blackClear && c == Rgb{0, 0, 0})
                continue;
            Set(dx + i, dy + j, c);
        }
}

void Canvas::Replace(Rgb from, Rgb to)
{
    // Swaps colours in place, matching only on exact equality.
    for (Rgb& p : pixels)
        if (p == from)
            p = to;
}

uint32_t GfxHash(uint32_t a, uint32_t b, uint32_t c)
{
    // Unsigned 32-bit arithmetic wraps, so the same three inputs give the same hash on any
    // platform; the shift-and-multiply rounds spread every input bit.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

Rgb Mix(Rgb a, Rgb b, int p)
{
    // p is the percentage of b: p 0 gives a and p 100 gives b. Division truncates, so 0 and 255 at
    // p 50 give 127.
    return Rgb{(uint8_t)((a.r * (100 - p) + b.r * p) / 100), (uint8_t)((a.g * (100 - p) + b.g * p) / 100),
               (uint8_t)((a.b * (100 - p) + b.b * p) / 100)};
}
