// Test screens built on MenuItem, a journal of what they were asked to do,
// and a headless window to draw into.
#ifndef TESTS_SCREENS_SCREENTESTSUPPORT_H
#define TESTS_SCREENS_SCREENTESTSUPPORT_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/MenuItem.h"

// Everything the test screens do, in order, as "name:event".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestScreen : public MenuItem {
public:
    std::string name;
    int inits = 0;
    int drawSelfs = 0;
    int handleMouses = 0;
    std::vector<int> handledKeys;
    std::vector<int> keysDown;
    std::vector<int> keysUp;
    Uint32 fill = 0xFFFFFFFF; // raw value DrawSelf paints the whole page with
    MenuItem* escapeAnswer = nullptr; // when set, SendEscape is overridden to log and answer it

    TestScreen(const std::string& screenName, MenuItem* previousScreen)
        : MenuItem(previousScreen), name(screenName) {}

    void Log(const std::string& what) { Journal().push_back(name + ":" + what); }

    void Init() override {
        inits++;
        Log("init");
        MenuItem::Init();
    }
    void DrawSelf(SDL_Surface* surface) override {
        drawSelfs++;
        SDL_FillRect(surface, nullptr, fill);
    }
    void HandleKey(int key) override { handledKeys.push_back(key); }
    void KeyDown(int key) override { keysDown.push_back(key); }
    void KeyUp(int key) override { keysUp.push_back(key); }
    void HandleMouse(int, int, long, long) override {
        handleMouses++;
        Log("mouse");
    }
    void NextLevel() override { Log("next"); }
    void PreviousLevel() override { Log("previous"); }
    void OnGoForward() override { Log("forward"); }
    MenuItem* SendEscape() override {
        if (!escapeAnswer) return MenuItem::SendEscape();
        Log("escape");
        return escapeAnswer;
    }

    void ActA() { Log("A"); }
    void ActB() { Log("B"); }
};

inline MenuItem::Action ActionOf(void (TestScreen::*member)()) {
    return static_cast<MenuItem::Action>(member);
}

// The statics as an idle program leaves them, so tests do not leak into
// each other; the window is opened once per test binary.
class ScreenTest : public testing::Test {
protected:
    static const int kWidth = 320;  // window pixels
    static const int kHeight = 200; // window pixels
    SDL_Surface* display = nullptr;

    void SetUp() override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
        }
        display = SDL_GetVideoSurface();
        if (!display) display = SDL_SetVideoMode(kWidth, kHeight, 32, SDL_SWSURFACE);
        ASSERT_NE(nullptr, display);
        Journal().clear();
        MenuItem::home = nullptr;
        MenuItem::nextMenuItemObject = nullptr;
        MenuItem::leftclick = false;
        MenuItem::leftButtonDown = false;
        MenuItem::sleeping = false;
        MenuItem::forceRedraw = false;
        MenuItem::playingMusic = true;
        MenuItem::config = nullptr;
        MenuItem::levelLoader = nullptr;
    }
    void TearDown() override { MenuItem::levelLoader = nullptr; }

    static void MakeIdle() {
        MenuItem::fadingOut = 172;
        MenuItem::fadingIn = 0;
    }

public:
    // One display frame as the main loop runs it; answers the screen current next.
    MenuItem* RunFrame(MenuItem* current, int x, int y, int left) {
        MenuItem* next = current->SetMouse(x, y, left, 0);
        next->Draw(display);
        return next;
    }

    static Uint32& Pixel(SDL_Surface* s, int x, int y) {
        return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
    }
};

#endif
