// The two-player pages one by one, on the real screen graph below the
// title: their click areas, keys and clicks, the lines each draws and where,
// the address entry's typing rules, the level pages stepping through the
// levels, starting and leaving, the host's page when its port is taken,
// the guest's page against a refused and a wrong answering host, the game
// screens' pacing, and the round result page's verdicts.
#include <gtest/gtest.h>
#include <poll.h>
#include <stdio.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/DataBuffer.h"
#include "play/Game.h"
#include "screens/TitleScreenMenu.h"
#include "twoplayer/ClientGameScreen.h"
#include "twoplayer/ClientLevelSelect.h"
#include "twoplayer/ClientSetup.h"
#include "twoplayer/MultiplayerGameOverScreen.h"
#include "twoplayer/ServerGameScreen.h"
#include "twoplayer/ServerLevelSelect.h"
#include "twoplayer/TwoPlayerSetupScreen.h"
#include "twoplayer/TwoPlayerPagesFixture.h"
#include "twoplayer/TwoPlayerSupport.h"
#include "world/Level.h"

using namespace onep;
using twop::TwoPlayerPagesTest;

namespace {

const int LEVELS = twop::FIXTURE_LEVELS;
const int GLYPH_H = 16; // window pixels of one text row

const int POLL_FRAMES = 2000; // frames, a millisecond apart, a page gets to see a socket's outcome

// Runs frames on `current` until `done` answers true or the frames run out.
MenuItem* FramesUntil(MenuItem* current, SDL_Surface* display, const std::function<bool()>& done,
                      int frames = POLL_FRAMES) {
    for (int i = 0; i < frames && !done(); i++) {
        current = RunFrame(current, display, 320, 100, 0);
        SDL_Delay(1);
    }
    return current;
}

// How often `what` stands in `text`.
int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) count++;
    return count;
}

// Standard output and the error stream captured into one file in the
// order they were written. The game prints some lines and writes others
// to the error stream; captured apart, a line on one loses its place
// against a line on the other.
class BothStreams {
public:
    ~BothStreams() {
        if (file) Stop();
    }
    void Start() {
        fflush(stdout);
        fflush(stderr);
        file = tmpfile();
        savedOut = dup(1);
        savedErr = dup(2);
        dup2(fileno(file), 1);
        dup2(fileno(file), 2);
        // A printf would otherwise reach the file at the next flush, after
        // error lines written later.
        setvbuf(stdout, nullptr, _IONBF, 0);
    }
    // What has been written since Start.
    std::string SoFar() const {
        std::string text;
        char chunk[4096];
        ssize_t n;
        for (off_t at = 0; (n = pread(fileno(file), chunk, sizeof chunk, at)) > 0; at += n) text.append(chunk, n);
        return text;
    }
    std::string Stop() {
        std::string text = SoFar();
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        close(savedOut);
        close(savedErr);
        // The buffering glibc gives stdout at the start, in a buffer that outlives every test.
        static char buffer[BUFSIZ];
        setvbuf(stdout, buffer, isatty(1) ? _IOLBF : _IOFBF, sizeof buffer);
        fclose(file);
        file = nullptr;
        return text;
    }

private:
    FILE* file = nullptr;
    int savedOut = -1, savedErr = -1;
};

// A line that a page lists must show on the surface where it says: the
// band of its row differs from the bare background there.
void ExpectDrawnWhereListed(MenuItem* page, const std::vector<PageLine>& lines, SDL_Surface* display) {
    SDL_Surface* drawn = BlankLike(display);
    SDL_Surface* bare = BlankLike(display);
    MenuItem::forceRedraw = true;
    page->DrawSelf(drawn);
    page->TileBackground(bare);
    for (size_t i = 0; i < lines.size(); i++) {
        if (lines[i].text.find_first_not_of(' ') == std::string::npos) continue;
        SDL_Rect row = {0, (Sint16)lines[i].y, (Uint16)display->w, GLYPH_H};
        EXPECT_GT(DifferingPixels(drawn, bare, row), 0) << "\"" << lines[i].text << "\" at y " << lines[i].y;
    }
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(bare);
}

