// The TCP link on 127.0.0.1: connecting without waiting, the one-byte
// handshake, the per-step exchange of action records, exact reads, and
// peers that go silent, leave, split their records or never answer. The
// other side of a transfer runs on a second thread because transfers wait.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_net.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "play/DataBuffer.h"
#include "play/Game.h"
#include "play/PlayFixture.h"

namespace {

const char* const LOOPBACK = "127.0.0.1";
const int POLL_LIMIT_MS = 10000;  // a connect or accept on loopback that takes longer has failed
// The short receive time-out is in force only around the call that is to
// run it out: everywhere else the game's own long one is, so that an
// answer delayed by a loaded machine is never taken for a silence, and a
// call that wrongly waited would wait seconds.
const int SHORT_TIMEOUT_MS = 300;
const int LONG_TIMEOUT_MS = DataBuffer::NET_RECEIVE_TIMEOUT_MS;
const int SLACK_MS = 5000;        // past a time-out that ran out, scheduling allowance on a loaded machine
// A call that must not wait stays under this however loaded the machine:
// half the shortest wait the link has (a connection attempt's bound).
const int NOT_WAITING_MS = DataBuffer::NET_CONNECT_TIMEOUT_MS / 2;

// Polls the guest's connect as its page does, once a millisecond; the
// longest single call goes to *longestMs.
bool ConnectGuest(DataBuffer* guest, int limitMs = POLL_LIMIT_MS, long long* longestMs = NULL)
{
    long long end = PlayFixtureNowMs() + limitMs;
    while (PlayFixtureNowMs() < end) {
        long long before = PlayFixtureNowMs();
        bool connected = guest->ConnectToServer(LOOPBACK);
        long long took = PlayFixtureNowMs() - before;
        if (longestMs != NULL && took > *longestMs)
            *longestMs = took;
        if (connected)
            return true;
        SDL_Delay(1);
    }
    return false;
}

// Polls one connection attempt to its end without starting another: true
// when it connected, false when it was refused, timed out or outlived
// `limitMs` (then `guest->connecting` is still set).
bool AttemptOutcome(DataBuffer* guest, int limitMs, long long* longestMs)
{
    long long end = PlayFixtureNowMs() + limitMs;
    for (;;) {
        long long before = PlayFixtureNowMs();
        bool connected = guest->ConnectToServer(LOOPBACK);
        long long took = PlayFixtureNowMs() - before;
        if (took > *longestMs)
            *longestMs = took;
        if (connected || !guest->connecting || PlayFixtureNowMs() >= end)
            return connected;
        SDL_Delay(1);
    }
}

bool AcceptGuest(DataBuffer* host, int limitMs = POLL_LIMIT_MS)
{
    long long end = PlayFixtureNowMs() + limitMs;
    while (PlayFixtureNowMs() < end) {
        if (host->IsClientConnected())
            return true;
        SDL_Delay(1);
    }
    return false;
}

// A listening socket on the link's port that never accepts; with
// `filled` its one-place queue is taken, so that further connection
// requests go unanswered (the kernel drops them).
struct DeafListener {
    int listener, filler;
    explicit DeafListener(bool filled) : listener(-1), filler(-1)
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        struct sockaddr_in at = Address();
        if (bind(listener, (struct sockaddr*)&at, sizeof at) != 0 || listen(listener, 0) != 0) {
            close(listener);
            listener = -1;
            return;
        }
        if (filled) {
            filler = socket(AF_INET, SOCK_STREAM, 0);
            if (connect(filler, (struct sockaddr*)&at, sizeof at) != 0) {
                close(filler);
                filler = -1;
            }
        }
    }
    ~DeafListener()
    {
        if (filler >= 0)
            close(filler);
        if (listener >= 0)
            close(listener);
    }
    static struct sockaddr_in Address()
    {
        struct sockaddr_in at;
        memset(&at, 0, sizeof at);
        at.sin_family = AF_INET;
        at.sin_port = htons((uint16_t)DataBuffer::port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return at;
    }
};

class LinkTest : public ::testing::Test {
protected:
    DataBuffer* host;
    DataBuffer* guest;
    int savedTimeout;

