// The one-player result page.
#include "screens/OnePlayerGameOver.h"

#include <SDL_mixer.h>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "play/Game.h"

namespace {

const int RESULT_MUSIC_FADE = 500; // ms
const int KEY_RETURN = 13;
const int KEY_SPACE = 32;
const int BACK_AREA_X = 10;        // window pixels
const int BACK_AREA_FROM_BOTTOM = 40;
const int BACK_AREA_SIZE = 40;
const int ALL_RESCUED = 100;       // percent

// Rows of the page, window pixels.
const int HEADLINE_Y = 0;
const int NEEDED_Y = 64;
const int RESCUED_Y = 96;
const int COMMENT_Y = 160;
const int COMMENT_SECOND_Y = 192;
const int TRY_AGAIN_Y = 334;
const int PROMPT_Y = 366;

std::string Percent(const char* label, int value) { return label + std::to_string(value) + "%"; }

} // namespace

OnePlayerGameOver::OnePlayerGameOver(MenuItem* previousScreen)
    : MenuItem(previousScreen), percentRescued(0), percentNeeded(0), timeLeft(0) {
    // Placed from screen_height as it stands when the page is built: with 480 the area's top is at
    // 440, with the starting 200 at 160.
    AddClickArea(BACK_AREA_X, screen_height - BACK_AREA_FROM_BOTTOM, BACK_AREA_SIZE, BACK_AREA_SIZE, "<<",
                 &MenuItem::GoBack);
}

OnePlayerGameOver::~OnePlayerGameOver() {}

void OnePlayerGameOver::Init() {
    Mix_FadeOutMusic(RESULT_MUSIC_FADE);
    if (game) {
        // The cast truncates: 99.7 percent is kept as 99, so only a full rescue gets the top
        // comment.
        percentRescued = (int)game->GetPercentDone();
        percentNeeded = (int)game->TrundletsNeededPercent();
        timeLeft = game->timeRemaining;
        // Decided on counts, not on the truncated percentages shown.
        if (game->WasGameWon() && levelLoader) {
            // Written at once: a crash or a power cut later in the run must
            // not cost the player this level.
            if (config) {
                // The code is read before NextLevel moves on, so it names the level just won.
                config->SetLevelComplete(levelLoader->CurrentLevelCode());
                config->Save();
            }
            levelLoader->NextLevel();
        }
    }
    MenuItem::Init();
}

// Comments are tried in order: with 0 needed and 0 rescued the page says ROCK BOTTOM, not SPOT ON,
// and 100 rescued shows the top line whatever was needed.
std::vector<OnePlayerGameOver::Line> OnePlayerGameOver::PageLines() {
    std::vector<Line> lines;
    lines.push_back({HEADLINE_Y, FONT_LIGHT_BLUE, timeLeft > 0 ? "All trundlets accounted for." : "Your time is up!"});
    lines.push_back({NEEDED_Y, FONT_PURPLE, Percent("You needed  ", percentNeeded)});
    lines.push_back({RESCUED_Y, FONT_PURPLE, Percent("You rescued ", percentRescued)});

    const char* first;
    const char* second;
    if (percentRescued == ALL_RESCUED) {
        first = "Superb! you rescued every trundlet on";
        second = "that level. Can you do it again?";
    } else if (percentRescued == 0) {
        first = "ROCK BOTTOM! I hope for your sake";
        second = "that you nuked that level";
    } else if (percentRescued > percentNeeded) {
        first = "You totally stormed that level!";
        second = "let's see if you can storm the next.";
    } else if (percentRescued == percentNeeded) {
        first = "SPOT ON. You can't get much closer";
        second = "than that. Let's try the next....";
    } else {
        first = "You failed in your quest";
        second = "sort your life out mate.";
    }
    lines.push_back({COMMENT_Y, FONT_RED, first});
    lines.push_back({COMMENT_SECOND_Y, FONT_RED, second});

    // The headline tests timeLeft above 0, this test any non-zero value; time left with the needed
    // share reached gives one prompt, anything else two.
    if (timeLeft != 0 && percentRescued >= percentNeeded) {
        lines.push_back({PROMPT_Y, FONT_BLUE, "Press mouse button to continue"});
    } else {
        lines.push_back({TRY_AGAIN_Y, FONT_BLUE, "Press left button to try again"});
        lines.push_back({PROMPT_Y, FONT_BLUE, "Press right button for menu"});
    }
    return lines;
}

void OnePlayerGameOver::DrawSelf(SDL_Surface* screen) {
    // The page is drawn only on a repaint request, such as Init's; between requests tempScreen
    // keeps it and Draw copies it each frame.
    if (!forceRedraw) return;
    forceRedraw = false;
    TileBackground(screen);
    if (!fontRenderer) return;
    std::vector<Line> lines = PageLines();
    for (size_t i = 0; i < lines.size(); i++)
        fontRenderer->RenderString(screen, lines[i].text, 0, lines[i].y, lines[i].colour, POS_CENTRE);
}

void OnePlayerGameOver::HandleKey(int key) {
    // With plevelSelect unset the switch only fades the music.
    if (key == KEY_RETURN || key == KEY_SPACE) SetCurrentScreen(plevelSelect);
}

// When the << area leads back to a previous screen, a click on it is taken first by GoBack inside
// SetMouse; the switch it starts makes scrlock false, so these calls are refused that frame.
void OnePlayerGameOver::HandleMouse(int, int, long, long right) {
    // Both switches are refused during a fade, so a held right button acts
    // on the first idle frame.
    if (leftclick && plevelSelect)
        SetCurrentScreen(plevelSelect);
    else if (right)
        SetCurrentScreen(home);
}
