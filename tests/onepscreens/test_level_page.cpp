// The level information page: its click areas at each width, what Init
// takes from the level, the super-speed level, stepping through the levels
// by key and by button, the completed stamp, and the ways on and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/Game.h"
#include "presentation/FontRenderer.h"
#include "screens/OnePlayerGameOver.h"
#include "screens/OnePlayerGameScreen.h"
#include "screens/OnePlayerLevelSelect.h"
#include "screens/TitleScreenMenu.h"
#include "world/GraphicsUtility.h"
#include "world/Level.h"
#include "world/Random.h"

using namespace onep;

namespace {

// The three fixture levels get codes 180, 181 and 182, so a level's code is FIRST_CODE plus its
// index in the pack.
const int FIRST_CODE = 180; // index 1 is then the super-speed level, code 181

// Each test gets a fresh profile, so no level counts as complete from an earlier run, plus three
// floor levels in one pack installed as MenuItem::levelLoader; the title is built later by Build.
class LevelPageTest : public testing::Test {
protected:
    SDL_Surface* display = nullptr;
    TitleScreenMenu* title = nullptr;
    OnePlayerLevelSelect* page = nullptr;
    LevelLoader* loader = nullptr;

    void SetUp() override {
        display = Window(640, 400);
        ASSERT_NE(nullptr, display);
        FreshProfile("page");
        ResetScreenStatics();
        std::vector<std::string> paths;
        // Twenty trundlets with ten to save is what the page turns into 50%; the rate 60 and 4
        // minutes appear as written.
        LevelWriter first = FloorLevel("Gentle slope", 20, 10, 60, 4, false);
        first.rating = "Taxing"; // the level's own rating text, which the page does not show
        paths.push_back(WriteLevel(first, "page0"));
        // Thirty of forty to save becomes 75% on the page.
        paths.push_back(WriteLevel(FloorLevel("In a hurry", 40, 30, 90, 2, false), "page1"));
        // Ten of ten gives 100%, and a release rate of 1 is the smallest shown.
        paths.push_back(WriteLevel(FloorLevel("Third one", 10, 10, 1, 9, false), "page2"));
        loader = FixtureCatalogue(paths, FIRST_CODE, "Fixture pack");
        MenuItem::levelLoader = loader;
    }
    void TearDown() override {
        // The title is nulled after deletion, so a test that already deleted and nulled it leaves
        // only a harmless delete of null here.
        delete title;
        title = nullptr;
        delete loader;
        MenuItem::levelLoader = nullptr;
        ResetScreenStatics();
    }

    // Building the title builds the level page and the shared Game; afterwards the fade statics
    // are set past the fade-in so key presses and clicks are acted on.
    void Build(int width = 640, int height = 400) {
        title = new TitleScreenMenu(nullptr, width, height, false, 4);
        ASSERT_NE(nullptr, MenuItem::game) << "the Game could not be built from the build folder's data/";
        page = title->onePlayerScreen;
        ASSERT_NE(nullptr, page);
        MenuItem::fadingOut = IDLE_FADE_OUT;
        MenuItem::fadingIn = 0;
    }

    // A click is a press and a release at the same spot; the page acts on this pair.
    void Click(int x, int y) {
        page->SetMouse(x, y, 1, 0);
        page->SetMouse(x, y, 0, 0);
    }

    // A screen switch starts by lowering fadingOut from its idle value of 172, so any lower value
    // means a fade-out has begun.
    bool SwitchStarted() { return MenuItem::fadingOut < IDLE_FADE_OUT; }