    void SetUp() override
    {
        savedTimeout = DataBuffer::receiveTimeoutMs;
        DataBuffer::receiveTimeoutMs = LONG_TIMEOUT_MS;
        host = new DataBuffer();
        guest = new DataBuffer();
    }
    void TearDown() override
    {
        guest->CloseConnection();
        host->CloseConnection();
        delete guest;
        delete host;
        DataBuffer::receiveTimeoutMs = savedTimeout;
    }

    // The fixture's guest connects and asks for the level while the host
    // polls and answers; the index the guest received.
    int GuestJoins(int level)
    {
        int received = -2;
        std::thread side([&] {
            if (ConnectGuest(guest))
                received = guest->GetLevelFromServer();
        });
        EXPECT_TRUE(AcceptGuest(host));
        EXPECT_EQ(1, host->SetClientLevel(level));
        side.join();
        return received;
    }

    int Handshake(int level = 0)
    {
        EXPECT_TRUE(host->ConnectToClient());
        return GuestJoins(level);
    }

    // Polls the host until it has accepted a connection whose request is
    // still to come; the time just before the call that accepted it, which
    // is no later than the accept.
    long long WaitForAccept()
    {
        long long end = PlayFixtureNowMs() + POLL_LIMIT_MS;
        long long before = PlayFixtureNowMs();
        while (!host->clientAccepted && before < end) {
            EXPECT_FALSE(host->IsClientConnected());
            if (host->clientAccepted)
                break;
            SDL_Delay(1);
            before = PlayFixtureNowMs();
        }
        EXPECT_TRUE(host->clientAccepted);
        return before;
    }

    // One step's exchange on both sides; the host's result.
    int Exchange(DataBuffer::NetData hostLocal, DataBuffer::NetData guestLocal, DataBuffer::NetData* atHost,
                 DataBuffer::NetData* atGuest)
    {
        int guestResult = 0;
        std::thread side([&] { guestResult = guest->RequestForData(&guestLocal, atGuest); });
        int hostResult = host->RequestForData(&hostLocal, atHost);
        side.join();
        EXPECT_EQ(hostResult, guestResult);
        return hostResult;
    }
};

TEST_F(LinkTest, HandshakeCarriesTheHostsLevelIndexAsASignedByte)
{
    struct Case {
        int hostIndex, received;
    } cases[] = {{5, 5}, {0, 0}, {127, 127}, {128, -128}, {200, -56}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.received, Handshake(c.hostIndex)) << "index " << c.hostIndex;
        EXPECT_EQ(DataBuffer::ROLE_HOST, host->role);
        EXPECT_EQ(DataBuffer::ROLE_GUEST, guest->role);
        EXPECT_TRUE(guest->open);
        guest->CloseConnection();
        host->CloseConnection();
        EXPECT_FALSE(host->clientAccepted);
    }
}

TEST_F(LinkTest, HostIgnoresTheValueOfTheGuestsByteAndAnswersOnlyOnceItArrived)
{
    ASSERT_TRUE(host->ConnectToClient());
    ASSERT_TRUE(ConnectGuest(guest));
    // Accepted, but no request yet: not connected, and the call does not wait.
    WaitForAccept();
    long long before = PlayFixtureNowMs();
    EXPECT_FALSE(host->IsClientConnected());
    EXPECT_LT(PlayFixtureNowMs() - before, NOT_WAITING_MS);

    unsigned char odd = 77;
    ASSERT_EQ(1, send(guest->guestSocket, &odd, 1, 0));
    ASSERT_TRUE(AcceptGuest(host));
    before = PlayFixtureNowMs();
    EXPECT_EQ(1, host->SetClientLevel(3));
    EXPECT_LT(PlayFixtureNowMs() - before, NOT_WAITING_MS);
    unsigned char answer = 0;
    ASSERT_EQ(DataBuffer::RECEIVE_OK, DataBuffer::ReceiveExact(guest->guestSocket, &answer, 1, POLL_LIMIT_MS));
    EXPECT_EQ(3, answer);
}

TEST_F(LinkTest, StepExchangeSwapsTheRecords)
{
    ASSERT_EQ(0, Handshake());
    for (int step = 0; step < 20; step++) {
        DataBuffer::NetData hostLocal = {(unsigned char)(step % 9), (unsigned char)step};
        DataBuffer::NetData guestLocal = {(unsigned char)((step + 4) % 9), (unsigned char)(80 + step)};
        DataBuffer::NetData atHost = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        DataBuffer::NetData atGuest = atHost;
        ASSERT_EQ(1, Exchange(hostLocal, guestLocal, &atHost, &atGuest));
        EXPECT_EQ(guestLocal.action, atHost.action);
        EXPECT_EQ(guestLocal.index, atHost.index);
        EXPECT_EQ(hostLocal.action, atGuest.action);
        EXPECT_EQ(hostLocal.index, atGuest.index);
    }
}

