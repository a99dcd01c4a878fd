// Pacing of a two-player round on either machine.
#include "twoplayer/TwoPlayerGameScreen.h"

#include "play/Game.h"
#include "twoplayer/MultiplayerGameOverScreen.h"

TwoPlayerGameScreen::TwoPlayerGameScreen(MenuItem* previousScreen)
    : OnePlayerGameScreen(previousScreen), gameOverScreen(nullptr) {
    // The result page leads back to the level page, as this screen does.
    gameOverScreen = new MultiplayerGameOverScreen(previousScreen);
}

TwoPlayerGameScreen::~TwoPlayerGameScreen() {
    delete gameOverScreen;
    gameOverScreen = nullptr;
}

// Nobody can leave a round that the other machine is playing in lockstep.
MenuItem* TwoPlayerGameScreen::SendEscape() { return this; }

void TwoPlayerGameScreen::DrawSelf(SDL_Surface* screen) {
    if (!game) return;
    if (leftclick) clickPending = true;
    DoKeyPresses();
    // The shared pace, not frameDelay: 's' cannot speed up one machine of a pair.
    if (frameCounter != game_frame_mult) {
        frameCounter++;
        if (forceRedraw || !scrlock()) game->Draw(screen);
        return;
    }
    game->SetMouseClick(mouse_x, mouse_y, clickPending);
    // No step and no exchange while a fade runs: the other machine pairs
    // its steps with ours by number, not by time.
    if (scrlock() && !game->AnimateFrame()) SetCurrentScreen(gameOverScreen);
    forceRedraw = true;
    frameCounter = 0;
    clickPending = false;
    game->Draw(screen);
}