    // The page as drawn after Init, and its bare background beside it.
    void DrawPage(SDL_Surface** drawn, SDL_Surface** background) {
        // Init runs first so the page holds the level's figures, and forceRedraw is set because
        // DrawSelf paints nothing without it.
        page->Init();
        *drawn = BlankLike(display);
        *background = BlankLike(display);
        MenuItem::forceRedraw = true;
        page->DrawSelf(*drawn);
        page->TileBackground(*background);
    }
};

struct AreaCase {
    int width, height;
    int backY, nextX, forwardX;
};

class LevelPageAreaTest : public LevelPageTest, public testing::WithParamInterface<AreaCase> {};

TEST_P(LevelPageAreaTest, ClickAreasFollowTheWindow) {
    AreaCase c = GetParam();
    Build(c.width, c.height);
    // The page has exactly four areas, in this order: back, next, previous and the large forward
    // area, none with a target screen.
    ASSERT_EQ(4u, page->clickAreas.size());
    struct Expected {
        const char* label;
        int x, y, w, h;
        MenuItem::Action action;
    };
    const Expected expected[4] = {{"<<", 10, c.backY, 40, 40, &MenuItem::GoBack},
                                  {">", c.nextX, 30, 50, 50, &MenuItem::NextLevel},
                                  {"<", 20, 30, 50, 50, &MenuItem::PreviousLevel},
                                  {"", c.forwardX, 130, 500, 270, &MenuItem::GoForward}};
    for (int i = 0; i < 4; i++) {
        const MenuItem::ClickArea& a = page->clickAreas[i];
        EXPECT_EQ(expected[i].label, a.label);
        EXPECT_EQ(expected[i].x, a.rect.x) << expected[i].label;
        EXPECT_EQ(expected[i].y, a.rect.y) << expected[i].label;
        EXPECT_EQ(expected[i].w, a.rect.w) << expected[i].label;
        EXPECT_EQ(expected[i].h, a.rect.h) << expected[i].label;
        EXPECT_TRUE(expected[i].action == a.onClick) << expected[i].label;
        EXPECT_EQ(nullptr, a.target);
    }
    // The figures' text column starts at the same x as the forward area.
    EXPECT_EQ(c.forwardX, page->textLeft);
}

// The back area sits 40 above the bottom edge (400 − 40 = 360, 600 − 40 = 560, 768 − 40 = 728) and
// the next button 60 from the right edge (640 − 60 = 580, 800 − 60 = 740, 1024 − 60 = 964); only
// the 800-wide window moves the forward area, to 155.
INSTANTIATE_TEST_SUITE_P(Widths, LevelPageAreaTest,
                         testing::Values(AreaCase{640, 400, 360, 580, 120}, AreaCase{800, 600, 560, 740, 155},
                                         AreaCase{1024, 768, 728, 964, 120}));

// Init counts the level from 1 and works out the percentage as toSave of count: 10 of 20 gives 50,
// and for index 2, 10 of 10 gives 100.
TEST_F(LevelPageTest, InitLoadsTheLevelAndTakesItsFigures) {
    Build();
    page->Init();
    EXPECT_EQ(1, page->levelNumber);
    EXPECT_EQ("Gentle slope", page->levelName);
    EXPECT_EQ(20, page->numTrundlets);
    EXPECT_EQ(50, page->percentToBeSaved);
    EXPECT_EQ(60, page->releaseRate);
    EXPECT_EQ(4, page->timeMinutes);
    EXPECT_TRUE(MenuItem::forceRedraw);
    EXPECT_EQ(StatusPanel::ONE_PLAYER, MenuItem::game->gameType);

    // Setting the index in the catalogue directly and calling Init again is enough to switch the
    // page to another level.
    loader->levelInPack = 2;
    page->Init();
    EXPECT_EQ(3, page->levelNumber);
    EXPECT_EQ("Third one", page->levelName);
    EXPECT_EQ(100, page->percentToBeSaved);
    EXPECT_EQ(9, page->timeMinutes);
}

// Only code 181 turns super mode on and the frame delay to 0; going back to indices 0 and 2 shows
// that Init also switches it off again and restores the delay of 2.
TEST_F(LevelPageTest, OnlyTheSuperSpeedLevelRunsFast) {
    Build();
    OnePlayerGameScreen* game = page->gameScreen;
    ASSERT_NE(nullptr, game);
    const struct {
        int index;
        bool super;
    } cases[] = {{0, false}, {1, true}, {2, false}, {1, true}, {0, false}};
    for (auto c : cases) {
        loader->levelInPack = c.index;
        page->Init();
        EXPECT_EQ(FIRST_CODE + c.index, loader->CurrentLevelCode());
        EXPECT_EQ(c.super, MenuItem::game->superMode) << "index " << c.index;
        EXPECT_EQ(c.super ? 0 : 2, game->frameDelay) << "index " << c.index;
    }
}

struct StepCase {
    const char* what;
    int start;
    int key;        // 0: click the area at (x, y)
    int x, y;
    int index;      // expected level index
    bool reloaded;  // Init ran (it draws the stamp's place)
};

class LevelPageStepTest : public LevelPageTest, public testing::WithParamInterface<StepCase> {};

TEST_P(LevelPageStepTest, StepsThroughTheLevels) {
    StepCase c = GetParam();
    Build();
    loader->levelInPack = c.start;
    page->Init();
    // Init changes Random::seed when it places the stamp, so a changed seed is the sign that the
    // page reloaded the level.
    uint32_t seed = Random::seed;
    if (c.key)
        page->SetKey(c.key);
    else
        Click(c.x, c.y);
    EXPECT_EQ(c.index, loader->levelInPack);
    EXPECT_EQ(c.reloaded, Random::seed != seed);
    if (c.reloaded) {
        EXPECT_EQ(c.index + 1, page->levelNumber);
    }
    // Stepping never starts a screen switch; the page stays current.
    EXPECT_FALSE(SwitchStarted());
}

// Up adds ten but not past 255: from 250 the index stays put yet the level reloads, while 245
// reaches 255; down clamps at 0 with a reload from 5. The next button's rect starts at x 580, and
// a click exactly there does not hit it.
INSTANTIATE_TEST_SUITE_P(
    Keys, LevelPageStepTest,
    testing::Values(StepCase{"right", 0, KEY_RIGHT, 0, 0, 1, true},
                    // Past the pack's own files the index runs on into an empty level.
                    StepCase{"right past the files", 2, KEY_RIGHT, 0, 0, 3, true},
                    StepCase{"left on the first level", 0, KEY_LEFT, 0, 0, 0, false},
                    StepCase{"left", 2, KEY_LEFT, 0, 0, 1, true},
                    StepCase{"up by ten", 0, KEY_UP, 0, 0, 10, true},
                    StepCase{"up near the end stays but reloads", 250, KEY_UP, 0, 0, 250, true},
                    StepCase{"up to the last jump", 245, KEY_UP, 0, 0, 255, true},
                    StepCase{"down on the first level", 0, KEY_DOWN, 0, 0, 0, false},
                    StepCase{"down stops at the first level", 5, KEY_DOWN, 0, 0, 0, true},
                    StepCase{"down by ten", 15, KEY_DOWN, 0, 0, 5, true},
                    StepCase{"next button", 0, 0, 600, 50, 1, true},
                    StepCase{"previous button", 2, 0, 40, 50, 1, true},
                    StepCase{"previous button on the first level", 0, 0, 40, 50, 0, false},
                    StepCase{"next button's edge", 0, 0, 580, 50, 0, false}),
    [](const testing::TestParamInfo<StepCase>& info) { return "case" + std::to_string(info.index); });

// Init takes four values from Random, each modulo 10: the first picks a side and the second the
// offset from x 320 − half; the third and fourth do the same around y 40. Reseeding with 4242 lets
// the test predict them.
TEST_F(LevelPageTest, StampLandsNearTheTopMiddleByTheGameGenerator) {
    Build();
    ASSERT_NE(nullptr, page->completedStamp);
    int half = page->completedStamp->w / 2;
    Random::Seed(4242);
    int draws[4];
    for (int& d : draws) d = Random::Next() % 10;
    Random::Seed(4242);
    page->Init();
    // For example, draws of 7 and 3 give 320 − half + 3, and draws of 2 and 3 give 320 − half − 3.
    EXPECT_EQ(draws[0] > 5 ? 320 - half + draws[1] : 320 - half - draws[1], stampx);
    EXPECT_EQ(draws[2] > 5 ? 40 + draws[3] : 40 - draws[3], stampy);

    std::set<std::pair<int, int>> places;
    for (int i = 0; i < 60; i++) {
        page->Init();
        // Offsets run from 0 to 9, so the stamp keeps within nine pixels of the centre each way.
        EXPECT_GE(stampx, 320 - half - 9);
        EXPECT_LE(stampx, 320 - half + 9);
        EXPECT_GE(stampy, 31);
        EXPECT_LE(stampy, 49);
        places.insert({stampx, stampy});
    }
    // Sixty reloads must give more than ten distinct places, so the stamp is not drawn at one
    // fixed spot.
    EXPECT_GT(places.size(), 10u);
}

// The same page is drawn before and after index 0 is marked complete, and every pixel that changes
// must fall inside the stamp's rectangle.
TEST_F(LevelPageTest, StampShowsOnACompletedLevelOnly) {
    Build();
    page->Init();
    SDL_Surface* plain = BlankLike(display);
    SDL_Surface* stamped = BlankLike(display);
    ASSERT_NE(nullptr, plain);
    MenuItem::forceRedraw = true;
    page->DrawSelf(plain);
    // DrawSelf clears the repaint request after painting.
    EXPECT_FALSE(MenuItem::forceRedraw);
    // Code 180 is the first fixture level, the one on show.
    MenuItem::config->SetLevelComplete(FIRST_CODE);
    MenuItem::forceRedraw = true;
    page->DrawSelf(stamped);
    SDL_Rect whole = {0, 0, 640, 400};
    SDL_Rect stamp = {(Sint16)stampx, (Sint16)stampy, (Uint16)page->completedStamp->w,
                      (Uint16)page->completedStamp->h};
    int changed = DifferingPixels(plain, stamped, whole);
    EXPECT_GT(changed, 0);
    EXPECT_EQ(changed, DifferingPixels(plain, stamped, stamp));

    // Without a repaint request the page leaves the surface alone.
    SDL_Surface* black = BlankLike(display);
    SDL_Surface* untouched = BlankLike(display);
    page->DrawSelf(untouched);
    EXPECT_EQ(0, DifferingPixels(untouched, black, whole));
    SDL_FreeSurface(plain);
    SDL_FreeSurface(stamped);
    SDL_FreeSurface(black);
    SDL_FreeSurface(untouched);
}

// At 640 wide textLeft is 120 and the figures start at 150; at 800 wide it is 155, so they start
// at 185. The gap between the number and that column must stay untouched.
TEST_F(LevelPageTest, FiguresAreDrawnInTheirColumn) {
    // The level number stands at the left edge, the figures from x 150 (185 at 800 wide).
    for (int width : {640, 800}) {
        SCOPED_TRACE(width);
        Build(width, width == 800 ? 600 : 400);
        SDL_Surface* drawn;
        SDL_Surface* background;
        DrawPage(&drawn, &background);
        SDL_Rect number = {1, 148, 16 * 7, 16};
        SDL_Rect gap = {(Sint16)(16 * 7 + 2), 180, (Uint16)(page->textLeft + 30 - 16 * 7 - 4), 16};
        SDL_Rect figures = {(Sint16)(page->textLeft + 30), 180, 16 * 10, 16};
        EXPECT_GT(DifferingPixels(drawn, background, number), 0);
        EXPECT_EQ(0, DifferingPixels(drawn, background, gap));
        EXPECT_GT(DifferingPixels(drawn, background, figures), 0);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(background);
        // Each width needs its own title, so the old one is deleted and the catalogue set again
        // after the reset, ready for the next Build.
        delete title;
        title = nullptr;
        ResetScreenStatics();
        MenuItem::levelLoader = loader;
    }
}

// The expected row is the background with the rating text rendered at the figures' column, so any
// stray pixel in the row, such as the level's "Taxing", would fail the check.
TEST_F(LevelPageTest, RatingRowNamesThePack) {
    // "Rating  " and the pack's name, whatever rating text the level carries.
    Build();
    SDL_Surface* drawn;
    SDL_Surface* expected;
    DrawPage(&drawn, &expected);
    const int ratingY = 308;
    FontRenderer::Instance()->RenderString(expected, "Rating  Fixture pack", page->textLeft + 30, ratingY, FONT_PURPLE,
                                           POS_LEFT);
    SDL_Rect row = {0, (Sint16)ratingY, (Uint16)display->w, 16};
    EXPECT_EQ(0, DifferingPixels(drawn, expected, row));
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
}

// Each row of the page says what it is for, in its colour and column, and
// the page draws exactly those rows: the level counted from 1, the figures
// of the level on show, the pack as the rating.
struct RowsCase {
    int width, height;
    int index;
    const char* number;
    const char* name;
    const char* trundlets;
    const char* toSave;
    const char* rate;
    const char* time;
};

// This gives each parameter a readable name in test output.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name << " at " << c.width << " wide"; }

class LevelPageRowsTest : public LevelPageTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(LevelPageRowsTest, EachRowSaysWhatItIsFor) {
    RowsCase c = GetParam();
    Build(c.width, c.height);
    loader->levelInPack = c.index;
    page->Init();
    // This column is textLeft + 30 for each window size.
    const int x = c.width == 800 ? 185 : 150;
    struct Row {
        int x, y;
        FONT_COLOR colour;
        std::string text;
    };
    // The rows are 32 pixels apart from y 148 down to 308, and only the level number sits at the
    // left edge.
    const Row rows[] = {{1, 148, FONT_RED, c.number},
                        {x, 148, FONT_RED, c.name},
                        {x, 180, FONT_BLUE, c.trundlets},
                        {x, 212, FONT_GREEN, c.toSave},
                        {x, 244, FONT_BROWN, c.rate},
                        {x, 276, FONT_LIGHT_BLUE, c.time},
                        {x, 308, FONT_PURPLE, "Rating  Fixture pack"}};
    const int rowCount = (int)(sizeof rows / sizeof rows[0]);
    // PageLines must list the seven rows in this order and nothing more.
    std::vector<PageLine> lines = page->PageLines();
    ASSERT_EQ((size_t)rowCount, lines.size());
    for (int i = 0; i < rowCount; i++) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(rows[i].text, lines[i].text);
        EXPECT_EQ(rows[i].x, lines[i].x);
        EXPECT_EQ(rows[i].y, lines[i].y);
        EXPECT_EQ(rows[i].colour, lines[i].colour);
        EXPECT_EQ(POS_LEFT, lines[i].position);
    }
    PageLine bottom = page->BottomLine();
    EXPECT_EQ("Click here to continue", bottom.text);
    EXPECT_EQ(356, bottom.y);
    EXPECT_EQ(FONT_BLUE, bottom.colour);
    EXPECT_EQ(POS_CENTRE, bottom.position);

