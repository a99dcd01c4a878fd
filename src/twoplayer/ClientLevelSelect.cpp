// The guest's connect page.
#include "twoplayer/ClientLevelSelect.h"

#include <stdio.h>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "twoplayer/ClientGameScreen.h"

namespace {

const int BOTTOM_Y = 366; // window pixels
const int KEY_RETURN = 13;
const int KEY_SPACE = 32;

} // namespace

ClientLevelSelect::ClientLevelSelect(MenuItem* previousScreen)
    : MenuItem(previousScreen), gameScreen(nullptr), connected(false), connectRequested(false), attempts(0),
      saidKeepsTrying(false) {
    gameScreen = new ClientGameScreen(this);
    if (config) ipaddress = config->GetServerIP();
}

ClientLevelSelect::~ClientLevelSelect() {
    delete gameScreen;
    gameScreen = nullptr;
}

void ClientLevelSelect::Init() {
    if (game) {
        game->Load2PlayerLevel(levelLoader);
        game->Init(StatusPanel::TWO_PLAYER_CLIENT);
    }
    connected = false;
    connectRequested = false;
    attempts = 0;
    MenuItem::Init();
}

void ClientLevelSelect::RequestConnection() {
    connectRequested = true;
    forceRedraw = true;
}

void ClientLevelSelect::HandleKey(int key) {
    if (key == KEY_RETURN || key == KEY_SPACE) RequestConnection();
}

void ClientLevelSelect::HandleMouse(int, int, long, long) {
    if (leftclick) RequestConnection();
}

MenuItem* ClientLevelSelect::SendEscape() {
    if (!scrlock()) return this;
    connectRequested = false;
    if (game) game->CloseConnection();
    return MenuItem::SendEscape();
}

std::vector<PageLine> ClientLevelSelect::PageLines() { return PageLine::LevelLines(false); }

PageLine ClientLevelSelect::BottomLine() {
    return PageLine(0, BOTTOM_Y, FONT_BLUE, POS_CENTRE,
                    connectRequested ? "Trying to connect to server..." : "Press left button to start");
}

void ClientLevelSelect::DrawSelf(SDL_Surface* screen) {
    if (game && game->CheckLastPeer()) forceRedraw = true; // the counts went back to fresh ones
    // Unlike the host's page, the background goes straight over the last picture.
    PageLine::DrawLevelPage(this, screen, false, forceRedraw ? PageLines() : std::vector<PageLine>(), BottomLine());
    if (!connectRequested) return;
    if (connected) {
        // The switch is under way; the framework refuses this while it fades.
        SetCurrentScreen(gameScreen);
        return;
    }
    // No attempt once the page is leaving: Escape's fade-out runs without them.
    if (!scrlock()) return;
    TryToConnect();
}

void ClientLevelSelect::TryToConnect() {
    if (!game) return;
    // One line for the player's request, not one per frame of retrying.
    if (attempts == 0) {
        saidKeepsTrying = false;
        printf("client about to connect: %s\n", ipaddress.c_str());
        if (game->CheckDialledHost(ipaddress)) forceRedraw = true; // the counts went back to fresh ones
    }
    attempts++;
    connected = game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, ipaddress);
    if (!connected) {
        SayKeepsTrying();
        return;
    }

    int levelCount = levelLoader ? (int)levelLoader->twoPlayerLevelFiles.size() : 0;
    int level = game->GetLevelFromServer(levelCount);
    if (level < 0 && game->dataBuffer->handshakeRefused) {
        // The host closed its port before answering: as good as a refused
        // connect, so the page keeps trying and joins the host's next start.
        connected = false;
        SayKeepsTrying();
        return;
    }
    if (level < 0) {
        // Nothing is loaded: the guest keeps its own level and waits for its player.
        game->CloseConnection();
        connected = false;
        connectRequested = false;
        attempts = 0;
        forceRedraw = true;
        return;
    }
    game->CheckNewPeer();
    levelLoader->currentTwoPlayerLevel = level;
    game->Load2PlayerLevel(levelLoader);
    game->Init(StatusPanel::TWO_PLAYER_CLIENT);
    forceRedraw = true;
    SetCurrentScreen(gameScreen);
}

void ClientLevelSelect::SayKeepsTrying() {
    // Across a network a refusal or a hang-up comes a round trip after the
    // connect, frames later: the first attempt's outcome is waited for,
    // not its first frame.
    if (saidKeepsTrying || !game->dataBuffer->retrying) return;
    saidKeepsTrying = true;
    printf("client keeps trying to connect to %s until the host answers\n", ipaddress.c_str());
}
