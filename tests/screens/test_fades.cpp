// The screen switch and its fades, frame by frame; keys during a fade; the
// switch rules (refused while fading, a null target, the asking screen
// itself) and Escape.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "screens/MainForm.h"

namespace {

using Fades = ScreenTest;

struct FrameRecord {
    MenuItem* current;   // the screen current after the frame
    MenuItem* drawn;     // the screen whose Draw ran
    int alpha;           // overlay alpha of the frame, -1 when no overlay was laid
    int fadingOut;
    int fadingIn;
};

TEST_F(Fades, SevenFramesDarkerThenSixBrighterWithTheHandOverInBetween) {
    TestScreen x("X", nullptr), t("T", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    x.AddClickArea(0, 0, 100, 100, "", &t); // a click on it asks for the switch
    x.AddClickArea(150, 0, 100, 100, "", ActionOf(&TestScreen::ActA));
    MenuItem* current = &x;

    // Frame 0: the click. T's Init runs before any fade frame.
    std::vector<FrameRecord> frames;
    for (int frame = 0; frame < 14; frame++) {
        int px = frame == 7 ? 200 : 50; // the hand-over frame moves the pointer over X's other area
        int before = x.handleMouses;
        MenuItem::forceRedraw = false;
        MenuItem* next = current->SetMouse(px, 50, frame == 0 ? 1 : 0, 0);
        if (frame == 0) {
            EXPECT_EQ(1, t.inits);
            EXPECT_EQ(0, x.inits);
            EXPECT_EQ(&t, MenuItem::nextMenuItemObject);
        }
        if (frame == 7) {
            // The old screen's areas and HandleMouse ran once more.
            EXPECT_EQ(before + 1, x.handleMouses);
            EXPECT_TRUE(x.clickAreas[1].mouseOver);
            EXPECT_FALSE(x.clickAreas[0].mouseOver);
        }
        current = next;
        int drawsX = x.drawSelfs, drawsT = t.drawSelfs;
        current->Draw(display);
        FrameRecord r;
        r.current = current;
        r.drawn = x.drawSelfs > drawsX ? (MenuItem*)&x : t.drawSelfs > drawsT ? (MenuItem*)&t : nullptr;
        r.alpha = MenuItem::forceRedraw ? MenuItem::temp->format->alpha : -1;
        r.fadingOut = MenuItem::fadingOut;
        r.fadingIn = MenuItem::fadingIn;
        frames.push_back(r);
    }
    const FrameRecord expected[] = {
        {&x, &x, 0, 25, 0},      {&x, &x, 25, 50, 0},     {&x, &x, 50, 75, 0},
        {&x, &x, 75, 100, 0},    {&x, &x, 100, 125, 0},   {&x, &x, 125, 150, 0},
        {&x, &x, 150, 172, 171}, // the darkening ends: X hands over
        {&t, &t, 171, 172, 146}, {&t, &t, 146, 172, 121}, {&t, &t, 121, 172, 96},
        {&t, &t, 96, 172, 71},   {&t, &t, 71, 172, 46},   {&t, &t, 46, 172, -25},
        {&t, &t, -1, 172, -25},  // idle
    };
    for (int f = 0; f < 14; f++) {
        EXPECT_EQ(expected[f].current, frames[f].current) << "frame " << f;
        EXPECT_EQ(expected[f].drawn, frames[f].drawn) << "frame " << f;
        EXPECT_EQ(expected[f].alpha, frames[f].alpha) << "frame " << f;
        EXPECT_EQ(expected[f].fadingOut, frames[f].fadingOut) << "frame " << f;
        EXPECT_EQ(expected[f].fadingIn, frames[f].fadingIn) << "frame " << f;
    }
    EXPECT_EQ(&t, x.next); // kept until X is itself the target of a switch
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    EXPECT_TRUE(t.scrlock());
    for (const std::string& e : Journal()) EXPECT_NE("X:A", e);
}

TEST_F(Fades, TheOverlayDarkensThePage) {
    TestScreen x("X", nullptr), t("T", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    x.SetCurrentScreen(&t);
    MenuItem* current = &x;
    int last = 256;
    for (int frame = 0; frame < 7; frame++) {
        current = RunFrame(current, 0, 0, 0);
        Uint8 r, g, b;
        SDL_GetRGB(Pixel(display, 160, 100), display->format, &r, &g, &b);
        int expectedLevel = 255 - 25 * frame;
        EXPECT_NEAR(expectedLevel, r, 2) << "frame " << frame;
        EXPECT_LT((int)r, last + (frame == 0 ? 1 : 0));
        last = r;
    }
}

TEST_F(Fades, KeysDuringAFadeReachKeyDownAndKeyUpButNotHandleKey) {
    TestScreen x("X", nullptr);
    MainForm form(kWidth, kHeight, false, false, 4);
    form.screen = display;
    form.width = kWidth;
    form.height = kHeight;
    form.currentScreen = &x;
    auto press = [](SDLKey key, Uint8 type) {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    };

    // The start-up fade-in that every constructor arms is still running.
    EXPECT_FALSE(x.scrlock());
    press(SDLK_a, SDL_KEYDOWN);
    press(SDLK_a, SDL_KEYUP);
    form.handle_sdl_events();
    EXPECT_TRUE(x.handledKeys.empty());
    EXPECT_EQ((std::vector<int>{'a'}), x.keysDown);
    EXPECT_EQ((std::vector<int>{'a'}), x.keysUp);

    // Escape during the fade: no switch, no quit, on the root too.
    press(SDLK_ESCAPE, SDL_KEYDOWN);
    form.handle_sdl_events();
    EXPECT_FALSE(x.HasUserQuit());
    EXPECT_FALSE(form.quit);
    EXPECT_EQ(&x, form.currentScreen);

    MakeIdle();
    press(SDLK_b, SDL_KEYDOWN);
    form.handle_sdl_events();
    EXPECT_EQ((std::vector<int>{'b'}), x.handledKeys);
    EXPECT_EQ((std::vector<int>{'a', 27, 'b'}), x.keysDown);
    EXPECT_EQ(1, x.SetKey('c'));
    EXPECT_EQ((std::vector<int>{'b', 'c'}), x.handledKeys);
    form.currentScreen = nullptr;
}

TEST_F(Fades, SwitchRules) {
    TestScreen x("X", nullptr), t("T", nullptr), u("U", nullptr);

    // Refused while a fade runs: nothing changes, the music included.
    MenuItem::fadingOut = 100;
    MenuItem::fadingIn = 0;
    EXPECT_EQ(&x, x.SetCurrentScreen(&t));
    EXPECT_EQ(0, t.inits);
    EXPECT_TRUE(MenuItem::playingMusic);
    EXPECT_EQ(100, MenuItem::fadingOut);

    // A null target when idle: only the music part.
    MakeIdle();
    EXPECT_EQ(&x, x.SetCurrentScreen(nullptr));
    EXPECT_FALSE(MenuItem::playingMusic);
    EXPECT_TRUE(x.scrlock());
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);

    // A later switch is not blocked; a second one in the same frame is.
    EXPECT_EQ(&x, x.SetCurrentScreen(&t));
    EXPECT_EQ(1, t.inits);
    EXPECT_EQ(&t, t.next);
    x.SetCurrentScreen(&u);
    EXPECT_EQ(0, u.inits);
    EXPECT_EQ(&t, MenuItem::nextMenuItemObject);
}

TEST_F(Fades, SwitchToItselfFadesAndStaysCurrent) {
    TestScreen x("X", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    x.SetCurrentScreen(&x);
    EXPECT_EQ(1, x.inits);
    MenuItem* current = &x;
    int frames = 0;
    while (!x.scrlock() && frames < 50) {
        current = RunFrame(current, 0, 0, 0);
        EXPECT_EQ(&x, current);
        frames++;
    }
    EXPECT_EQ(13, frames);
}

// A fade length of 176 puts both ends right on their limits: the darkening
// ends when the counter reaches the length less one, the brightening when the
// step reaches the counter.
TEST_F(Fades, FadeEndsAreInclusive) {
    TestScreen x("X", nullptr);
    x.fadeLength = 176;
    MenuItem::fadingOut = 176;
    MenuItem::fadingIn = 0;
    x.SetCurrentScreen(&x);
    int darkening = 0, brightening = 0;
    MenuItem* current = &x;
    for (int frame = 0; frame < 30 && !x.scrlock(); frame++) {
        bool dark = MenuItem::fadingOut < 176;
        current = RunFrame(current, 0, 0, 0);
        (dark ? darkening : brightening)++;
        if (dark && MenuItem::fadingOut >= 176) {
            EXPECT_EQ(175, MenuItem::fadingIn);
        }
    }
    EXPECT_EQ(7, darkening);
    EXPECT_EQ(6, brightening);
    EXPECT_EQ(-25, MenuItem::fadingIn);
}

TEST_F(Fades, EscapeSwitchesToThePreviousScreen) {
    TestScreen parent("P", nullptr), child("C", &parent);
    MakeIdle(); // after the constructors, which arm the start-up fade
    EXPECT_EQ(&child, child.SendEscape());
    EXPECT_EQ(1, parent.inits);
    EXPECT_EQ(&parent, MenuItem::nextMenuItemObject);
    EXPECT_FALSE(child.HasUserQuit());
    // Asked again while the darkening runs: dropped.
    EXPECT_EQ(&child, child.SendEscape());
    EXPECT_EQ(1, parent.inits);

    // GoBack is Escape with the answer dropped.
    MakeIdle();
    MenuItem::nextMenuItemObject = nullptr;
    child.GoBack();
    EXPECT_EQ(2, parent.inits);
}

TEST_F(Fades, ResetMakesTheScreenCurrentAgain) {
    TestScreen x("X", nullptr), t("T", nullptr);
    x.next = &t;
    EXPECT_EQ(&x, x.Reset());
    EXPECT_EQ(&x, x.next);
    EXPECT_EQ(1, x.inits);
    EXPECT_TRUE(MenuItem::forceRedraw);
}

} // namespace