    // The drawn page is the background, the preview and these rows, pixel for pixel.
    SDL_Surface* drawn = BlankLike(display);
    SDL_Surface* expected = BlankLike(display);
    MenuItem::forceRedraw = true;
    page->DrawSelf(drawn);
    page->TileBackground(expected);
    page->DrawLevelPreview(expected);
    for (const Row& row : rows)
        MenuItem::fontRenderer->RenderString(expected, row.text, row.x, row.y, row.colour, POS_LEFT);
    MenuItem::fontRenderer->RenderString(expected, "Click here to continue", 0, 356, FONT_BLUE, POS_CENTRE);
    SDL_Rect whole = {0, 0, (Uint16)display->w, (Uint16)display->h};
    EXPECT_EQ(0, DifferingPixels(drawn, expected, whole));
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPageRowsTest,
    testing::Values(RowsCase{640, 400, 0, "Level 1", "Gentle slope", "Number of Trundlets 20", "50% To Be Saved",
                             "Release Rate 60", "Time  4 Minutes"},
                    RowsCase{640, 400, 1, "Level 2", "In a hurry", "Number of Trundlets 40", "75% To Be Saved",
                             "Release Rate 90", "Time  2 Minutes"},
                    RowsCase{800, 600, 2, "Level 3", "Third one", "Number of Trundlets 10", "100% To Be Saved",
                             "Release Rate 1", "Time  9 Minutes"}));

