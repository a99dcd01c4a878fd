// The title screen: its graph, the button row at each width, the level-set
// and sound-mode choices by key and by mouse, the switches it makes, the
// menu tune, the scroller, and Escape saving the progress.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/Game.h"
#include "screens/OnePlayerGameScreen.h"
#include "screens/OnePlayerLevelSelect.h"
#include "screens/TitleScreenMenu.h"
#include "twoplayer/TwoPlayerSetupScreen.h"

using namespace onep;

namespace {

// Fifteen level packs; the first test checks that the title has exactly this many level-set icons,
// numbered 0 to 14.
const int PACK_COUNT = 15;
const int LAST_PACK = 14;
// The scroller text's length and its run of leading blanks, as ScrollerTextIsTheReleaseNotes
// measures them.
const int SCROLL_LENGTH = 4189;  // characters
const int LEADING_BLANKS = 42;   // characters
// Each DrawSelf adds 250 to the sub-pixel counter; after 26 frames the window has moved on by 4
// characters and the counter is back at 0.
const int FRAMES_PER_JUMP = 26;  // display frames before the scroller window moves on
// From this start one more jump wraps the window back to character 0 instead of running past the
// text's end.
const int LAST_WINDOW = 4132;    // characters: the last start of the scroller window

// The real catalogue of the build folder, made once: the title tests only
// need its pack starts, which give every level code.
LevelLoader* RealCatalogue() {
    // Kept in a static and never deleted, so Setup reads the catalogue only once for the whole
    // test program; every fixture shares this one loader.
    static LevelLoader* loader = nullptr;
    if (!loader) {
        loader = new LevelLoader();
        loader->Setup();
    }
    return loader;
}

// A level code is the pack's first code plus the index in the pack; Code(0, 1) is
// levelSetStarts[0] + 1.
int Code(int pack, int index) { return RealCatalogue()->levelSetStarts[pack] + index; }

// Each test gets a 640x400 window, an empty profile and reset screen statics. Because the loader
// is shared, its set and level index are put back to 0 every time.
class TitleTest : public testing::Test {
protected:
    SDL_Surface* display = nullptr;
    TitleScreenMenu* title = nullptr;
    std::string savePath;

    void SetUp() override {
        display = Window(640, 400);
        ASSERT_NE(nullptr, display);
        savePath = FreshProfile("title");
        ResetScreenStatics();
        MenuItem::levelLoader = RealCatalogue();
        MenuItem::levelLoader->levelSet = 0;
        MenuItem::levelLoader->levelInPack = 0;
    }
    // The title is deleted before the statics are reset, so the next test builds a new one from
    // nothing.
    void TearDown() override {
        delete title;
        title = nullptr;
        ResetScreenStatics();
    }

    // The saved progress the next title finds: these level codes completed.
    void SaveCompleted(const std::vector<int>& codes) {
        // Writes one completed code per line, then the same separator and trailer lines that an
        // Escape save writes. It must run before Build, because the title reads the progress when
        // it is made.
        std::ofstream out(savePath);
        for (int c : codes) out << c << "\n";
        out << "--\n000.000.000.000\n0\n";
    }

    void Build(int width = 640, int height = 400, bool sound = false) {
        // Sound is off by default, so no audio device is needed. Building the title also builds
        // the Game and the screens that follow it.
        title = new TitleScreenMenu(nullptr, width, height, sound, 4);
        ASSERT_NE(nullptr, MenuItem::game) << "the Game could not be built from the build folder's data/";
        // Past the start-up fade-in: the title takes keys and clicks.
        MenuItem::fadingOut = IDLE_FADE_OUT;
        MenuItem::fadingIn = 0;
    }

    // A press in one frame and the release in the next, as the main loop reads them.
    void Click(int x, int y) {
        // The title acts on the change from pressed to released, so one call with the button down
        // is not enough.
        title->SetMouse(x, y, 1, 0);
        title->SetMouse(x, y, 0, 0);
    }