// Records that arrive one byte at a time, in either direction, are read
// whole and the stream stays aligned.
TEST_F(LinkTest, SplitRecordsAreReadWhole)
{
    ASSERT_EQ(0, Handshake());
    for (int step = 0; step < 4; step++) {
        unsigned char fromGuest[2] = {(unsigned char)step, (unsigned char)(90 + step)};
        std::thread side([&] {
            send(guest->guestSocket, fromGuest, 1, 0);
            SDL_Delay(60);
            send(guest->guestSocket, fromGuest + 1, 1, 0);
        });
        DataBuffer::NetData local = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        DataBuffer::NetData remote = local;
        EXPECT_EQ(1, host->RequestForData(&local, &remote));
        side.join();
        EXPECT_EQ(fromGuest[0], remote.action);
        EXPECT_EQ(fromGuest[1], remote.index);
        unsigned char echoed[2];
        ASSERT_EQ(DataBuffer::RECEIVE_OK, DataBuffer::ReceiveExact(guest->guestSocket, echoed, 2, POLL_LIMIT_MS));
        EXPECT_EQ(DataBuffer::NET_NONE, echoed[0]);

        unsigned char fromHost[2] = {(unsigned char)(step + 1), (unsigned char)(10 + step)};
        DataBuffer::NetData guestLocal = {1, 81};
        DataBuffer::NetData atGuest = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        int guestResult = 0;
        std::thread other([&] { guestResult = guest->RequestForData(&guestLocal, &atGuest); });
        unsigned char sent[2];
        ASSERT_EQ(2, SDLNet_TCP_Recv(host->peerSocket, sent, 2));
        SDLNet_TCP_Send(host->peerSocket, fromHost, 1);
        SDL_Delay(60);
        SDLNet_TCP_Send(host->peerSocket, fromHost + 1, 1);
        other.join();
        EXPECT_EQ(1, guestResult);
        EXPECT_EQ(fromHost[0], atGuest.action);
        EXPECT_EQ(fromHost[1], atGuest.index);
    }
    EXPECT_FALSE(host->broken);
    EXPECT_FALSE(guest->broken);
}

// A peer that fails in the middle of a round: the receiving side's
// exchange fails after at most the time-out (at once when the peer has
// closed), with one line, closes its link, and every later exchange fails
// at once and silently.
TEST_F(LinkTest, FailingPeerBreaksTheLinkOnce)
{
    struct Case {
        const char* name;
        bool receiverIsHost;
        int bytesSent; // of the record, before the peer stops
        bool closes;   // the peer closes; else it stays silent
    } cases[] = {
        {"guest silent", true, 0, false},       {"guest sends half and is silent", true, 1, false},
        {"guest leaves", true, 0, true},        {"guest sends half and leaves", true, 1, true},
        {"host silent", false, 0, false},       {"host sends half and is silent", false, 1, false},
        {"host leaves", false, 0, true},        {"host sends half and leaves", false, 1, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0, Handshake()) << c.name;
        DataBuffer* receiver = c.receiverIsHost ? host : guest;
        DataBuffer* peer = c.receiverIsHost ? guest : host;
        unsigned char half = 3;
        if (c.bytesSent > 0) {
            if (c.receiverIsHost)
                ASSERT_EQ(1, send(guest->guestSocket, &half, 1, 0));
            else
                ASSERT_EQ(1, SDLNet_TCP_Send(host->peerSocket, &half, 1));
        }
        if (c.closes)
            peer->CloseConnection();
        DataBuffer::NetData local = {2, 5};
        DataBuffer::NetData remote = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        testing::internal::CaptureStderr();
        // A closed peer must show at once, so its case keeps the long time-out.
        if (!c.closes)
            DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
        long long before = PlayFixtureNowMs();
        int first = receiver->RequestForData(&local, &remote);
        long long took = PlayFixtureNowMs() - before;
        DataBuffer::receiveTimeoutMs = LONG_TIMEOUT_MS;
        before = PlayFixtureNowMs();
        int second = receiver->RequestForData(&local, &remote);
        long long again = PlayFixtureNowMs() - before;
        std::string lines = testing::internal::GetCapturedStderr();

        EXPECT_EQ(0, first) << c.name;
        EXPECT_EQ(0, second) << c.name;
        EXPECT_TRUE(receiver->broken) << c.name;
        EXPECT_FALSE(receiver->open) << c.name;
        EXPECT_EQ(DataBuffer::NET_NONE, remote.action) << c.name;
        EXPECT_EQ(DataBuffer::NET_NONE, remote.index) << c.name;
        EXPECT_EQ(1, PlayFixtureCount(lines, "\n")) << c.name << ": " << lines;
        EXPECT_NE(std::string::npos, lines.find(c.closes ? "closed" : "nothing from the other machine"))
            << c.name << ": " << lines;
        if (c.closes) {
            EXPECT_LT(took, NOT_WAITING_MS) << c.name;
        } else {
            EXPECT_GE(took, SHORT_TIMEOUT_MS - 1) << c.name;
            EXPECT_LT(took, SHORT_TIMEOUT_MS + SLACK_MS) << c.name;
        }
        EXPECT_LT(again, NOT_WAITING_MS) << c.name;
        EXPECT_EQ(0, receiver->SetClientLevel(1) + receiver->GetLevelFromServer() + 1) << c.name;

        // A new pair for the next row, as a new round makes.
        guest->CloseConnection();
        host->CloseConnection();
        delete guest;
        delete host;
        host = new DataBuffer();
        guest = new DataBuffer();
    }
}