struct GoCase {
    const char* what;
    int key;   // 0: click at (x, y)
    int x, y;
    bool toGame; // else back to the title
};

class LevelPageGoTest : public LevelPageTest, public testing::WithParamInterface<GoCase> {};

TEST_P(LevelPageGoTest, GoesOnToTheGameOrBackToTheTitle) {
    GoCase c = GetParam();
    Build();
    // The page becomes current through the title, and frames run until its fade-in ends, so the
    // input below is acted on.
    title->SetCurrentScreen(page);
    MenuItem* current = title;
    ASSERT_TRUE(RunUntilIdleOn(&current, page, display));
    // Escape goes through SendEscape, which returns the screen to make current; other keys go to
    // SetKey.
    if (c.key == KEY_ESCAPE)
        current = page->SendEscape();
    else if (c.key)
        page->SetKey(c.key);
    else
        Click(c.x, c.y);
    MenuItem* target = c.toGame ? (MenuItem*)page->gameScreen : (MenuItem*)title;
    // The next screen is chosen at once, before any frame runs.
    EXPECT_EQ(target, MenuItem::nextMenuItemObject);
    ASSERT_TRUE(RunUntilIdleOn(&current, target, display));
    if (c.toGame) {
        EXPECT_FALSE(page->gameScreen->completionHandled);
    }
}

