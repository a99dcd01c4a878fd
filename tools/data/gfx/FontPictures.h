// The bitmap font (94 glyphs in palette indexes 1 to 15) and the status
// panel's digit picture.
#ifndef GFX_FONTPICTURES_H
#define GFX_FONTPICTURES_H

#include "Canvas.h"

#include <string>
#include <vector>

const int FONT_WIDTH = 794;  // pixels: 44 cells of 18 from x 2
const int FONT_HEIGHT = 104; // pixels: three rows of 32 at a 36 pitch
const int FONT_CELL_W = 18;
const int FONT_CELL_H = 32;
const int FONT_GLYPHS = 94;  // '!' to '~'

struct IndexedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> indexes; // row by row
    std::vector<Rgb> palette;     // 16 entries
};

// The glyph cell of character index k (code 33 + k).
void FontCell(int k, int& x, int& y);

// fontFile: a bold monospaced TrueType font. Empty picture on failure.
IndexedPicture MakeFontPicture(const std::string& fontFile);
// Ten 10 by 32 digits on the colour key.
Canvas MakeDigitPicture(const std::string& fontFile);

#endif
