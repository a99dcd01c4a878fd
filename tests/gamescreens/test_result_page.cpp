// The one-player result page: the figures it takes from the game, the
// comment chosen by the percentages, recording a won level, the way on by
// mouse and keys, and its layout at 640 and 800 pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "gamescreens/GameScreenFixture.h"
#include "play/Game.h"
#include "screens/OnePlayerGameOver.h"
#include "screens/OnePlayerGameScreen.h"

namespace {

// Return and Space lead on from the page and the letter key does not, as the way-on table checks.
const int KEY_RETURN = 13;
const int KEY_SPACE = 32;
const int KEY_A = 97;
// With these three sizes, a line of n characters is expected to start at (width - 16n) / 2. Its
// last glyph ends 18 pixels after its last 16-pixel advance. For example, "You needed  50%" has 15
// characters, so at 640 wide it starts at column 200 and lights nothing beyond column 441.
const int GLYPH_HEIGHT = 32; // window pixels of one text line
const int GLYPH_WIDTH = 18;  // window pixels of one character's picture
const int ADVANCE = 16;      // window pixels per character

typedef OnePlayerGameOver::Line Line;

// The line count is compared first, then y, colour and text line by line. On the first difference,
// `why` gets the fields of that line in `a`. In the calls here `a` is the expected list, so the
// message shows what was wanted.
bool SameLines(const std::vector<Line>& a, const std::vector<Line>& b, std::string* why) {
    if (a.size() != b.size()) {
        *why = "line count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
        return false;
    }
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].y != b[i].y || a[i].colour != b[i].colour || a[i].text != b[i].text) {
            *why = "line " + std::to_string(i) + ": y " + std::to_string(a[i].y) + " colour " +
                   std::to_string(a[i].colour) + " \"" + a[i].text + "\"";
            return false;
        }
    return true;
}

// Each row gives the page's three inputs, the comment it should produce, and whether one prompt or
// two should follow.
struct CommentCase {
    int rescued;
    int needed;
    int timeLeft;
    const char* headline;
    const char* comment1;
    const char* comment2;
    bool goOn; // the single "continue" prompt, else the two prompts
};

const char* const ACCOUNTED = "All trundlets accounted for.";
const char* const TIME_UP = "Your time is up!";

class ResultPageTest : public OnePlayerScreenFixture {};

// The rows fix the order in which comments win. A full rescue beats "stormed" even against a low
// need, so 100 against 20 still says Superb. Zero rescued beats "spot on", so 0 against 0 says
// ROCK BOTTOM. The single prompt appears only when rescued reaches needed and the clock is not
// exactly zero.
TEST_F(ResultPageTest, CommentIsChosenByThePercentages) {
    const CommentCase cases[] = {
        {100, 100, 30, ACCOUNTED, "Superb! you rescued every trundlet on", "that level. Can you do it again?", true},
        {100, 20, 30, ACCOUNTED, "Superb! you rescued every trundlet on", "that level. Can you do it again?", true},
        {0, 0, 30, ACCOUNTED, "ROCK BOTTOM! I hope for your sake", "that you nuked that level", true},
        {0, 50, 30, ACCOUNTED, "ROCK BOTTOM! I hope for your sake", "that you nuked that level", false},
        {60, 50, 30, ACCOUNTED, "You totally stormed that level!", "let's see if you can storm the next.", true},
        {50, 50, 30, ACCOUNTED, "SPOT ON. You can't get much closer", "than that. Let's try the next....", true},
        {49, 50, 30, ACCOUNTED, "You failed in your quest", "sort your life out mate.", false},
        {60, 50, 0, TIME_UP, "You totally stormed that level!", "let's see if you can storm the next.", false},
        {100, 100, 0, TIME_UP, "Superb! you rescued every trundlet on", "that level. Can you do it again?", false},
        // A clock below zero is up, yet not zero for the prompt.
        {60, 50, -1, TIME_UP, "You totally stormed that level!", "let's see if you can storm the next.", true},
        {1, 1, 1, ACCOUNTED, "SPOT ON. You can't get much closer", "than that. Let's try the next....", true},
    };
    // One page is reused for every row, with its three fields set directly. The test expects
    // PageLines to build the lines afresh from those fields each time.
    OnePlayerGameOver page(title);
    for (const CommentCase& c : cases) {
        SCOPED_TRACE("rescued " + std::to_string(c.rescued) + " needed " + std::to_string(c.needed) + " time " +
                     std::to_string(c.timeLeft));
        page.percentRescued = c.rescued;
        page.percentNeeded = c.needed;
        page.timeLeft = c.timeLeft;
        // The two figure lines are padded so that the percentages line up: "You needed" is
        // followed by two spaces.
        std::vector<Line> expected = {
            {0, FONT_LIGHT_BLUE, c.headline},
            {64, FONT_PURPLE, "You needed  " + std::to_string(c.needed) + "%"},
            {96, FONT_PURPLE, "You rescued " + std::to_string(c.rescued) + "%"},
            {160, FONT_RED, c.comment1},
            {192, FONT_RED, c.comment2},
        };
        if (c.goOn) {
            expected.push_back({366, FONT_BLUE, "Press mouse button to continue"});
        } else {
            // With two prompts, the retry line takes row 334 and the menu line keeps row 366,
            // where the single prompt sits.
            expected.push_back({334, FONT_BLUE, "Press left button to try again"});
            expected.push_back({366, FONT_BLUE, "Press right button for menu"});
        }
        std::string why;
        EXPECT_TRUE(SameLines(expected, page.PageLines(), &why)) << why;
    }
}