    // Starting a switch lowers fadingOut below the idle value, and it stays there while the screen
    // fades out.
    bool SwitchStarted() { return MenuItem::fadingOut < IDLE_FADE_OUT; }
    int LevelSetTop() { return title->buttonY; }
    // The horizontal centre of the fifth button in the row (index 4), and below it the fourth
    // (index 3), both spaced by buttonStep.
    int LevelSetX() { return title->buttonX + 4 * title->buttonStep + title->levelSetButton->w / 2; }
    int SoundX() { return title->buttonX + 3 * title->buttonStep + title->musicButton->w / 2; }
};

TEST_F(TitleTest, BuildsTheGameAndTheScreensThatFollowIt) {
    SaveCompleted({Code(0, 0), Code(0, 1)});
    Build();
    EXPECT_EQ(title, MenuItem::home);
    ASSERT_NE(nullptr, title->onePlayerScreen);
    EXPECT_EQ(title->onePlayerScreen, MenuItem::plevelSelect);
    EXPECT_EQ(title, title->onePlayerScreen->previous);
    // Escape from the game screen goes to the title, not to the level page.
    ASSERT_NE(nullptr, title->onePlayerScreen->gameScreen);
    EXPECT_EQ(title, title->onePlayerScreen->gameScreen->previous);
    ASSERT_NE(nullptr, title->twoPlayerScreen);
    EXPECT_EQ(title, title->twoPlayerScreen->previous);
    EXPECT_EQ(nullptr, title->designerScreen);
    EXPECT_FALSE(title->useBackgroundImage);

    ASSERT_EQ((size_t)PACK_COUNT, title->levelIcons.size());
    for (int i = 0; i < PACK_COUNT; i++) {
        EXPECT_EQ(i, (int)title->levelIcons[i]->set);
        EXPECT_NE(nullptr, title->levelIcons[i]->icon) << "icon " << i;
    }
    ASSERT_EQ(2u, title->soundModeIcons.size());
    EXPECT_NE(nullptr, title->soundModeIcons[0]);
    EXPECT_NE(nullptr, title->soundModeIcons[1]);

    // The saved progress puts the level index on the first level not won.
    EXPECT_EQ(0, MenuItem::currentLevelSet);
    EXPECT_EQ(2, MenuItem::levelLoader->levelInPack);
}

// The expected left edge of the first button, the row's top and the logo's top for one window
// size.
struct RowCase {
    int width, height;
    int firstX, rowY, logoY;
};

class TitleRowTest : public TitleTest, public testing::WithParamInterface<RowCase> {};

TEST_P(TitleRowTest, ButtonRowFollowsTheWindowWidth) {
    RowCase c = GetParam();
    Build(c.width, c.height);
    ASSERT_EQ(5u, title->clickAreas.size());
    SDL_Surface* pictures[5] = {title->onePlayerButton, title->twoPlayerButton, title->designerButton,
                                title->musicButton, title->levelSetButton};
    for (int i = 0; i < 5; i++) {
        const MenuItem::ClickArea& a = title->clickAreas[i];
        ASSERT_NE(nullptr, pictures[i]);
        // The row is centred: at 640 wide it starts at x 3. At 800 and 801 it starts 80 further
        // right, at 83, and at 320 it starts 160 further left, at -157. Buttons are 130 apart.
        EXPECT_EQ(c.firstX + 130 * i, a.rect.x) << "button " << i;
        EXPECT_EQ(c.rowY, a.rect.y) << "button " << i;
        EXPECT_EQ(pictures[i]->w, a.rect.w);
        EXPECT_EQ(pictures[i]->h, a.rect.h);
        EXPECT_EQ(pictures[i], a.image);
        EXPECT_EQ("", a.label);
        EXPECT_EQ(nullptr, a.onClick);
    }
    EXPECT_EQ(title->onePlayerScreen, title->clickAreas[0].target);
    EXPECT_EQ((MenuItem*)title->twoPlayerScreen, title->clickAreas[1].target);
    // Only the one-player and two-player buttons name a target screen; the designer, sound and
    // level-set buttons are handled by the title's own mouse code.
    for (int i = 2; i < 5; i++) EXPECT_EQ(nullptr, title->clickAreas[i].target) << "button " << i;
    EXPECT_EQ(0, title->scrollRect->x);
    EXPECT_EQ(c.height - 32, title->scrollRect->y);
    EXPECT_EQ(c.width, title->scrollRect->w);
    EXPECT_EQ(32, title->scrollRect->h);
    // The row and the logo move down 25 only at 800x600: rowY 245 against 220, logoY 47 against
    // 22.
    EXPECT_EQ(c.logoY, title->rowOffset + 22);
}

INSTANTIATE_TEST_SUITE_P(Widths, TitleRowTest,
                         testing::Values(RowCase{640, 400, 3, 220, 22}, RowCase{800, 600, 83, 245, 47},
                                         // Only exactly 800 lowers the row.
                                         RowCase{801, 600, 83, 220, 22}, RowCase{320, 200, -157, 220, 22}));

// Besides the two keys, five vertical spots on the level-set button: one pixel inside its top and
// its bottom, its exact top row, its exact middle row, and the row just below it.
enum SetAction { KEY_NEXT, KEY_PREVIOUS, UPPER_HALF, LOWER_HALF, TOP_ROW, MIDDLE_ROW, BOTTOM_ROW };

struct SetCase {
    const char* what;
    int startSet;
    SetAction action;
    int set;   // expected chosen set
    // Every case sets the index to 7 first, so -1 means it stayed at 7.
    int index; // expected level index; -1: left where it stood (7)
};

class TitleSetTest : public TitleTest, public testing::WithParamInterface<SetCase> {};

TEST_P(TitleSetTest, StepsTheLevelSet) {
    SetCase c = GetParam();
    // Pack 14 has levels 0 and 1 won, packs 4, 3 and 0 have level 0 won. Landing on one of these
    // packs puts the index on its first unwon level: 2 for pack 14, 1 for the others.
    SaveCompleted({Code(14, 0), Code(14, 1), Code(4, 0), Code(3, 0), Code(0, 0)});
    Build();
    MenuItem::currentLevelSet = c.startSet;
    MenuItem::levelLoader->SetLevelSet(c.startSet);
    MenuItem::levelLoader->levelInPack = 7;
    MenuItem::forceRedraw = false;
    int h = title->levelSetButton->h;
    switch (c.action) {
    case KEY_NEXT: title->SetKey(KEY_UP); break;
    case KEY_PREVIOUS: title->SetKey(KEY_DOWN); break;
    case UPPER_HALF: Click(LevelSetX(), LevelSetTop() + 1); break;
    case LOWER_HALF: Click(LevelSetX(), LevelSetTop() + h - 1); break;
    case TOP_ROW: Click(LevelSetX(), LevelSetTop()); break;
    case MIDDLE_ROW: Click(LevelSetX(), LevelSetTop() + h / 2); break;
    case BOTTOM_ROW: Click(LevelSetX(), LevelSetTop() + h); break;
    }
    EXPECT_EQ(c.set, MenuItem::currentLevelSet);
    EXPECT_EQ(c.set, MenuItem::levelLoader->levelSet);
    EXPECT_EQ(c.index < 0 ? 7 : c.index, MenuItem::levelLoader->levelInPack);
    EXPECT_EQ(c.index >= 0, MenuItem::forceRedraw);
    // Stepping the set never starts a screen switch.
    EXPECT_FALSE(SwitchStarted());
}

// Cases are named by their position, because the what strings contain spaces, which gtest names
// cannot have.
INSTANTIATE_TEST_SUITE_P(
    Steps, TitleSetTest,
    testing::Values(SetCase{"up to the last set", 13, KEY_NEXT, 14, 2},
                    SetCase{"up on the last set stays, first incomplete", 14, KEY_NEXT, 14, 2},
                    SetCase{"down on the first set stays", 0, KEY_PREVIOUS, 0, 1},
                    SetCase{"down goes to the first incomplete", 5, KEY_PREVIOUS, 4, 1},
                    SetCase{"upper half is the next set", 2, UPPER_HALF, 3, 1},
                    SetCase{"lower half goes to level 0 even when won", 5, LOWER_HALF, 4, 0},
                    SetCase{"lower half on the first set", 0, LOWER_HALF, 0, 0},
                    SetCase{"top row does nothing", 6, TOP_ROW, 6, -1},
                    SetCase{"middle row does nothing", 6, MIDDLE_ROW, 6, -1},
                    SetCase{"bottom row does nothing", 6, BOTTOM_ROW, 6, -1}),
    [](const testing::TestParamInfo<SetCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(TitleTest, SoundModeAlternatesByKeyAndButtonWithoutSound) {
    Build();
    struct Step {
        const char* how;
        int mode;       // expected mode after the step
        bool musicOff;  // the game's own music switch
    };
    // A click on the button's exact top row is ignored, and then it asks for no repaint either.
    // The music flag follows the mode even though sound is off.
    const Step steps[] = {{"key", 1, true}, {"key", 0, false}, {"button", 1, true},
                          {"button top row", 1, true}, {"button", 0, false}};
    for (const Step& s : steps) {
        std::string how = s.how;
        MenuItem::forceRedraw = false;
        if (how == "key")
            title->SetKey(KEY_M);
        else if (how == "button")
            Click(SoundX(), title->buttonY + 10);
        else
            Click(SoundX(), title->buttonY);
        EXPECT_EQ(s.mode, MenuItem::currentSoundSetting) << how;
        EXPECT_EQ(s.musicOff, MenuItem::game->musicOff) << how;
        EXPECT_EQ(s.mode == 0, MenuItem::playingMusic) << how;
        EXPECT_EQ(how != "button top row", MenuItem::forceRedraw) << how;
    }
    EXPECT_FALSE(SwitchStarted());
}

struct SwitchCase {
    const char* what;
    int key;        // 0: a click instead
    int x, y;       // the click
    int to;         // 1: the level page, 2: the host-or-guest choice, 0: nowhere
};

class TitleSwitchTest : public TitleTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(TitleSwitchTest, LeadsToTheLevelPageTheTwoPlayerChoiceOrNowhere) {
    SwitchCase c = GetParam();
    Build();
    // Set 3 is chosen but not handed to the catalogue, and levelNumber is cleared. This shows
    // whether the level page's Init ran and whether the set reached the loader.
    MenuItem::currentLevelSet = 3;
    OnePlayerLevelSelect* page = title->onePlayerScreen;
    page->levelNumber = 0;
    if (c.key)
        title->SetKey(c.key);
    else
        Click(c.x, c.y);
    if (c.to == 2) {
        EXPECT_TRUE(SwitchStarted());
        EXPECT_EQ((MenuItem*)title->twoPlayerScreen, MenuItem::nextMenuItemObject);
        EXPECT_FALSE(MenuItem::playingMusic);
        EXPECT_EQ(0, page->levelNumber);
        MenuItem* current = title;
        // This is the support routine that takes a screen pointer and a surface, not the MainForm
        // helper. It runs frames until the two-player screen is current and idle.
        ASSERT_TRUE(RunUntilIdleOn(&current, title->twoPlayerScreen, display));
    } else if (c.to == 1) {
        EXPECT_TRUE(SwitchStarted());
        EXPECT_EQ(page, MenuItem::nextMenuItemObject);
        EXPECT_FALSE(MenuItem::playingMusic);
        // The page's Init has loaded the level it shows.
        EXPECT_EQ(MenuItem::levelLoader->levelInPack + 1, page->levelNumber);
        MenuItem* current = title;
        ASSERT_TRUE(RunUntilIdleOn(&current, page, display));
    } else {
        EXPECT_FALSE(SwitchStarted());
        EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
        EXPECT_EQ(0, page->levelNumber);
    }
    // Return hands the chosen set to the catalogue before it switches.
    EXPECT_EQ(c.key == KEY_RETURN ? 3 : 0, MenuItem::levelLoader->levelSet);
}

// At 640x400 the row's top is y 220, with buttons from x 3 and x 133, so (60, 260) and (190, 260)
// fall on the first and second buttons.
INSTANTIATE_TEST_SUITE_P(Switches, TitleSwitchTest,
                         testing::Values(SwitchCase{"key 1", KEY_ONE, 0, 0, 1},
                                         SwitchCase{"Return", KEY_RETURN, 0, 0, 1},
                                         SwitchCase{"one-player button", 0, 60, 260, 1},
                                         SwitchCase{"key 2", KEY_TWO, 0, 0, 2},
                                         SwitchCase{"two-player button", 0, 190, 260, 2},
                                         SwitchCase{"another key", 'x', 0, 0, 0}));

TEST_F(TitleTest, DesignerPressOnlyFadesTheMusicOut) {
    Build();
    MenuItem::forceRedraw = false;
    Click(300, 300);
    EXPECT_FALSE(SwitchStarted());
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    EXPECT_FALSE(MenuItem::playingMusic);
    EXPECT_TRUE(MenuItem::forceRedraw);
    // The region is fixed: just outside it nothing happens.
    MenuItem::playingMusic = true;
    Click(325, 300);
    EXPECT_TRUE(MenuItem::playingMusic);
    Click(300, 244);
    EXPECT_TRUE(MenuItem::playingMusic);
    // A later switch is not blocked.
    title->SetKey(KEY_ONE);
    EXPECT_TRUE(SwitchStarted());
}

TEST_F(TitleTest, KeysDuringAFadeDoNothing) {
    Build();
    // Any nonzero fadingIn means the title is still brightening. Set, sound and switch keys are
    // all ignored until it reaches 0.
    MenuItem::fadingIn = 100; // still brightening
    title->SetKey(KEY_UP);
    title->SetKey(KEY_M);
    title->SetKey(KEY_ONE);
    EXPECT_EQ(0, MenuItem::currentLevelSet);
    EXPECT_EQ(0, MenuItem::currentSoundSetting);
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
}

TEST_F(TitleTest, EscapeSavesTheProgressAndQuitsOnlyWhenIdle) {
    Build();
    MenuItem::config->SetLevelComplete(Code(2, 5));
    MenuItem::fadingIn = 100;
    // During a fade, Escape returns the title, does not quit and writes nothing, so the profile
    // still has no save file.
    EXPECT_EQ(title, title->SendEscape());
    EXPECT_FALSE(title->HasUserQuit());
    EXPECT_FALSE(std::ifstream(savePath).good());

    MenuItem::fadingIn = 0;
    EXPECT_EQ(title, title->SendEscape());
    EXPECT_TRUE(title->HasUserQuit());
    std::ifstream in(savePath);
    std::stringstream content;
    content << in.rdbuf();
    // Once idle, Escape writes the one completed code and the trailer. Levels are recorded by
    // code, not by pack and index.
    EXPECT_EQ(std::to_string(Code(2, 5)) + "\n--\n000.000.000.000\n0\n", content.str());
}

TEST_F(TitleTest, ScrollerTextIsTheReleaseNotes) {
    std::string text = TitleScreenMenu::ScrollerText();
    ASSERT_EQ((size_t)SCROLL_LENGTH, text.size());
    EXPECT_EQ(std::string(LEADING_BLANKS, ' '), text.substr(0, LEADING_BLANKS));
    // Text starts right after the blanks. The check below keeps every character in printable
    // ASCII, 32 to 126.
    EXPECT_NE(' ', text[LEADING_BLANKS]);
    // Every character is one the font has, or a blank.
    for (size_t i = 0; i < text.size(); i++)
        ASSERT_TRUE(text[i] >= 32 && text[i] <= 126) << "character " << i;
}

TEST_F(TitleTest, ScrollerMovesOnAndStartsAgain) {
    Build();
    SDL_Surface* page = BlankLike(display);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0u, title->scrollCharPos);
    const int offsets[] = {0, 250, 500, 750};
    for (int expected : offsets) {
        EXPECT_EQ(expected, title->scrollSubPixel);
        title->DrawSelf(page);
    }
    // Frames 4 to 25 finish the 26-frame jump that the four offsets began.
    for (int i = 4; i < FRAMES_PER_JUMP; i++) title->DrawSelf(page);
    EXPECT_EQ(4u, title->scrollCharPos);
    EXPECT_EQ(0, title->scrollSubPixel);

    title->scrollCharPos = LAST_WINDOW;
    for (int i = 0; i < FRAMES_PER_JUMP; i++) title->DrawSelf(page);
    EXPECT_EQ(0u, title->scrollCharPos);

    // Coming back to the title keeps the place, from a whole character.
    title->scrollCharPos = 8;
    title->scrollSubPixel = 1500;
    title->Init();
    EXPECT_EQ(8u, title->scrollCharPos);
    EXPECT_EQ(0, title->scrollSubPixel);
    SDL_FreeSurface(page);
}

TEST_F(TitleTest, ScrollerStartsBlankAndBringsTheTextIn) {
    Build();
    SDL_Surface* page = BlankLike(display);
    SDL_Surface* black = BlankLike(display);
    ASSERT_NE(nullptr, page);
    // The bottom 32 rows, which is the scrollRect that TitleRowTest expects at 400 high.
    SDL_Rect strip = {0, 368, 640, 32};
    // The leading blanks fill more than the window's width.
    title->DrawSelf(page);
    // At position 0 only blanks are in view, so the strip stays black.
    EXPECT_EQ(0, DifferingPixels(page, black, strip));
    title->scrollCharPos = 4;
    title->scrollSubPixel = 0;
    title->DrawSelf(page);
    EXPECT_GT(DifferingPixels(page, black, strip), 0);
    SDL_FreeSurface(page);
    SDL_FreeSurface(black);
}

TEST_F(TitleTest, PaintsThePackLogoForTheBonusSetsOnly) {
    Build();
    SDL_Surface* pages[3];
    // Sets 0 and 3 must paint the same logo area, and set 3 must differ from set 4. Only set 4 of
    // these three adds a pack logo.
    const int sets[3] = {0, 3, 4};
    for (int i = 0; i < 3; i++) {
        pages[i] = BlankLike(display);
        ASSERT_NE(nullptr, pages[i]);
        MenuItem::currentLevelSet = sets[i];
        MenuItem::forceRedraw = true;
        title->DrawSelf(pages[i]);
        // Each full paint uses up the repaint request.
        EXPECT_FALSE(MenuItem::forceRedraw);
    }
    ASSERT_NE(nullptr, title->packLogo);
    SDL_Rect logoArea = {(Sint16)((640 - title->logo->w) / 2 + 95), 33, (Uint16)title->packLogo->w,
                         (Uint16)title->packLogo->h};
    // At this width the fifth button starts at 523 and the fourth at 393, so these areas lie on
    // the level-set and sound icons.
    SDL_Rect iconArea = {527, 259, 100, 60};
    EXPECT_EQ(0, DifferingPixels(pages[0], pages[1], logoArea));
    EXPECT_GT(DifferingPixels(pages[1], pages[2], logoArea), 0);
    EXPECT_GT(DifferingPixels(pages[0], pages[1], iconArea), 0);

    // The sound-mode icon follows the mode.
    SDL_Surface* effects = BlankLike(display);
    MenuItem::currentLevelSet = 0;
    MenuItem::currentSoundSetting = 1;
    MenuItem::forceRedraw = true;
    title->DrawSelf(effects);
    SDL_Rect soundArea = {397, 259, 100, 60};
    EXPECT_GT(DifferingPixels(pages[0], effects, soundArea), 0);
    // Changing only the sound mode leaves the level-set icon untouched.
    EXPECT_EQ(0, DifferingPixels(pages[0], effects, iconArea));
    SDL_FreeSurface(effects);

    // Without a repaint request only the scroller is drawn.
    SDL_Surface* blank = BlankLike(display);
    // forceRedraw is already false, so this draw fills only the scroller strip and leaves
    // everything above y 368 black.
    title->DrawSelf(blank);
    SDL_Rect above = {0, 0, 640, 368};
    SDL_Surface* black = BlankLike(display);
    EXPECT_EQ(0, DifferingPixels(blank, black, above));
    for (SDL_Surface* s : pages) SDL_FreeSurface(s);
    SDL_FreeSurface(blank);
    SDL_FreeSurface(black);
}

} // namespace
