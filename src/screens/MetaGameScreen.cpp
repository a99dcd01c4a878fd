// Key commands, cursor and pacing shared by the one- and two-player game
// screens.
#include "screens/MetaGameScreen.h"

#include "play/Game.h"

namespace {

// SDL key symbols of the held commands.
const int KEY_LEFT_ARROW = 276;  // SDLK_LEFT
const int KEY_RIGHT_ARROW = 275; // SDLK_RIGHT
const int KEY_INSPECT = 116;     // 't'

const int SELECT_LEFT = -1;
const int SELECT_RIGHT = 1;

} // namespace

MetaGameScreen::MetaGameScreen(MenuItem* previousScreen)
    : MenuItem(previousScreen), leftKeyDown(false), rightKeyDown(false), inspectKeyDown(false), frameDelay(0) {}

MetaGameScreen::MetaGameScreen(MenuItem* previousScreen, int width, int height)
    : MenuItem(previousScreen, width, height), leftKeyDown(false), rightKeyDown(false), inspectKeyDown(false),
      frameDelay(0) {}

MetaGameScreen::~MetaGameScreen() {}

void MetaGameScreen::KeyDown(int key) {
    if (key == KEY_LEFT_ARROW)
        leftKeyDown = true;
    else if (key == KEY_RIGHT_ARROW)
        rightKeyDown = true;
    else if (key == KEY_INSPECT)
        inspectKeyDown = true;
}

// A release takes back no press: a key tapped and let go before the frame
// that applies it still acts once, and DoKeyPresses clears each flag as it
// applies it.
void MetaGameScreen::KeyUp(int) {}

void MetaGameScreen::DoKeyPresses() {
    if (!game) return;
    // One command a frame, so two keys pressed together act on consecutive
    // frames in a fixed order.
    if (leftKeyDown) {
        leftKeyDown = false;
        game->SelectItem(SELECT_LEFT);
    } else if (rightKeyDown) {
        rightKeyDown = false;
        game->SelectItem(SELECT_RIGHT);
    } else if (inspectKeyDown) {
        inspectKeyDown = false;
        game->SetInspectTrundletMode(!game->GetInspectTrundletMode());
    }
}

void MetaGameScreen::DrawMousePointer(SDL_Surface* screen) {
    if (game) game->DrawCursor(screen);
}

void MetaGameScreen::SuperSpeed() { frameDelay = 0; }

void MetaGameScreen::SetNormalSpeed() { frameDelay = game_frame_mult; }

void MetaGameScreen::Setup() {
    leftKeyDown = false;
    rightKeyDown = false;
    inspectKeyDown = false;
}