// The counts go into the level and the game; the percentages are what the page should show. In the
// truncation row, 2 of 200 and 3 of 200 both make 1, yet the row expects no win. This shows the
// win is judged on counts, not on the shown figures.
struct EndCase {
    const char* name;
    unsigned int count;
    unsigned int toSave;
    unsigned int saved;
    int timeRemaining;
    int percentRescued;
    int percentNeeded;
    bool won; // recorded complete and the catalogue moved on
    const char* comment;
};

TEST_F(ResultPageTest, WonLevelIsRecordedAndTheCatalogueMovesOn) {
    const int code = 7;
    const EndCase cases[] = {
        {"enough rescued", 10, 5, 6, 40, 60, 50, true, "You totally stormed that level!"},
        {"exactly enough", 10, 5, 5, 40, 50, 50, true, "SPOT ON. You can't get much closer"},
        {"one short", 10, 5, 4, 40, 40, 50, false, "You failed in your quest"},
        {"won on counts though the clock ran out", 10, 5, 6, 0, 60, 50, true, "You totally stormed that level!"},
        {"none needed, none rescued", 10, 0, 0, 40, 0, 0, true, "ROCK BOTTOM! I hope for your sake"},
        {"every one", 10, 10, 10, 40, 100, 100, true, "Superb! you rescued every trundlet on"},
        // Both percentages truncate to 1, but 2 is fewer than 3.
        {"truncated percentages equal, counts short", 200, 3, 2, 40, 1, 1, false,
         "SPOT ON. You can't get much closer"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes its level to the same "end" file under code 7. PrepareLevel and Init
        // then load it afresh.
        std::string path = WriteLevel(FlatLevel(c.count, c.toSave, 5), "end");
        UseLevels({path}, code);
        PrepareLevel(screen);
        screen->Init();
        // Clearing the finished list means the size check further down counts only what this case
        // records.
        MenuItem::config->levelsDone.clear();
        // The saved count and the clock are set after Init, just before Escape ends the level, so
        // the page is built from these values.
        game->savedCount = c.saved;
        game->timeRemaining = c.timeRemaining;
        MakeIdle();

        // Giving up with Escape takes the same road as the end of the level.
        screen->SendEscape();
        OnePlayerGameOver* page = screen->gameOver;
        // Escape only names the result page as the next screen; the case clears that at its end so
        // the next case starts from null.
        ASSERT_EQ(page, MenuItem::nextMenuItemObject);
        EXPECT_EQ(c.percentRescued, page->percentRescued);
        EXPECT_EQ(c.percentNeeded, page->percentNeeded);
        EXPECT_EQ(c.timeRemaining, page->timeLeft);
        EXPECT_EQ(c.won, MenuItem::config->GetLevelComplete(code));
        // After a win the loader's place in the pack moves from 0 to 1; otherwise it stays on the
        // same level.
        EXPECT_EQ(c.won ? 1 : 0, loader->levelInPack);
        EXPECT_EQ(c.won ? 1u : 0u, MenuItem::config->levelsDone.size());
        std::vector<Line> lines = page->PageLines();
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(c.comment, lines[3].text);
        // The headline follows the clock alone: a won level with no time left still says the time
        // is up.
        EXPECT_EQ(c.timeRemaining > 0 ? ACCOUNTED : TIME_UP, lines[0].text);
        EXPECT_TRUE(MenuItem::forceRedraw);
        MenuItem::nextMenuItemObject = nullptr;
    }
}

// ---------------------------------------------------------------------------
// The way on

struct WayCase {
    // The two counts record which screen the page led to, by how many times each was initialised.
    const char* name;
    int x, y;       // pointer
    int left;       // left button held
    int right;      // right button held
    int key;        // 0 none; else handed over before the frame
    int titleInits; // afterwards
    int pageInits;  // level information page Inits afterwards
};

TEST_F(ResultPageTest, ClicksAndKeysLeadToTheLevelPageOrTheTitle) {
    // The back area is 40 pixels square at x 10 and y height - 40, so a point 25 pixels in from
    // the left and bottom edges lies inside it.
    const int backX = 25, backY = kHeight - 25; // inside "<<"
    const WayCase cases[] = {
        {"left click", 320, 200, 1, 0, 0, 0, 1},
        {"left click inside <<", backX, backY, 1, 0, 0, 1, 0},
        {"right button", 320, 200, 0, 1, 0, 1, 0},
        {"both buttons: the left click wins", 320, 200, 1, 1, 0, 0, 1},
        {"Return", 320, 200, 0, 0, KEY_RETURN, 0, 1},
        {"Space", 320, 200, 0, 0, KEY_SPACE, 0, 1},
        {"another key", 320, 200, 0, 0, KEY_A, 0, 0},
        {"pointer over << without a click", backX, backY, 0, 0, 0, 0, 0},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.name);
        OnePlayerGameOver page(title);
        MakeIdle();
        // The button flag and both counts are reset, so that each row starts with no press carried
        // over and counts only its own switch.
        MenuItem::leftButtonDown = false;
        title->inits = levelPage->inits = 0;
        if (c.key) page.SetKey(c.key);
        page.SetMouse(c.x, c.y, c.left, c.right);
        EXPECT_EQ(c.titleInits, title->inits);
        EXPECT_EQ(c.pageInits, levelPage->inits);
        MenuItem::nextMenuItemObject = nullptr;
    }
}

