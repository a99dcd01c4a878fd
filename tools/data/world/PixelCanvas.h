// A small indexed-colour drawing surface for the pixel art of the graphical
// objects: plain shapes, an outline pass and copying into a picture frame.
#ifndef TRUNDLETS_TOOLS_PIXELCANVAS_H
#define TRUNDLETS_TOOLS_PIXELCANVAS_H

#include <vector>

class PixelCanvas {
public:
    int width, height;                 // pixels
    std::vector<unsigned char> pixels; // row by row; 0 is clear

    PixelCanvas(int w, int h);
    unsigned char Get(int x, int y) const;                 // 0 outside
    void Set(int x, int y, unsigned char c);               // ignored outside
    void Fill(int x0, int y0, int x1, int y1, unsigned char c);   // inclusive corners
    void Frame(int x0, int y0, int x1, int y1, unsigned char c);  // rectangle border
    void Line(int x0, int y0, int x1, int y1, unsigned char c);
    void Disc(double cx, double cy, double r, unsigned char c);
    void Ellipse(double cx, double cy, double rx, double ry, unsigned char c);
    // Filled convex or concave polygon (even-odd rule), corners in pixels.
    void Polygon(const std::vector<double>& xy, unsigned char c);
    // Clear pixels next to a drawn one become `c`: the dark rim that keeps
    // objects readable against any terrain.
    void Outline(unsigned char c);
    // Draws a text grid: each character is looked up in `keys`, whose
    // position is the colour (' ' or '.' is clear).
    void Grid(int x, int y, const char* const* rows, int rowCount, const char* keys);
};

#endif
