// The one-player game screen and the key handling it shares with the
// two-player screens: pacing of the game steps, the keys, latched clicks,
// redrawing, giving up with Escape and the way to the result page.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "gamescreens/GameScreenFixture.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "screens/OnePlayerGameOver.h"
#include "screens/OnePlayerGameScreen.h"

namespace {

// Key symbol values in the numbering SDL 1.2 uses for these keys.
const int KEY_ESCAPE = 27;
const int KEY_LEFT = 276;
const int KEY_RIGHT = 275;
const int KEY_T = 116;
const int KEY_S = 115;
const int KEY_P = 112;
const int KEY_M = 109;
// The level code at which PrepareLevel finds a super level; SuperSpeedLevelSetsTheSuperFlag checks
// the flag and a zero frame delay for it.
const int SUPER_SPEED_CODE = 181;

// A pointer over the play area, clear of the scroll zones and the panel.
const int STILL_X = 320;
const int STILL_Y = 100;

// Written once per process: ten trundlets, five to save, five minutes, and no exit, so nobody can
// be saved.
const std::string& FlatPath() {
    static std::string path = WriteLevel(FlatLevel(10, 5, 5), "flat");
    return path;
}

// Two trundlets walk from the entrance straight into an exit on the floor.
const std::string& HomePath() {
    // Filled once; an empty path means not yet written, or a failed write that the next call tries
    // again.
    static std::string path;
    if (path.empty()) {
        LevelWriter level = FlatLevel(2, 1, 5);
        // The exit stands on the floor 40 pixels right of the entrance at x 200.
        level.exits.push_back(LevelWriterPoint(240, FLOOR_Y));
        path = WriteLevel(level, "home");
    }
    return path;
}

class OnePlayerScreenTest : public OnePlayerScreenFixture {
protected:
    // The level loaded, the speed set and the screen made ready, as the
    // level information page leaves them; idle, no fade.
    void Start(const std::string& path, int firstCode = 0) {
        UseLevels({path}, firstCode);
        PrepareLevel(screen);
        // The Game is shared across cases and tests, so pause and inspect mode left from earlier
        // are cleared before Init.
        game->paused = false;
        game->SetInspectTrundletMode(false);
        screen->Init();
        // Clears whatever fade Init or an earlier case left, so the tests start from idle.
        MakeIdle();
    }

    // A key as the main loop hands it on: HandleKey (idle only), then KeyDown.
    void Press(MenuItem* s, int key) {
        s->SetKey(key);
        s->KeyDown(key);
    }

    // One frame at a still pointer; 'S' when the game stepped, '.' when not.
    char Frame(MenuItem* current) {
        int before = game->frameNumber;
        RunFrame(current, STILL_X, STILL_Y);
        return game->frameNumber != before ? 'S' : '.';
    }