// At 640 wide the back area spans x 10 to 50 and y 360 to 400, so (30, 380) hits it; (400, 300)
// lies inside the forward area from x 120 and y 130.
INSTANTIATE_TEST_SUITE_P(Ways, LevelPageGoTest,
                         testing::Values(GoCase{"Return", KEY_RETURN, 0, 0, true},
                                         GoCase{"Space", KEY_SPACE, 0, 0, true},
                                         GoCase{"the large area", 0, 400, 300, true},
                                         GoCase{"Escape", KEY_ESCAPE, 0, 0, false},
                                         GoCase{"the back area", 0, 30, 380, false}));

// Entries of a pack folder that are no level: a file of garbage, one too
// short to hold a level, and a folder. Such a level must never count as won:
// its page says it could not be loaded, it does not start, and a result
// page reached all the same records nothing.
TEST_F(LevelPageTest, ALevelThatDoesNotLoadIsNeitherStartedNorWonNorSaved) {
    // The cases below expect the pack's entries at indices 0 to 3 in the a_ to d_ order.
    std::string folder = PrivateFolder() + "/broken-pack/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "c_folder");
    std::string garbage;
    unsigned int noise = 7;
    // A fixed multiplier and increment from a fixed start give the same 4000 bytes on every run.
    for (int i = 0; i < 4000; i++) {
        noise = noise * 1103515245u + 12345u;
        garbage += (char)(noise >> 16);
    }
    std::ofstream(folder + "a_garbage.lvl", std::ios::binary) << garbage;
    // Eight bytes are too short to hold a level.
    std::ofstream(folder + "b_short.lvl", std::ios::binary) << "TRUNDLET";
    ASSERT_TRUE(FloorLevel("Loads fine", 20, 10, 60, 4, false).WriteFile(folder + "d_good.lvl"));
    delete loader;
    loader = new LevelLoader();
    loader->levelSetStarts.push_back(0);
    loader->LoadSet(folder.c_str(), "Broken pack");
    // The sub-folder is counted as a level file too, making four.
    ASSERT_EQ(4u, loader->levelFiles.size());
    MenuItem::levelLoader = loader;
    // A fresh profile is taken after the pack is written, so any save file appearing at savePath
    // could only come from the checks below.
    std::string savePath = FreshProfile("broken");
    Build();
    const char* const NOT_LOADED = "This level could not be loaded";
    const char* const GO_ON = "Click here to continue";
    // The row covers the bottom line at y 356, 32 pixels high.
    const SDL_Rect row = {0, 356, 640, 32};

    struct Case {
        int index;
        bool loads;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(loader->levelFiles[c.index]);
        loader->levelInPack = c.index;
        page->Init();
        EXPECT_EQ(c.loads, MenuItem::game->levelLoaded);
        EXPECT_EQ(c.loads, page->Playable());

        // The bottom line of the page, against the line it should show.
        SDL_Surface* drawn = BlankLike(display);
        SDL_Surface* expected = BlankLike(display);
        MenuItem::forceRedraw = true;
        page->DrawSelf(drawn);
        page->TileBackground(expected);
        MenuItem::fontRenderer->RenderString(expected, c.loads ? GO_ON : NOT_LOADED, 0, row.y,
                                             c.loads ? FONT_BLUE : FONT_RED, POS_CENTRE);
        EXPECT_EQ(0, DifferingPixels(drawn, expected, row));
        // Rendering the other message and seeing a difference shows the two lines do not happen to
        // draw the same pixels.
        SDL_Surface* other = BlankLike(display);
        page->TileBackground(other);
        MenuItem::fontRenderer->RenderString(other, c.loads ? NOT_LOADED : GO_ON, 0, row.y,
                                             c.loads ? FONT_RED : FONT_BLUE, POS_CENTRE);
        EXPECT_GT(DifferingPixels(drawn, other, row), 0) << "the two lines look different";
        SDL_FreeSurface(other);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(expected);

        // Return and the large area start a switch only on a playable level; after each try the
        // fade and next-screen statics go back to idle, so the next check starts clean.
        page->SetKey(KEY_RETURN);
        EXPECT_EQ(c.loads, SwitchStarted()) << "Return";
        MenuItem::fadingOut = IDLE_FADE_OUT;
        MenuItem::fadingIn = 0;
        MenuItem::nextMenuItemObject = nullptr;
        Click(400, 300);
        EXPECT_EQ(c.loads, SwitchStarted()) << "the large area";
        MenuItem::fadingOut = IDLE_FADE_OUT;
        MenuItem::fadingIn = 0;
        MenuItem::nextMenuItemObject = nullptr;

        if (c.loads) continue;
        // Nobody to save and nobody saved: 0 of 0 is still no win.
        loader->levelInPack = c.index;
        int code = loader->CurrentLevelCode();
        // A level that never loaded has no trundlets and none saved, yet WasGameWon still answers
        // false.
        EXPECT_FALSE(MenuItem::game->WasGameWon());
        // Reaching the result page anyway must not mark the level complete, move the catalogue or
        // write a save file.
        page->gameScreen->gameOver->Init();
        EXPECT_FALSE(MenuItem::config->GetLevelComplete(code));
        EXPECT_EQ(c.index, loader->levelInPack) << "the catalogue stays on the level";
        EXPECT_FALSE(std::filesystem::exists(savePath)) << "nothing is written";
    }
}

} // namespace

