// The one-player playing screen: steps the game on every third display frame
// (every frame in fast mode), latches clicks between steps, passes the pointer
// to the game on every frame, and shows the result page when the level is
// over or the player gives up.
#ifndef SCREENS_ONEPLAYERGAMESCREEN_H
#define SCREENS_ONEPLAYERGAMESCREEN_H

#include "screens/MetaGameScreen.h"

class OnePlayerGameOver;

class OnePlayerGameScreen : public MetaGameScreen {
public:
    int frameCounter;              // display frames since the last game step
    bool clickPending;             // a left click came since the last game step
    bool completionHandled;        // the end of the level has been acted on
    OnePlayerGameOver* gameOver;   // this screen's result page; null in the root form

    explicit OnePlayerGameScreen(MenuItem* previousScreen);
    OnePlayerGameScreen(MenuItem* previousScreen, int width, int height); // the root form
    ~OnePlayerGameScreen() override;

    void Init() override;
    MenuItem* SendEscape() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;
};

#endif
