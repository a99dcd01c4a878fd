// The round result page.
#include "twoplayer/MultiplayerGameOverScreen.h"

#include <SDL_mixer.h>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"

namespace {

const int RESULT_MUSIC_FADE = 500; // ms
const int KEY_RETURN = 13;
const int KEY_SPACE = 32;
const int FIGURES_X = 70;          // window pixels

// Rows of the page, window pixels.
const int HEADLINE_Y = 0;
const int BLUE_RESCUED_Y = 64;
const int GREEN_RESCUED_Y = 96;
const int BLUE_WINS_Y = 160;
const int GREEN_WINS_Y = 192;
const int OUTCOME_Y = 256;
const int PEER_LEFT_Y = 304;       // free row between the outcome and the prompt
const int PROMPT_Y = 366;

// For example, Figure("Blue player has won ", 3, " games") gives "Blue player has won 3 games".
std::string Figure(const char* before, int value, const char* after) {
    return before + std::to_string(value) + after;
}

} // namespace

MultiplayerGameOverScreen::MultiplayerGameOverScreen(MenuItem* previousScreen)
    : MenuItem(previousScreen), blueRescued(0), greenRescued(0), blueWins(0), greenWins(0), roundWon(false), peerLeft(false) {}

MultiplayerGameOverScreen::~MultiplayerGameOverScreen() {}

// The menu tune fades over half a second. Every figure is copied from the game once, here, so the
// page shows the round as it stood on entry.
void MultiplayerGameOverScreen::Init() {
    Mix_FadeOutMusic(RESULT_MUSIC_FADE);
    if (game) {
        blueRescued = game->BlueHome();
        greenRescued = game->GreenHome();
        roundWon = game->WasGameWon();
        peerLeft = game->peerLeft;
        // Kept: after a round the other side left, the level page that
        // follows starts the counts afresh while this page still darkens.
        blueWins = game->blueWins;
        greenWins = game->greenWins;
    }
    // The catalogue moves on before the page is left, so the level page that follows already shows
    // the next two-player level.
    if (levelLoader) levelLoader->NextTwoPlayerLevel();
    MenuItem::Init();
}

// Equal rescue counts always give the draw line, whatever roundWon says. With blue 5 and green 3,
// a won round gives blue text. A lost round with the same counts gives green text, since the
// losing side is the one at this machine.
std::vector<PageLine> MultiplayerGameOverScreen::PageLines() {
    std::vector<PageLine> lines;
    lines.push_back(PageLine(0, HEADLINE_Y, FONT_RED, POS_CENTRE, "All trundlets accounted for."));
    lines.push_back(PageLine(FIGURES_X, BLUE_RESCUED_Y, FONT_BLUE, POS_LEFT,
                             Figure("Blue player rescued ", blueRescued, " Trundlets")));
    lines.push_back(PageLine(FIGURES_X, GREEN_RESCUED_Y, FONT_GREEN, POS_LEFT,
                             Figure("Green player rescued ", greenRescued, " Trundlets")));
    lines.push_back(PageLine(FIGURES_X, BLUE_WINS_Y, FONT_BLUE, POS_LEFT, Figure("Blue player has won ", blueWins, " games")));
    lines.push_back(
        PageLine(FIGURES_X, GREEN_WINS_Y, FONT_GREEN, POS_LEFT, Figure("Green player has won ", greenWins, " games")));
    // The won or lost line stands in the colour of the player at this machine.
    if (blueRescued == greenRescued)
        lines.push_back(PageLine(0, OUTCOME_Y, FONT_RED, POS_CENTRE, "You both lose. The round was a draw!"));
    else if (roundWon)
        lines.push_back(PageLine(0, OUTCOME_Y, blueRescued > greenRescued ? FONT_BLUE : FONT_GREEN, POS_CENTRE,
                                 "You won that round dude!"));
    else
        lines.push_back(PageLine(0, OUTCOME_Y, blueRescued < greenRescued ? FONT_BLUE : FONT_GREEN, POS_CENTRE,
                                 "You lost that round. Loser!"));
    // The notice has a row of its own, so it is shown together with the outcome line rather than
    // replacing it.
    if (peerLeft) lines.push_back(PageLine(0, PEER_LEFT_Y, FONT_RED, POS_CENTRE, "The other player left the game."));
    lines.push_back(PageLine(0, PROMPT_Y, FONT_BROWN, POS_CENTRE, "Press mouse button to continue"));
    return lines;
}

// The page is painted once per forced redraw: background first, then every line. Frames in between
// draw nothing.
void MultiplayerGameOverScreen::DrawSelf(SDL_Surface* screen) {
    if (!forceRedraw) return;
    forceRedraw = false;
    TileBackground(screen);
    PageLine::DrawAll(screen, PageLines());
}

// Return, Space or a left click all go back to the page this one was reached from.
void MultiplayerGameOverScreen::HandleKey(int key) {
    if (key == KEY_RETURN || key == KEY_SPACE) SetCurrentScreen(previous);
}

void MultiplayerGameOverScreen::HandleMouse(int, int, long, long) {
    if (leftclick) SetCurrentScreen(previous);
}
