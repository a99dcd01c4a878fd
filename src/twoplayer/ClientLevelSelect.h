// The guest's page before each round: a two-player level with both sides'
// counts; once the player asks, one connection attempt to the host per
// display frame until the host accepts, then the level handshake, the
// host's level loaded, and the guest's game screen.
#ifndef TWOPLAYER_CLIENTLEVELSELECT_H
#define TWOPLAYER_CLIENTLEVELSELECT_H

#include <vector>

#include "screens/MenuItem.h"
#include "twoplayer/PageLine.h"

class ClientGameScreen;

class ClientLevelSelect : public MenuItem {
public:
    ClientGameScreen* gameScreen; // owned; the guest's game screen
    bool connected;               // connected and the handshake answered in this visit
    bool connectRequested;        // the player asked to connect; one attempt per frame until connected
    int attempts;                 // frames of trying since the player asked; 0 before this request's first
    // This request has said that it keeps trying: its first attempt came
    // to a retry, in whichever frame that outcome arrived.
    bool saidKeepsTrying;

    explicit ClientLevelSelect(MenuItem* previousScreen);
    ~ClientLevelSelect() override;

    void Init() override;
    MenuItem* SendEscape() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;

    // The lines a full repaint writes, and the bottom line of this frame.
    std::vector<PageLine> PageLines();
    PageLine BottomLine();

private:
    void RequestConnection();
    void TryToConnect();
    // The line that the first attempt of a request failed and more follow;
    // once a request.
    void SayKeepsTrying();
};

#endif
