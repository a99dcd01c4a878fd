// The page at the end of every two-player round: both sides' rescue counts,
// the rounds each colour has won this run, and how the round went for the
// player at this machine. The catalogue moves on to the next level.
#ifndef TWOPLAYER_MULTIPLAYERGAMEOVERSCREEN_H
#define TWOPLAYER_MULTIPLAYERGAMEOVERSCREEN_H

#include <vector>

#include "screens/MenuItem.h"
#include "twoplayer/PageLine.h"

class MultiplayerGameOverScreen : public MenuItem {
public:
    int blueRescued;  // trundlets that reached the blue (host's) home this round
    int greenRescued; // trundlets that reached the green (guest's) home this round
    // The game's verdict when the page was entered: the level page that
    // follows resets the game while this page still darkens.
    int blueWins;     // rounds the host has won, this one counted
    int greenWins;    // the same for the guest
    bool roundWon;
    bool peerLeft;    // the other machine stopped answering during the round

    explicit MultiplayerGameOverScreen(MenuItem* previousScreen);
    ~MultiplayerGameOverScreen() override;

    void Init() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;

    std::vector<PageLine> PageLines();
};

#endif
