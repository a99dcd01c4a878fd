// Text lines of the two-player pages.
#include "twoplayer/PageLine.h"

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "screens/MenuItem.h"
#include "world/Level.h"

namespace {

const int LEVEL_NUMBER_X = 1;  // window pixels
const int LEVEL_NAME_X = 180;  // window pixels
const int LEVEL_Y = 148;       // window pixels
const int COUNT_X = 10;        // window pixels
const int BLUE_COUNT_Y = 212;  // window pixels
const int GREEN_COUNT_Y = 244; // window pixels
const int RATE_Y = 276;        // window pixels

} // namespace

PageLine::PageLine(int lineX, int lineY, FONT_COLOR lineColour, POSITION linePosition, const std::string& lineText)
    : x(lineX), y(lineY), colour(lineColour), position(linePosition), text(lineText) {}

// Nothing is drawn without a renderer or a surface. Lines are drawn in order, so a later line
// overwrites an earlier one where they overlap.
void PageLine::DrawAll(SDL_Surface* surface, const std::vector<PageLine>& lines) {
    if (!MenuItem::fontRenderer || !surface) return;
    for (size_t i = 0; i < lines.size(); i++)
        MenuItem::fontRenderer->RenderString(surface, lines[i].text, lines[i].x, lines[i].y, lines[i].colour,
                                             lines[i].position);
}

// forceRedraw is a MenuItem static, shared with every page, and it is cleared here. Only that
// frame repaints the background, preview and lines. The bottom line is drawn again every frame
// over whatever is already there.
void PageLine::DrawLevelPage(MenuItem* page, SDL_Surface* surface, bool blackFirst, const std::vector<PageLine>& lines,
                             const PageLine& bottom) {
    if (MenuItem::forceRedraw) {
        MenuItem::forceRedraw = false;
        // With blackFirst, the whole surface is filled black before the background is tiled over
        // it.
        if (blackFirst) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        page->TileBackground(surface);
        page->DrawLevelPreview(surface);
        DrawAll(surface, lines);
    }
    DrawAll(surface, {bottom});
}

// A missing game, level or loader gives zero counts, a zero rate and an empty name. The level
// number shown is one-based: index 0 reads "Level 1".
std::vector<PageLine> PageLine::LevelLines(bool host) {
    Game* game = MenuItem::game;
    LevelLoader* loader = MenuItem::levelLoader;
    Level* level = game ? game->currentLevel : nullptr;
    const char* name = level ? level->GetLevelName() : nullptr;
    int blue = game ? game->blueCount : 0;
    int green = game ? game->greenCount : 0;
    int rate = level ? level->GetReleaseRate() : 0;
    int index = loader ? loader->currentTwoPlayerLevel : 0;

    // The own side is marked "(you)"; both count lines are equally long.
    std::string blueLine = std::string(host ? "(you) " : "      ") + "Blue  Player has " + std::to_string(blue) +
                           " Trundlets" + (host ? "" : " ");
    // "Blue  Player" carries two spaces so that it matches "Green Player" in length.
    std::string greenLine =
        std::string(host ? "      " : "(you) ") + "Green Player has " + std::to_string(green) + " Trundlets ";

    std::vector<PageLine> lines;
    lines.push_back(PageLine(LEVEL_NUMBER_X, LEVEL_Y, FONT_RED, POS_LEFT, "Level " + std::to_string(index + 1)));
    lines.push_back(PageLine(LEVEL_NAME_X, LEVEL_Y, FONT_RED, POS_LEFT, name ? name : ""));
    lines.push_back(PageLine(COUNT_X, BLUE_COUNT_Y, FONT_BLUE, POS_LEFT, blueLine));
    lines.push_back(PageLine(COUNT_X, GREEN_COUNT_Y, FONT_GREEN, POS_LEFT, greenLine));
    lines.push_back(PageLine(0, RATE_Y, FONT_BROWN, POS_CENTRE, "Release Rate " + std::to_string(rate)));
    return lines;
}

std::vector<std::string> PageLine::Wrap(const std::string& text, int width) {
    // fits is the number of characters that width holds; a width under one advance still allows
    // one character per line.
    size_t fits = width / FontRenderer::ADVANCE > 0 ? (size_t)(width / FontRenderer::ADVANCE) : 1;
    std::vector<std::string> out;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') i++;
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end;
        // An empty word only comes from trailing spaces at the end of the text.
        if (word.empty()) break;
        // With fits 5, "ab abcdefghijk cd" wraps to "ab", "abcde", "fghij" and "k cd". The pending
        // line is flushed before the long word's pieces, and the word's remainder starts the next
        // line.
        while (word.size() > fits) {
            if (!line.empty()) out.push_back(line);
            line.clear();
            out.push_back(word.substr(0, fits));
            word = word.substr(fits);
        }
        if (line.empty())
            line = word;
        else if (line.size() + 1 + word.size() <= fits)
            line += " " + word;
        else {
            out.push_back(line);
            line = word;
        }
    }
    // Empty or all-blank text gives an empty vector.
    if (!line.empty()) out.push_back(line);
    return out;
}
