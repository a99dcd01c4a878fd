// The headless two-player screen graph of the page tests.
#include "twoplayer/TwoPlayerPagesFixture.h"

#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/DataBuffer.h"
#include "play/Game.h"
#include "screens/TitleScreenMenu.h"
#include "twoplayer/ClientSetup.h"
#include "twoplayer/TwoPlayerSetupScreen.h"
#include "twoplayer/TwoPlayerSupport.h"

namespace twop {

namespace {
const int FIXTURE_TRUNDLETS = 6;
const int FIXTURE_RATE = 90;
} // namespace

void TwoPlayerPagesTest::SetUp() {
    // Saved before the asserts below, since Google Test still runs TearDown after a fatal failure
    // in SetUp, and TearDown writes this value back.
    savedTimeout = DataBuffer::receiveTimeoutMs;
    display = onep::Window(640, 400);
    ASSERT_NE(nullptr, display);
    onep::FreshProfile("pages");
    onep::ResetScreenStatics();
    // The catalogue is also put in the MenuItem::levelLoader static, which the title reads when
    // Build constructs it; TearDown deletes it and clears that static.
    loader = TwoPlayerCatalogue(WriteRoundLevels(FIXTURE_LEVELS, FIXTURE_TRUNDLETS, FIXTURE_RATE));
    MenuItem::levelLoader = loader;
}

void TwoPlayerPagesTest::TearDown() {
    // Ends any link a test opened before the screen statics are reset.
    if (MenuItem::game) MenuItem::game->CloseConnection();
    DataBuffer::receiveTimeoutMs = savedTimeout;
    delete title;
    title = nullptr;
    delete loader;
    MenuItem::levelLoader = nullptr;
    onep::ResetScreenStatics();
}

void TwoPlayerPagesTest::Build(int width, int height) {
    title = new TitleScreenMenu(nullptr, width, height, false, 4);
    ASSERT_NE(nullptr, MenuItem::game) << "the Game could not be built from the build folder's data/";
    choice = title->twoPlayerScreen;
    ASSERT_NE(nullptr, choice);
    address = choice->clientSetup;
    hostPage = choice->serverLevelSelect;
    guestPage = address->levelSelect;
    // Tests start from Build with no fade and no pending screen switch, so the first Enter only
    // runs the page asked for.
    MakeIdle();
}

void TwoPlayerPagesTest::MakeIdle() {
    MenuItem::fadingOut = onep::IDLE_FADE_OUT;
    MenuItem::fadingIn = 0;
    MenuItem::nextMenuItemObject = nullptr;
}

MenuItem* TwoPlayerPagesTest::Enter(MenuItem* page) {
    title->SetCurrentScreen(page);
    MenuItem* current = title;
    // EXPECT, not ASSERT, so the test still gets back whichever screen the frames reached.
    EXPECT_TRUE(onep::RunUntilIdleOn(&current, page, display));
    return current;
}

MenuItem* TwoPlayerPagesTest::Frames(MenuItem* current, int count) {
    // Each frame may switch screens, so `current` takes every returned screen.
    for (int i = 0; i < count; i++) current = onep::RunFrame(current, display, 320, 100, 0);
    return current;
}

void TwoPlayerPagesTest::Click(MenuItem* page, int x, int y) {
    page->SetMouse(x, y, 1, 0);
    page->SetMouse(x, y, 0, 0);
}

std::string TwoPlayerPagesTest::TextAt(const std::vector<PageLine>& lines, int y) {
    std::string found;
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i].y == y) found += lines[i].text;
    return found;
}

} // namespace twop
