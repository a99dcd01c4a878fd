// The page before every one-player level: loads the current level into the
// game, shows its preview, number, name and figures, the pack it belongs to
// and a stamp on levels already won, and starts the game screen.
#ifndef SCREENS_ONEPLAYERLEVELSELECT_H
#define SCREENS_ONEPLAYERLEVELSELECT_H

#include <string>
#include <vector>

#include "screens/MenuItem.h"
#include "twoplayer/PageLine.h"

class OnePlayerGameScreen;

// Where the completed stamp lies, window pixels; placed afresh by every Init.
extern int stampx;
extern int stampy;

class OnePlayerLevelSelect : public MenuItem {
public:
    int levelNumber;                 // 1-based: the level index + 1
    std::string levelName;
    int numTrundlets;                // trundlets the level releases
    int percentToBeSaved;            // percent of them that must be saved
    int releaseRate;
    int timeMinutes;                 // minutes on the level clock
    OnePlayerGameScreen* gameScreen; // owned; its previous screen is the title
    int textLeft;                    // window pixels: 155 at exactly 800 wide, else 120
    SDL_Surface* completedStamp;     // owned

    explicit OnePlayerLevelSelect(MenuItem* previousScreen);
    ~OnePlayerLevelSelect() override;

    void Init() override;
    void DrawSelf(SDL_Surface* surface) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;
    void OnGoForward() override;
    bool Playable();

    // The level's rows as the page writes them, and the line below them
    // that says whether the level can be started.
    std::vector<PageLine> PageLines();
    PageLine BottomLine();

    void SetLevelInformation(std::string name, int trundlets, int percent, int rate, int minutes, std::string rating);
};

#endif