    // The point in the middle of the panel's pause icon.
    void PausePoint(int* x, int* y) {
        // x is half an icon left of the skills area's right edge, the middle of its last icon; y
        // is 10 pixels below the panel's text row.
        StatusPanel* panel = game->statusPanel;
        *x = panel->panelX + panel->skillsRight - panel->iconWidth / 2;
        *y = panel->panelY + StatusPanel::TEXT_ROW_H + 10;
    }
};

// ---------------------------------------------------------------------------
// Pacing

struct PaceCase {
    const char* name;
    int firstCode;          // level code of the level played
    std::vector<int> sKeys; // frames (from 1) before which 's' is pressed
    // Normal speed steps on frames 3, 6 and 9: two waiting frames, then a step.
    const char* steps;      // per frame: 'S' a game step, '.' none
};

TEST_F(OnePlayerScreenTest, StepsOnEveryThirdFrameAndEveryFrameInFastMode) {
    // Trace of "'s' twice": frames 1 to 3 give ..S, the 's' before frame 4 makes frames 4 to 7
    // step, the 's' before frame 7 still lets 7 step, then frames 8 and 9 wait and 10 steps.
    const PaceCase cases[] = {
        {"normal speed", 0, {}, "..S..S..S"},
        {"'s' switches to fast mode from the next frame", 0, {4}, "..SSSSSSS"},
        {"'s' mid-count: the waiting frame steps at once", 0, {2}, ".SSSSSSSS"},
        {"'s' twice returns to every third frame", 0, {4, 7}, "..SSSS..S..S"},
        {"the super-speed level steps on every frame", SUPER_SPEED_CODE, {}, "SSSSSS"},
        {"'s' cannot change the super-speed level", SUPER_SPEED_CODE, {2, 4}, "SSSSSS"},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case, so no pacing state from the previous case carries over.
        delete screen;
        screen = new OnePlayerGameScreen(title);
        Start(FlatPath(), c.firstCode);
        std::string seen;
        // The number of frames run is the length of the expected string.
        for (int frame = 1; frame <= (int)std::string(c.steps).size(); frame++) {
            // Keys come before the frame they are listed for, as in the main loop.
            for (int k : c.sKeys)
                if (k == frame) Press(screen, KEY_S);
            seen += Frame(screen);
        }
        EXPECT_EQ(c.steps, seen);
    }
}

TEST_F(OnePlayerScreenTest, SuperSpeedLevelSetsTheSuperFlag) {
    Start(FlatPath(), SUPER_SPEED_CODE);
    EXPECT_TRUE(game->superMode);
    // Start runs twice on one screen here, so PrepareLevel resets the speed each time, not the
    // constructor.
    EXPECT_EQ(0, screen->frameDelay);
    Start(FlatPath(), 0);
    EXPECT_FALSE(game->superMode);
    EXPECT_EQ(MenuItem::game_frame_mult, screen->frameDelay);
}

// ---------------------------------------------------------------------------
// Keys

struct KeyCase {
    const char* name;
    int key;
    int firstCode;
    bool fading;       // a fade runs when the key comes
    int frameDelay;    // afterwards
    bool paused;       // afterwards
    bool musicToggled; // afterwards
};

TEST_F(OnePlayerScreenTest, KeysGoToTheSpeedOrToTheGame) {
    // The frame delay of normal speed; cases that leave the speed alone expect it.
    const int normal = MenuItem::game_frame_mult;
    const KeyCase cases[] = {
        {"'s' turns fast mode on", KEY_S, 0, false, 0, false, false},
        {"'s' during a fade is dropped", KEY_S, 0, true, normal, false, false},
        {"'s' on the super-speed level goes to the game", KEY_S, SUPER_SPEED_CODE, false, 0, false, false},
        {"'p' pauses the game", KEY_P, 0, false, normal, true, false},
        {"'p' during a fade is dropped", KEY_P, 0, true, normal, false, false},
        {"'m' switches the level music", KEY_M, 0, false, normal, false, true},
        {"Escape reaches the game first and changes nothing there", KEY_ESCAPE, 0, false, normal, false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(FlatPath(), c.firstCode);
        bool musicBefore = game->musicOff;
        // 50, not the idle value 172, stands for a fade in progress.
        if (c.fading) MenuItem::fadingOut = 50;
        // Only SetKey, the idle-only path, without KeyDown, so this checks what HandleKey alone
        // does.
        screen->SetKey(c.key);
        EXPECT_EQ(c.frameDelay, screen->frameDelay);
        EXPECT_EQ(c.paused, game->paused);
        EXPECT_EQ(c.musicToggled, game->musicOff != musicBefore);
        // Music and fade are restored because the Game and the MenuItem state outlive each case.
        game->musicOff = musicBefore;
        MakeIdle();
    }
}

struct HeldFrame {
    std::vector<int> down; // KeyDown before the frame, in order
    std::vector<int> up;   // KeyUp after those, before the frame
    int selection;         // after the frame: -1 one left of the start, 0 the start, 1 one right
    bool inspect;          // after the frame
};

struct HeldCase {
    const char* name;
    bool fading; // a fade runs throughout
    std::vector<HeldFrame> frames;
};

TEST_F(OnePlayerScreenTest, ArrowsAndInspectKeyActOncePerPress) {
    const HeldCase cases[] = {
        {"a held left arrow moves the selection once", false, {{{KEY_LEFT}, {}, -1, false}, {{}, {}, -1, false}, {{}, {}, -1, false}, {{}, {KEY_LEFT}, -1, false}}},
        {"the right arrow moves it right", false, {{{KEY_RIGHT}, {}, 1, false}, {{}, {KEY_RIGHT}, 1, false}}},
        {"a tap within one frame still acts once", false, {{{KEY_LEFT}, {KEY_LEFT}, -1, false}, {{KEY_T}, {KEY_T}, -1, true}, {{}, {}, -1, true}}},
        {"a right arrow tapped between two frames selects the next skill", false, {{{KEY_RIGHT}, {KEY_RIGHT}, 1, false}, {{}, {}, 1, false}}},
        {"taps of left and right in one frame act on two frames", false, {{{KEY_LEFT, KEY_RIGHT}, {KEY_LEFT, KEY_RIGHT}, -1, false}, {{}, {}, 0, false}}},
        {"left, right and 't' together act on three frames in that order", false,
         {{{KEY_LEFT, KEY_RIGHT, KEY_T}, {}, -1, false}, {{}, {}, 0, false}, {{}, {}, 0, true}, {{}, {}, 0, true}}},
        {"'t' pressed again toggles inspect mode back", false, {{{KEY_T}, {}, 0, true}, {{}, {KEY_T}, 0, true}, {{KEY_T}, {}, 0, false}}},
        {"keys act during a fade too", true, {{{KEY_RIGHT}, {}, 1, false}}},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(FlatPath());
        StatusPanel* panel = game->statusPanel;
        // The neighbours of the starting icon are found by moving the panel itself and restoring
        // it, so the cases depend neither on the icon order nor on which icon starts selected.
        int start = panel->GetSelectedIcon();
        panel->MoveItemLeft();
        int leftOf = panel->GetSelectedIcon();
        panel->SetSelectedIcon(start);
        panel->MoveItemRight();
        int rightOf = panel->GetSelectedIcon();
        panel->SetSelectedIcon(start);
        if (c.fading) MenuItem::fadingOut = 50;
        for (size_t f = 0; f < c.frames.size(); f++) {
            SCOPED_TRACE("frame " + std::to_string(f + 1));
            const HeldFrame& frame = c.frames[f];
            // Presses go through both paths and releases only through KeyUp, all before the frame
            // runs.
            for (int k : frame.down) Press(screen, k);
            for (int k : frame.up) screen->KeyUp(k);
            RunFrame(screen, STILL_X, STILL_Y);
            // Maps the case's -1, 0 or 1 onto the icons found above.
            int expected = frame.selection < 0 ? leftOf : frame.selection > 0 ? rightOf : start;
            EXPECT_EQ(expected, panel->GetSelectedIcon());
            EXPECT_EQ(frame.inspect, game->GetInspectTrundletMode());
        }
        screen->Setup();
        MakeIdle();
    }
}

// ---------------------------------------------------------------------------
// Clicks and the pointer

enum Where { AWAY, ON_PAUSE };

struct ClickFrame {
    Where where;
    int left; // button held in the frame
};

struct ClickCase {
    const char* name;
    std::vector<ClickFrame> frames; // steps come on frames 3 and 6
    bool paused;                    // afterwards
};

TEST_F(OnePlayerScreenTest, ClickIsLatchedUntilTheNextStepAndAppliedWhereThePointerIsThen) {
    const ClickCase cases[] = {
        {"click on pause, pointer stays", {{ON_PAUSE, 1}, {ON_PAUSE, 0}, {ON_PAUSE, 0}}, true},
        {"click on pause, pointer leaves before the step", {{ON_PAUSE, 1}, {AWAY, 0}, {AWAY, 0}}, false},
        {"click elsewhere, pointer on pause at the step", {{AWAY, 1}, {AWAY, 0}, {ON_PAUSE, 0}}, true},
        {"two clicks between steps count as one", {{ON_PAUSE, 1}, {ON_PAUSE, 0}, {ON_PAUSE, 1}}, true},
        {"a click in the step frame itself", {{AWAY, 0}, {AWAY, 0}, {ON_PAUSE, 1}}, true},
        {"a click is used up by its step",
         {{ON_PAUSE, 1}, {ON_PAUSE, 0}, {ON_PAUSE, 0}, {ON_PAUSE, 0}, {ON_PAUSE, 0}, {ON_PAUSE, 0}}, true},
        {"a button held across two steps clicks once",
         {{ON_PAUSE, 1}, {ON_PAUSE, 1}, {ON_PAUSE, 1}, {ON_PAUSE, 1}, {ON_PAUSE, 1}, {ON_PAUSE, 1}}, true},
        {"a second click after the step toggles again",
         {{ON_PAUSE, 1}, {ON_PAUSE, 0}, {ON_PAUSE, 0}, {ON_PAUSE, 1}, {ON_PAUSE, 0}, {ON_PAUSE, 0}}, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        delete screen;
        screen = new OnePlayerGameScreen(title);
        Start(FlatPath());
        // Cleared so a button held in the previous case's last frame does not count as already
        // down here.
        MenuItem::leftButtonDown = false;
        int px, py;
        PausePoint(&px, &py);
        // Example "click on pause, pointer leaves": the click is latched in frame 1, but at the
        // step in frame 3 the pointer is away, so nothing pauses.
        for (const ClickFrame& f : c.frames) {
            if (f.where == ON_PAUSE)
                RunFrame(screen, px, py, f.left);
            else
                RunFrame(screen, STILL_X, STILL_Y, f.left);
        }
        // Each case ends on a step frame, 3 or 6, so the latched click must be used up by then.
        EXPECT_EQ(c.paused, game->paused);
        EXPECT_FALSE(screen->clickPending);
    }
}

TEST_F(OnePlayerScreenTest, RightButtonScrollsEightTimesFaster) {
    const struct {
        const char* name;
        int right;
        int scrolled; // terrain pixels the view moves left in one frame
    } cases[] = {
        {"edge scrolling", 0, 1},
        {"edge scrolling with the right button held", 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(FlatPath());
        int before = game->statusPanel->viewport.x;
        // Leaves room for an 8-pixel scroll to stay above x 0.
        ASSERT_GT(before, 8);
        // x 0 puts the pointer at the window's left edge, where edge scrolling moves the view
        // left.
        RunFrame(screen, 0, STILL_Y, 0, c.right);
        EXPECT_EQ(c.scrolled, before - game->statusPanel->viewport.x);
    }
}

struct RedrawCase {
    const char* name;
    int x;             // pointer in the frame
    bool fading;       // a fade runs
    bool forcedBefore; // forceRedraw set before the frame
    bool drawn;        // the frame without a step draws the game
};

TEST_F(OnePlayerScreenTest, FrameWithoutStepRedrawsOnlyOnChangeOrFade) {
    const RedrawCase cases[] = {
        {"still pointer", STILL_X, false, false, false},
        {"the view scrolls", 0, false, false, true},
        {"a fade runs", STILL_X, true, false, true},
        {"an earlier request in the frame is replaced", STILL_X, false, true, false},
    };
    // An off-screen page, so a frame that draws nothing leaves the marker colour in place.
    SDL_Surface* page = SDL_CreateRGBSurface(SDL_SWSURFACE, kWidth, kHeight, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(nullptr, page);
    const Uint32 marker = 0x123456;
    for (const RedrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        delete screen;
        screen = new OnePlayerGameScreen(title);
        Start(FlatPath());
        SDL_FillRect(page, nullptr, marker);
        if (c.fading) MenuItem::fadingOut = 50;
        // In the last case the request is set before the frame, yet no drawing is expected, so the
        // frame's own decision replaces it.
        MenuItem::forceRedraw = c.forcedBefore;
        int before = game->frameNumber;
        screen->SetMouse(c.x, STILL_Y, 0, 0);
        screen->DrawSelf(page);
        ASSERT_EQ(before, game->frameNumber) << "the first frame must not step";
        // Pixel (5, 5): pitch is in bytes, so a 32-bit row holds pitch / 4 pixels.
        Uint32 corner = ((Uint32*)page->pixels)[5 * page->pitch / 4 + 5];
        EXPECT_EQ(c.drawn, corner != marker);

        // The step frame always draws.
        MakeIdle();
        screen->SetMouse(STILL_X, STILL_Y, 0, 0);
        screen->DrawSelf(page);
        SDL_FillRect(page, nullptr, marker);
        screen->SetMouse(STILL_X, STILL_Y, 0, 0);
        screen->DrawSelf(page);
        ASSERT_NE(before, game->frameNumber);
        corner = ((Uint32*)page->pixels)[5 * page->pitch / 4 + 5];
        EXPECT_NE(marker, corner);
    }
    SDL_FreeSurface(page);
}

TEST_F(OnePlayerScreenTest, PointerIsTheGamesCursor) {
    Start(FlatPath());
    EXPECT_FALSE(screen->drawPointer);
    SDL_Surface* page = SDL_CreateRGBSurface(SDL_SWSURFACE, kWidth, kHeight, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(nullptr, page);
    const Uint32 marker = 0x123456;
    SDL_FillRect(page, nullptr, marker);
    screen->SetMouse(STILL_X, STILL_Y, 0, 0);
    screen->DrawMousePointer(page);
    // Every changed pixel must lie within 40 pixels of the pointer, and at least one must change.
    int changed = 0;
    for (int y = 0; y < kHeight; y++)
        for (int x = 0; x < kWidth; x++)
            if (((Uint32*)((Uint8*)page->pixels + y * page->pitch))[x] != marker) {
                changed++;
                EXPECT_LT(abs(x - STILL_X), 40);
                EXPECT_LT(abs(y - STILL_Y), 40);
            }
    EXPECT_GT(changed, 0);
    SDL_FreeSurface(page);
}

// ---------------------------------------------------------------------------
// Into the game and out to the result page

TEST_F(OnePlayerScreenTest, GameStepsWhileTheScreenBrightensAndItsInitKeepsThePageState) {
    UseLevels({FlatPath()});
    PrepareLevel(screen);
    MenuItem::sleeping = true;
    levelPage->SetCurrentScreen(screen);
    EXPECT_TRUE(MenuItem::sleeping) << "the game screen's Init leaves the busy state alone";
    MenuItem::sleeping = false;
    EXPECT_EQ(25, screen->fadeStep);
    EXPECT_FALSE(screen->completionHandled);

    MenuItem* current = levelPage;
    std::string steps;
    int frames = 0;
    // Runs until the current screen's scrlock() answers true, at most 40 frames; 13 frames are
    // expected.
    while (!current->scrlock() && frames < 40) {
        int before = game->frameNumber;
        current = RunFrame(current, STILL_X, STILL_Y);
        steps += game->frameNumber != before ? 'S' : '.';
        frames++;
    }
    EXPECT_EQ(screen, current);
    // Seven darkening frames of the level page, then six brightening ones
    // of the game screen, which steps on every third of them.
    EXPECT_EQ(".......", steps.substr(0, 7));
    EXPECT_EQ("..S..S", steps.substr(7));
}

TEST_F(OnePlayerScreenTest, EscapeGivesUpAndShowsTheResultPageWhileTheGameRunsOn) {
    Start(FlatPath(), 12);
    // Four frames, so one step has run at frame 3 before Escape.
    for (int i = 0; i < 4; i++) Frame(screen);
    // A set value lets the result page's time be checked against the moment of the switch.
    game->timeRemaining = 77;

    Press(screen, KEY_ESCAPE);
    // SendEscape answers the game screen itself; the result page is only queued in
    // nextMenuItemObject.
    MenuItem* current = screen->SendEscape();
    EXPECT_EQ(screen, current);
    ASSERT_EQ(screen->gameOver, MenuItem::nextMenuItemObject);
    // The figures are those of the moment of the switch.
    EXPECT_EQ(77, screen->gameOver->timeLeft);
    EXPECT_EQ(0, screen->gameOver->percentRescued);
    // 50 percent needed: 5 to save out of 10 trundlets in FlatLevel(10, 5, 5).
    EXPECT_EQ(50, screen->gameOver->percentNeeded);
    // A level given up is neither recorded nor passed.
    EXPECT_FALSE(MenuItem::config->GetLevelComplete(12));
    EXPECT_EQ(0, loader->levelInPack);

    int steps = 0;
    // The game keeps stepping through the seven switch frames, so there are 2 or 3 steps,
    // depending on where the count stood.
    for (int frame = 1; frame <= 7; frame++) {
        int before = game->frameNumber;
        current = RunFrame(current, STILL_X, STILL_Y);
        ASSERT_EQ(screen, current) << "frame " << frame;
        if (game->frameNumber != before) steps++;
    }
    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, 3);
    // The eighth frame after Escape makes the result page current.
    current = RunFrame(current, STILL_X, STILL_Y);
    EXPECT_EQ(screen->gameOver, current);
}

TEST_F(OnePlayerScreenTest, EscapeDuringAFadeDoesNothing) {
    Start(FlatPath());
    MenuItem::fadingOut = 50;
    EXPECT_EQ(screen, screen->SendEscape());
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    // The fade counter is untouched, so no switch was started.
    EXPECT_EQ(50, MenuItem::fadingOut);
}

TEST_F(OnePlayerScreenTest, CompletedLevelLeadsToTheResultPageOnce) {
    Start(HomePath(), 40);
    MenuItem* current = screen;
    int completeFrame = 0;
    int frame = 0;
    // At one step per three frames this allows 2000 game steps for both trundlets to walk home.
    const int limit = 3 * 2000;
    while (frame < limit && !game->IsGameComplete()) {
        current = RunFrame(current, STILL_X, STILL_Y);
        frame++;
    }
    ASSERT_TRUE(game->IsGameComplete()) << "the fixture level did not end";
    completeFrame = frame;
    ASSERT_EQ(nullptr, MenuItem::nextMenuItemObject) << "the switch comes in the frame after the end";
    // Both of the two trundlets, so the rescue comes to 100 percent below.
    ASSERT_EQ(2u, game->savedCount) << "both fixture trundlets should have reached the exit";

    int steps = 0;
    for (int i = 1; i <= 7; i++) {
        int before = game->frameNumber;
        current = RunFrame(current, STILL_X, STILL_Y);
        if (i == 1) {
            EXPECT_TRUE(screen->completionHandled);
            EXPECT_EQ(screen->gameOver, MenuItem::nextMenuItemObject)
                << "the switch starts in frame " << completeFrame + 1;
            // Queuing the result page in the frame after the end sets fadingOut to 25.
            EXPECT_EQ(25, MenuItem::fadingOut);
        }
        EXPECT_EQ(screen, current);
        if (game->frameNumber != before) steps++;
    }
    // The game keeps stepping during the seven frames of the fade.
    EXPECT_GE(steps, 2);
    current = RunFrame(current, STILL_X, STILL_Y);
    EXPECT_EQ(screen->gameOver, current);

    // Won: recorded complete in memory and the catalogue moved on, once.
    EXPECT_EQ(100, screen->gameOver->percentRescued);
    // Recorded in memory under level code 40, the code Start gave the level.
    EXPECT_TRUE(MenuItem::config->GetLevelComplete(40));
    // levelInPack moves from 0 to 1: the catalogue advanced once for the win.
    EXPECT_EQ(1, loader->levelInPack);
}

} // namespace
