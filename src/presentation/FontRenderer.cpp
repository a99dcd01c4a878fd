// Bitmap-font text. The glyphs are drawn in palette indices 1 to 15 of one
// palettised picture, so a text colour costs only a 16-entry palette swap.
#include "presentation/FontRenderer.h"

#include "world/GraphicsUtility.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const FONT_FILE = "data/graphics/trundlets_font.png";
const char* const DIGIT_FILE = "data/graphics/numbers_fullSize.bmp";

const int PALETTE_SIZE = 16;

// Glyph cells in the font picture: 44 to a row, each 18 by 32, rows 36 apart,
// starting 2 pixels in from the left edge.
const int GLYPHS_PER_ROW = 44;
// Glyph k sits at column k % 44 and row k / 44 of the font picture. For example, 'A' (code 65) is
// k = 32, so x = 2 + 18 * 32 = 578 and y = 0. The last glyph, k = 93, is column 5 of row 2, so x =
// 92 and y = 72.
const int GLYPH_LEFT = 2;
const int GLYPH_W = 18;
const int GLYPH_H = 32;
const int GLYPH_ROW_STEP = 36;

// Digit d starts at x = 10 * d in the digit picture, so '7' covers x 70 to 79. This width equals
// DIGIT_ADVANCE, so drawn digits sit edge to edge.
const int DIGIT_W = 10;
const int DIGIT_H = 32;

// Pixels of index 0 are left out when the font is blitted, so only the glyph shapes reach the
// target.
const Uint8 FONT_KEY_INDEX = 0;

} // namespace

// Each entry fills SDL_Color's fourth field with 0.
#define K {0, 0, 0, 0}
#define C(r, g, b) {r, g, b, 0}
// Entries 0, 3-8, 12 and 13 stay black in every colour; the others shade
// from the dark edge (1) to the near-white highlight (15).
const SDL_Color palette_red[16] = {K, C(48, 0, 0), C(113, 0, 0), K, K, K, K, K, K, C(146, 32, 32),
                                   C(162, 65, 65), C(195, 113, 113), K, K, C(211, 178, 178), C(243, 243, 243)};
const SDL_Color palette_green[16] = {K, C(0, 48, 0), C(0, 113, 0), K, K, K, K, K, K, C(32, 146, 32),
                                     C(65, 162, 65), C(113, 195, 113), K, K, C(178, 211, 178), C(243, 243, 243)};
const SDL_Color palette_blue[16] = {K, C(0, 0, 48), C(0, 0, 113), K, K, K, K, K, K, C(32, 32, 146),
                                    C(65, 65, 162), C(113, 113, 195), K, K, C(178, 178, 211), C(243, 243, 243)};
const SDL_Color palette_light_blue[16] = {K, C(0, 48, 48), C(0, 113, 113), K, K, K, K, K, K, C(32, 146, 146),
                                          C(65, 162, 162), C(113, 195, 195), K, K, C(178, 211, 211), C(243, 243, 243)};
const SDL_Color palette_purple[16] = {K, C(48, 0, 48), C(113, 0, 113), K, K, K, K, K, K, C(146, 32, 146),
                                      C(162, 65, 162), C(195, 113, 195), K, K, C(211, 178, 211), C(243, 243, 243)};
const SDL_Color palette_brown[16] = {K, C(48, 25, 0), C(114, 59, 0), K, K, K, K, K, K, C(146, 91, 32),
                                     C(163, 116, 65), C(195, 155, 113), K, K, C(211, 196, 179), C(243, 243, 243)};
#undef K
#undef C

// The single renderer, built on the first Instance call.
FontRenderer* FontRenderer::pinstance = 0;

FontRenderer* FontRenderer::Instance()
{
    // The first call builds the renderer, whose constructor loads both pictures. Later calls
    // return that same object.
    if (!pinstance) pinstance = new FontRenderer();
    return pinstance;
}

FontRenderer::FontRenderer()
    : fontImage(0), digitImage(0)
{
    // utility must be set before Init, which loads both pictures through it.
    utility = GraphicsUtility::Instance();
    Init();
}

FontRenderer::~FontRenderer()
{
    // Either surface may be null; digitImage is null when its file was missing.
    if (fontImage) SDL_FreeSurface(fontImage);
    if (digitImage) SDL_FreeSurface(digitImage);
}

const SDL_Color* FontRenderer::PaletteFor(int colour)
{
    // The switch takes any int. FONT_GREEN and every value outside the six colours fall through to
    // the default, green.
    switch (colour) {
    case FONT_RED: return palette_red;
    case FONT_BLUE: return palette_blue;
    case FONT_LIGHT_BLUE: return palette_light_blue;
    case FONT_PURPLE: return palette_purple;
    case FONT_BROWN: return palette_brown;
    default: return palette_green;
    }
}

