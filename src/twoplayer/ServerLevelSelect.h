// The host's page before each round: the chosen two-player level with both
// sides' counts, stepping through the levels, and, once the host starts,
// the listening socket and the wait for the guest, polled once a frame.
#ifndef TWOPLAYER_SERVERLEVELSELECT_H
#define TWOPLAYER_SERVERLEVELSELECT_H

#include <string>
#include <vector>

#include "screens/MenuItem.h"
#include "twoplayer/PageLine.h"

class ServerGameScreen;

class ServerLevelSelect : public MenuItem {
public:
    bool waitingForClient;        // the host has started: listening, polling every frame
    ServerGameScreen* gameScreen; // owned; the host's game screen
    bool clientConnected;         // the guest has been accepted and answered in this wait
    std::string startError;       // why the last start could not listen; empty when it could

    explicit ServerLevelSelect(MenuItem* previousScreen);
    ~ServerLevelSelect() override;

    void Init() override;
    MenuItem* SendEscape() override;
    void PreviousLevel() override;
    void NextLevel() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;
    void OnGoForward() override;

    void ConnectToGame();

    // The lines a full repaint writes, and the bottom line of this frame.
    std::vector<PageLine> PageLines();
    PageLine BottomLine();
};

#endif