namespace {

// Terrain objects the painter passes over without painting, through the whole
// road: the level file, its load by the page, the page itself and the game it
// starts. The fixture is the floor and nine pillars, ten objects in all.
const int PILLARS = 9;
// The pillars end at FLOOR_Y − 1, the row just above the floor's top.
const int PILLAR_TOP = 100;          // level y; the pillars stand on the floor
// Pillars stand 120 apart from x 300, at 300, 420 and so on up to 1260, each ten columns wide; the
// floor is object 0.
int PillarX(int i) { return 300 + 120 * i; } // pillar i is terrain object i + 1

struct PassedOverCase {
    const char* what;
    void (*change)(LevelWriter* level);
    unsigned int extraBytes;  // written after the last object
    const char* line;         // what the load says of the level after its path
    const char* pillars;      // per pillar: x painted, . left out
};

// Each pillar is a rectangle whose right and bottom coordinates are inclusive, from (x, 100) to (x
// + 9, 149).
LevelWriter PillarLevel() {
    LevelWriter level = FloorLevel("Pillars", 10, 5, 50, 5, false);
    for (int i = 0; i < PILLARS; i++)
        level.objects.push_back(LevelWriterObject::Rectangle(PillarX(i), PILLAR_TOP, PillarX(i) + 9, FLOOR_Y - 1, 1));
    return level;
}

// The terrain surface holds two pixels per level pixel and starts 8 level rows down, so level (x,
// y) maps to (2x, 2(y − 8)); any non-zero pixel counts as solid.
bool Solid(SDL_Surface* terrain, int levelX, int levelY) {
    return GraphicsUtility::Instance()->getpixel(terrain, 2 * levelX, 2 * (levelY - 8)) != 0;
}

class PassedOverTest : public LevelPageTest, public testing::WithParamInterface<PassedOverCase> {};

TEST_P(PassedOverTest, TheLevelPlaysWithTheTerrainPaintedAndOneLineSaysWhatIsLeftOut) {
    const PassedOverCase& c = GetParam();
    LevelWriter level = PillarLevel();
    c.change(&level);
    std::vector<unsigned char> bytes = level.Build();
    // Zero bytes are added after the objects, and the size field is rewritten so the file states
    // its new length.
    bytes.resize(bytes.size() + c.extraBytes, 0);
    WriterPutU32(bytes, LVL_SIZE, (unsigned int)bytes.size());
    std::string path = PrivateFolder() + "/passed-over.lvl";
    ASSERT_TRUE(WriterWriteFile(path, bytes));
    delete loader;
    loader = FixtureCatalogue({path}, 0, "Pillar pack");
    MenuItem::levelLoader = loader;
    Build();

    // Standard output is captured around SetCurrentScreen because the page loads the level then.
    testing::internal::CaptureStdout();
    title->SetCurrentScreen(page); // the page loads the level at once
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("(Level) level " + path + ": " + c.line + "\n")) << out;
    size_t first = out.find("(Level) level ");
    // The load must print exactly one "(Level) level " line and no failure message.
    EXPECT_EQ(std::string::npos, out.find("(Level) level ", first + 1)) << "one line: " << out;
    EXPECT_EQ(std::string::npos, out.find("failed to load level")) << out;
    EXPECT_TRUE(MenuItem::game->levelLoaded);
    EXPECT_TRUE(page->Playable());