void FontRenderer::Init()
{
    // Init may run again; the old surfaces are freed before the new ones replace them.
    if (fontImage) SDL_FreeSurface(fontImage);
    if (digitImage) SDL_FreeSurface(digitImage);
    fontImage = utility->load_image(FONT_FILE, false);
    if (!fontImage) {
        // Every screen writes text; there is nothing sensible to show without it.
        printf("(FontRenderer) cannot go on without the font picture %s\n", FONT_FILE);
        fflush(stdout);
        SDL_Quit();
        exit(1);
    }
    SDL_SetColorKey(fontImage, SDL_SRCCOLORKEY, FONT_KEY_INDEX);
    // Without a palette, SelectColour returns at once, so every colour draws alike.
    if (!fontImage->format->palette)
        printf("(FontRenderer) %s is not palettised: text keeps the picture's own colours\n", FONT_FILE);
    puts("loaded font image");
    for (int k = 0; k < GLYPH_COUNT; ++k) {
        glyphs[k].x = (Sint16)(GLYPH_LEFT + GLYPH_W * (k % GLYPHS_PER_ROW));
        glyphs[k].y = (Sint16)(GLYPH_ROW_STEP * (k / GLYPHS_PER_ROW));
        glyphs[k].w = GLYPH_W;
        glyphs[k].h = GLYPH_H;
    }

    // A missing digit picture is tolerated. RenderNumber then draws no digits, but its pen still
    // moves.
    digitImage = utility->load_image(DIGIT_FILE, true);
    if (digitImage) puts("loaded number image");
    // The digit rectangles are filled even when digitImage is null, so the table is always
    // complete.
    for (int d = 0; d < 10; ++d) {
        digits[d].x = (Sint16)(DIGIT_W * d);
        digits[d].y = 0;
        digits[d].w = DIGIT_W;
        digits[d].h = DIGIT_H;
    }
}

void FontRenderer::RenderString(SDL_Surface* target, std::string text, int x, int y, FONT_COLOR colour,
                                POSITION position)
{
    if (!target || text.empty()) return;
    // Centring ignores the x passed in and uses the target's clip width. 'HELLO' on a 320-wide
    // clip gives span 240, so x = 120. On a 70-wide clip span is -10, giving x = -5, and span -11
    // gives x = -6.
    if (position == POS_CENTRE) {
        int span = (int)target->clip_rect.w - ADVANCE * (int)text.size();
        // Round down for odd spans, negative ones included.
        x = span >= 0 ? span / 2 : -((-span + 1) / 2);
    }
    if (!fontImage) return;
    // The palette is set once for the whole string, not once per glyph.
    SelectColour(fontImage, colour);
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = (unsigned char)text[i];
        // Skipped characters, such as a space, still take up ADVANCE because each x comes from i.
        // In 'A B', B lands at x + 32.
        if (c < FIRST_GLYPH || c >= FIRST_GLYPH + GLYPH_COUNT) continue; // blank, or no glyph for it
        BlitGlyph(x + ADVANCE * (int)i, y, fontImage, target, &glyphs[c - FIRST_GLYPH]);
    }
}

void FontRenderer::RenderNumber(SDL_Surface* target, std::string digitText, int x, int y)
{
    if (!target) return;
    // x advances for every character, so a non-digit leaves a 10-pixel gap.
    for (size_t i = 0; i < digitText.size(); ++i, x += DIGIT_ADVANCE) {
        char c = digitText[i];
        if (c < '0' || c > '9' || !digitImage) continue;
        utility->apply_surface(x, y, digitImage, target, &digits[c - '0']);
    }
}

void FontRenderer::DrawChar(int x, int y, SDL_Surface* font, SDL_Surface* target, SDL_Rect* glyph,
                            FONT_COLOR colour)
{
    if (!font || !target || !glyph) return;
    // Each DrawChar call resets the palette, so many calls in a row pay for the palette change
    // each time.
    SelectColour(font, colour);
    BlitGlyph(x, y, font, target, glyph);
}

void FontRenderer::SelectColour(SDL_Surface* font, FONT_COLOR colour)
{
    if (!font->format->palette) return;
    SDL_Color entries[PALETTE_SIZE];
    const SDL_Color* p = PaletteFor(colour);
    for (int i = 0; i < PALETTE_SIZE; ++i) entries[i] = p[i];
    // SDL_LOGPAL replaces only the logical palette, from entry 0 to 15, which later blits map
    // colours from.
    SDL_SetPalette(font, SDL_LOGPAL, entries, 0, PALETTE_SIZE);
}

void FontRenderer::BlitGlyph(int x, int y, SDL_Surface* font, SDL_Surface* target, const SDL_Rect* glyph)
{
    // The blit clips the glyph rectangle and target; a copy keeps the table intact.
    SDL_Rect part = *glyph;
    utility->apply_surface(x, y, font, target, &part);
}