TEST_F(LinkTest, SilentGuestIsDroppedAndTheHostAcceptsTheNext)
{
    ASSERT_TRUE(host->ConnectToClient());
    DataBuffer silent;
    ASSERT_TRUE(ConnectGuest(&silent));
    testing::internal::CaptureStdout();
    // Timed from the accept, which the silence is counted from; the host
    // looks at the time-out in force when it polls.
    long long accepted = WaitForAccept();
    DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
    long long dropped = accepted;
    while (host->clientAccepted && dropped - accepted < SHORT_TIMEOUT_MS + SLACK_MS) {
        EXPECT_FALSE(host->IsClientConnected());
        dropped = PlayFixtureNowMs();
        SDL_Delay(2);
    }
    DataBuffer::receiveTimeoutMs = LONG_TIMEOUT_MS;
    std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(host->clientAccepted);
    EXPECT_GE(dropped - accepted, SHORT_TIMEOUT_MS);
    EXPECT_EQ(1, PlayFixtureCount(lines, "asked for no level")) << lines;
    EXPECT_TRUE(host->open); // still listening

    EXPECT_EQ(4, GuestJoins(4));
    silent.CloseConnection();
}

TEST_F(LinkTest, GuestThatLeavesBeforeAskingIsDroppedAtOnce)
{
    ASSERT_TRUE(host->ConnectToClient());
    ASSERT_TRUE(ConnectGuest(guest));
    guest->CloseConnection();
    testing::internal::CaptureStdout();
    // Well inside the time-out: the closed connection shows at once.
    for (int i = 0; i < 20; i++) {
        EXPECT_FALSE(host->IsClientConnected());
        SDL_Delay(1);
    }
    std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(host->clientAccepted);
    EXPECT_EQ(1, PlayFixtureCount(lines, "apparently we are connected")) << lines;
    EXPECT_EQ(1, PlayFixtureCount(lines, "left before asking")) << lines;
    EXPECT_TRUE(host->open);
}

