// The guest's game screen: the green side of a two-player round.
#ifndef TWOPLAYER_CLIENTGAMESCREEN_H
#define TWOPLAYER_CLIENTGAMESCREEN_H

#include "twoplayer/TwoPlayerGameScreen.h"

class ClientGameScreen : public TwoPlayerGameScreen {
public:
    explicit ClientGameScreen(MenuItem* previousScreen);
    ~ClientGameScreen() override;
};

#endif
