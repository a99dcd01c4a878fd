// An RGB picture in memory with the few drawing primitives the pixel art
// needs; every generated picture is painted on one of these and then saved.
#ifndef GFX_CANVAS_H
#define GFX_CANVAS_H

#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

class Canvas {
public:
    int width;                // pixels
    int height;               // pixels
    std::vector<Rgb> pixels;  // row by row, top row first

    Canvas(int w, int h, Rgb fill);

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Set(int x, int y, Rgb c);
    Rgb Get(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Rgb c);
    void Frame(int x, int y, int w, int h, Rgb c);
    void Line(int x0, int y0, int x1, int y1, Rgb c);
    void FillEllipse(int cx2, int cy2, int rx2, int ry2, Rgb c); // centre and radii in half pixels
    void Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);
    void BlitKeyed(const Canvas& src, int dx, int dy, Rgb key);
    void BlitScaled(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, int zoom, bool blackClear);
    void Replace(Rgb from, Rgb to);
};

// Small integer hash: the art's "random" speckles come from this, so every
// build paints the same pixels.
uint32_t GfxHash(uint32_t a, uint32_t b = 0, uint32_t c = 0);

Rgb Mix(Rgb a, Rgb b, int percentOfB);

#endif
