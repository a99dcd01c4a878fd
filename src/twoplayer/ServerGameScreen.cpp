// The host's game screen; the round's pacing is the shared two-player one.
#include "twoplayer/ServerGameScreen.h"

ServerGameScreen::ServerGameScreen(MenuItem* previousScreen) : TwoPlayerGameScreen(previousScreen) {}

ServerGameScreen::~ServerGameScreen() {}
