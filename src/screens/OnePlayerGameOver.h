// The page after every one-player level: the figures of the level, a comment
// on them, and the way on; a won level is recorded and the catalogue moves on.
#ifndef SCREENS_ONEPLAYERGAMEOVER_H
#define SCREENS_ONEPLAYERGAMEOVER_H

#include <string>
#include <vector>

#include "presentation/FontRenderer.h"
#include "screens/MenuItem.h"

class OnePlayerGameOver : public MenuItem {
public:
    // One line of the page, centred on the surface.
    struct Line {
        int y;              // window pixels
        FONT_COLOR colour;
        std::string text;
    };

    int percentRescued; // percent of the level's trundlets rescued, truncated
    int percentNeeded;  // percent of the level's trundlets to be saved, truncated
    int timeLeft;       // seconds left on the level clock when the page was entered

    explicit OnePlayerGameOver(MenuItem* previousScreen);
    ~OnePlayerGameOver() override;

    void Init() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;

    // The lines the page shows for its current figures, top to bottom.
    std::vector<Line> PageLines();
};

#endif
