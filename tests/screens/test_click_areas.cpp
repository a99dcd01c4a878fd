// Click areas: the strict hover test, one click per press, presses held
// through a fade, overlapping areas, actions that reach the screen's own
// overrides, sleeping screens, and the drawing of areas and backgrounds.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "world/Level.h"

namespace {

using Clicks = ScreenTest;

TEST_F(Clicks, HoverNeedsThePointerStrictlyInside) {
    TestScreen screen("X", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    screen.AddClickArea(10, 20, 30, 40, "", ActionOf(&TestScreen::ActA));
    screen.AddClickArea(-5, 0, 10, 10, "", ActionOf(&TestScreen::ActB)); // x kept signed
    struct Case {
        int x, y;
        bool over, overSecond;
    };
    const Case cases[] = {
        {10, 30, false, false}, {11, 30, true, false}, {39, 30, true, false}, {40, 30, false, false},
        {20, 20, false, false}, {20, 21, true, false}, {20, 59, true, false}, {20, 60, false, false},
        {9, 30, false, false},  {0, 5, false, true},   {4, 5, false, true},   {5, 5, false, false},
        {0, 0, false, false},
    };
    for (const Case& c : cases) {
        screen.SetMouse(c.x, c.y, 0, 0);
        EXPECT_EQ(c.over, screen.clickAreas[0].mouseOver) << c.x << "," << c.y;
        EXPECT_EQ(c.overSecond, screen.clickAreas[1].mouseOver) << c.x << "," << c.y;
        EXPECT_EQ(c.x, MenuItem::mouse_x);
        EXPECT_EQ(c.y, MenuItem::mouse_y);
    }
    // Hovering alone never acts.
    for (const std::string& e : Journal()) EXPECT_EQ("X:mouse", e);
}

TEST_F(Clicks, HeldButtonClicksOncePerPress) {
    TestScreen screen("X", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    screen.AddClickArea(0, 0, 100, 100, "", ActionOf(&TestScreen::ActA));
    const int held[] = {1, 1, 1, 0, 1, 1, 0, 0, 1};
    const bool clicks[] = {true, false, false, false, true, false, false, false, true};
    for (size_t f = 0; f < sizeof held / sizeof held[0]; f++) {
        Journal().clear();
        screen.SetMouse(50, 50, held[f], 0);
        EXPECT_EQ(clicks[f], MenuItem::leftclick) << "frame " << f;
        std::vector<std::string> expected;
        if (clicks[f]) expected.push_back("X:A");
        expected.push_back("X:mouse"); // HandleMouse comes after the areas
        EXPECT_EQ(expected, Journal()) << "frame " << f;
    }
}

// A switch from X to T is asked for before frame 0; button(frame) is the
// left button of each frame. Answers the frame in which T's area acted, or -1.
template <typename Button>
int FrameOfClickOnTarget(ScreenTest& test, Button button, bool pressBeforeSwitch) {
    TestScreen x("X", nullptr), t("T", nullptr);
    x.AddClickArea(0, 0, 100, 100, "", ActionOf(&TestScreen::ActB));
    t.AddClickArea(0, 0, 100, 100, "", ActionOf(&TestScreen::ActA));
    MenuItem::fadingOut = 172;
    MenuItem::fadingIn = 0;
    if (pressBeforeSwitch) x.SetMouse(50, 50, 1, 0); // X's click; the button stays down
    x.SetCurrentScreen(&t);
    MenuItem* current = &x;
    int clickedAt = -1;
    for (int frame = 0; frame < 20; frame++) {
        Journal().clear();
        current = test.RunFrame(current, 50, 50, button(frame));
        for (const std::string& e : Journal()) {
            EXPECT_NE("X:B", e) << "X clicked during its fade, frame " << frame;
            if (e == "T:A" && clickedAt < 0) clickedAt = frame;
        }
    }
    return clickedAt;
}

TEST_F(Clicks, PressHeldThroughAFadeClicksOnTheFirstIdleFrame) {
    EXPECT_EQ(13, FrameOfClickOnTarget(*this, [](int f) { return f >= 3 ? 1 : 0; }, false));
    EXPECT_EQ(13, FrameOfClickOnTarget(*this, [](int) { return 1; }, true));
    // Released before the fade ends: nothing.
    EXPECT_EQ(-1, FrameOfClickOnTarget(*this, [](int f) { return f >= 3 && f < 12 ? 1 : 0; }, false));
    // Pressed only once the fade is over: the click comes at once.
    EXPECT_EQ(15, FrameOfClickOnTarget(*this, [](int f) { return f >= 15 ? 1 : 0; }, false));
}

TEST_F(Clicks, OverlappingAreasActInOrderAndOnlyTheFirstSwitchHappens) {
    TestScreen x("X", nullptr), t1("T1", nullptr), t2("T2", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    x.AddClickArea(0, 0, 100, 100, "", ActionOf(&TestScreen::ActA));
    x.AddClickArea(10, 10, 50, 50, "", &t1);
    x.AddClickArea(20, 20, 50, 50, "", &t2, nullptr);
    x.AddClickArea(0, 0, 100, 100, "", ActionOf(&TestScreen::ActB));
    x.AddClickArea(200, 0, 50, 50, "", &t2); // not under the pointer
    x.SetMouse(30, 30, 1, 0);
    EXPECT_EQ((std::vector<std::string>{"X:A", "T1:init", "X:B", "X:mouse"}), Journal());
    EXPECT_EQ(&t1, MenuItem::nextMenuItemObject);
    EXPECT_EQ(0, t2.inits);
    EXPECT_EQ(0, MenuItem::fadingOut);
    EXPECT_FALSE(MenuItem::playingMusic);
}

TEST_F(Clicks, ActionsNamingVirtualsRunTheScreensOwnOverrides) {
    TestScreen x("X", nullptr);
    TestScreen parent("P", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    x.escapeAnswer = &parent;
    x.AddClickArea(0, 0, 10, 10, "", &MenuItem::NextLevel);
    x.AddClickArea(0, 0, 10, 10, "", &MenuItem::PreviousLevel);
    x.AddClickArea(0, 0, 10, 10, "", &MenuItem::GoBack);
    x.AddClickArea(0, 0, 10, 10, "", &MenuItem::GoForward);
    x.SetMouse(5, 5, 1, 0);
    EXPECT_EQ((std::vector<std::string>{"X:next", "X:previous", "X:escape", "X:forward", "X:mouse"}), Journal());
}

// A screen that keeps the base NextLevel and PreviousLevel.
class PlainScreen : public MenuItem {
public:
    int inits = 0;
    PlainScreen() : MenuItem(nullptr) {}
    void Init() override {
        inits++;
        MenuItem::Init();
    }
    void DrawSelf(SDL_Surface*) override {}
    void HandleKey(int) override {}
    void HandleMouse(int, int, long, long) override {}
};

TEST_F(Clicks, BaseLevelStepsMoveTheCatalogueAndInit) {
    LevelLoader loader;
    for (int i = 0; i < 40; i++) loader.levelFiles.push_back("level" + std::to_string(i));
    loader.levelSetStarts = {0, 40};
    MenuItem::levelLoader = &loader;
    PlainScreen screen;
    MakeIdle(); // after the constructors, which arm the start-up fade
    screen.AddClickArea(0, 0, 10, 10, "<", &MenuItem::PreviousLevel);
    screen.AddClickArea(20, 0, 10, 10, ">", &MenuItem::NextLevel);

    screen.SetMouse(5, 5, 1, 0); // "<" at the pack's first level: nothing, no Init
    EXPECT_EQ(0, loader.levelInPack);
    EXPECT_EQ(0, screen.inits);
    screen.SetMouse(5, 5, 0, 0);
    screen.SetMouse(25, 5, 1, 0);
    EXPECT_EQ(1, loader.levelInPack);
    EXPECT_EQ(1, screen.inits);
    EXPECT_TRUE(MenuItem::forceRedraw);
    screen.SetMouse(25, 5, 0, 0);
    screen.SetMouse(5, 5, 1, 0);
    EXPECT_EQ(0, loader.levelInPack);
    EXPECT_EQ(2, screen.inits);
}

TEST_F(Clicks, AnActionMayAddAreasThatActInTheSameFrame) {
    struct Growing : public TestScreen {
        Growing() : TestScreen("G", nullptr) {}
        void Grow() {
            Log("grow");
            AddClickArea(0, 0, 100, 100, "", ActionOf(&TestScreen::ActB));
        }
    } g;
    MakeIdle(); // after the constructors, which arm the start-up fade
    g.AddClickArea(0, 0, 100, 100, "", static_cast<MenuItem::Action>(&Growing::Grow));
    g.SetMouse(50, 50, 1, 0);
    EXPECT_EQ((std::vector<std::string>{"G:grow", "G:B", "G:mouse"}), Journal());
    EXPECT_EQ(2u, g.clickAreas.size());
}

SDL_Surface* Solid(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    return s;
}

TEST_F(Clicks, SleepingHidesTheAreasButTheyStillAct) {
    SDL_Surface* red = Solid(8, 8, 255, 0, 0);
    TestScreen screen("X", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    screen.fill = 0;
    screen.AddClickArea(40, 40, 8, 8, "", ActionOf(&TestScreen::ActA), nullptr, red);
    Uint32 redOnDisplay = SDL_MapRGB(display->format, 255, 0, 0);

    screen.Draw(display);
    EXPECT_EQ(redOnDisplay, Pixel(display, 40, 40));
    EXPECT_EQ(redOnDisplay, Pixel(display, 47, 47));

    MenuItem::sleeping = true;
    screen.Draw(display);
    EXPECT_NE(redOnDisplay, Pixel(display, 40, 40));
    screen.SetMouse(44, 44, 1, 0);
    EXPECT_EQ((std::vector<std::string>{"X:A", "X:mouse"}), Journal());

    // Init wakes the screen.
    screen.Init();
    EXPECT_FALSE(MenuItem::sleeping);
    SDL_FreeSurface(red);
}

TEST_F(Clicks, FocusOutlineStandsAboveAHoveredArea) {
    TestScreen screen("X", nullptr);
    MakeIdle(); // after the constructors, which arm the start-up fade
    screen.fill = 0;
    screen.AddClickArea(60, 60, 30, 20, "", ActionOf(&TestScreen::ActA));
    Uint32 yellow = SDL_MapRGB(display->format, 200, 200, 0);

    screen.SetMouse(70, 70, 0, 0);
    screen.Draw(display);
    EXPECT_NE(yellow, Pixel(display, 60, 57)); // no outline unless asked for

    screen.showFocusBox = true;
    screen.Draw(display);
    EXPECT_EQ(yellow, Pixel(display, 60, 57));
    EXPECT_EQ(yellow, Pixel(display, 89, 57));
    EXPECT_NE(yellow, Pixel(display, 70, 70)); // an outline, not a fill

    screen.SetMouse(0, 0, 0, 0); // pointer away: no outline
    screen.Draw(display);
    EXPECT_NE(yellow, Pixel(display, 60, 57));
}

TEST_F(Clicks, TileBackgroundCoversTheSurfaceWithThePicturesOwnSize) {
    SDL_Surface* tile = SDL_CreateRGBSurface(SDL_SWSURFACE, 30, 20, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 30; x++) Pixel(tile, x, y) = (Uint32)(x * 1000 + y + 1);
    SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 95, 47, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(target, nullptr, 0);

    SDL_Surface* oldBrown = MenuItem::brown_tile;
    SDL_Surface* oldBackground = MenuItem::background;
    MenuItem::brown_tile = tile;
    MenuItem::background = nullptr;
    TestScreen screen("X", nullptr);

    screen.TileBackground(target); // the main picture is missing: nothing
    EXPECT_EQ(0u, Pixel(target, 0, 0));

    screen.useBackgroundImage = false;
    screen.TileBackground(target);
    bool all = true;
    for (int y = 0; y < 47; y++)
        for (int x = 0; x < 95; x++) all = all && Pixel(target, x, y) == (Uint32)((x % 30) * 1000 + y % 20 + 1);
    EXPECT_TRUE(all);

    MenuItem::brown_tile = oldBrown;
    MenuItem::background = oldBackground;
    SDL_FreeSurface(tile);
    SDL_FreeSurface(target);
}

TEST_F(Clicks, LevelPreviewWithoutAPreviewLeavesTheSurface) {
    SDL_Surface* target = Solid(40, 40, 1, 2, 3);
    Uint32 before = Pixel(target, 5, 5);
    TestScreen screen("X", nullptr);
    screen.DrawLevelPreview(target);
    EXPECT_EQ(before, Pixel(target, 5, 5));
    SDL_FreeSurface(target);
}

} // namespace

namespace {

TEST_F(Clicks, LevelPreviewSitsCentredInADarkBlueBand) {
    // The game is built from the data folder of the build, where the tests run.
    Game* game = new Game(kWidth / 2, kHeight / 2, 25, 2, false, 0);
    MenuItem::game = game;
    // No level is loaded: give the level a preview of the size it makes (it
    // frees it with the level).
    if (!game->currentLevel->preview)
        game->currentLevel->preview = SDL_CreateRGBSurface(SDL_SWSURFACE, 400, 80, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Surface* preview = game->GetLevelPreview();
    ASSERT_NE(nullptr, preview);
    ASSERT_EQ(400, preview->w);
    ASSERT_EQ(80, preview->h);
    SDL_FillRect(preview, nullptr, SDL_MapRGB(preview->format, 255, 0, 0));

    SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 641, 300, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    Uint32 grey = SDL_MapRGB(target->format, 9, 9, 9);
    SDL_FillRect(target, nullptr, grey);
    TestScreen screen("X", nullptr);
    screen.DrawLevelPreview(target);

    Uint32 band = SDL_MapRGB(target->format, 0, 0, 51);
    Uint32 red = SDL_MapRGB(target->format, 255, 0, 0);
    // (641 - 400) / 2 = 120: the preview spans columns 120 to 519, rows 25 to 104.
    EXPECT_EQ(band, Pixel(target, 0, 0));
    EXPECT_EQ(band, Pixel(target, 640, 119));
    EXPECT_EQ(grey, Pixel(target, 0, 120));
    EXPECT_EQ(band, Pixel(target, 119, 25));
    EXPECT_EQ(red, Pixel(target, 120, 25));
    EXPECT_EQ(red, Pixel(target, 519, 104));
    EXPECT_EQ(band, Pixel(target, 520, 104));
    EXPECT_EQ(band, Pixel(target, 120, 24));
    EXPECT_EQ(band, Pixel(target, 120, 105));

    MenuItem::game = nullptr;
    delete game;
    SDL_FreeSurface(target);
}

} // namespace
