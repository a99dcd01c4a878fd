// The host's level page.
#include "twoplayer/ServerLevelSelect.h"

#include <stdio.h>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "twoplayer/ServerGameScreen.h"

namespace {

const int BACK_X = 10, BACK_FROM_BOTTOM = 40, BACK_SIZE = 40; // window pixels
const int STEP_Y = 30, STEP_SIZE = 50;
const int PREVIOUS_X = 20;
const int NEXT_FROM_RIGHT = 60;
const int FORWARD_X = 100, FORWARD_Y = 190, FORWARD_W = 500, FORWARD_H = 240;
const int BOTTOM_Y = 366;      // window pixels
// The reason a start failed stands in the free rows between the release
// rate (276) and the bottom line; it takes the second row only when it is
// too long for one.
const int ERROR_Y = 308;       // window pixels
const int ERROR_ROW = 26;      // window pixels from one error row to the next
const size_t ERROR_ROWS = 2;

const int KEY_RETURN = 13;
const int KEY_RIGHT = 275;
const int KEY_LEFT = 276;

} // namespace

ServerLevelSelect::ServerLevelSelect(MenuItem* previousScreen)
    : MenuItem(previousScreen), waitingForClient(false), gameScreen(nullptr), clientConnected(false) {
    gameScreen = new ServerGameScreen(this);
    int w = screen_width, h = screen_height;
    AddClickArea(BACK_X, h - BACK_FROM_BOTTOM, BACK_SIZE, BACK_SIZE, "<<", &MenuItem::GoBack);
    AddClickArea(w - NEXT_FROM_RIGHT, STEP_Y, STEP_SIZE, STEP_SIZE, ">", &MenuItem::NextLevel);
    AddClickArea(PREVIOUS_X, STEP_Y, STEP_SIZE, STEP_SIZE, "<", &MenuItem::PreviousLevel);
    AddClickArea(FORWARD_X, FORWARD_Y, FORWARD_W, FORWARD_H, "", &MenuItem::GoForward);
}

ServerLevelSelect::~ServerLevelSelect() {
    puts("Desctructor for ServerLevelSelect");
    delete gameScreen;
    gameScreen = nullptr;
}

void ServerLevelSelect::Init() {
    // A page that is not waiting keeps no port open: a guest would connect
    // into its queue, ask and wait unanswered, and the next start would
    // answer a guest that has long given up.
    if (waitingForClient && game) game->CloseConnection();
    puts("loading two player level");
    if (game) {
        game->Load2PlayerLevel(levelLoader);
        puts("game->init");
        game->Init(StatusPanel::TWO_PLAYER_SERVER);
    }
    waitingForClient = false;
    clientConnected = false;
    startError.clear();
    puts("done a ConnectToGame as server");
    puts("Initiated serverLevelSelect and Game object for server.");
    MenuItem::Init();
}

MenuItem* ServerLevelSelect::SendEscape() {
    if (!scrlock()) return this;
    if (game) game->CloseConnection();
    return MenuItem::SendEscape();
}

void ServerLevelSelect::NextLevel() {
    if (!levelLoader) return;
    levelLoader->NextTwoPlayerLevel();
    Init();
}

void ServerLevelSelect::PreviousLevel() {
    if (!levelLoader || levelLoader->currentTwoPlayerLevel <= 0) return;
    levelLoader->PreviousTwoPlayerLevel();
    Init();
}

void ServerLevelSelect::HandleKey(int key) {
    if (key == KEY_RETURN && !waitingForClient) ConnectToGame();
    if (clientConnected || !levelLoader) return;
    if (key == KEY_RIGHT) {
        forceRedraw = true;
        levelLoader->NextTwoPlayerLevel();
        Init();
    } else if (key == KEY_LEFT) {
        forceRedraw = true;
        levelLoader->PreviousTwoPlayerLevel();
        Init();
    }
}

void ServerLevelSelect::HandleMouse(int, int, long, long) {}

void ServerLevelSelect::OnGoForward() {
    if (!waitingForClient) ConnectToGame();
}

void ServerLevelSelect::ConnectToGame() {
    if (waitingForClient) return;
    waitingForClient = true;
    sleeping = true;
    forceRedraw = true;
    startError.clear();
    if (!game || game->ConnectToGame(StatusPanel::TWO_PLAYER_SERVER, "")) return;
    // A port that cannot be opened is the player's to fix (another program
    // on it, a firewall); the page says why and lets them try again.
    std::string reason = game->dataBuffer ? game->dataBuffer->lastError : std::string();
    if (reason.empty()) return;
    startError = reason;
    waitingForClient = false;
    sleeping = false;
}

std::vector<PageLine> ServerLevelSelect::PageLines() {
    std::vector<PageLine> lines = PageLine::LevelLines(true);
    std::vector<std::string> rows = PageLine::Wrap(startError, screen_width);
    for (size_t i = 0; i < rows.size() && i < ERROR_ROWS; i++)
        lines.push_back(PageLine(0, ERROR_Y + ERROR_ROW * (int)i, FONT_RED, POS_CENTRE, rows[i]));
    return lines;
}

PageLine ServerLevelSelect::BottomLine() {
    return PageLine(0, BOTTOM_Y, FONT_BLUE, POS_CENTRE,
                    waitingForClient ? "Waiting for client to connect..." : "Click Here to start");
}

void ServerLevelSelect::DrawSelf(SDL_Surface* screen) {
    if (game && game->CheckLastPeer()) forceRedraw = true; // the counts went back to fresh ones
    PageLine::DrawLevelPage(this, screen, true, forceRedraw ? PageLines() : std::vector<PageLine>(), BottomLine());
    if (!waitingForClient || clientConnected || !game) return;

    clientConnected = game->WaitForClientToConnect();
    if (!clientConnected) return;
    sleeping = false;
    puts("server connected, yay set to game screen");
    int index = levelLoader ? levelLoader->currentTwoPlayerLevel : 0;
    // Before the answer, while the guest still holds the last round's link
    // if it played that round: it looks at that link once it has its answer.
    game->CheckNewPeer();
    if (game->SetClientLevel(index) != 1) {
        // No round on a link whose handshake failed: the link has dropped
        // that guest, and the page waits for the next one.
        clientConnected = false;
        sleeping = true;
        return;
    }
    SetCurrentScreen(gameScreen);
}
