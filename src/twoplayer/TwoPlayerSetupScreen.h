// The page on which the two-player game begins: the player chooses to host
// the round (server, blue) or to join one (client, green).
#ifndef TWOPLAYER_TWOPLAYERSETUPSCREEN_H
#define TWOPLAYER_TWOPLAYERSETUPSCREEN_H

#include <vector>

#include "screens/MenuItem.h"
#include "twoplayer/PageLine.h"

class ServerLevelSelect;
class ClientSetup;

class TwoPlayerSetupScreen : public MenuItem {
public:
    ServerLevelSelect* serverLevelSelect; // owned; the host's level page
    ClientSetup* clientSetup;             // owned; the guest's address entry

    explicit TwoPlayerSetupScreen(MenuItem* previousScreen);
    ~TwoPlayerSetupScreen() override;

    void Init() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;

    std::vector<PageLine> PageLines();
};

#endif