// A guest whose request is followed by its close (it gave up waiting) or by
// more bytes (no guest sends anything before the answer) is not the other
// player of a round: the host drops it and goes on waiting for the next.
TEST_F(LinkTest, GuestThatGaveUpOrSentMoreThanItsRequestIsNeverAnswered)
{
    struct Case {
        const char* name;
        int bytes;           // sent before the host first polls
        bool closesAfterwards;
    } cases[] = {
        {"request then close", 1, true},
        {"request and one byte more", 2, false},
        {"request and a whole record more", 3, false},
    };
    ASSERT_TRUE(host->ConnectToClient());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int raw = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(raw, 0);
        struct sockaddr_in at = DeafListener::Address();
        ASSERT_EQ(0, connect(raw, (struct sockaddr*)&at, sizeof at));
        unsigned char bytes[3] = {1, 5, 160};
        ASSERT_EQ(c.bytes, (int)send(raw, bytes, c.bytes, 0));
        if (c.closesAfterwards)
            close(raw);
        // Accepting and dropping can be one poll: the host's own line says
        // when it is done.
        bool answered = false;
        std::string lines;
        long long end = PlayFixtureNowMs() + POLL_LIMIT_MS;
        while (!answered && PlayFixtureNowMs() < end && PlayFixtureCount(lines, "dropped") == 0) {
            testing::internal::CaptureStdout();
            answered = host->IsClientConnected();
            lines += testing::internal::GetCapturedStdout();
            SDL_Delay(1);
        }
        EXPECT_FALSE(answered);
        EXPECT_EQ(1, PlayFixtureCount(lines, "apparently we are connected")) << lines;
        EXPECT_FALSE(host->clientAccepted);
        EXPECT_EQ(1, PlayFixtureCount(lines, "gave up before it was answered")) << lines;
        EXPECT_TRUE(host->open);
        if (!c.closesAfterwards)
            close(raw);
    }
    // The next real guest still gets its level.
    EXPECT_EQ(3, GuestJoins(3));
}

// The handshake failing on the host's side leaves it listening for the
// next guest, as its page goes on waiting.
TEST_F(LinkTest, FailedHandshakeLeavesTheHostListening)
{
    ASSERT_TRUE(host->ConnectToClient());
    DataBuffer silent;
    ASSERT_TRUE(ConnectGuest(&silent));
    WaitForAccept();
    DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
    long long before = PlayFixtureNowMs();
    EXPECT_EQ(0, host->SetClientLevel(2)); // the request never comes
    EXPECT_LT(PlayFixtureNowMs() - before, SHORT_TIMEOUT_MS + SLACK_MS);
    DataBuffer::receiveTimeoutMs = LONG_TIMEOUT_MS;
    EXPECT_FALSE(host->clientAccepted);
    EXPECT_FALSE(host->broken);

    EXPECT_EQ(2, GuestJoins(2));
    silent.CloseConnection();
}

TEST_F(LinkTest, SecondConnectionDuringTheRoundIsRefused)
{
    ASSERT_EQ(0, Handshake());
    DataBuffer intruder;
    long long longest = 0;
    // Past the attempt's own bound, so the outcome is known either way.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AttemptOutcome(&intruder, DataBuffer::NET_CONNECT_TIMEOUT_MS + SLACK_MS, &longest));
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(intruder.open);
    EXPECT_FALSE(intruder.connecting);
    // Refused, not left hanging until the attempt gave up.
    EXPECT_EQ(1, PlayFixtureCount(lines, "could not connect")) << lines;
    EXPECT_EQ(0, PlayFixtureCount(lines, "no answer")) << lines;
    EXPECT_LT(longest, NOT_WAITING_MS);
    // The round's own link goes on.
    DataBuffer::NetData hostLocal = {1, 2}, guestLocal = {3, 84};
    DataBuffer::NetData atHost, atGuest;
    EXPECT_EQ(1, Exchange(hostLocal, guestLocal, &atHost, &atGuest));
    EXPECT_EQ(84, atHost.index);
}

TEST_F(LinkTest, RefusedConnectionFailsAtOnceAndIsTriedAgainSayingSoOnce)
{
    // Nobody listens: every attempt is refused and no call waits. The page
    // tries on every frame, so the refusal is told once, not once a frame.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    long long longest = 0;
    int failures = 0;
    const int ATTEMPTS = 5;
    for (int i = 0; i < ATTEMPTS; i++) {
        EXPECT_FALSE(AttemptOutcome(guest, DataBuffer::NET_CONNECT_TIMEOUT_MS + SLACK_MS, &longest));
        if (!guest->connecting)
            failures++;
    }
    std::string lines = testing::internal::GetCapturedStderr();
    lines += testing::internal::GetCapturedStdout();
    EXPECT_LT(longest, NOT_WAITING_MS);
    EXPECT_EQ(ATTEMPTS, failures);
    EXPECT_EQ(1, PlayFixtureCount(lines, "could not connect")) << lines;
    EXPECT_EQ(1, PlayFixtureCount(lines, "Client trying to connect")) << lines;
    EXPECT_EQ(1, PlayFixtureCount(lines, "Client Resolved host")) << lines;
    EXPECT_FALSE(guest->open);

    // Once the host listens the next attempt connects, and says so.
    ASSERT_TRUE(host->ConnectToClient());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ConnectGuest(guest));
    lines = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(guest->open);
    EXPECT_EQ(1, PlayFixtureCount(lines, "Client connected to server")) << lines;

    // A new request, after the player left and came back, starts its lines afresh.
    guest->CloseConnection();
    host->CloseConnection();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; i++)
        EXPECT_FALSE(AttemptOutcome(guest, DataBuffer::NET_CONNECT_TIMEOUT_MS + SLACK_MS, &longest));
    lines = testing::internal::GetCapturedStderr();
    lines += testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, PlayFixtureCount(lines, "could not connect")) << lines;
    EXPECT_EQ(1, PlayFixtureCount(lines, "Client trying to connect")) << lines;
    EXPECT_EQ(1, PlayFixtureCount(lines, "Client Resolved host")) << lines;
}