    SDL_Surface* terrain = MenuItem::game->currentLevel->GetBackground();
    EXPECT_TRUE(Solid(terrain, 0, FLOOR_Y)) << "the floor, object 0";
    EXPECT_TRUE(Solid(terrain, 1599, 167));
    for (int i = 0; i < PILLARS; i++) {
        bool painted = c.pillars[i] == 'x';
        EXPECT_EQ(painted, Solid(terrain, PillarX(i), PILLAR_TOP)) << "pillar " << i;
        EXPECT_EQ(painted, Solid(terrain, PillarX(i) + 9, FLOOR_Y - 1)) << "pillar " << i;
    }
    // One column past pillar 0's right edge is empty, so the inclusive right edge is not
    // overpainted.
    EXPECT_FALSE(Solid(terrain, PillarX(0) + 10, PILLAR_TOP));

    // On to the game, which releases its trundlets onto that floor.
    MenuItem* current = title;
    ASSERT_TRUE(RunUntilIdleOn(&current, page, display));
    page->SetKey(KEY_RETURN);
    ASSERT_TRUE(RunUntilIdleOn(&current, page->gameScreen, display));
    // The cap ends the loop if no trundlet is ever released, so the test fails instead of hanging.
    const int FRAME_LIMIT = 3000;
    for (int i = 0; i < FRAME_LIMIT && MenuItem::game->player1Released == 0; i++)
        current = RunFrame(current, display, 0, 0, 0);
    EXPECT_EQ(page->gameScreen, current);
    EXPECT_GT(MenuItem::game->player1Released, 0) << "the game runs";
}

