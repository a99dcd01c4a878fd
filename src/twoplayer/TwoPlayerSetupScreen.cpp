// The host-or-guest choice.
#include "twoplayer/TwoPlayerSetupScreen.h"

#include <stdio.h>

#include "twoplayer/ClientSetup.h"
#include "twoplayer/ServerLevelSelect.h"

namespace {

const int BACK_X = 10, BACK_FROM_BOTTOM = 40, BACK_SIZE = 40; // window pixels
const int CHOICE_ROW_WIDTH = 260;  // window pixels: both buttons and the gap between them
const int CHOICE_STEP = 130;       // window pixels between the buttons' left edges
const int CHOICE_Y = 220;          // window pixels
const int CHOICE_W = 100, CHOICE_H = 50;
const int PROMPT_Y = 106;          // window pixels

} // namespace

TwoPlayerSetupScreen::TwoPlayerSetupScreen(MenuItem* previousScreen)
    : MenuItem(previousScreen), serverLevelSelect(nullptr), clientSetup(nullptr) {
    // Both pages are built before the click areas that lead to them, and this screen owns them
    // until its destructor.
    serverLevelSelect = new ServerLevelSelect(this);
    clientSetup = new ClientSetup(this);
    // The two buttons are centred as a row of CHOICE_ROW_WIDTH: in a 640-pixel window x = (640 -
    // 260) / 2 = 190, so Server starts at 190 and Client at 320.
    int x = (screen_width - CHOICE_ROW_WIDTH) / 2;
    AddClickArea(BACK_X, screen_height - BACK_FROM_BOTTOM, BACK_SIZE, BACK_SIZE, "<<", &MenuItem::GoBack);
    AddClickArea(x, CHOICE_Y, CHOICE_W, CHOICE_H, "Server", serverLevelSelect);
    AddClickArea(x + CHOICE_STEP, CHOICE_Y, CHOICE_W, CHOICE_H, "Client", clientSetup);
    showFocusBox = true;
}

TwoPlayerSetupScreen::~TwoPlayerSetupScreen() {
    puts("Desctructor for TwoPlayerSetupScreen");
    delete serverLevelSelect;
    serverLevelSelect = nullptr;
    delete clientSetup;
    clientSetup = nullptr;
}

void TwoPlayerSetupScreen::Init() { MenuItem::Init(); }

std::vector<PageLine> TwoPlayerSetupScreen::PageLines() {
    return {PageLine(0, PROMPT_Y, FONT_BLUE, POS_CENTRE, "Tap on server or client below:")};
}

// The page is drawn only on a repaint, and the flag is cleared so that later frames leave the
// surface as it is.
void TwoPlayerSetupScreen::DrawSelf(SDL_Surface* screen) {
    if (!forceRedraw) return;
    forceRedraw = false;
    TileBackground(screen);
    PageLine::DrawAll(screen, PageLines());
}

// The page takes no keys and no raw mouse input of its own.
void TwoPlayerSetupScreen::HandleKey(int) {}

void TwoPlayerSetupScreen::HandleMouse(int, int, long, long) {}