TEST_F(ResultPageTest, RightButtonHeldThroughTheFadeInActsWhenItEnds) {
    OnePlayerGameOver* page = screen->gameOver;
    MakeIdle();
    screen->SetCurrentScreen(page);
    MenuItem* current = screen;
    int frame = 0;
    // Frames run with the right button held until the result page is current, giving up after 20
    // frames.
    while (current != page && frame < 20) {
        current = RunFrame(current, 320, 200, 0, 1);
        frame++;
    }
    ASSERT_EQ(page, current);
    // The six brightening frames refuse the switch; the first idle one takes it.
    for (int i = 0; i < 5; i++) {
        current = RunFrame(current, 320, 200, 0, 1);
        // The label numbers frames from the one on which the page arrived, which counts as the
        // first.
        EXPECT_EQ(0, title->inits) << "brightening frame " << i + 2;
    }
    current = RunFrame(current, 320, 200, 0, 1);
    EXPECT_EQ(1, title->inits);
    EXPECT_EQ(0, levelPage->inits);
}

// With no level information page the left button has nowhere to lead. Both buttons held then go to
// the title, unlike the both-buttons row above.
TEST_F(ResultPageTest, NoLevelPageLeavesTheRightButtonInCharge) {
    MenuItem::plevelSelect = nullptr;
    OnePlayerGameOver page(title);
    MakeIdle();
    page.SetMouse(320, 200, 1, 1);
    EXPECT_EQ(1, title->inits);
}

// ---------------------------------------------------------------------------
// Layout

