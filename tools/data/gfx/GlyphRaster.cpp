// FreeType front end of the picture generator.
#include "GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdio>

// The FreeType handles are held as void pointers and cast back only in this file, so users of the
// header need no FreeType includes.
GlyphRaster::GlyphRaster() : library(nullptr), face(nullptr), pixelSize(0), ascender(0) {}

// The face is released before the library that created it; either may still be null after a failed
// Open.
GlyphRaster::~GlyphRaster()
{
    if (face)
        FT_Done_Face((FT_Face)face);
    if (library)
        FT_Done_FreeType((FT_Library)library);
}

bool GlyphRaster::Open(const std::string& fontFile, int size)
{
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) {
        puts("FreeType would not start");
        return false;
    }
    // The library is stored before the face is opened, so the destructor still frees it when the
    // font file cannot be read.
    library = lib;
    FT_Face f;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &f) != 0) {
        printf("Cannot open font %s\n", fontFile.c_str());
        return false;
    }
    face = f;
    pixelSize = size;
    FT_Set_Pixel_Sizes(f, 0, size);
    // FreeType size metrics are 26.6 fixed point; shifting right by 6 drops the fraction, e.g.
    // 1472 >> 6 = 23 pixels.
    ascender = (int)(f->size->metrics.ascender >> 6);
    return true;
}

void GlyphRaster::SetSize(int size)
{
    if (!face)
        return;
    FT_Face f = (FT_Face)face;
    pixelSize = size;
    FT_Set_Pixel_Sizes(f, 0, size);
    ascender = (int)(f->size->metrics.ascender >> 6);
}

namespace {

// Renders one glyph in one-bit mode; fills the bitmap and its placement.
bool Render(FT_Face f, unsigned long code, Bitmap& out, int& left, int& top, int& advance)
{
    // In mono mode each row is packed eight pixels to a byte, most significant bit first, with
    // rows pitch bytes apart.
    if (FT_Load_Char(f, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
        return false;
    FT_GlyphSlot g = f->glyph;
    const FT_Bitmap& b = g->bitmap;
    out.width = (int)b.width;
    out.height = (int)b.rows;
    out.bits.assign((size_t)out.width * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const unsigned char* row = b.buffer + y * b.pitch;
            // Pixel x sits in byte x >> 3 at bit 7 - (x & 7); for x = 10 that is byte 1, shifted
            // right by 5.
            out.bits[(size_t)y * out.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
        }
    left = g->bitmap_left;
    top = g->bitmap_top;
    advance = (int)(g->advance.x >> 6);
    return true;
}

} // namespace

Bitmap GlyphRaster::Char(unsigned long code, int boxWidth, int boxHeight, int baseline)
{
    Bitmap box;
    box.width = boxWidth;
    box.height = boxHeight;
    box.bits.assign((size_t)boxWidth * boxHeight, 0);
    Bitmap g;
    int left = 0, top = 0, advance = 0;
    if (!face || !Render((FT_Face)face, code, g, left, top, advance))
        return box;
    // Centring uses the inked width rather than the advance. The glyph's top row goes bitmap_top
    // rows above the baseline, and ink falling outside the box is dropped. A failed render leaves
    // the box blank.
    int x0 = (boxWidth - g.width) / 2;
    int y0 = baseline - top;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.At(x, y)) {
                int bx = x0 + x, by = y0 + y;
                if (bx >= 0 && by >= 0 && bx < boxWidth && by < boxHeight)
                    box.bits[(size_t)by * boxWidth + bx] = 1;
            }
    return box;
}

Bitmap GlyphRaster::Text(const std::string& text, int extra, int margin)
{
    Bitmap out;
    if (!face)
        return out;
    FT_Face f = (FT_Face)face;
    // FreeType gives the descender as a negative value, so it is negated to count rows below the
    // baseline.
    int descender = (int)(-(f->size->metrics.descender >> 6));
    int height = ascender + descender + 2 * margin;
    int width = 2 * margin;
    // A first pass only measures the line. A character that fails to render adds nothing here and
    // is skipped in the drawing pass, so pen positions never run past the measured width. The cast
    // to unsigned char keeps bytes above 127 as codes 128 to 255.
    for (char ch : text) {
        Bitmap g;
        int left, top, advance;
        if (Render(f, (unsigned char)ch, g, left, top, advance))
            width += advance + extra;
    }
    out.width = width;
    out.height = height;
    out.bits.assign((size_t)width * height, 0);
    int pen = margin;
    for (char ch : text) {
        Bitmap g;
        int left, top, advance;
        if (!Render(f, (unsigned char)ch, g, left, top, advance))
            continue;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                // margin + ascender is the baseline row; each glyph's top row lies bitmap_top rows
                // above it.
                int bx = pen + left + x, by = margin + ascender - top + y;
                if (g.At(x, y) && bx >= 0 && by >= 0 && bx < width && by < height)
                    out.bits[(size_t)by * width + bx] = 1;
            }
        pen += advance + extra;
    }
    return out;
}
