// The two-player pages against peers that misbehave, made of plain
// sockets: a host that never answers the guest's connection (its queue is
// full), a guest that connects and never asks for its level, and a guest
// that leaves in the middle of a round.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/DataBuffer.h"
#include "play/Game.h"
#include "screens/TitleScreenMenu.h"
#include "twoplayer/ClientLevelSelect.h"
#include "twoplayer/MultiplayerGameOverScreen.h"
#include "twoplayer/ServerGameScreen.h"
#include "twoplayer/ServerLevelSelect.h"
#include "twoplayer/TwoPlayerPagesFixture.h"
#include "twoplayer/TwoPlayerSetupScreen.h"
#include "twoplayer/TwoPlayerSupport.h"

using namespace onep;
using twop::TwoPlayerPagesTest;

namespace {

const int FRAME_BUDGET_MS = 40;     // the main loop's pace
const int WAIT_MS = 1200;           // how long the guest's page is watched while its attempt hangs
// A frame that takes longer has waited on the network: half the shortest
// wait the link has (a connection attempt's bound), so that a loaded
// machine's slow frames are not taken for one.
const int LONGEST_FRAME_MS = DataBuffer::NET_CONNECT_TIMEOUT_MS / 2;
const int SHORT_TIMEOUT_MS = 300;   // the receive time-out while the host waits out a silent guest
const int DROP_LIMIT_MS = 20000;    // a silent guest still held after this long was never dropped
const int FRAME_LIMIT = 20000;

class TwoPlayerLinkTest : public TwoPlayerPagesTest {};

TEST_F(TwoPlayerLinkTest, UnansweredConnectionKeepsTheFramesComingAndEscapeLeaves) {
    // A listener whose queue is full drops the guest's SYN: the attempt
    // hangs exactly as one to an address where nobody answers.
    twop::FullQueue full;
    ASSERT_TRUE(full.Start(DataBuffer::port));
    Build();
    MenuItem::ipaddress = "127.0.0.1";
    MenuItem* current = Enter(guestPage);
    guestPage->SetKey(KEY_RETURN);

    Uint32 start = SDL_GetTicks();
    int frames = 0;
    Uint32 longest = 0;
    while (SDL_GetTicks() - start < (Uint32)WAIT_MS) {
        Uint32 before = SDL_GetTicks();
        current = RunFrame(current, display, 320, 100, 0);
        Uint32 took = SDL_GetTicks() - before;
        if (took > longest) longest = took;
        frames++;
        if ((int)took < FRAME_BUDGET_MS) SDL_Delay(FRAME_BUDGET_MS - took);
    }
    Uint32 elapsed = SDL_GetTicks() - start;
    printf("unanswered connection: %d frames in %u ms (%.1f a second), longest frame %u ms\n", frames, elapsed,
           frames * 1000.0 / elapsed, longest);
    EXPECT_TRUE(MenuItem::game->dataBuffer->connecting) << "the attempt did not hang; the case proves nothing";
    EXPECT_LT(longest, (Uint32)LONGEST_FRAME_MS);
    EXPECT_GE(frames, 2) << "the first frame held the page";
    EXPECT_EQ(guestPage, current);
    EXPECT_FALSE(guestPage->connected);
    EXPECT_EQ("Trying to connect to server...", guestPage->BottomLine().text);

    // Escape gives the attempt up at once and goes back to the choice.
    Uint32 escaped = SDL_GetTicks();
    current = guestPage->SendEscape();
    EXPECT_LT(SDL_GetTicks() - escaped, (Uint32)LONGEST_FRAME_MS);
    EXPECT_FALSE(MenuItem::game->dataBuffer->connecting);
    EXPECT_EQ(choice, MenuItem::nextMenuItemObject);
    EXPECT_TRUE(RunUntilIdleOn(&current, choice, display));
    full.Close();
}

TEST_F(TwoPlayerLinkTest, SilentGuestIsDroppedAndTheHostWaitsForTheNext) {
    // The game's own long time-out first: while the silent guest is held,
    // a frame that waited for its request would take seconds.
    DataBuffer::receiveTimeoutMs = DataBuffer::NET_RECEIVE_TIMEOUT_MS;
    Build();
    loader->currentTwoPlayerLevel = 2;
    MenuItem* current = Enter(hostPage);
    hostPage->SetKey(KEY_RETURN);
    ASSERT_TRUE(hostPage->waitingForClient);
    int silent = twop::Connect(DataBuffer::port);
    ASSERT_GE(silent, 0);

    Uint32 start = SDL_GetTicks();
    Uint32 longest = 0;
    while (SDL_GetTicks() - start < (Uint32)SHORT_TIMEOUT_MS * 2) {
        Uint32 before = SDL_GetTicks();
        current = RunFrame(current, display, 320, 100, 0);
        longest = std::max(longest, SDL_GetTicks() - before);
        SDL_Delay(5);
    }
    EXPECT_LT(longest, (Uint32)LONGEST_FRAME_MS);
    EXPECT_TRUE(MenuItem::game->dataBuffer->clientAccepted) << "the silent guest was never accepted";

    // A short time-out, counted from the accept: frames go on until the
    // guest is dropped, which its end of the connection sees as a close.
    DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
    bool dropped = false;
    start = SDL_GetTicks();
    while (!dropped && SDL_GetTicks() - start < (Uint32)DROP_LIMIT_MS) {
        current = RunFrame(current, display, 320, 100, 0);
        pollfd p = {silent, POLLIN, 0};
        dropped = poll(&p, 1, 0) == 1;
        SDL_Delay(5);
    }
    EXPECT_TRUE(dropped) << "the silent guest was not dropped";
    unsigned char byte = 0;
    EXPECT_EQ(0, read(silent, &byte, 1)) << "the host sent to a guest that never asked";
    EXPECT_EQ(hostPage, current);
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject) << "a round started on a guest that never asked";
    EXPECT_TRUE(hostPage->waitingForClient);
    EXPECT_EQ("Waiting for client to connect...", hostPage->BottomLine().text);

