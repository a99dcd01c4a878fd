// One line of text on a page, as the page lays it out (the two-player pages
// and the one-player level page), and the lines the two two-player level
// pages share: the level, its name, both sides' counts and the release
// rate. Pages build their lines once and draw them, so the tests can read
// exactly what stands where.
#ifndef TWOPLAYER_PAGELINE_H
#define TWOPLAYER_PAGELINE_H

#include <SDL.h>

#include <string>
#include <vector>

#include "presentation/FontRenderer.h"

class MenuItem;

class PageLine {
public:
    int x;             // window pixels; ignored when centred
    int y;             // window pixels, top of the characters
    FONT_COLOR colour;
    POSITION position;
    std::string text;

    PageLine(int lineX, int lineY, FONT_COLOR lineColour, POSITION linePosition, const std::string& lineText);

    // Writes every line with the shared font renderer.
    static void DrawAll(SDL_Surface* surface, const std::vector<PageLine>& lines);

    // The figures of the two-player level on show, as the host's page
    // (`host`) or the guest's page writes them.
    static std::vector<PageLine> LevelLines(bool host);

    // A level page's frame: on a repaint (`MenuItem::forceRedraw`) the
    // background, optionally over black first, the level preview and
    // `lines`; on every frame `bottom`.
    static void DrawLevelPage(MenuItem* page, SDL_Surface* surface, bool blackFirst, const std::vector<PageLine>& lines,
                              const PageLine& bottom);

    // Splits `text` at blanks into lines no wider than `width` pixels of the
    // font; a word longer than that is cut.
    static std::vector<std::string> Wrap(const std::string& text, int width);
};

#endif
