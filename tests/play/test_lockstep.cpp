// A host and a guest in two processes play one scripted two-player round
// over 127.0.0.1: both must end in the same state and with the same round
// result. A guest that sends records outside its rights must leave the
// host exactly where an idle guest leaves it, and records that travel one
// byte at a time must change nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "runner/Runner.h"
#include "world/Level.h"

namespace {

const char* const LOOPBACK = "127.0.0.1";
const int CONNECT_TRIES = 2000;   // 5 ms apart
const int ROUND_STEP_LIMIT = 3000;
const int CHILD_SECONDS = 120;    // a side that hangs is killed
const int INTRO = 35;

const int SPLIT_PAUSE_MS = 1;     // between the bytes the relay passes on

// SCRIPT_SPLIT: the honest guest, whose link runs through a relay that
// passes every byte on its own, in both directions.
enum Script { SCRIPT_PLAY, SCRIPT_IDLE, SCRIPT_CHEAT, SCRIPT_SPLIT };

struct SideResult {
    int ok;              // 1 when the side played the round to its end
    int steps;
    uint64_t finalHash;
    uint64_t sequenceHash; // of every step's hash in order
    int blueHome, greenHome;
    int blueWins, greenWins;
    int blueCount, greenCount;
    int bombersLeft;     // the receiving side's own bomber stock at the end
};

struct ScriptLine {
    int step, action, slot;
};

// Honest actions of each side.
const ScriptLine HOST_PLAY[] = {{90, Level::TOOL_BUILDER, 0}, {100, Level::TOOL_BOMBER, 1},
                                {140, Level::TOOL_DIGGER, 2}, {420, 8, 160}};
const ScriptLine GUEST_PLAY[] = {{100, Level::TOOL_BLOCKER, 80}, {130, Level::TOOL_BASHER, 81},
                                 {160, Level::TOOL_BOMBER, 82}, {423, 8, 160}};
// Records a modified guest might send: host slots, a skill with no stock,
// an empty slot.
const ScriptLine GUEST_CHEAT[] = {{100, Level::TOOL_BLOCKER, 0}, {120, Level::TOOL_DIGGER, 1},
                                  {140, Level::TOOL_MINER, 80}, {160, Level::TOOL_CLIMBER, 150},
                                  {180, Level::TOOL_BOMBER, 3}};

LevelWriter RoundLevel()
{
    LevelWriter level = PlayFixtureFlatLevel(8);
    level.releaseRate = 70;
    level.tools[TOOL_INDEX_MINER] = 0;
    level.exits.push_back(LevelWriterPoint(260, FIXTURE_FLOOR_Y));
    level.exits.push_back(LevelWriterPoint(120, FIXTURE_FLOOR_Y));
    level.objects.push_back(LevelWriterObject::Rectangle(320, 110, 340, 149, 1));
    return level;
}

// Passes bytes between two descriptors one at a time with a pause after
// each, until either side closes; then closes both.
void RelayByteByByte(int a, int b)
{
    struct pollfd sides[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    long passed[2] = {0, 0}; // bytes passed on from each side
    bool going = true;
    while (going) {
        if (poll(sides, 2, 1000) < 0)
            break;
        for (int i = 0; i < 2 && going; i++) {
            if (sides[i].revents == 0)
                continue;
            unsigned char bytes[64];
            ssize_t got = recv(sides[i].fd, bytes, sizeof bytes, 0);
            if (got <= 0) {
                going = false;
                break;
            }
            for (ssize_t k = 0; k < got && going; k++) {
                going = send(sides[1 - i].fd, bytes + k, 1, MSG_NOSIGNAL) == 1;
                // A pause inside every record: each side's first byte is
                // its handshake byte, then come the records' first and
                // second bytes.
                if (++passed[i] % 2 == 0)
                    SDL_Delay(SPLIT_PAUSE_MS);
            }
        }
    }
    close(a);
    close(b);
}

// The guest's connection through the relay: the game's link gets one end
// of a socket pair, the relay the other and a connection to the host.
bool ConnectThroughRelay(Game* game, std::thread* relay)
{
    for (int i = 0; i < CONNECT_TRIES; i++) {
        int tcp = socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in at;
        memset(&at, 0, sizeof at);
        at.sin_family = AF_INET;
        at.sin_port = htons((uint16_t)DataBuffer::port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(tcp, (struct sockaddr*)&at, sizeof at) == 0) {
            int one = 1;
            setsockopt(tcp, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            int pair[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
                close(tcp);
                return false;
            }
            *relay = std::thread(RelayByteByByte, pair[1], tcp);
            game->dataBuffer->UseGuestSocket(pair[0]);
            return game->GetLevelFromServer(1) == 0;
        }
        close(tcp);
        SDL_Delay(5);
    }
    return false;
}

bool ConnectSide(Game* game, bool host)
{
    if (host) {
        if (!game->ConnectToGame(StatusPanel::TWO_PLAYER_SERVER, ""))
            return false;
        for (int i = 0; i < CONNECT_TRIES; i++) {
            if (game->WaitForClientToConnect())
                return game->SetClientLevel(0) == 1;
            SDL_Delay(5);
        }
        return false;
    }
    for (int i = 0; i < CONNECT_TRIES; i++) {
        if (game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, LOOPBACK))
            return game->GetLevelFromServer(1) == 0;
        SDL_Delay(5);
    }
    return false;
}

SideResult PlaySide(const std::string& path, bool host, Script script)
{
    SideResult r;
    memset(&r, 0, sizeof(r));
    Game* game = PlayFixtureGame();
    if (game == NULL)
        return r;
    PlayFixtureLoad2(game, path, host ? 0 : 1);
    std::thread relay;
    bool connected = script == SCRIPT_SPLIT ? ConnectThroughRelay(game, &relay) : ConnectSide(game, host);
    if (!connected) {
        if (relay.joinable())
            relay.join();
        return r;
    }

    const ScriptLine* lines = host ? HOST_PLAY : script == SCRIPT_CHEAT ? GUEST_CHEAT : GUEST_PLAY;
    int count = host ? (int)(sizeof(HOST_PLAY) / sizeof(HOST_PLAY[0]))
                     : script == SCRIPT_CHEAT ? (int)(sizeof(GUEST_CHEAT) / sizeof(GUEST_CHEAT[0]))
                                              : (int)(sizeof(GUEST_PLAY) / sizeof(GUEST_PLAY[0]));
    if (script == SCRIPT_IDLE)
        count = 0;

    uint64_t sequence = 1469598103934665603ULL;
    int step = 0;
    bool going = true;
    while (going && step < ROUND_STEP_LIMIT) {
        step++;
        for (int i = 0; i < count; i++) {
            if (lines[i].step != step)
                continue;
            if (lines[i].action == 8) {
                if (game->introFrame >= INTRO) {
                    game->localAction.action = DataBuffer::NET_ACTION_NUKE;
                    game->localAction.index = DataBuffer::NET_NONE;
                }
            } else if (script == SCRIPT_CHEAT) {
                // A modified guest writes whatever it likes on the wire.
                game->localAction.action = (unsigned char)lines[i].action;
                game->localAction.index = (unsigned char)lines[i].slot;
            } else {
                int chosen = game->ChooseSkillAction(lines[i].action, lines[i].slot);
                game->localAction.action = (unsigned char)chosen;
                game->localAction.index = (unsigned char)(chosen == DataBuffer::NET_NONE ? DataBuffer::NET_NONE
                                                                                         : lines[i].slot);
            }
        }
        going = game->AnimateFrame();
        uint64_t h = GameStateHash(game);
        sequence = (sequence ^ h) * 1099511628211ULL;
    }
    r.ok = going ? 0 : 1;
    r.steps = step;
    r.finalHash = GameStateHash(game);
    r.sequenceHash = sequence;
    r.blueHome = game->BlueHome();
    r.greenHome = game->GreenHome();
    r.blueWins = game->blueWins;
    r.greenWins = game->greenWins;
    r.blueCount = game->blueCount;
    r.greenCount = game->greenCount;
    r.bombersLeft = (*game->currentLevel->Tools())[Level::TOOL_BOMBER];
    if (relay.joinable())
        relay.join(); // ends with the round's link
    return r;
}

pid_t StartSide(const std::string& path, bool host, Script script, int* readFd)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        alarm(CHILD_SECONDS);
        SideResult r = PlaySide(path, host, script);
        ssize_t written = write(fds[1], &r, sizeof(r));
        close(fds[1]);
        fflush(stdout);
        _exit(written == (ssize_t)sizeof(r) ? 0 : 3);
    }
    close(fds[1]);
    *readFd = fds[0];
    return pid;
}