// No two lines of a page may share pixels.
void ExpectNoOverlap(const std::vector<PageLine>& lines, int width) {
    for (size_t i = 0; i < lines.size(); i++)
        for (size_t j = i + 1; j < lines.size(); j++) {
            const PageLine& a = lines[i];
            const PageLine& b = lines[j];
            if (a.y + GLYPH_H <= b.y || b.y + GLYPH_H <= a.y) continue;
            int aw = FontRenderer::ADVANCE * (int)a.text.size(), bw = FontRenderer::ADVANCE * (int)b.text.size();
            int ax = a.position == POS_CENTRE ? (width - aw) / 2 : a.x;
            int bx = b.position == POS_CENTRE ? (width - bw) / 2 : b.x;
            EXPECT_TRUE(ax + aw <= bx || bx + bw <= ax) << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
}

// ---- The host-or-guest choice ----

struct ChoiceAreaCase {
    int width, height;
    int serverX, backY;
};

class ChoiceAreaTest : public TwoPlayerPagesTest, public testing::WithParamInterface<ChoiceAreaCase> {};

TEST_P(ChoiceAreaTest, AreasStandWhereTheWindowPutsThem) {
    ChoiceAreaCase c = GetParam();
    Build(c.width, c.height);
    ASSERT_EQ(3u, choice->clickAreas.size());
    const MenuItem::ClickArea* a = choice->clickAreas.data();
    EXPECT_EQ("<<", a[0].label);
    EXPECT_EQ(10, a[0].rect.x);
    EXPECT_EQ(c.backY, a[0].rect.y);
    EXPECT_TRUE(a[0].onClick == &MenuItem::GoBack);
    EXPECT_EQ("Server", a[1].label);
    EXPECT_EQ(c.serverX, a[1].rect.x);
    EXPECT_EQ((MenuItem*)hostPage, a[1].target);
    EXPECT_EQ("Client", a[2].label);
    EXPECT_EQ(c.serverX + 130, a[2].rect.x);
    EXPECT_EQ((MenuItem*)address, a[2].target);
    for (int i = 1; i < 3; i++) {
        EXPECT_EQ(220, a[i].rect.y);
        EXPECT_EQ(100, a[i].rect.w);
        EXPECT_EQ(50, a[i].rect.h);
    }
    EXPECT_TRUE(choice->showFocusBox);
    EXPECT_FALSE(title->showFocusBox);
    EXPECT_FALSE(hostPage->showFocusBox);
}

INSTANTIATE_TEST_SUITE_P(Widths, ChoiceAreaTest,
                         testing::Values(ChoiceAreaCase{640, 400, 190, 360}, ChoiceAreaCase{641, 400, 190, 360},
                                         ChoiceAreaCase{800, 600, 270, 560}));

TEST_F(TwoPlayerPagesTest, ScreenGraphLeadsBackWhereEscapeShouldGo) {
    Build();
    EXPECT_EQ(title, choice->previous);
    EXPECT_EQ(choice, hostPage->previous);
    EXPECT_EQ(choice, address->previous);
    // The connect page skips the address entry on the way back.
    EXPECT_EQ(choice, guestPage->previous);
    EXPECT_EQ(hostPage, hostPage->gameScreen->previous);
    EXPECT_EQ(hostPage, hostPage->gameScreen->gameOverScreen->previous);
    EXPECT_EQ(guestPage, guestPage->gameScreen->previous);
    EXPECT_EQ(guestPage, guestPage->gameScreen->gameOverScreen->previous);
}

struct ChoiceInputCase {
    const char* what;
    int key;  // 0: a click at (x, y)
    int x, y;
    int to;   // 0 nowhere, 1 the host's page, 2 the address entry, 3 the title
};

class ChoiceInputTest : public TwoPlayerPagesTest, public testing::WithParamInterface<ChoiceInputCase> {};

TEST_P(ChoiceInputTest, OnlyTheAreasAndEscapeLeadOn) {
    ChoiceInputCase c = GetParam();
    Build();
    MenuItem* current = Enter(choice);
    if (c.key == KEY_ESCAPE)
        choice->SendEscape();
    else if (c.key)
        choice->SetKey(c.key);
    else
        Click(choice, c.x, c.y);
    MenuItem* targets[4] = {nullptr, hostPage, address, title};
    EXPECT_EQ(targets[c.to], MenuItem::nextMenuItemObject);
    if (c.to) {
        EXPECT_TRUE(RunUntilIdleOn(&current, targets[c.to], display));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ChoiceInputTest,
    testing::Values(ChoiceInputCase{"Server", 0, 240, 245, 1}, ChoiceInputCase{"Client", 0, 370, 245, 2},
                    ChoiceInputCase{"<<", 0, 30, 380, 3}, ChoiceInputCase{"Escape", KEY_ESCAPE, 0, 0, 3},
                    ChoiceInputCase{"Server's edge row", 0, 240, 220, 0},
                    ChoiceInputCase{"between the buttons", 0, 305, 245, 0},
                    ChoiceInputCase{"Return", KEY_RETURN, 0, 0, 0}, ChoiceInputCase{"key 1", KEY_ONE, 0, 0, 0},
                    ChoiceInputCase{"key 2", KEY_TWO, 0, 0, 0}));

TEST_F(TwoPlayerPagesTest, ChoiceWritesItsPrompt) {
    Build();
    std::vector<PageLine> lines = choice->PageLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("Tap on server or client below:", lines[0].text);
    EXPECT_EQ(106, lines[0].y);
    EXPECT_EQ(FONT_BLUE, lines[0].colour);
    EXPECT_EQ(POS_CENTRE, lines[0].position);
    ExpectDrawnWhereListed(choice, lines, display);
}

// ---- The address entry ----

struct TypingCase {
    const char* what;
    const char* stored;     // the saved address the page starts from
    std::vector<int> keys;
    const char* address;    // the compact form afterwards
    int octet;              // the cursor's octet afterwards
};

class AddressTypingTest : public TwoPlayerPagesTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(AddressTypingTest, KeysShapeTheAddress) {
    TypingCase c = GetParam();
    FreshProfile("typing");
    MenuItem::config = new Configuration();
    MenuItem::config->SetServerIP(c.stored);
    Build();
    address->Init();
    for (int key : c.keys) address->SetKey(key);
    EXPECT_EQ(c.address, address->AddressText(false));
    EXPECT_EQ(c.octet, address->currentOctet);
}

const int DOT = '.';
INSTANTIATE_TEST_SUITE_P(
    Keys, AddressTypingTest,
    testing::Values(
        TypingCase{"three digits", "0.0.0.0", {'1', '9', '2'}, "192.0.0.0", 0},
        TypingCase{"a fourth digit pushes the first out", "0.0.0.0", {'1', '9', '2', '5'}, "925.0.0.0", 0},
        TypingCase{"the first digit clears the octet", "192.168.1.1", {KEY_RIGHT, '5'}, "192.5.1.1", 1},
        TypingCase{"the loopback address", "0.0.0.0", {'1', '2', '7', DOT, '0', DOT, '0', DOT, '1'}, "127.0.0.1", 3},
        TypingCase{"dot clears the next octet", "10.20.30.40", {DOT}, "10.0.30.40", 1},
        TypingCase{"dot on the last octet does nothing", "10.20.30.40", {KEY_LEFT, DOT}, "10.20.30.40", 3},
        TypingCase{"right wraps to the first", "1.2.3.4", {KEY_LEFT, KEY_RIGHT}, "1.2.3.4", 0},
        TypingCase{"left wraps to the last and clears nothing", "1.2.3.4", {KEY_LEFT, '9'}, "1.2.3.9", 3},
        TypingCase{"no range check", "0.0.0.0", {'9', '9', '9'}, "999.0.0.0", 0},
        TypingCase{"leading zeros go", "255.0.10.1", {}, "255.0.10.1", 0},
        TypingCase{"keypad, backspace and letters are not taken", "1.2.3.4", {256 + 1, 8, 'a'}, "1.2.3.4", 0}));

TEST_F(TwoPlayerPagesTest, SavedAddressIsShownAndTheCursorBlinks) {
    FreshProfile("blink");
    MenuItem::config = new Configuration();
    MenuItem::config->SetServerIP("10.0.0.5");
    Build();
    EXPECT_EQ("10.0.0.5", address->AddressText(false));
    address->Init();
    // The cursor starts in its "_" phase on the first octet's last digit.
    EXPECT_EQ("1_.0.0.5", TextAt(address->PageLines(), 154));
    EXPECT_EQ("Please Type in Server IP Address", TextAt(address->PageLines(), 90));
    EXPECT_EQ("Press mouse to continue", TextAt(address->PageLines(), 366));
    ExpectDrawnWhereListed(address, address->PageLines(), display);

    // Every 20th frame turns the blink and repaints; the frames between leave the surface alone.
    address->frameCount = 0;
    MenuItem::forceRedraw = false;
    SDL_Surface* s = BlankLike(display);
    SDL_Surface* black = BlankLike(display);
    SDL_Rect all = {0, 0, (Uint16)display->w, (Uint16)display->h};
    for (int i = 1; i < 20; i++) address->DrawSelf(s);
    EXPECT_EQ(0, DifferingPixels(s, black, all));
    address->DrawSelf(s);
    EXPECT_GT(DifferingPixels(s, black, all), 0);
    EXPECT_TRUE(address->showDigit);
    EXPECT_EQ("10.0.0.5", TextAt(address->PageLines(), 154));
    // A typed digit shows as "_" until the next turn.
    address->SetKey('7');
    EXPECT_EQ("_.0.0.5", TextAt(address->PageLines(), 154));
    SDL_FreeSurface(s);
    SDL_FreeSurface(black);
}

struct ConfirmCase {
    const char* what;
    int key; // 0: a click
    bool stores;
};

class AddressConfirmTest : public TwoPlayerPagesTest, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(AddressConfirmTest, ReturnOrAClickStoresAndGoesOnEscapeKeepsTheOldAddress) {
    ConfirmCase c = GetParam();
    Build();
    MenuItem::config->SetServerIP("8.8.4.4");
    MenuItem* current = Enter(address);
    for (int key : std::vector<int>{'1', '2', '7', DOT, '0', DOT, '0', DOT, '1'}) address->SetKey(key);
    if (c.key == KEY_ESCAPE)
        address->SendEscape();
    else if (c.key)
        address->SetKey(c.key);
    else
        Click(address, 500, 300);
    MenuItem* target = c.stores ? (MenuItem*)guestPage : (MenuItem*)choice;
    EXPECT_EQ(target, MenuItem::nextMenuItemObject);
    EXPECT_TRUE(RunUntilIdleOn(&current, target, display));
    if (c.stores) {
        EXPECT_EQ("127.0.0.1", MenuItem::ipaddress);
        EXPECT_EQ("127.000.000.001", MenuItem::config->GetServerIP());
    } else {
        EXPECT_EQ("008.008.004.004", MenuItem::config->GetServerIP());
        // The typed octets stay for the next visit.
        EXPECT_EQ("127.0.0.1", address->AddressText(false));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AddressConfirmTest,
                         testing::Values(ConfirmCase{"Return", KEY_RETURN, true}, ConfirmCase{"click", 0, true},
                                         ConfirmCase{"Escape", KEY_ESCAPE, false}));

// ---- The two level pages ----

TEST_F(TwoPlayerPagesTest, LevelPagesWriteTheirFiguresInPlace) {
    Build();
    loader->currentTwoPlayerLevel = 1;
    struct PageCase {
        MenuItem* page;
        const char* blue;
        const char* green;
    } pages[2] = {
        {hostPage, "(you) Blue  Player has 40 Trundlets", "      Green Player has 40 Trundlets "},
        {guestPage, "      Blue  Player has 40 Trundlets ", "(you) Green Player has 40 Trundlets "},
    };
    for (const PageCase& c : pages) {
        c.page->Init();
        std::vector<PageLine> lines =
            c.page == hostPage ? hostPage->PageLines() : guestPage->PageLines();
        struct Expected {
            int x, y;
            FONT_COLOR colour;
            POSITION position;
            std::string text;
        } expected[5] = {{1, 148, FONT_RED, POS_LEFT, "Level 2"},
                         {180, 148, FONT_RED, POS_LEFT, "Round 2"},
                         {10, 212, FONT_BLUE, POS_LEFT, c.blue},
                         {10, 244, FONT_GREEN, POS_LEFT, c.green},
                         {0, 276, FONT_BROWN, POS_CENTRE, "Release Rate 90"}};
        ASSERT_EQ(5u, lines.size());
        for (int i = 0; i < 5; i++) {
            SCOPED_TRACE(expected[i].text);
            EXPECT_EQ(expected[i].text, lines[i].text);
            EXPECT_EQ(expected[i].y, lines[i].y);
            EXPECT_EQ(expected[i].colour, lines[i].colour);
            EXPECT_EQ(expected[i].position, lines[i].position);
            if (expected[i].position == POS_LEFT) {
                EXPECT_EQ(expected[i].x, lines[i].x);
            }
        }
        ExpectDrawnWhereListed(c.page, lines, display);
    }
    EXPECT_EQ("Click Here to start", hostPage->BottomLine().text);
    EXPECT_EQ("Press left button to start", guestPage->BottomLine().text);
    EXPECT_EQ(366, hostPage->BottomLine().y);
    EXPECT_EQ(366, guestPage->BottomLine().y);
}

// The super-speed level's longer clock seconds must not follow a player
// into a round: both machines count the same clock.
TEST_F(TwoPlayerPagesTest, ARoundAfterTheSuperSpeedLevelKeepsTheNormalClock) {
    Build();
    MenuItem* pages[2] = {hostPage, guestPage};
    for (MenuItem* page : pages) {
        MenuItem::game->superMode = true;
        page->Init();
        EXPECT_FALSE(MenuItem::game->superMode);
        EXPECT_EQ(MenuItem::game->clockBase, MenuItem::game->framesPerClockSecond);
    }
}

struct StepCase {
    const char* what;
    int from;
    int key; // 0: a click at (x, y)
    int x, y;
    int to;
};

class HostStepTest : public TwoPlayerPagesTest, public testing::WithParamInterface<StepCase> {};

TEST_P(HostStepTest, ArrowsAndButtonsStepThroughTheLevels) {
    StepCase c = GetParam();
    Build();
    loader->currentTwoPlayerLevel = c.from;
    Enter(hostPage);
    if (c.key)
        hostPage->SetKey(c.key);
    else
        Click(hostPage, c.x, c.y);
    EXPECT_EQ(c.to, loader->currentTwoPlayerLevel);
    EXPECT_EQ("Round " + std::to_string(c.to + 1), MenuItem::game->currentLevel->GetLevelName());
    EXPECT_EQ(StatusPanel::TWO_PLAYER_SERVER, MenuItem::game->gameType);
}

INSTANTIATE_TEST_SUITE_P(Steps, HostStepTest,
                         testing::Values(StepCase{"right", 0, KEY_RIGHT, 0, 0, 1},
                                         StepCase{"right on the last wraps", LEVELS - 1, KEY_RIGHT, 0, 0, 0},
                                         StepCase{"left on the first wraps", 0, KEY_LEFT, 0, 0, LEVELS - 1},
                                         StepCase{">", 1, 0, 600, 50, 2},
                                         StepCase{"> on the last wraps", LEVELS - 1, 0, 600, 50, 0},
                                         StepCase{"<", 2, 0, 40, 50, 1},
                                         StepCase{"< on the first does nothing", 0, 0, 40, 50, 0}));

TEST_F(TwoPlayerPagesTest, HostStartsWaitsStepsBackAndLeaves) {
    Build();
    MenuItem* current = Enter(hostPage);
    // A click in the large area starts the wait: busy pointer, the link listens.
    Click(hostPage, 320, 300);
    EXPECT_TRUE(hostPage->waitingForClient);
    EXPECT_TRUE(MenuItem::sleeping);
    EXPECT_EQ("Waiting for client to connect...", hostPage->BottomLine().text);
    EXPECT_TRUE(MenuItem::game->dataBuffer->open);
    for (int i = 0; i < 5; i++) current = RunFrame(current, display, 320, 100, 0);
    EXPECT_EQ(hostPage, current) << "no guest: the page polls and stays";
    EXPECT_FALSE(hostPage->clientConnected);
    // Starting again while waiting changes nothing.
    hostPage->SetKey(KEY_RETURN);
    EXPECT_TRUE(hostPage->waitingForClient);
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    // A level change goes back to choosing and closes the port: no guest
    // can queue up while nobody waits for it.
    hostPage->SetKey(KEY_RIGHT);
    EXPECT_FALSE(hostPage->waitingForClient);
    EXPECT_FALSE(MenuItem::sleeping);
    EXPECT_EQ("Click Here to start", hostPage->BottomLine().text);
    EXPECT_FALSE(MenuItem::game->dataBuffer->open);
    int late = twop::Connect(DataBuffer::port);
    EXPECT_LT(late, 0) << "the port stayed open while the page was not waiting";
    if (late >= 0) twop::CloseSocket(late);
    hostPage->SetKey(KEY_RETURN);
    EXPECT_TRUE(hostPage->waitingForClient);
    // Escape closes the link and goes back to the choice; the port is free again.
    current = hostPage->SendEscape();
    EXPECT_EQ(choice, MenuItem::nextMenuItemObject);
    EXPECT_FALSE(MenuItem::game->dataBuffer->open);
    int probe = twop::Listen(DataBuffer::port);
    EXPECT_GE(probe, 0) << "the listening socket was left open";
    twop::CloseSocket(probe);
    EXPECT_TRUE(RunUntilIdleOn(&current, choice, display));
}

TEST_F(TwoPlayerPagesTest, EscapeDuringAFadeNeitherClosesNorLeaves) {
    Build();
    Enter(hostPage);
    hostPage->SetKey(KEY_RETURN);
    MenuItem::fadingIn = 100;
    EXPECT_EQ(hostPage, hostPage->SendEscape());
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    EXPECT_TRUE(MenuItem::game->dataBuffer->open);
    guestPage->connectRequested = true;
    EXPECT_EQ(guestPage, guestPage->SendEscape());
    EXPECT_TRUE(guestPage->connectRequested);
}

TEST_F(TwoPlayerPagesTest, PortInUseShowsTheReasonAndThePageGoesOn) {
    int holder = twop::Listen(DataBuffer::port);
    ASSERT_GE(holder, 0) << "port " << DataBuffer::port << " is not free for this test";
    Build();
    MenuItem* current = Enter(hostPage);
    hostPage->SetKey(KEY_RETURN);
    EXPECT_FALSE(hostPage->waitingForClient);
    EXPECT_FALSE(MenuItem::sleeping);
    EXPECT_EQ("Click Here to start", hostPage->BottomLine().text);
    ASSERT_FALSE(hostPage->startError.empty());
    EXPECT_NE(std::string::npos, hostPage->startError.find(std::to_string(DataBuffer::port)));
    std::vector<PageLine> lines = hostPage->PageLines();
    lines.push_back(hostPage->BottomLine());
    // The five level lines, the reason in one row, the bottom line.
    ASSERT_EQ(7u, lines.size()) << "the reason is not on the page in one row";
    for (size_t i = 5; i + 1 < lines.size(); i++) {
        EXPECT_EQ(FONT_RED, lines[i].colour);
        EXPECT_LE((int)lines[i].text.size() * FontRenderer::ADVANCE, 640) << lines[i].text;
    }
    ExpectNoOverlap(lines, 640);
    ExpectDrawnWhereListed(hostPage, lines, display);
    // The program goes on; once the port is free a new start listens.
    for (int i = 0; i < 5; i++) current = RunFrame(current, display, 320, 100, 0);
    EXPECT_EQ(hostPage, current);
    twop::CloseSocket(holder);
    hostPage->SetKey(KEY_RETURN);
    EXPECT_TRUE(hostPage->waitingForClient);
    EXPECT_TRUE(hostPage->startError.empty());
    EXPECT_TRUE(MenuItem::game->dataBuffer->open);
}

struct GuestRequestCase {
    const char* what;
    int key; // 0: a click
    bool requests;
};

class GuestRequestTest : public TwoPlayerPagesTest, public testing::WithParamInterface<GuestRequestCase> {};

TEST_P(GuestRequestTest, ReturnSpaceOrAClickAskToConnect) {
    GuestRequestCase c = GetParam();
    Build();
    Enter(guestPage);
    if (c.key)
        guestPage->SetKey(c.key);
    else
        Click(guestPage, 600, 50);
    EXPECT_EQ(c.requests, guestPage->connectRequested);
    EXPECT_EQ(c.requests ? "Trying to connect to server..." : "Press left button to start",
              guestPage->BottomLine().text);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GuestRequestTest,
                         testing::Values(GuestRequestCase{"Return", KEY_RETURN, true},
                                         GuestRequestCase{"Space", KEY_SPACE, true},
                                         GuestRequestCase{"click", 0, true},
                                         GuestRequestCase{"right arrow", KEY_RIGHT, false},
                                         GuestRequestCase{"s", KEY_S, false}));

// A host made of plain sockets: accepts one guest, reads its request byte
// and answers `answer`.
class FakeHost {
public:
    explicit FakeHost(int answerByte) : answer(answerByte) {}
    ~FakeHost() {
        // A guest that never came must not hold the test in the accept.
        if (listener >= 0) shutdown(listener, SHUT_RDWR);
        if (worker.joinable()) worker.join();
        twop::CloseSocket(peer);
        twop::CloseSocket(listener);
    }
    bool Start() {
        listener = twop::Listen(DataBuffer::port);
        if (listener < 0) return false;
        worker = std::thread([this] {
            peer = twop::Accept(listener);
            unsigned char request = 0;
            if (peer < 0 || !twop::ReadExactly(peer, &request, 1, 5000)) return;
            gotRequest = true;
            unsigned char byte = (unsigned char)answer;
            twop::WriteAll(peer, &byte, 1);
        });
        return true;
    }
    int answer;
    int listener = -1, peer = -1;
    std::atomic<bool> gotRequest{false};
    std::thread worker;
};

// Something on the port that lets every guest in and hangs up before any
// answer, as a port forwarder with no host behind it does.
class HangingUpHost {
public:
    ~HangingUpHost() { Stop(); }
    bool Start() {
        listener = twop::Listen(DataBuffer::port);
        if (listener < 0) return false;
        worker = std::thread([this] {
            for (;;) {
                int peer = twop::Accept(listener);
                if (peer < 0) return;
                // Read first, so that the hang-up is a plain close.
                unsigned char request = 0;
                twop::ReadExactly(peer, &request, 1, 5000);
                twop::CloseSocket(peer);
                hungUp++;
            }
        });
        return true;
    }
    void Stop() {
        if (listener >= 0) shutdown(listener, SHUT_RDWR);
        if (worker.joinable()) worker.join();
        twop::CloseSocket(listener);
        listener = -1;
    }
    int listener = -1;
    std::atomic<int> hungUp{0};
    std::thread worker;
};

// What stands on the port when the guest starts trying.
enum StandIn {
    NOBODY,            // every attempt is refused at once
    HANGS_UP,          // a HangingUpHost
    HOLDS_THEN_REFUSES // a twop::FullQueue, closed once the first attempt has been in flight a few frames
};

// Who is on the port at last.
enum LastHost {
    ANSWERS,     // a host that answers its third level: the guest joins
    SAYS_NOTHING // lets the guest in and never answers: the guest gives up
};

struct RetryCase {
    const char* name;
    const char* what;
    StandIn standIn;
    bool thenNobody;                     // once the stand-in has gone, attempts are refused for a while
    LastHost last;
    const char* firstFailure;            // how the first attempt ended: the page says it keeps trying after this
    std::vector<const char*> once;       // exactly once before the last host, however often it retried
    std::vector<const char*> never;      // nowhere before the last host
    // Exactly once each in the last host's part of the log, in this order
    // (all of them on the error stream, which keeps its order).
    std::vector<const char*> lastLines;
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.what; }

const int RETRIES = 30;     // attempts in each part before the last host
const int HELD_FRAMES = 5;  // frames the first attempt stays in flight before the port closes
// A refused retransmission comes a second after the connect, a time-out
// three: frames, a millisecond apart, that the first attempt's outcome gets.
const int SLOW_OUTCOME_FRAMES = 20000;
const int SHORT_TIMEOUT_MS = 300; // the receive time-out while a silent host is waited out

const char* const KEEPS_TRYING = "client keeps trying";
// The start of both lines about a host's answer that is no level here.
const char* const HOST_SENT_LEVEL = "(Game) host sent two-player level";

class RetryingGuestTest : public TwoPlayerPagesTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(RetryingGuestTest, SaysEachLineOnceAndEndsAsTheLastHostDoes) {
    const RetryCase& c = GetParam();
    Build();
    MenuItem::ipaddress = "127.0.0.1";
    MenuItem* current = Enter(guestPage);
    DataBuffer* link = MenuItem::game->dataBuffer;
    HangingUpHost hangingUp;
    twop::FullQueue full;
    if (c.standIn == HANGS_UP) {
        ASSERT_TRUE(hangingUp.Start());
    }
    if (c.standIn == HOLDS_THEN_REFUSES) {
        ASSERT_TRUE(full.Start(DataBuffer::port));
    }
    guestPage->SetKey(KEY_RETURN);
    // Every frame is one more attempt that ends as the last one did; the
    // page waits on, and its log tells it once, not once a frame.
    bool held = false;
    std::string whileHeld;
    BothStreams both;
    both.Start();
    if (c.standIn == HANGS_UP) {
        current = FramesUntil(current, display, [&] { return hangingUp.hungUp >= RETRIES; });
        hangingUp.Stop();
    } else if (c.standIn == HOLDS_THEN_REFUSES) {
        current = FramesUntil(current, display, [&] { return guestPage->attempts >= HELD_FRAMES; });
        held = link->connecting && !link->retrying;
        whileHeld = both.SoFar();
        full.Close();
        current = FramesUntil(current, display, [&] { return link->retrying; }, SLOW_OUTCOME_FRAMES);
    }
    // With nobody on the port every frame's attempt is refused in that frame.
    if (c.standIn != HANGS_UP || c.thenNobody) {
        for (int i = 0; i < RETRIES; i++) current = RunFrame(current, display, 320, 100, 0);
    }
    std::string log = both.Stop();
    if (c.standIn == HANGS_UP) {
        EXPECT_GE(hangingUp.hungUp, RETRIES);
    }
    if (c.standIn == HOLDS_THEN_REFUSES) {
        EXPECT_TRUE(held) << "the first attempt was not in flight when the port closed; the case proves nothing";
        EXPECT_TRUE(link->retrying) << "the first attempt came to nothing";
        EXPECT_EQ(0, CountOf(whileHeld, KEEPS_TRYING)) << "said while the first attempt was in flight:\n" << whileHeld;
    }
    for (const char* line : c.once) EXPECT_EQ(1, CountOf(log, line)) << line << " in\n" << log;
    for (const char* line : c.never) EXPECT_EQ(0, CountOf(log, line)) << line << " in\n" << log;
    // No host answered anything: a refusal or a hang-up is no level byte.
    EXPECT_EQ(0, CountOf(log, HOST_SENT_LEVEL)) << log;
    EXPECT_LT(log.find(c.firstFailure), log.find(KEEPS_TRYING))
        << "\"" << KEEPS_TRYING << "\" before the first attempt's outcome \"" << c.firstFailure << "\" in\n" << log;
    EXPECT_EQ(guestPage, current);
    EXPECT_TRUE(guestPage->connectRequested);
    EXPECT_FALSE(guestPage->connected);
    EXPECT_EQ("Trying to connect to server...", guestPage->BottomLine().text);
    EXPECT_GE(guestPage->attempts, RETRIES);

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // An answering host comes up showing its third level; the guest loads that one, not its own.
    FakeHost host(2);
    int silent = -1;
    if (c.last == ANSWERS) {
        ASSERT_TRUE(host.Start());
        current = FramesUntil(current, display, [&] { return guestPage->connected; });
    } else {
        // A listener that never accepts still lets the guest in: the kernel does.
        DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
        silent = twop::Listen(DataBuffer::port);
        ASSERT_GE(silent, 0);
        current = FramesUntil(current, display, [&] { return !guestPage->connectRequested; });
        DataBuffer::receiveTimeoutMs = savedTimeout;
    }
    log = testing::internal::GetCapturedStderr();
    log += testing::internal::GetCapturedStdout();
    twop::CloseSocket(silent);
    // Neither a level the guest has nor a silent host's time-out is a level byte it cannot read.
    EXPECT_EQ(0, CountOf(log, HOST_SENT_LEVEL)) << log;
    size_t after = 0;
    for (const char* line : c.lastLines) {
        EXPECT_EQ(1, CountOf(log, line)) << line << " in\n" << log;
        size_t at = log.find(line);
        if (at == std::string::npos) continue;
        EXPECT_GE(at, after) << line << " out of order in\n" << log;
        after = at;
    }
    if (c.last == SAYS_NOTHING) {
        EXPECT_FALSE(guestPage->connectRequested);
        EXPECT_FALSE(guestPage->connected);
        EXPECT_EQ("Press left button to start", guestPage->BottomLine().text);
        EXPECT_EQ(0, loader->currentTwoPlayerLevel);
        EXPECT_FALSE(MenuItem::game->dataBuffer->open);
        return;
    }
    EXPECT_TRUE(guestPage->connected);
    EXPECT_TRUE(host.gotRequest);
    EXPECT_EQ(2, loader->currentTwoPlayerLevel);
    EXPECT_EQ(std::string("Round 3"), MenuItem::game->currentLevel->GetLevelName());
    EXPECT_EQ("Level 3", TextAt(guestPage->PageLines(), 148).substr(0, 7));
    EXPECT_EQ(StatusPanel::TWO_PLAYER_CLIENT, MenuItem::game->gameType);
    EXPECT_TRUE(RunUntilIdleOn(&current, guestPage->gameScreen, display));
}

// Whatever came before, the attempt that connects says it connected, once.
const std::vector<const char*> CONNECTS = {"Client connected to server", "Client ready to recieve"};

INSTANTIATE_TEST_SUITE_P(
    Hosts, RetryingGuestTest,
    testing::Values(
        RetryCase{"Refused", "nobody listens", NOBODY, false, ANSWERS, "Connection refused",
                  {"client about to connect", "Connecting machines", "Client trying to connect",
                   "Client Resolved host", "Connection refused", "client keeps trying"},
                  {},
                  CONNECTS},
        // Its last hang-up's connect lines wait for the answer and go with it.
        RetryCase{"HangingUp", "a stand-in lets every guest in and hangs up", HANGS_UP, false, ANSWERS,
                  "before it answered; trying again",
                  {"client about to connect", "Connecting machines", "Client trying to connect",
                   "Client Resolved host", "Client connected to server", "Client ready to recieve",
                   "before it answered; trying again", "client keeps trying"},
                  {"Connection refused"},
                  CONNECTS},
        // The first attempt's refusal comes frames after its connect, as across a network.
        RetryCase{"HeldThenRefused", "the first attempt is in flight for frames, then refused", HOLDS_THEN_REFUSES,
                  false, ANSWERS, "Connection refused",
                  {"client about to connect", "Connecting machines", "Client trying to connect",
                   "Client Resolved host", "Connection refused", "client keeps trying"},
                  {"Client connected to server"},
                  CONNECTS},
        // Connect lines held back for a hang-up are never said for a later
        // attempt that did not connect.
        RetryCase{"HangingUpThenRefused", "hang-ups, then nobody listens", HANGS_UP, true, ANSWERS,
                  "before it answered; trying again",
                  {"Client connected to server", "Client ready to recieve", "before it answered; trying again",
                   "Connection refused", "client keeps trying"},
                  {},
                  CONNECTS},
        // The held connect lines of the silent host's attempt come before its time-out.
        RetryCase{"HangingUpThenSilent", "hang-ups, then a host that lets the guest in and says nothing", HANGS_UP,
                  false, SAYS_NOTHING, "before it answered; trying again",
                  {"Client connected to server", "before it answered; trying again", "client keeps trying"},
                  {"Connection refused"},
                  {"Client connected to server", "Client ready to recieve",
                   "client received not enough (nothing from"}}),
    [](const testing::TestParamInfo<RetryCase>& info) { return info.param.name; });

// Hosts that let the guest in and end the connection before they answer,
// as a host does whose player starts and at once changes the level.
struct UnansweredCase {
    const char* what;
    bool accept; // false: the port closes with the guest still in its queue
    bool reset;  // after the accept: a reset rather than a close
};

class UnansweredGuestTest : public TwoPlayerPagesTest, public testing::WithParamInterface<UnansweredCase> {};

TEST_P(UnansweredGuestTest, KeepsTryingAndJoinsTheHostsNextStart) {
    UnansweredCase c = GetParam();
    Build();
    MenuItem::ipaddress = "127.0.0.1";
    MenuItem* current = Enter(guestPage);
    int listener = twop::Listen(DataBuffer::port);
    ASSERT_GE(listener, 0);
    std::thread host([&] {
        struct pollfd p = {listener, POLLIN, 0};
        if (poll(&p, 1, 5000) != 1) return; // a guest is in the queue
        if (!c.accept) {
            SDL_Delay(20);
            twop::CloseSocket(listener);
            return;
        }
        int peer = twop::Accept(listener);
        twop::CloseSocket(listener);
        unsigned char request = 0;
        twop::ReadExactly(peer, &request, 1, 5000);
        if (c.reset) {
            struct linger now = {1, 0};
            setsockopt(peer, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        twop::CloseSocket(peer);
    });
    guestPage->SetKey(KEY_RETURN);
    current = FramesUntil(current, display, [&] { return MenuItem::game->dataBuffer->handshakeRefused; });
    host.join();
    EXPECT_TRUE(MenuItem::game->dataBuffer->handshakeRefused) << "the host's end never reached the guest";
    for (int i = 0; i < 5; i++) current = RunFrame(current, display, 320, 100, 0);
    EXPECT_TRUE(guestPage->connectRequested) << "the guest stopped trying";
    EXPECT_EQ("Trying to connect to server...", guestPage->BottomLine().text);

    FakeHost next(1);
    ASSERT_TRUE(next.Start());
    current = FramesUntil(current, display, [&] { return guestPage->connected; });
    EXPECT_TRUE(guestPage->connected);
    EXPECT_EQ(1, loader->currentTwoPlayerLevel);
    EXPECT_TRUE(RunUntilIdleOn(&current, guestPage->gameScreen, display));
}

INSTANTIATE_TEST_SUITE_P(HostEnds, UnansweredGuestTest,
                         testing::Values(UnansweredCase{"port closed with the guest in its queue", false, false},
                                         UnansweredCase{"accepted, then closed", true, false},
                                         UnansweredCase{"accepted, then reset", true, true}));

// ---- The last round's other machine ----

// Whether the other end of a connection has been closed: its end of the
// stream is waiting to be read. Waits up to `ms` for it.
bool ClosedAtTheOtherEnd(int fd, int ms) {
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, ms) != 1) return false;
    char byte = 0;
    return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

const int CARRIED_BLUE = 47, CARRIED_GREEN = 43; // what the last round left for the next
const int FRESH = 40;
const int CLOSE_WAIT_MS = 2000; // a close already sent has arrived long before this
const int BLUE_COUNT_Y = 212;    // window pixels: the host's count on the level pages

// The link of a round just played, as the Game keeps it: held at both ends,
// nothing more to read. The figures the round left come with it.
void HoldLastRound(DataBuffer* link) {
    Game* game = MenuItem::game;
    game->lastRoundLink = link;
    game->blueCount = CARRIED_BLUE;
    game->greenCount = CARRIED_GREEN;
    game->blueWins = 1;
}

struct NextPeerCase {
    const char* what;
    const char* address; // where the next guest connects from
    bool fresh;          // both sides then start from 40 each
};

const NextPeerCase NEXT_PEERS[] = {
    {"the same machine", "127.0.0.1", false},
    {"another machine", "127.0.0.2", true},
};

std::string NextPeerName(const testing::TestParamInfo<NextPeerCase>& info) {
    return info.param.fresh ? "AnotherMachine" : "TheSameMachine";
}

// The host, while the last round's guest (at 127.0.0.1) still holds its
// link: a guest from another address is another machine, whose counts
// are fresh, and the host's are made fresh too.
class NextGuestTest : public TwoPlayerPagesTest, public testing::WithParamInterface<NextPeerCase> {};

TEST_P(NextGuestTest, CarriesTheCountsOnlyForTheLastRoundsMachine) {
    const NextPeerCase& c = GetParam();
    Build();
    DataBuffer* last = new DataBuffer();
    ASSERT_TRUE(last->ConnectToClient());
    int lastGuest = twop::Connect(DataBuffer::port);
    ASSERT_GE(lastGuest, 0);
    unsigned char byte = 1;
    ASSERT_TRUE(twop::WriteAll(lastGuest, &byte, 1));
    for (int i = 0; i < POLL_FRAMES && !last->IsClientConnected(); i++) SDL_Delay(1);
    ASSERT_EQ(1, last->SetClientLevel(0));
    ASSERT_TRUE(twop::ReadExactly(lastGuest, &byte, 1, 5000));
    HoldLastRound(last);
    MenuItem* current = Enter(hostPage);
    EXPECT_EQ(CARRIED_BLUE, MenuItem::game->blueCount) << "the last guest still holds its link";

    hostPage->SetKey(KEY_RETURN);
    int next = twop::Connect(DataBuffer::port, c.address);
    ASSERT_GE(next, 0) << c.address;
    ASSERT_TRUE(twop::WriteAll(next, &byte, 1));
    current = FramesUntil(current, display, [&] { return hostPage->clientConnected; });
    EXPECT_TRUE(hostPage->clientConnected);
    EXPECT_TRUE(twop::ReadExactly(next, &byte, 1, 5000)) << "the host never answered";

    // The counts in force for the round that now starts.
    Game* game = MenuItem::game;
    EXPECT_EQ(c.fresh ? FRESH : CARRIED_BLUE, game->blueCount) << c.what;
    EXPECT_EQ(c.fresh ? FRESH : CARRIED_GREEN, game->greenCount) << c.what;
    EXPECT_EQ(c.fresh ? 0 : 1, game->blueWins) << c.what;
    EXPECT_EQ(c.fresh, game->lastRoundLink == nullptr) << c.what;
    EXPECT_EQ(c.fresh, ClosedAtTheOtherEnd(lastGuest, c.fresh ? CLOSE_WAIT_MS : 0)) << c.what;
    twop::CloseSocket(next);
    twop::CloseSocket(lastGuest);
}

INSTANTIATE_TEST_SUITE_P(From, NextGuestTest, testing::ValuesIn(NEXT_PEERS), NextPeerName);

// The guest, which played the last round against a host at 127.0.0.1:
// when it is about to dial another address, it lets go of that round's
// link before it connects, so that the host has seen the close by the
// time it answers, even when it is the same host by another of its
// addresses and its answer would otherwise come first. A name is taken
// for the address it stands for; what leads to no address at all is
// another address.
struct DialledHostCase {
    const char* name;
    const char* what;
    const char* address; // what the guest dials
    bool reaches;        // the test's host answers there
    bool fresh;          // both sides then start from 40 each
};

void PrintTo(const DialledHostCase& c, std::ostream* out) { *out << c.what << " (" << c.address << ")"; }

const DialledHostCase DIALLED_HOSTS[] = {
    {"TheSameAddress", "the same address", "127.0.0.1", true, false},
    {"AnotherAddress", "another address of the same machine", "127.0.0.2", true, true},
    {"ANameForTheSameAddress", "a name for the last round's host", "localhost", true, false},
    // Numbers are never looked up: this fails at once, with no resolver to wait for.
    {"NoAddress", "numbers that are no address", "300.1.1.1", false, true},
};

const char* const DIALLED_ANOTHER_LINE =
    "(Game) another address than the last round's host is dialled: the next round starts from fresh counts";

// Whether the rows of both sides' counts on the screen are as a repaint of
// the page's lines would write them now.
bool CountsOnScreenAreCurrent(ClientLevelSelect* page, SDL_Surface* display) {
    SDL_Surface* repainted = BlankLike(display);
    bool due = MenuItem::forceRedraw;
    MenuItem::forceRedraw = true;
    PageLine::DrawLevelPage(page, repainted, false, page->PageLines(), page->BottomLine());
    MenuItem::forceRedraw = due;
    int differing = 0, rows = 0;
    for (const PageLine& line : page->PageLines()) {
        if (line.text.find("Player has") == std::string::npos) continue;
        SDL_Rect row = {0, (Sint16)line.y, (Uint16)display->w, GLYPH_H};
        differing += DifferingPixels(display, repainted, row);
        rows++;
    }
    SDL_FreeSurface(repainted);
    return rows == 2 && differing == 0;
}

class DialledHostTest : public TwoPlayerPagesTest, public testing::WithParamInterface<DialledHostCase> {};

TEST_P(DialledHostTest, LetsGoOfTheLastRoundsLinkBeforeItDialsAnotherAddress) {
    const DialledHostCase& c = GetParam();
    Build();
    int listener = twop::Listen(DataBuffer::port);
    ASSERT_GE(listener, 0);
    DataBuffer* last = new DataBuffer();
    bool joined = false;
    for (int i = 0; i < POLL_FRAMES && !joined; i++) {
        joined = last->ConnectToServer("127.0.0.1");
        if (!joined) SDL_Delay(1);
    }
    ASSERT_TRUE(joined);
    int lastHost = twop::Accept(listener);
    ASSERT_GE(lastHost, 0);
    HoldLastRound(last);
    MenuItem::ipaddress = c.address;
    MenuItem* current = Enter(guestPage);
    EXPECT_EQ(CARRIED_BLUE, MenuItem::game->blueCount) << "the last host still holds its link";

    std::atomic<int> closedAtRequest{-1};
    std::thread host([&] {
        int peer = twop::Accept(listener);
        unsigned char byte = 0;
        if (peer < 0 || !twop::ReadExactly(peer, &byte, 1, 5000)) return;
        closedAtRequest = ClosedAtTheOtherEnd(lastHost, c.fresh ? CLOSE_WAIT_MS : 0) ? 1 : 0;
        byte = 1;
        twop::WriteAll(peer, &byte, 1);
        twop::CloseSocket(peer);
    });
    testing::internal::CaptureStdout();
    guestPage->SetKey(KEY_RETURN);
    int attemptsInTheFirstFrame = 0;
    std::string blueAtOnce;
    bool screenCurrent = false;
    if (c.reaches) {
        current = FramesUntil(current, display, [&] { return guestPage->connected; });
    } else {
        current = RunFrame(current, display, 320, 100, 0);
        attemptsInTheFirstFrame = guestPage->attempts;
        blueAtOnce = TextAt(guestPage->PageLines(), BLUE_COUNT_Y);
        // The frame draws before it tries, so the fresh figures are the
        // next frame's repaint; nothing else repaints a page that keeps trying.
        current = RunFrame(current, display, 320, 100, 0);
        screenCurrent = CountsOnScreenAreCurrent(guestPage, display);
    }
    std::string log = testing::internal::GetCapturedStdout();
    // A guest that reached nothing must not leave the host's thread in its accept.
    shutdown(listener, SHUT_RDWR);
    host.join();
    Game* game = MenuItem::game;
    EXPECT_EQ(c.fresh ? 1 : 0, CountOf(log, DIALLED_ANOTHER_LINE)) << c.what << ":\n" << log;
    if (c.reaches) {
        EXPECT_TRUE(guestPage->connected);
        EXPECT_EQ(c.fresh ? 1 : 0, closedAtRequest.load()) << c.what << ": the last round's link at the request";
    } else {
        EXPECT_FALSE(guestPage->connected);
        EXPECT_TRUE(guestPage->connectRequested) << "the guest stopped trying";
        EXPECT_EQ(-1, closedAtRequest.load()) << "something was dialled";
        EXPECT_TRUE(ClosedAtTheOtherEnd(lastHost, CLOSE_WAIT_MS)) << "the last round's link was kept";
        EXPECT_EQ(1, attemptsInTheFirstFrame);
        EXPECT_NE(std::string::npos, blueAtOnce.find("has 40 ")) << blueAtOnce;
        EXPECT_TRUE(screenCurrent) << "the page went on showing the last round's counts";
    }
    EXPECT_EQ(c.fresh, game->lastRoundLink == nullptr) << c.what;
    EXPECT_EQ(c.fresh ? FRESH : CARRIED_BLUE, game->blueCount) << c.what;
    EXPECT_EQ(c.fresh ? FRESH : CARRIED_GREEN, game->greenCount) << c.what;
    EXPECT_EQ(c.fresh ? 0 : 1, game->blueWins) << c.what;
    twop::CloseSocket(lastHost);
    twop::CloseSocket(listener);
}

INSTANTIATE_TEST_SUITE_P(Dialling, DialledHostTest, testing::ValuesIn(DIALLED_HOSTS),
                         [](const testing::TestParamInfo<DialledHostCase>& info) { return info.param.name; });

// Answers that are no level of this machine's: an index past its list,
// and a byte past 127, which the guest reads as a negative index.
struct ForeignAnswerCase {
    const char* name;
    int answer;       // the byte the host sends
    const char* line; // the guest's whole line saying why it does not play it, the only one about the answer
};

void PrintTo(const ForeignAnswerCase& c, std::ostream* out) { *out << "answer " << c.answer; }

class ForeignAnswerTest : public TwoPlayerPagesTest, public testing::WithParamInterface<ForeignAnswerCase> {};

TEST_P(ForeignAnswerTest, LeavesTheGuestOnItsOwnLevelAndSaysWhy) {
    const ForeignAnswerCase& c = GetParam();
    Build();
    MenuItem::ipaddress = "127.0.0.1";
    loader->currentTwoPlayerLevel = 1;
    MenuItem* current = Enter(guestPage);
    FakeHost host(c.answer);
    ASSERT_TRUE(host.Start());
    guestPage->SetKey(KEY_SPACE);
    testing::internal::CaptureStdout();
    current = FramesUntil(current, display, [&] { return host.gotRequest.load(); });
    for (int i = 0; i < 3; i++) current = RunFrame(current, display, 320, 100, 0);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(host.gotRequest);
    EXPECT_EQ(1, CountOf(log, c.line)) << c.line << " in\n" << log;
    EXPECT_EQ(1, CountOf(log, HOST_SENT_LEVEL)) << "one answer, one line about it, in\n" << log;
    EXPECT_EQ(guestPage, current);
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    EXPECT_FALSE(guestPage->connectRequested);
    EXPECT_FALSE(guestPage->connected);
    EXPECT_EQ("Press left button to start", guestPage->BottomLine().text);
    EXPECT_EQ(1, loader->currentTwoPlayerLevel);
    EXPECT_EQ(std::string("Round 2"), MenuItem::game->currentLevel->GetLevelName());
    EXPECT_FALSE(MenuItem::game->dataBuffer->open);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ForeignAnswerTest,
    testing::Values(
        ForeignAnswerCase{"PastTheList", 7, // the fixture has three
                          "(Game) host sent two-player level 7, which this machine does not have\n"},
        ForeignAnswerCase{"OnePastTheList", 3, // the fixture's first missing index
                          "(Game) host sent two-player level 3, which this machine does not have\n"},
        ForeignAnswerCase{"FirstByteReadAsNegative", 128,
                          "(Game) host sent two-player level byte 128, which this machine reads as no level "
                          "(levels are 0-127)\n"},
        ForeignAnswerCase{"LastByte", 255,
                          "(Game) host sent two-player level byte 255, which this machine reads as no level "
                          "(levels are 0-127)\n"}),
    [](const testing::TestParamInfo<ForeignAnswerCase>& info) { return info.param.name; });

TEST_F(TwoPlayerPagesTest, GuestEscapeWhileTryingStopsTheAttempts) {
    Build();
    MenuItem::ipaddress = "127.0.0.1";
    MenuItem* current = Enter(guestPage);
    guestPage->SetKey(KEY_RETURN);
    current = RunFrame(current, display, 320, 100, 0);
    int attempts = guestPage->attempts;
    EXPECT_GT(attempts, 0);
    current = guestPage->SendEscape();
    EXPECT_EQ(choice, MenuItem::nextMenuItemObject);
    EXPECT_FALSE(guestPage->connectRequested);
    EXPECT_TRUE(RunUntilIdleOn(&current, choice, display));
    EXPECT_EQ(attempts, guestPage->attempts) << "attempts went on during the fade-out";
}

// How a request that has said it keeps trying ends, before the player
// asks again with nobody on the port.
enum FirstRequestEnd {
    ANSWERED_NO_LEVEL, // a host answers a level this machine does not have: back to "Press left button to start"
    ESCAPED_AND_BACK   // Escape to the host-or-guest choice, then the page again
};

struct SecondRequestCase {
    const char* name;
    FirstRequestEnd end;
    // Once the second request keeps trying, a host lets it in and says
    // nothing: whatever the first answer was, this handshake got none.
    bool thenSilent;
};

// The guest's line when a host let it in and never answered.
const char* const SILENT_HOST_TIMED_OUT = "client received not enough (nothing from";

void PrintTo(const SecondRequestCase& c, std::ostream* out) { *out << c.name; }

class SecondRequestTest : public TwoPlayerPagesTest, public testing::WithParamInterface<SecondRequestCase> {};

TEST_P(SecondRequestTest, SaysAgainThatItKeepsTrying) {
    const SecondRequestCase& c = GetParam();
    Build();
    MenuItem::ipaddress = "127.0.0.1";
    MenuItem* current = Enter(guestPage);
    DataBuffer* link = MenuItem::game->dataBuffer;
    testing::internal::CaptureStdout();
    guestPage->SetKey(KEY_RETURN);
    current = FramesUntil(current, display, [&] { return link->retrying; });
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(1, CountOf(log, KEEPS_TRYING)) << "the first request never said it; the case proves nothing:\n" << log;

    if (c.end == ANSWERED_NO_LEVEL) {
        FakeHost host(7); // the fixture has three
        ASSERT_TRUE(host.Start());
        current = FramesUntil(current, display, [&] { return !guestPage->connectRequested; });
        EXPECT_TRUE(host.gotRequest);
    } else {
        current = guestPage->SendEscape();
        EXPECT_TRUE(RunUntilIdleOn(&current, choice, display));
        current = Enter(guestPage);
    }
    ASSERT_FALSE(guestPage->connectRequested);
    ASSERT_EQ("Press left button to start", guestPage->BottomLine().text);

    testing::internal::CaptureStdout();
    guestPage->SetKey(KEY_RETURN);
    current = FramesUntil(current, display, [&] { return link->retrying; });
    current = Frames(current, RETRIES);
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, CountOf(log, KEEPS_TRYING)) << "the second request's part of the log:\n" << log;
    EXPECT_TRUE(guestPage->connectRequested);
    EXPECT_EQ(guestPage, current);
    if (!c.thenSilent) return;

    BothStreams both;
    both.Start();
    DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
    int silent = twop::Listen(DataBuffer::port);
    ASSERT_GE(silent, 0);
    current = FramesUntil(current, display, [&] { return !guestPage->connectRequested; });
    DataBuffer::receiveTimeoutMs = savedTimeout;
    log = both.Stop();
    twop::CloseSocket(silent);
    ASSERT_EQ(1, CountOf(log, SILENT_HOST_TIMED_OUT)) << "the silent host was never waited out; the case proves nothing:\n"
                                                      << log;
    EXPECT_EQ(0, CountOf(log, HOST_SENT_LEVEL)) << "the first request's answer said again for a host that sent nothing:\n"
                                                << log;
    EXPECT_FALSE(guestPage->connectRequested);
    EXPECT_EQ("Press left button to start", guestPage->BottomLine().text);
    EXPECT_EQ(guestPage, current);
}

INSTANTIATE_TEST_SUITE_P(FirstEnds, SecondRequestTest,
                         testing::Values(SecondRequestCase{"AnsweredNoLevel", ANSWERED_NO_LEVEL, false},
                                         SecondRequestCase{"EscapedAndBack", ESCAPED_AND_BACK, false},
                                         SecondRequestCase{"AnsweredNoLevelThenSilent", ANSWERED_NO_LEVEL, true}),
                         [](const testing::TestParamInfo<SecondRequestCase>& info) { return info.param.name; });

// ---- The game screens ----

class GameScreenPacingTest : public TwoPlayerPagesTest, public testing::WithParamInterface<bool> {};

TEST_P(GameScreenPacingTest, StepsEveryThirdFrameNeverDuringAFadeAndIgnoresEscape) {
    bool host = GetParam();
    Build();
    MenuItem* page = host ? (MenuItem*)hostPage : (MenuItem*)guestPage;
    TwoPlayerGameScreen* screen =
        host ? (TwoPlayerGameScreen*)hostPage->gameScreen : (TwoPlayerGameScreen*)guestPage->gameScreen;
    page->Init();
    // Without a peer the exchange fails at once; the steps still run.
    title->SetCurrentScreen(screen);
    MenuItem* current = title;
    int before = MenuItem::game->frameNumber;
    while (!(current == screen && screen->scrlock())) current = RunFrame(current, display, 320, 100, 0);
    EXPECT_EQ(before, MenuItem::game->frameNumber) << "a step ran during the fades";
    std::vector<int> stepped;
    for (int i = 0; i < 9; i++) {
        int was = MenuItem::game->frameNumber;
        current = RunFrame(current, display, 320, 100, 0);
        if (MenuItem::game->frameNumber != was) stepped.push_back(i);
    }
    EXPECT_EQ(3u, stepped.size());
    if (stepped.size() == 3u) {
        EXPECT_EQ(3, stepped[1] - stepped[0]);
        EXPECT_EQ(3, stepped[2] - stepped[1]);
    }
    // 's' keeps the pace, Escape changes nothing.
    screen->SetKey(KEY_S);
    EXPECT_EQ(screen, screen->SendEscape());
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    int was = MenuItem::game->frameNumber;
    for (int i = 0; i < 9; i++) current = RunFrame(current, display, 320, 100, 0);
    EXPECT_EQ(was + 3, MenuItem::game->frameNumber);
    EXPECT_EQ(screen, current);
}

INSTANTIATE_TEST_SUITE_P(Sides, GameScreenPacingTest, testing::Values(true, false));

// ---- The round result page ----

struct OutcomeCase {
    const char* what;
    StatusPanel::GameType side;
    int blue, green;
    bool peerLeft;
    const char* outcome;
    FONT_COLOR colour;
};

class ResultPageTest : public TwoPlayerPagesTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(ResultPageTest, CountsWinsAndTheVerdictStandInPlace) {
    OutcomeCase c = GetParam();
    Build();
    Game* game = MenuItem::game;
    bool host = c.side == StatusPanel::TWO_PLAYER_SERVER;
    (host ? (MenuItem*)hostPage : (MenuItem*)guestPage)->Init();
    MultiplayerGameOverScreen* page =
        host ? hostPage->gameScreen->gameOverScreen : guestPage->gameScreen->gameOverScreen;
    for (int i = 0; i < c.blue; i++) game->statusPanel->blueArrivals.push_back(StatusPanel::TWO_PLAYER_SERVER);
    for (int i = 0; i < c.green; i++) game->statusPanel->greenArrivals.push_back(StatusPanel::TWO_PLAYER_CLIENT);
    game->blueWins = 3;
    game->greenWins = 12;
    game->peerLeft = c.peerLeft;
    loader->currentTwoPlayerLevel = LEVELS - 1;
    page->Init();
    EXPECT_EQ(0, loader->currentTwoPlayerLevel) << "after the last level the index returns to the first";

    // The level page that follows resets the game while this page still
    // darkens; the page keeps what it was told.
    hostPage->Init();
    std::vector<PageLine> lines = page->PageLines();
    struct Expected {
        int x, y;
        FONT_COLOR colour;
        std::string text;
    };
    std::vector<Expected> expected = {
        {0, 0, FONT_RED, "All trundlets accounted for."},
        {70, 64, FONT_BLUE, "Blue player rescued " + std::to_string(c.blue) + " Trundlets"},
        {70, 96, FONT_GREEN, "Green player rescued " + std::to_string(c.green) + " Trundlets"},
        {70, 160, FONT_BLUE, "Blue player has won 3 games"},
        {70, 192, FONT_GREEN, "Green player has won 12 games"},
        {0, 256, c.colour, c.outcome}};
    if (c.peerLeft) expected.push_back({0, 304, FONT_RED, "The other player left the game."});
    expected.push_back({0, 366, FONT_BROWN, "Press mouse button to continue"});
    ASSERT_EQ(expected.size(), lines.size());
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(expected[i].text, lines[i].text);
        EXPECT_EQ(expected[i].y, lines[i].y);
        EXPECT_EQ(expected[i].colour, lines[i].colour);
        EXPECT_EQ(expected[i].x ? POS_LEFT : POS_CENTRE, lines[i].position);
        if (expected[i].x) {
            EXPECT_EQ(expected[i].x, lines[i].x);
        }
    }
    ExpectNoOverlap(lines, 640);
    ExpectDrawnWhereListed(page, lines, display);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultPageTest,
    testing::Values(
        OutcomeCase{"draw at nothing", StatusPanel::TWO_PLAYER_SERVER, 0, 0, false,
                    "You both lose. The round was a draw!", FONT_RED},
        OutcomeCase{"draw on the guest", StatusPanel::TWO_PLAYER_CLIENT, 4, 4, false,
                    "You both lose. The round was a draw!", FONT_RED},
        OutcomeCase{"host won, host's page", StatusPanel::TWO_PLAYER_SERVER, 5, 2, false, "You won that round dude!",
                    FONT_BLUE},
        OutcomeCase{"host won, guest's page", StatusPanel::TWO_PLAYER_CLIENT, 5, 2, false,
                    "You lost that round. Loser!", FONT_GREEN},
        OutcomeCase{"guest won, guest's page", StatusPanel::TWO_PLAYER_CLIENT, 1, 6, false,
                    "You won that round dude!", FONT_GREEN},
        OutcomeCase{"guest won, host's page", StatusPanel::TWO_PLAYER_SERVER, 1, 6, false,
                    "You lost that round. Loser!", FONT_BLUE},
        OutcomeCase{"the guest left", StatusPanel::TWO_PLAYER_SERVER, 3, 0, true, "You won that round dude!",
                    FONT_BLUE}));

struct LeaveCase {
    const char* what;
    int key; // 0: a left click
};

class ResultLeaveTest : public TwoPlayerPagesTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(ResultLeaveTest, LeadsBackToTheLevelPage) {
    LeaveCase c = GetParam();
    Build();
    MultiplayerGameOverScreen* page = guestPage->gameScreen->gameOverScreen;
    MenuItem* current = Enter(page);
    if (c.key == KEY_ESCAPE)
        current = page->SendEscape();
    else if (c.key)
        page->SetKey(c.key);
    else
        Click(page, 100, 100);
    EXPECT_EQ((MenuItem*)guestPage, MenuItem::nextMenuItemObject);
    EXPECT_TRUE(RunUntilIdleOn(&current, guestPage, display));
}

INSTANTIATE_TEST_SUITE_P(Ways, ResultLeaveTest,
                         testing::Values(LeaveCase{"click", 0}, LeaveCase{"Return", KEY_RETURN},
                                         LeaveCase{"Space", KEY_SPACE}, LeaveCase{"Escape", KEY_ESCAPE}));

} // namespace
