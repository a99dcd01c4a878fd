// The bitmap-font text renderer: one palettised glyph picture recoloured per
// character, and a picture of ten digits for the status panel's figures.
#ifndef PRESENTATION_FONTRENDERER_H
#define PRESENTATION_FONTRENDERER_H

#include <SDL.h>
#include <string>

class GraphicsUtility;

enum FONT_COLOR : int {
    FONT_RED = 0,
    FONT_GREEN = 1,
    FONT_BLUE = 2,
    FONT_LIGHT_BLUE = 3,
    FONT_PURPLE = 4,
    FONT_BROWN = 5
};

enum POSITION : int {
    POS_LEFT = 0,
    POS_CENTRE = 1
};

// The six text colours, 16 entries each, swapped into the font picture's
// logical palette before every character.
extern const SDL_Color palette_red[16];
extern const SDL_Color palette_green[16];
extern const SDL_Color palette_blue[16];
extern const SDL_Color palette_light_blue[16];
extern const SDL_Color palette_purple[16];
extern const SDL_Color palette_brown[16];

class FontRenderer {
public:
    static constexpr int GLYPH_COUNT = 94;  // '!' (33) to '~' (126)
    static constexpr int FIRST_GLYPH = 33;  // character code of glyphs[0]
    static constexpr int ADVANCE = 16;      // screen pixels per character, blanks included
    static constexpr int DIGIT_ADVANCE = 10; // screen pixels per digit

    static FontRenderer* pinstance;
    static FontRenderer* Instance();

    SDL_Rect glyphs[GLYPH_COUNT]; // font picture pixels, index = character code - 33
    SDL_Rect digits[10];          // digit picture pixels, index = digit value
    SDL_Surface* fontImage;       // 8-bit palettised, colour key index 0
    SDL_Surface* digitImage;      // display format; null when its file is missing
    GraphicsUtility* utility;

    FontRenderer();
    ~FontRenderer();

    void Init();
    void RenderString(SDL_Surface* target, std::string text, int x, int y, FONT_COLOR colour, POSITION position);
    void RenderNumber(SDL_Surface* target, std::string digitText, int x, int y);
    void DrawChar(int x, int y, SDL_Surface* font, SDL_Surface* target, SDL_Rect* glyph, FONT_COLOR colour);

    // The palette a colour value draws with; values outside the six colours draw green.
    static const SDL_Color* PaletteFor(int colour);

private:
    // A palette change makes the next blit rebuild its colour map, so text
    // sets it once per string rather than once per glyph.
    static void SelectColour(SDL_Surface* font, FONT_COLOR colour);
    void BlitGlyph(int x, int y, SDL_Surface* font, SDL_Surface* target, const SDL_Rect* glyph);
};

#endif