// The file holds one 16-colour embedded texture (and no 256-colour one),
// and the third object, in place, names embedded texture `index` of the
// given depth.
void ThirdNamesEmbedded(LevelWriter* l, bool sixteen, int index) {
    // One 4 by 4 texture goes into the 16-colour list, and the 256-colour list is left empty.
    l->embedded16.push_back(WriterTexture(4, 4, 1));
    LevelWriterObject& o = l->objects[2];
    // The object keeps its corners and only its texture changes; the message counts objects and
    // textures from 1, so object index 2 reads "object 3" and texture index 1 reads "texture 2".
    o = LevelWriterObject::Textured(sixteen, LevelWriterEmbedded(index), o.x1, o.y1, o.x2, o.y2);
}

// The fixture holds the fixed part and ten rectangles: 16292 + 10 x 28 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassedOverTest,
    testing::Values(
        PassedOverCase{"an unknown type as the third of ten objects",
                       [](LevelWriter* l) { l->objects[2].type = 5; }, 0,
                       "terrain object 3 of 10 has type 5, not 0, 1 or 2: it and the objects after it paint nothing",
                       "x........"},
        PassedOverCase{"an embedded texture index past its list",
                       [](LevelWriter* l) { ThirdNamesEmbedded(l, true, 1); }, 0,
                       "terrain object 3 of 10 names embedded 16-colour texture 2, but the file holds 1: it "
                       "paints nothing",
                       "x.xxxxxxx"},
        // The 16-colour list holds one, the 256-colour list none: the index
        // is checked against the list of the object's own depth.
        PassedOverCase{"a 256-colour object naming an embedded texture when the file holds none of its depth",
                       [](LevelWriter* l) { ThirdNamesEmbedded(l, false, 0); }, 0,
                       "terrain object 3 of 10 names embedded 256-colour texture 1, but the file holds 0: it "
                       "paints nothing",
                       "x.xxxxxxx"},
        PassedOverCase{"a texture index past its list, then an unknown type",
                       [](LevelWriter* l) {
                           // Object 2, pillar 1, is left out for its texture; objects 3 and 4
                           // still paint.
                           ThirdNamesEmbedded(l, true, 1);
                           // An unknown type on object 5 stops painting from pillar 4 on, giving
                           // "x.xx.....", while the one line still names only object 3's texture;
                           // the size case is 16292 + 280 = 16572 bytes plus 4 extra, 16576.
                           l->objects[5].type = 5;
                       },
                       0,
                       "terrain object 3 of 10 names embedded 16-colour texture 2, but the file holds 1: it "
                       "paints nothing",
                       "x.xx....."},
        PassedOverCase{"bytes after the last object", [](LevelWriter*) {}, 4,
                       "the terrain objects end at byte 16572, the file at 16576: the bytes after them are not "
                       "read",
                       "xxxxxxxxx"}));

} // namespace
