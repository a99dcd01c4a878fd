// The TCP link on 127.0.0.1: connecting, the one-byte handshake, the
// per-step exchange of action records and closing. The guest side runs on
// a second thread because every transfer waits.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_net.h>

#include <thread>

#include "play/DataBuffer.h"
#include "play/Game.h"
#include "play/PlayFixture.h"

namespace {

const char* const LOOPBACK = "127.0.0.1";
const int ACCEPT_TRIES = 400; // 5 ms apart

bool AcceptGuest(DataBuffer* host)
{
    for (int i = 0; i < ACCEPT_TRIES; i++) {
        if (host->IsClientConnected())
            return true;
        SDL_Delay(5);
    }
    return false;
}

class LinkTest : public ::testing::Test {
protected:
    DataBuffer* host;
    DataBuffer* guest;

    void SetUp() override
    {
        host = new DataBuffer();
        guest = new DataBuffer();
    }
    void TearDown() override
    {
        guest->CloseConnection();
        host->CloseConnection();
        delete guest;
        delete host;
    }

    // Listen, connect and accept.
    void Connect()
    {
        ASSERT_TRUE(host->ConnectToClient());
        ASSERT_TRUE(guest->ConnectToServer(LOOPBACK));
        ASSERT_TRUE(AcceptGuest(host));
    }
};

TEST_F(LinkTest, GuestCannotConnectBeforeTheHostListens)
{
    EXPECT_FALSE(guest->ConnectToServer(LOOPBACK));
    EXPECT_FALSE(guest->open);
    EXPECT_FALSE(host->IsClientConnected()); // no listening socket: nothing to accept
    Connect();
    EXPECT_TRUE(guest->open);
    EXPECT_TRUE(host->clientAccepted);
    EXPECT_EQ(DataBuffer::ROLE_HOST, host->role);
    EXPECT_EQ(DataBuffer::ROLE_GUEST, guest->role);
}

TEST_F(LinkTest, HandshakeCarriesTheHostsLevelIndex)
{
    Connect();
    int received = -2;
    std::thread side([&] { received = guest->GetLevelFromServer(); });
    EXPECT_EQ(1, host->SetClientLevel(5));
    side.join();
    EXPECT_EQ(5, received);
}

TEST_F(LinkTest, HostIgnoresTheValueOfTheGuestsByte)
{
    Connect();
    unsigned char odd = 77;
    ASSERT_EQ(1, SDLNet_TCP_Send(guest->mainSocket, &odd, 1));
    EXPECT_EQ(1, host->SetClientLevel(3));
    unsigned char answer = 0;
    ASSERT_EQ(1, SDLNet_TCP_Recv(guest->mainSocket, &answer, 1));
    EXPECT_EQ(3, answer);
}

TEST_F(LinkTest, StepExchangeSwapsTheRecords)
{
    Connect();
    for (int step = 0; step < 20; step++) {
        DataBuffer::NetData hostLocal = {(unsigned char)(step % 9), (unsigned char)step};
        DataBuffer::NetData guestLocal = {(unsigned char)((step + 4) % 9), (unsigned char)(80 + step)};
        DataBuffer::NetData atHost = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        DataBuffer::NetData atGuest = atHost;
        int guestResult = 0;
        std::thread side([&] { guestResult = guest->RequestForData(&guestLocal, &atGuest); });
        EXPECT_EQ(1, host->RequestForData(&hostLocal, &atHost));
        side.join();
        EXPECT_EQ(1, guestResult);
        EXPECT_EQ(guestLocal.action, atHost.action);
        EXPECT_EQ(guestLocal.index, atHost.index);
        EXPECT_EQ(hostLocal.action, atGuest.action);
        EXPECT_EQ(hostLocal.index, atGuest.index);
    }
}

TEST_F(LinkTest, ExchangeAfterThePeerLeftFailsAndLeavesTheRecordEmpty)
{
    Connect();
    host->CloseConnection();
    DataBuffer::NetData local = {3, 81};
    DataBuffer::NetData remote = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
    // The first send may still be taken by the system; within two tries
    // the closed peer shows.
    int result = guest->RequestForData(&local, &remote);
    if (result == 1)
        result = guest->RequestForData(&local, &remote);
    EXPECT_EQ(0, result);
    EXPECT_EQ(DataBuffer::NET_NONE, remote.action);
    EXPECT_EQ(DataBuffer::NET_NONE, remote.index);
}

TEST_F(LinkTest, ShortRecordIsAFailure)
{
    Connect();
    unsigned char half = 4;
    ASSERT_EQ(1, SDLNet_TCP_Send(guest->mainSocket, &half, 1));
    guest->CloseConnection();
    DataBuffer::NetData local = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
    DataBuffer::NetData remote = local;
    EXPECT_EQ(0, host->RequestForData(&local, &remote));
    EXPECT_EQ(DataBuffer::NET_NONE, remote.action);
}

TEST_F(LinkTest, OperationsWithoutASocketFailAtOnce)
{
    DataBuffer::NetData local = {1, 2};
    DataBuffer::NetData remote = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
    EXPECT_EQ(0, host->SetClientLevel(1));
    EXPECT_EQ(0, host->RequestForData(&local, &remote));
    guest->role = DataBuffer::ROLE_GUEST;
    EXPECT_EQ(-1, guest->GetLevelFromServer());
    EXPECT_EQ(0, guest->RequestForData(&local, &remote));
    EXPECT_EQ(1, host->CloseConnection());
}

TEST_F(LinkTest, ResetConnectionClosesBothSidesSockets)
{
    Connect();
    host->ResetConnection();
    EXPECT_FALSE(host->open);
    EXPECT_TRUE(host->mainSocket == NULL);
    EXPECT_TRUE(host->peerSocket == NULL);
    // A fresh link listens on the same port again.
    DataBuffer* next = new DataBuffer();
    EXPECT_TRUE(next->ConnectToClient());
    next->CloseConnection();
    delete next;
}

// The guest's checked handshake through the Game: an index this machine's
// list does not hold closes the link.
class GameHandshakeTest : public ::testing::Test {
protected:
    Game* game;
    void SetUp() override
    {
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
        PlayFixtureLoad2(game, PlayFixtureWrite(PlayFixtureFlatLevel(2), "handshake"), 1);
    }
    void TearDown() override { game->CloseConnection(); }
};

TEST_F(GameHandshakeTest, AnswerOutsideTheGuestsListClosesTheLink)
{
    struct Case {
        int hostIndex, guestLevels, expected;
    } cases[] = {{2, 3, 2}, {3, 3, -1}, {200, 3, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        DataBuffer host;
        ASSERT_TRUE(host.ConnectToClient());
        ASSERT_TRUE(game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, LOOPBACK));
        ASSERT_TRUE(AcceptGuest(&host));
        int hostResult = 0;
        std::thread side([&] { hostResult = host.SetClientLevel(c.hostIndex); });
        int got = game->GetLevelFromServer(c.guestLevels);
        side.join();
        EXPECT_EQ(1, hostResult);
        EXPECT_EQ(c.expected, got) << "index " << c.hostIndex;
        EXPECT_EQ(c.expected >= 0, game->dataBuffer->open) << "index " << c.hostIndex;
        game->CloseConnection();
        host.CloseConnection();
    }
}

TEST_F(GameHandshakeTest, OnePlayerGameDoesNotConnect)
{
    PlayFixtureLoad(game, PlayFixtureWrite(PlayFixtureFlatLevel(2), "alone"));
    EXPECT_FALSE(game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, LOOPBACK));
}

} // namespace
