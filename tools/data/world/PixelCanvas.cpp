// A small indexed-colour drawing surface for the pixel art of the graphical
// objects: plain shapes, an outline pass and copying into a picture frame.
#include "PixelCanvas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Every pixel starts at 0, which is clear. The size_t cast keeps w * h from being multiplied in
// int.
PixelCanvas::PixelCanvas(int w, int h)
    : width(w), height(h), pixels((size_t)w * h, 0)
{
}

unsigned char PixelCanvas::Get(int x, int y) const
{
    // Reads off the canvas give 0, so anything outside the edges counts as clear.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[(size_t)y * width + x];
}

void PixelCanvas::Set(int x, int y, unsigned char c)
{
    // Writes off the canvas are dropped. This lets every shape be drawn partly outside and be
    // clipped.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[(size_t)y * width + x] = c;
}

void PixelCanvas::Fill(int x0, int y0, int x1, int y1, unsigned char c)
{
    // Both corners are included. With x0 > x1 or y0 > y1 nothing is drawn.
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) Set(x, y, c);
}

void PixelCanvas::Frame(int x0, int y0, int x1, int y1, unsigned char c)
{
    for (int x = x0; x <= x1; x++) {
        Set(x, y0, c);
        Set(x, y1, c);
    }
    for (int y = y0; y <= y1; y++) {
        Set(x0, y, c);
        Set(x1, y, c);
    }
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, unsigned char c)
{
    // Integer error-term line that hits both end points; e.g. (0,0) to (3,1) sets (0,0), (1,0),
    // (2,1), (3,1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        // Both steps can fire on one pass, which gives a diagonal move.
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void PixelCanvas::Disc(double cx, double cy, double r, unsigned char c)
{
    Ellipse(cx, cy, r, r, c);
}

void PixelCanvas::Ellipse(double cx, double cy, double rx, double ry, unsigned char c)
{
    if (rx <= 0 || ry <= 0) return;
    for (int y = (int)std::floor(cy - ry); y <= (int)std::ceil(cy + ry); y++)
        for (int x = (int)std::floor(cx - rx); x <= (int)std::ceil(cx + rx); x++) {
            // A pixel is set when its centre lies inside the shape; e.g. Disc(2, 2, 1) fills just
            // the 2x2 block (1,1)-(2,2).
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) Set(x, y, c);
        }
}

void PixelCanvas::Polygon(const std::vector<double>& xy, unsigned char c)
{
    size_t n = xy.size() / 2;
    if (n < 3) return;
    for (int y = 0; y < height; y++) {
        double py = y + 0.5;
        for (int x = 0; x < width; x++) {
            double px = x + 0.5;
            bool inside = false;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                // Even-odd ray crossing test. A horizontal edge fails the first test, so its zero
                // height is never divided by.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) Set(x, y, c);
        }
    }
}

void PixelCanvas::Outline(unsigned char c)
{
    // Neighbours are read from this copy, so rim pixels added in this pass don't thicken the rim.
    // Only the four straight neighbours count, and pixels already `c` don't, so a second call with
    // the same `c` changes nothing.
    std::vector<unsigned char> copy = pixels;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            if (copy[(size_t)y * width + x]) continue;
            static const int D[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : D) {
                int nx = x + d[0], ny = y + d[1];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                unsigned char v = copy[(size_t)ny * width + nx];
                if (v && v != c) {
                    pixels[(size_t)y * width + x] = c;
                    break;
                }
            }
        }
}

void PixelCanvas::Grid(int x, int y, const char* const* rows, int rowCount, const char* keys)
{
    for (int r = 0; r < rowCount; r++)
        for (int k = 0; rows[r][k]; k++) {
            const char* at = strchr(keys, rows[r][k]);
            if (!at || rows[r][k] == ' ' || rows[r][k] == '.') continue;
            // The colour is the key's position; e.g. keys " XY" make 'Y' colour 2. Characters
            // missing from keys are skipped too.
            Set(x + k, y + r, (unsigned char)(at - keys));
        }
}