bool Collect(pid_t pid, int fd, SideResult* r)
{
    memset(r, 0, sizeof(*r));
    ssize_t got = read(fd, r, sizeof(*r));
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == (ssize_t)sizeof(*r) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Plays one round; host and guest results.
void PlayRound(Script guestScript, SideResult* host, SideResult* guest)
{
    std::string folder = PlayFixtureEnter();
    ASSERT_FALSE(folder.empty());
    std::string path = PlayFixtureWrite(RoundLevel(), "round");
    int hostFd = -1, guestFd = -1;
    pid_t hostPid = StartSide(path, true, SCRIPT_PLAY, &hostFd);
    ASSERT_GT(hostPid, 0);
    pid_t guestPid = StartSide(path, false, guestScript, &guestFd);
    ASSERT_GT(guestPid, 0);
    EXPECT_TRUE(Collect(hostPid, hostFd, host)) << "host process failed";
    EXPECT_TRUE(Collect(guestPid, guestFd, guest)) << "guest process failed";
}

// Two runs of a round (or its two sides) went the same way, step by step.
void ExpectSameRound(const SideResult& a, const SideResult& b)
{
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.sequenceHash, b.sequenceHash);
    EXPECT_EQ(a.finalHash, b.finalHash);
    EXPECT_EQ(a.blueHome, b.blueHome);
    EXPECT_EQ(a.greenHome, b.greenHome);
    EXPECT_EQ(a.blueWins, b.blueWins);
    EXPECT_EQ(a.greenWins, b.greenWins);
    EXPECT_EQ(a.blueCount, b.blueCount);
    EXPECT_EQ(a.greenCount, b.greenCount);
}

