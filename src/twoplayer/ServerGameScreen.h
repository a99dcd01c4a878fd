// The host's game screen: the blue side of a two-player round.
#ifndef TWOPLAYER_SERVERGAMESCREEN_H
#define TWOPLAYER_SERVERGAMESCREEN_H

#include "twoplayer/TwoPlayerGameScreen.h"

class ServerGameScreen : public TwoPlayerGameScreen {
public:
    explicit ServerGameScreen(MenuItem* previousScreen);
    ~ServerGameScreen() override;
};

#endif
