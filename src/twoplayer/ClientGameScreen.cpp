// The guest's game screen; the round's pacing is the shared two-player one.
#include "twoplayer/ClientGameScreen.h"

ClientGameScreen::ClientGameScreen(MenuItem* previousScreen) : TwoPlayerGameScreen(previousScreen) {}

ClientGameScreen::~ClientGameScreen() {}