TEST(LockstepTest, HostAndGuestEndInTheSameState)
{
    SideResult host, guest;
    PlayRound(SCRIPT_PLAY, &host, &guest);
    ASSERT_EQ(1, host.ok);
    ASSERT_EQ(1, guest.ok);
    ExpectSameRound(host, guest);
    EXPECT_EQ(1, host.blueWins + host.greenWins + (host.blueHome == host.greenHome ? 1 : 0));
    // Each side spent one bomber of its own stock of ten.
    EXPECT_EQ(9, host.bombersLeft);
    EXPECT_EQ(9, guest.bombersLeft);
}

TEST(LockstepTest, CheatingGuestChangesNothingOnTheHost)
{
    SideResult idleHost, idleGuest, host, guest;
    PlayRound(SCRIPT_IDLE, &idleHost, &idleGuest);
    PlayRound(SCRIPT_CHEAT, &host, &guest);
    ASSERT_EQ(1, idleHost.ok);
    ASSERT_EQ(1, host.ok);
    EXPECT_EQ(idleHost.steps, host.steps);
    EXPECT_EQ(idleHost.sequenceHash, host.sequenceHash);
    EXPECT_EQ(idleHost.finalHash, host.finalHash);
    // The guest's own machine refuses the same records, so the two stay together.
    EXPECT_EQ(host.sequenceHash, guest.sequenceHash);
    EXPECT_EQ(9, host.bombersLeft);
    EXPECT_EQ(10, guest.bombersLeft);
}

TEST(LockstepTest, RecordsSplitOnTheWayChangeNothing)
{
    SideResult plainHost, plainGuest, host, guest;
    PlayRound(SCRIPT_PLAY, &plainHost, &plainGuest);
    PlayRound(SCRIPT_SPLIT, &host, &guest);
    ASSERT_EQ(1, host.ok);
    ASSERT_EQ(1, guest.ok);
    ExpectSameRound(host, guest);
    // The same round as with whole records.
    ExpectSameRound(plainHost, host);
    EXPECT_EQ(plainGuest.bombersLeft, guest.bombersLeft);
}

} // namespace