TEST_F(LinkTest, AddressesThatAreNoHostFailAtOnce)
{
    const char* wrong[] = {"300.1.1.1", "1.2.3", "1..2.3", "", "1.2.3.4.5", "0001.2.3.4"};
    for (const char* address : wrong) {
        long long before = PlayFixtureNowMs();
        EXPECT_FALSE(guest->ConnectToServer(address)) << address;
        EXPECT_FALSE(guest->connecting) << address;
        EXPECT_LT(PlayFixtureNowMs() - before, NOT_WAITING_MS) << address;
    }
    // Zeros in front are read as decimal, as the player typed them.
    ASSERT_TRUE(host->ConnectToClient());
    long long end = PlayFixtureNowMs() + POLL_LIMIT_MS;
    bool connected = false;
    while (!connected && PlayFixtureNowMs() < end)
        connected = guest->ConnectToServer("127.000.000.001");
    EXPECT_TRUE(connected);
}

// An address that never answers: the attempt runs in the background, each
// call returns at once, the attempt gives up after its bound, and closing
// the link ends it at once.
TEST_F(LinkTest, UnansweredConnectionNeverHoldsTheCaller)
{
    DeafListener deaf(true);
    ASSERT_GE(deaf.listener, 0);
    ASSERT_GE(deaf.filler, 0);

    testing::internal::CaptureStderr();
    long long start = PlayFixtureNowMs();
    long long longest = 0;
    int calls = 0;
    bool connected = false;
    while (!connected && PlayFixtureNowMs() - start < DataBuffer::NET_CONNECT_TIMEOUT_MS + SLACK_MS) {
        long long before = PlayFixtureNowMs();
        connected = guest->ConnectToServer(LOOPBACK);
        long long took = PlayFixtureNowMs() - before;
        if (took > longest)
            longest = took;
        calls++;
        if (calls > 1 && !guest->connecting)
            break; // the attempt gave up
        SDL_Delay(5);
    }
    long long gaveUp = PlayFixtureNowMs() - start;
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(connected);
    EXPECT_FALSE(guest->connecting);
    EXPECT_LT(longest, NOT_WAITING_MS);
    EXPECT_GE(gaveUp, DataBuffer::NET_CONNECT_TIMEOUT_MS - 1);
    EXPECT_LT(gaveUp, DataBuffer::NET_CONNECT_TIMEOUT_MS + SLACK_MS);
    EXPECT_EQ(1, PlayFixtureCount(lines, "no answer")) << lines;
    printf("unanswered connect: %d calls, longest %lld ms, gave up after %lld ms\n", calls, longest, gaveUp);

    // The next call starts a new attempt; closing the link ends it at once.
    EXPECT_FALSE(guest->ConnectToServer(LOOPBACK));
    EXPECT_TRUE(guest->connecting);
    long long before = PlayFixtureNowMs();
    guest->CloseConnection();
    EXPECT_LT(PlayFixtureNowMs() - before, NOT_WAITING_MS);
    EXPECT_FALSE(guest->connecting);
    EXPECT_EQ(-1, guest->guestSocket);
}