    // The next guest asks and gets the level on show.
    DataBuffer::receiveTimeoutMs = DataBuffer::NET_RECEIVE_TIMEOUT_MS;
    int guest = twop::Connect(DataBuffer::port);
    ASSERT_GE(guest, 0);
    unsigned char request = 1;
    ASSERT_TRUE(twop::WriteAll(guest, &request, 1));
    for (int i = 0; i < FRAME_LIMIT && !MenuItem::nextMenuItemObject; i++) {
        current = RunFrame(current, display, 320, 100, 0);
        SDL_Delay(1);
    }
    EXPECT_EQ((MenuItem*)hostPage->gameScreen, MenuItem::nextMenuItemObject);
    EXPECT_TRUE(twop::ReadExactly(guest, &byte, 1, DataBuffer::NET_RECEIVE_TIMEOUT_MS));
    EXPECT_EQ(2, byte);
    twop::CloseSocket(silent);
    twop::CloseSocket(guest);
}

// A guest that plays `steps` idle steps and then closes its connection.
class LeavingGuest {
public:
    explicit LeavingGuest(int stepCount) : steps(stepCount) {}
    ~LeavingGuest() {
        stop = true;
        if (worker.joinable()) worker.join();
    }
    void Start() {
        worker = std::thread([this] {
            int fd = -1;
            for (int i = 0; i < 5000 && fd < 0 && !stop; i++) {
                fd = twop::Connect(DataBuffer::port);
                if (fd < 0) SDL_Delay(2);
            }
            if (fd < 0) return;
            unsigned char byte = 1;
            if (twop::WriteAll(fd, &byte, 1) && twop::ReadExactly(fd, &byte, 1, 5000)) level = byte;
            DataBuffer::NetData idle = {DataBuffer::NET_NONE, DataBuffer::NET_NONE}, remote;
            for (int i = 0; i < steps && !stop; i++) {
                if (!twop::WriteAll(fd, &idle, 2) || !twop::ReadExactly(fd, &remote, 2, 5000)) break;
                played++;
            }
            twop::CloseSocket(fd);
        });
    }
    int steps;
    std::atomic<int> level{-1};
    std::atomic<int> played{0};
    std::atomic<bool> stop{false};
    std::thread worker;
};

TEST_F(TwoPlayerLinkTest, GuestLeavingMidRoundEndsByTheHostsNukeAndTheResultSaysSo) {
    const int guestSteps = 50;
    Build();
    MenuItem* current = Enter(hostPage);
    LeavingGuest guest(guestSteps);
    guest.Start();
    hostPage->SetKey(KEY_RETURN);
    ServerGameScreen* screen = hostPage->gameScreen;
    MultiplayerGameOverScreen* result = screen->gameOverScreen;
    ASSERT_TRUE(RunUntilIdleOn(&current, screen, display, FRAME_LIMIT));
    Game* game = MenuItem::game;
    for (int i = 0; i < FRAME_LIMIT && !game->peerLeft; i++) current = Frames(current, 1);
    ASSERT_TRUE(game->peerLeft);
    EXPECT_EQ(guestSteps, guest.played);
    EXPECT_EQ(0, guest.level);

    // Two clicks on the nuke icon, at two step frames.
    StatusPanel* panel = game->statusPanel;
    int nukeX = panel->panelX + panel->skillsRight + panel->iconWidth / 2;
    int nukeY = panel->panelY + StatusPanel::TEXT_ROW_H + 8;
    for (int click = 0; click < 2; click++) {
        int was = game->frameNumber;
        current = RunFrame(current, display, nukeX, nukeY, 1);
        for (int i = 0; i < 5 && game->frameNumber == was; i++) current = RunFrame(current, display, nukeX, nukeY, 0);
    }
    for (int i = 0; i < FRAME_LIMIT && !(current == result && result->scrlock()); i++) current = Frames(current, 1);
    ASSERT_EQ(result, current) << "the round whose guest left did not end";
    EXPECT_TRUE(game->nuked || game->WasGameNuked());
    EXPECT_TRUE(result->peerLeft);
    std::vector<PageLine> lines = result->PageLines();
    EXPECT_EQ("The other player left the game.", TextAt(lines, 304));
}

} // namespace
