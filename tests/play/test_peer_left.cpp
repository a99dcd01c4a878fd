// A two-player round whose other machine leaves or falls silent: the side
// that stays notes it once, plays on alone, and ends the round by its own
// nuke. The other machine is a bare link on a second thread.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <string>
#include <thread>

#include "play/DataBuffer.h"
#include "play/Game.h"
#include "play/PlayFixture.h"

namespace {

const char* const LOOPBACK = "127.0.0.1";
const char* const LEFT_LINE = "(Game) the other player has left";
const int POLL_LIMIT_MS = 10000;
// The short receive time-out is in force only for the step that is to run
// it out; the steps before it wait as long as the game does, so that a peer
// held up by a loaded machine is never taken for one that left.
const int SHORT_TIMEOUT_MS = 200;
const int LONG_TIMEOUT_MS = DataBuffer::NET_RECEIVE_TIMEOUT_MS;
const int SLACK_MS = 5000; // past a time-out that ran out, scheduling allowance on a loaded machine
const int ROUND_STEP_LIMIT = 3000;
const int NUKE_STEP = 60; // after the intro and after the peer has gone

class PeerLeftTest : public ::testing::Test {
protected:
    Game* game;
    int savedTimeout;

    void SetUp() override
    {
        savedTimeout = DataBuffer::receiveTimeoutMs;
        DataBuffer::receiveTimeoutMs = LONG_TIMEOUT_MS;
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
    }
    void TearDown() override
    {
        game->CloseConnection();
        DataBuffer::receiveTimeoutMs = savedTimeout;
    }
};

// The step's nuke agreement, without a link: one request is not enough
// while the peer is there, and enough once it has left.
TEST_F(PeerLeftTest, OwnNukeRequestAloneStartsTheNukeOnlyOnceThePeerLeft)
{
    for (int type = 0; type < 2; type++) {
        for (int left = 0; left < 2; left++) {
            PlayFixtureLoad2(game, PlayFixtureWrite(PlayFixtureFlatLevel(4), "alone_nuke"), type);
            EXPECT_FALSE(game->peerLeft); // Init clears it
            game->peerLeft = left == 1;
            DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
            DataBuffer::NetData nuke = {DataBuffer::NET_ACTION_NUKE, DataBuffer::NET_NONE};
            for (int i = 0; i < Game::INTRO_STEPS + 1; i++)
                game->ProcessFrame(&none, &none);
            game->ProcessFrame(&nuke, &none);
            for (int i = 0; i < 3; i++)
                game->ProcessFrame(&none, &none);
            EXPECT_EQ(left == 1, game->nuked) << "type " << type << " left " << left;
        }
    }
}

// The other machine plays `steps` exchanges and then leaves or falls
// silent; the Game plays its round to the end.
TEST_F(PeerLeftTest, RoundEndsByTheOwnNukeAfterThePeerWent)
{
    struct Case {
        const char* name;
        int gameType;    // 0: the Game hosts, 1: it is the guest
        bool peerCloses; // else it stays silent
    } cases[] = {
        {"guest leaves", 0, true},
        {"guest falls silent", 0, false},
        {"host leaves", 1, true},
        {"host falls silent", 1, false},
    };
    const int peerSteps = 20;
    std::string path = PlayFixtureWrite(PlayFixtureFlatLevel(2), "peer_left");
    for (const Case& c : cases) {
        PlayFixtureLoad2(game, path, c.gameType);
        bool gameHosts = c.gameType == 0;
        DataBuffer peer;
        std::atomic<bool> roundOver(false);
        std::atomic<int> peerExchanges(0);
        if (!gameHosts)
            ASSERT_TRUE(peer.ConnectToClient()) << c.name;
        else
            ASSERT_TRUE(game->ConnectToGame(StatusPanel::TWO_PLAYER_SERVER, "")) << c.name;

        std::thread other([&] {
            long long end = PlayFixtureNowMs() + POLL_LIMIT_MS;
            if (gameHosts) {
                while (!peer.ConnectToServer(LOOPBACK) && PlayFixtureNowMs() < end)
                    SDL_Delay(1);
                if (peer.GetLevelFromServer() != 0)
                    return;
            } else {
                while (!peer.IsClientConnected() && PlayFixtureNowMs() < end)
                    SDL_Delay(1);
                if (peer.SetClientLevel(0) != 1)
                    return;
            }
            for (int i = 0; i < peerSteps; i++) {
                DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
                DataBuffer::NetData got = none;
                if (peer.RequestForData(&none, &got) != 1)
                    return;
                peerExchanges++;
            }
            if (c.peerCloses) {
                peer.CloseConnection();
                return;
            }
            while (!roundOver)
                SDL_Delay(5);
            peer.CloseConnection();
        });

        bool handshake = false;
        long long end = PlayFixtureNowMs() + POLL_LIMIT_MS;
        if (gameHosts) {
            while (!game->WaitForClientToConnect() && PlayFixtureNowMs() < end)
                SDL_Delay(1);
            handshake = game->SetClientLevel(0) == 1;
        } else {
            bool connected = false;
            while (!connected && PlayFixtureNowMs() < end)
                connected = game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, LOOPBACK);
            handshake = connected && game->GetLevelFromServer(1) == 0;
        }
        EXPECT_TRUE(handshake) << c.name;

        testing::internal::CaptureStdout();
        int step = 0, leftAt = 0;
        long long slowestStep = 0;
        bool going = true;
        while (going && step < ROUND_STEP_LIMIT) {
            step++;
            if (step == NUKE_STEP) {
                game->localAction.action = DataBuffer::NET_ACTION_NUKE;
                game->localAction.index = DataBuffer::NET_NONE;
            }
            // The peer has made its last exchange: the silence starts now.
            bool silentStep = step == peerSteps + 1 && !c.peerCloses;
            if (silentStep)
                DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
            long long before = PlayFixtureNowMs();
            going = game->AnimateFrame();
            long long took = PlayFixtureNowMs() - before;
            DataBuffer::receiveTimeoutMs = LONG_TIMEOUT_MS;
            if (took > slowestStep)
                slowestStep = took;
            if (game->peerLeft && leftAt == 0)
                leftAt = step;
        }
        std::string lines = testing::internal::GetCapturedStdout();
        roundOver = true;
        other.join();

        EXPECT_FALSE(going) << c.name << ": the round did not end";
        EXPECT_TRUE(game->peerLeft) << c.name;
        EXPECT_EQ(peerSteps, peerExchanges.load()) << c.name;
        EXPECT_EQ(peerSteps + 1, leftAt) << c.name;
        EXPECT_EQ(1, PlayFixtureCount(lines, LEFT_LINE)) << c.name;
        EXPECT_TRUE(game->IsGameComplete()) << c.name;
        // Only the one failed exchange may wait, and no longer than the time-out.
        EXPECT_LT(slowestStep, SHORT_TIMEOUT_MS + SLACK_MS) << c.name;
        if (!c.peerCloses) {
            EXPECT_GE(slowestStep, SHORT_TIMEOUT_MS - 1) << c.name;
        }
        // The round's link was replaced by a fresh one; the flag stays for
        // the result page until the next round starts.
        EXPECT_FALSE(game->dataBuffer->broken) << c.name;
        EXPECT_FALSE(game->dataBuffer->open) << c.name;
        PlayFixtureLoad2(game, path, c.gameType);
        EXPECT_FALSE(game->peerLeft) << c.name;
    }
}

} // namespace