TEST_F(LinkTest, PortInUseIsAReasonNotAnExit)
{
    DeafListener taken(false);
    ASSERT_GE(taken.listener, 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(host->ConnectToClient());
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(host->open);
    EXPECT_FALSE(host->lastError.empty());
    EXPECT_EQ(std::string::npos, host->lastError.find('\n')) << host->lastError;
    EXPECT_NE(std::string::npos, host->lastError.find(std::to_string(DataBuffer::port))) << host->lastError;
    EXPECT_NE(std::string::npos, lines.find("(databuffer) SDLNet_TCP_Open: ")) << lines;
    // Its line ends there: nothing of it runs into the next line.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ('\n', lines.back()) << lines;
    EXPECT_FALSE(host->IsClientConnected());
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
    EXPECT_EQ(DataBuffer::NET_NONE, remote.action);
}

TEST_F(LinkTest, ResetConnectionClosesBothSidesSockets)
{
    ASSERT_EQ(0, Handshake());
    host->ResetConnection();
    guest->ResetConnection();
    EXPECT_FALSE(host->open);
    EXPECT_FALSE(guest->open);
    EXPECT_TRUE(host->mainSocket == NULL);
    EXPECT_TRUE(host->peerSocket == NULL);
    EXPECT_EQ(-1, guest->guestSocket);
    // A fresh link listens on the same port again.
    DataBuffer* next = new DataBuffer();
    EXPECT_TRUE(next->ConnectToClient());
    next->CloseConnection();
    delete next;
}

// The exact read itself, over a socket pair: how the bytes come decides
// the outcome, never how they are split.
TEST(ReceiveExactTest, OutcomeByWhatTheSenderDoes)
{
    struct Case {
        const char* name;
        int chunks[3];  // bytes written, a pause before each; 0 ends
        bool closes;    // the writer closes after its chunks
        int expected;
    } cases[] = {
        {"whole", {2, 0, 0}, false, DataBuffer::RECEIVE_OK},
        {"one and one", {1, 1, 0}, false, DataBuffer::RECEIVE_OK},
        {"more than asked", {3, 0, 0}, false, DataBuffer::RECEIVE_OK},
        {"half, then closed", {1, 0, 0}, true, DataBuffer::RECEIVE_CLOSED},
        {"nothing, closed", {0, 0, 0}, true, DataBuffer::RECEIVE_CLOSED},
        {"half, then silent", {1, 0, 0}, false, DataBuffer::RECEIVE_TIMEOUT},
        {"silent", {0, 0, 0}, false, DataBuffer::RECEIVE_TIMEOUT},
    };
    for (const Case& c : cases) {
        // Only a case that is to time out gets a short time-out: the others
        // must end on the bytes or the close, long before the deadline.
        int timeout = c.expected == DataBuffer::RECEIVE_TIMEOUT ? SHORT_TIMEOUT_MS : LONG_TIMEOUT_MS;
        int pair[2];
        ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
        std::thread writer([&] {
            unsigned char bytes[3] = {7, 8, 9};
            int at = 0;
            for (int i = 0; i < 3 && c.chunks[i] > 0; i++) {
                SDL_Delay(20);
                send(pair[1], bytes + at, (size_t)c.chunks[i], 0);
                at += c.chunks[i];
            }
            if (c.closes)
                close(pair[1]);
        });
        unsigned char got[2] = {0, 0};
        long long before = PlayFixtureNowMs();
        int result = DataBuffer::ReceiveExact(pair[0], got, 2, timeout);
        long long took = PlayFixtureNowMs() - before;
        writer.join();
        EXPECT_EQ(c.expected, result) << c.name;
        if (result == DataBuffer::RECEIVE_OK) {
            EXPECT_EQ(7, got[0]) << c.name;
            EXPECT_EQ(8, got[1]) << c.name;
        }
        if (result == DataBuffer::RECEIVE_TIMEOUT) {
            EXPECT_GE(took, timeout - 1) << c.name;
            EXPECT_LT(took, timeout + SLACK_MS) << c.name;
        } else {
            EXPECT_LT(took, NOT_WAITING_MS) << c.name;
        }
        close(pair[0]);
        if (!c.closes)
            close(pair[1]);
    }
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
        long long end = PlayFixtureNowMs() + POLL_LIMIT_MS;
        bool connected = false;
        while (!connected && PlayFixtureNowMs() < end)
            connected = game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, LOOPBACK);
        ASSERT_TRUE(connected);
        int hostResult = 0;
        std::thread side([&] {
            if (AcceptGuest(&host))
                hostResult = host.SetClientLevel(c.hostIndex);
        });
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
