// The level information page.
#include "screens/OnePlayerLevelSelect.h"

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "screens/OnePlayerGameScreen.h"
#include "world/GraphicsUtility.h"
#include "world/Level.h"
#include "world/Random.h"

// Both start at the window's top-left corner, and only an Init that has a game moves them.
int stampx = 0;
int stampy = 0;

namespace {

// Only an exact width of 800 gets the wide column; a 1024-pixel window gets the narrow one.
const int WIDE_SCREEN = 800;       // window pixels: the width with its own text column
const int TEXT_LEFT_WIDE = 155;    // window pixels
const int TEXT_LEFT = 120;         // window pixels
// The level rows start at textLeft + 30, which is 185 on an 800-wide window and 150 on any other.
const int TEXT_INDENT = 30;        // window pixels right of textLeft
const int LEVEL_NUMBER_X = 1;      // window pixels

// Rows of the page, window pixels.
const int NAME_Y = 148;
// Rows are 32 pixels apart; the continue line sits 48 below the rating row, one extra half row.
const int TRUNDLETS_Y = 180;
const int TO_SAVE_Y = 212;
const int RATE_Y = 244;
const int TIME_Y = 276;
const int RATING_Y = 308;
const int CONTINUE_Y = 356;

// The back square starts 40 pixels above the bottom edge and is 40 high, so it reaches the bottom
// edge exactly.
const int BACK_X = 10, BACK_FROM_BOTTOM = 40, BACK_SIZE = 40;
const int STEP_Y = 30, STEP_SIZE = 50;
const int PREVIOUS_X = 20;
// The next square starts 60 pixels in from the right and is 50 wide, leaving a 10-pixel margin.
const int NEXT_FROM_RIGHT = 60;
const int FORWARD_Y = 130, FORWARD_W = 500, FORWARD_H = 270;

const int JUMP = 10;               // levels Up and Down move by
// A draw above 5 (6 to 9, four values of ten) takes the right or lower side; 0 to 5 take the left
// or upper side.
const int STAMP_JITTER = 10;       // draws give 0 to 9 pixels
const int STAMP_SIDE_ABOVE = 5;    // a first or third draw above this moves right or down
const int STAMP_Y = 40;            // window pixels

const int KEY_RETURN = 13;
const int KEY_SPACE = 32;
const int KEY_UP = 273;
const int KEY_DOWN = 274;
const int KEY_RIGHT = 275;
const int KEY_LEFT = 276;

const char* const STAMP_PICTURE = "data/graphics/completed.png";
const char* const CONTINUE_TEXT = "Click here to continue";
const char* const NOT_LOADED_TEXT = "This level could not be loaded";

int StampDraw() { return Random::Next() % STAMP_JITTER; }

} // namespace

OnePlayerLevelSelect::OnePlayerLevelSelect(MenuItem* previousScreen)
    : MenuItem(previousScreen), levelNumber(0), numTrundlets(0), percentToBeSaved(0), releaseRate(0),
      timeMinutes(0), gameScreen(nullptr), textLeft(TEXT_LEFT), completedStamp(nullptr) {
    // Only the first page made claims the shared pointer, and the destructor clears it only while
    // it still points here.
    if (!plevelSelect) plevelSelect = this;
    // Escape from the game and from its result page goes to the title, not here.
    gameScreen = new OnePlayerGameScreen(previousScreen);
    // textLeft must be set before the click areas, because the forward area's left edge is taken
    // from it.
    textLeft = screen_width == WIDE_SCREEN ? TEXT_LEFT_WIDE : TEXT_LEFT;
    int w = screen_width, h = screen_height;
    AddClickArea(BACK_X, h - BACK_FROM_BOTTOM, BACK_SIZE, BACK_SIZE, "<<", &MenuItem::GoBack);
    AddClickArea(w - NEXT_FROM_RIGHT, STEP_Y, STEP_SIZE, STEP_SIZE, ">", &MenuItem::NextLevel);
    AddClickArea(PREVIOUS_X, STEP_Y, STEP_SIZE, STEP_SIZE, "<", &MenuItem::PreviousLevel);
    // The empty label makes this an unlabelled press region over the level's figures, 130 to 400
    // pixels down.
    AddClickArea(textLeft, FORWARD_Y, FORWARD_W, FORWARD_H, "", &MenuItem::GoForward);
    // A missing picture leaves this null, and Init then centres the stamp as if it were zero wide.
    completedStamp = utility->load_image(STAMP_PICTURE, true);
}

OnePlayerLevelSelect::~OnePlayerLevelSelect() {
    // The game screen's destructor deletes its result page, so this also removes that page.
    delete gameScreen;
    gameScreen = nullptr;
    if (completedStamp) SDL_FreeSurface(completedStamp);
    completedStamp = nullptr;
    if (plevelSelect == this) plevelSelect = nullptr;
}