// Leftmost and rightmost lit column in a band of rows; -1 when the band is dark.
void LitColumns(SDL_Surface* s, int top, int bottom, int* first, int* last) {
    *first = *last = -1;
    // Rows past the surface's height are skipped. Each row is found through the pitch and read as
    // 32-bit pixels, so the surface must be 32 bits per pixel. Any pixel other than zero counts as
    // lit.
    for (int y = top; y < bottom && y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            if (((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] != 0) {
                if (*first < 0 || x < *first) *first = x;
                if (x > *last) *last = x;
            }
}

struct LayoutCase {
    int width, height; // window pixels
    int rescued, needed, timeLeft;
};

TEST_F(ResultPageTest, LinesAreCentredAndTheBackAreaSitsAtTheBottomAt640And800) {
    const LayoutCase cases[] = {
        {640, 400, 60, 50, 30},
        {800, 600, 60, 50, 30},
        {640, 400, 40, 50, 0},
        {800, 600, 40, 50, 0},
    };
    ASSERT_NE(nullptr, MenuItem::fontRenderer);
    ASSERT_NE(nullptr, MenuItem::fontRenderer->fontImage) << "the generated font is missing";
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, time " + std::to_string(c.timeLeft));
        MenuItem::screen_width = c.width;
        MenuItem::screen_height = c.height;
        OnePlayerGameOver page(title);
        // The back area's place and size are checked at both window sizes: it is anchored to the
        // bottom-left corner, not scaled.
        ASSERT_EQ(1u, page.clickAreas.size());
        const SDL_Rect& back = page.clickAreas[0].rect;
        EXPECT_EQ("<<", page.clickAreas[0].label);
        EXPECT_EQ(10, back.x);
        EXPECT_EQ(c.height - 40, back.y);
        EXPECT_EQ(40, back.w);
        EXPECT_EQ(40, back.h);

        page.percentRescued = c.rescued;
        page.percentNeeded = c.needed;
        page.timeLeft = c.timeLeft;
        // The surface is cleared to zero, so every pixel the page draws in a colour other than
        // zero shows up as lit.
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, c.width, c.height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(nullptr, s);
        SDL_FillRect(s, nullptr, 0);
        // The repaint request makes DrawSelf paint, and the check that follows expects the request
        // to be used up.
        MenuItem::forceRedraw = true;
        page.DrawSelf(s);
        EXPECT_FALSE(MenuItem::forceRedraw);

        std::vector<Line> lines = page.PageLines();
        ASSERT_GE(lines.size(), 4u) << "no lines to look for on the page";
        std::vector<bool> textRow(c.height, false);
        for (const Line& line : lines) {
            SCOPED_TRACE(line.text);
            int length = (int)line.text.size();
            int left = (c.width - ADVANCE * length) / 2;
            int first, last;
            LitColumns(s, line.y, line.y + GLYPH_HEIGHT, &first, &last);
            ASSERT_GE(first, 0) << "nothing drawn";
            EXPECT_GE(first, left);
            // The first lit column must fall inside the first character's picture.
            EXPECT_LT(first, left + GLYPH_WIDTH);
            EXPECT_LE(last, left + ADVANCE * (length - 1) + GLYPH_WIDTH - 1);
            // The last lit column must lie past the start of the second-to-last character, so a
            // line drawn short fails as well as one drawn long.
            EXPECT_GT(last, left + ADVANCE * (length - 2));
            for (int y = line.y; y < line.y + GLYPH_HEIGHT && y < c.height; y++) textRow[y] = true;
        }
        // Nothing between the lines.
        for (int y = 0; y < c.height; y++) {
            if (textRow[y]) continue;
            int first, last;
            LitColumns(s, y, y + 1, &first, &last);
            EXPECT_EQ(-1, first) << "row " << y;
            // Only the first lit row outside the text bands is reported, to keep the output short.
            if (first >= 0) break;
        }

        // A frame without a repaint request leaves the page as it is.
        SDL_FillRect(s, nullptr, 0);
        page.DrawSelf(s);
        int first, last;
        LitColumns(s, 0, c.height, &first, &last);
        EXPECT_EQ(-1, first);
        SDL_FreeSurface(s);
    }
    // The window size is shared by every test, so it is put back after the last case.
    MenuItem::screen_width = kWidth;
    MenuItem::screen_height = kHeight;
}

} // namespace
