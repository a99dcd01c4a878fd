// The one-player playing screen and its pacing.
#include "screens/OnePlayerGameScreen.h"

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "screens/OnePlayerGameOver.h"

namespace {

const int KEY_FAST_MODE = 115; // 's'
// The constructors' step is replaced by Init's before the screen is first
// drawn, so every fade runs at the framework's own pace.
const int CONSTRUCTED_FADE_STEP = 15; // fade counter units per display frame
const int PLAYING_FADE_STEP = 25;     // fade counter units per display frame

} // namespace

OnePlayerGameScreen::OnePlayerGameScreen(MenuItem* previousScreen)
    : MetaGameScreen(previousScreen), frameCounter(0), clickPending(false), completionHandled(false),
      gameOver(nullptr) {
    drawPointer = false;
    // The result page leads back where this screen does.
    gameOver = new OnePlayerGameOver(previousScreen);
    fadeStep = CONSTRUCTED_FADE_STEP;
    frameDelay = game_frame_mult;
}

OnePlayerGameScreen::OnePlayerGameScreen(MenuItem* previousScreen, int width, int height)
    : MetaGameScreen(previousScreen, width, height), frameCounter(0), clickPending(false),
      completionHandled(false), gameOver(nullptr) {
    drawPointer = false;
    fadeStep = CONSTRUCTED_FADE_STEP;
}

OnePlayerGameScreen::~OnePlayerGameScreen() {
    // The result page is made for this screen alone and used for the whole
    // run, so it goes with it.
    delete gameOver;
}

void OnePlayerGameScreen::Init() {
    // Deliberately not the base Init: the game keeps its picture and the
    // busy state of the page that started it.
    completionHandled = false;
    fadeStep = PLAYING_FADE_STEP;
}

MenuItem* OnePlayerGameScreen::SendEscape() {
    if (scrlock()) {
        Reset();
        SetCurrentScreen(gameOver);
    }
    return this;
}

void OnePlayerGameScreen::HandleKey(int key) {
    bool super = levelLoader && levelLoader->SuperTrundlet();
    if (key == KEY_FAST_MODE && !super) {
        frameDelay = frameDelay == game_frame_mult ? 0 : game_frame_mult;
        return;
    }
    if (game) game->HandleKey(key);
}

void OnePlayerGameScreen::HandleMouse(int x, int y, long left, long right) {
    if (!game) return;
    // Assigned, not combined: only this frame's scrolling or rate change
    // makes a frame without a step redraw.
    forceRedraw = game->SetMousePosition(x, y, leftclick, right, left);
    if (!completionHandled && game->IsGameComplete()) {
        SendEscape();
        completionHandled = true;
    }
}

void OnePlayerGameScreen::DrawSelf(SDL_Surface* screen) {
    if (!game) return;
    // A click between steps is kept for the next step, which applies it
    // where the pointer is then.
    if (leftclick) clickPending = true;
    DoKeyPresses();
    if (frameCounter < frameDelay) {
        frameCounter++;
        // Nothing moved: the last picture stays and only the cursor is new.
        if (!forceRedraw && scrlock()) return;
    } else {
        game->SetMouseClick(mouse_x, mouse_y, clickPending);
        game->AnimateFrame();
        forceRedraw = true;
        frameCounter = 0;
        clickPending = false;
    }
    game->Draw(screen);
}