void OnePlayerLevelSelect::Init() {
    if (game) {
        game->LoadLevel(levelLoader);
        // Both branches set the flag and the speed, so a fast level's setting never carries over
        // into the next load.
        if (levelLoader && levelLoader->SuperTrundlet()) {
            game->superMode = true;
            if (gameScreen) gameScreen->SuperSpeed();
        } else {
            game->superMode = false;
            if (gameScreen) gameScreen->SetNormalSpeed();
        }
        game->Init(StatusPanel::ONE_PLAYER);
        Level* level = game->currentLevel;
        // The figures are read only after loading and one-player setup; with no current level, the
        // previous level's figures stay on the page.
        if (level) {
            timeMinutes = level->GetTimeInMinutes();
            releaseRate = level->GetReleaseRate();
            numTrundlets = level->GetNumTrundlets();
            const char* name = level->GetLevelName();
            // A null name becomes an empty string, so the name row is drawn blank.
            levelName = name ? name : "";
        }
        // The cast drops any fraction, so a need of 66.7 percent shows as 66.
        percentToBeSaved = (int)game->TrundletsNeededPercent();
        // levelInPack counts from 0, so index 4 shows as Level 5; with no loader the page shows
        // Level 1.
        levelNumber = (levelLoader ? levelLoader->levelInPack : 0) + 1;

        // Worked example: a 100-pixel stamp on a 640 window centres at 270; a side draw of 7 and a
        // dx of 3 put it at 273, and a side draw of 2 puts it at 267.
        int halfStamp = (completedStamp ? completedStamp->w : 0) / 2;
        int side = StampDraw();
        int dx = StampDraw();
        stampx = side > STAMP_SIDE_ABOVE ? screen_width / 2 - halfStamp + dx : screen_width / 2 - halfStamp - dx;
        side = StampDraw();
        int dy = StampDraw();
        // This puts stampy in 31 to 49.
        stampy = side > STAMP_SIDE_ABOVE ? STAMP_Y + dy : STAMP_Y - dy;
    }
    MenuItem::Init();
}

// Sets the figures without loading anything into the game; the level number still follows the
// loader.
void OnePlayerLevelSelect::SetLevelInformation(std::string name, int trundlets, int percent, int rate, int minutes,
                                               std::string) {
    levelNumber = (levelLoader ? levelLoader->levelInPack : 0) + 1;
    levelName = name;
    numTrundlets = trundlets;
    percentToBeSaved = percent;
    releaseRate = rate;
    timeMinutes = minutes;
}

std::vector<PageLine> OnePlayerLevelSelect::PageLines() {
    int x = textLeft + TEXT_INDENT;
    // The rating row shows the loader's set name; with no loader it reads "Rating" followed by
    // nothing.
    std::string rating = levelLoader ? levelLoader->GetLevelSetName() : std::string();
    std::vector<PageLine> lines;
    // The number sits at x 1 on the name row, to the left of the name's column.
    lines.push_back(PageLine(LEVEL_NUMBER_X, NAME_Y, FONT_RED, POS_LEFT, "Level " + std::to_string(levelNumber)));
    lines.push_back(PageLine(x, NAME_Y, FONT_RED, POS_LEFT, levelName));
    lines.push_back(
        PageLine(x, TRUNDLETS_Y, FONT_BLUE, POS_LEFT, "Number of Trundlets " + std::to_string(numTrundlets)));
    lines.push_back(PageLine(x, TO_SAVE_Y, FONT_GREEN, POS_LEFT, std::to_string(percentToBeSaved) + "% To Be Saved"));
    lines.push_back(PageLine(x, RATE_Y, FONT_BROWN, POS_LEFT, "Release Rate " + std::to_string(releaseRate)));
    lines.push_back(
        PageLine(x, TIME_Y, FONT_LIGHT_BLUE, POS_LEFT, "Time  " + std::to_string(timeMinutes) + " Minutes"));
    lines.push_back(PageLine(x, RATING_Y, FONT_PURPLE, POS_LEFT, "Rating  " + rating));
    return lines;
}

PageLine OnePlayerLevelSelect::BottomLine() {
    bool playable = Playable();
    return PageLine(0, CONTINUE_Y, playable ? FONT_BLUE : FONT_RED, POS_CENTRE,
                    playable ? CONTINUE_TEXT : NOT_LOADED_TEXT);
}

void OnePlayerLevelSelect::DrawSelf(SDL_Surface* surface) {
    // The flag is cleared at the end, so an unchanged page draws nothing until a redraw is asked
    // for.
    if (!forceRedraw || !surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    TileBackground(surface);
    DrawLevelPreview(surface);
    PageLine::DrawAll(surface, PageLines());

    // The stamp appears only for levels the configuration records as complete.
    if (config && levelLoader && config->GetLevelComplete(levelLoader->CurrentLevelCode()))
        utility->apply_surface(stampx, stampy, completedStamp, surface, nullptr);

    PageLine::DrawAll(surface, {BottomLine()});
    forceRedraw = false;
}

void OnePlayerLevelSelect::HandleKey(int key) {
    switch (key) {
    case KEY_RETURN:
    case KEY_SPACE:
        OnGoForward();
        break;
    case KEY_RIGHT:
        NextLevel();
        break;
    case KEY_LEFT:
        PreviousLevel();
        break;
    // Up has no bound here and reloads even without a loader; Down checks only that the index is
    // above zero, so from index 3 it still asks for -10.
    case KEY_UP:
        if (levelLoader) levelLoader->IncLevel(JUMP);
        Init();
        break;
    case KEY_DOWN:
        if (levelLoader && levelLoader->levelInPack > 0) {
            levelLoader->IncLevel(-JUMP);
            Init();
        }
        break;
    default:
        break;
    }
}

void OnePlayerLevelSelect::HandleMouse(int, int, long, long) {}

// A level that did not load is not started: there is nothing to play, and
// nothing on it may count as won.
bool OnePlayerLevelSelect::Playable() { return game && game->levelLoaded; }

// Return and Space both come here, and a level that did not load leaves the page where it is.
void OnePlayerLevelSelect::OnGoForward() {
    if (Playable()) SetCurrentScreen(gameScreen);
}
