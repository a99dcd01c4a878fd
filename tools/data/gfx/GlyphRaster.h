// Letter shapes from a TrueType font, rendered by FreeType in its one-bit
// mode so they come out as crisp pixel shapes ready for hand-style shading.
#ifndef GFX_GLYPHRASTER_H
#define GFX_GLYPHRASTER_H

#include <string>
#include <vector>

// A one-bit picture: 1 where the letter is.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<unsigned char> bits;
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && bits[(size_t)y * width + x];
    }
};

class GlyphRaster {
public:
    void* library; // FT_Library
    void* face;    // FT_Face
    int pixelSize; // em size in pixels
    int ascender;  // pixels above the baseline

    GlyphRaster();
    ~GlyphRaster();
    bool Open(const std::string& fontFile, int pixelSize);
    void SetSize(int pixelSize);
    // One character, placed in a box of the given size with its baseline at
    // baseline; centred horizontally.
    Bitmap Char(unsigned long code, int boxWidth, int boxHeight, int baseline);
    // A line of text, the letters spaced by their own advances plus extra.
    Bitmap Text(const std::string& text, int extra, int margin);
};

#endif
