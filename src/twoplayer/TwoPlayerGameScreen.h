// What the host's and the guest's game screens share: one game step every
// third display frame and never while a screen fade runs, Escape ignored,
// and the round result page once the game reports the round over.
#ifndef TWOPLAYER_TWOPLAYERGAMESCREEN_H
#define TWOPLAYER_TWOPLAYERGAMESCREEN_H

#include "screens/OnePlayerGameScreen.h"

class MultiplayerGameOverScreen;

class TwoPlayerGameScreen : public OnePlayerGameScreen {
public:
    MultiplayerGameOverScreen* gameOverScreen; // owned; the round result page

    explicit TwoPlayerGameScreen(MenuItem* previousScreen);
    ~TwoPlayerGameScreen() override;

    MenuItem* SendEscape() override;
    void DrawSelf(SDL_Surface* screen) override;
};

#endif
