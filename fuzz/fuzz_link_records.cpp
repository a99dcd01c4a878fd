// libFuzzer target: the bytes a host machine sends to a guest. Byte 0 picks
// which side this Game plays (bit 0 set: the host's slots are its own) and
// whether it nukes once the peer has gone (bit 1); the rest goes through a
// socket pair into the guest's link as the host would send it: the level
// index of the handshake, then one 2-byte record per step, then the end of
// the stream. The Game plays them through its exchange, its record checks
// and its step, on through the peer's leaving.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "play/DataBuffer.h"
#include "play/Game.h"
#include "play/PlayFixture.h"
#include "writer/LevelWriter.h"

namespace {

const size_t MAX_RECORDS = 96;       // steps of one input; longer inputs are cut
const int LEAD_STEPS = 28;           // steps after the intro before the records, so trundlets are out
const int STEPS_AFTER_LEAVING = 12;  // steps played alone after the link broke
const unsigned int TRUNDLETS = 12;   // of the level; each step moves all that are out
const int FLAG_HOST = 1;
const int FLAG_NUKE = 2;

Game* game = NULL;

// The play tests' small world (pictures, sprite sheet, archive) and its
// flat level, under steel everywhere so that no skill changes the ground
// and every input starts from the same; no builders, whose bricks would.
// Exits, water and a wall give the trundlets more to do.
void SetUp()
{
    game = PlayFixtureGame();
    if (game == NULL) {
        fprintf(stderr, "fuzz: cannot make the play fixture\n");
        abort();
    }
    LevelWriter level = PlayFixtureFlatLevel(TRUNDLETS);
    level.releaseRate = 99;
    level.tools[TOOL_INDEX_BUILDER] = 0;
    level.entrances.push_back(LevelWriterPoint(420, 120));
    level.exits.push_back(LevelWriterPoint(300, FIXTURE_FLOOR_Y));
    level.exits.push_back(LevelWriterPoint(120, FIXTURE_FLOOR_Y));
    level.water.push_back(LevelWriterWater(500, 540, FIXTURE_FLOOR_Y, 0));
    level.objects.push_back(LevelWriterObject::Rectangle(340, 110, 350, FIXTURE_FLOOR_Y - 1, 1));
    level.steel.push_back(LevelWriterArea(0, 0, 1599, 167));
    PlayFixtureLoad2(game, PlayFixtureWrite(level, "link_fuzz"), 0);
    // Every byte is in the socket before the Game reads; nothing waits.
    DataBuffer::receiveTimeoutMs = 1000;
}

bool WriteAll(int descriptor, const uint8_t* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(descriptor, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= (size_t)n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (game == NULL)
        SetUp();
    if (size < 1)
        return 0;
    int flags = data[0];
    size_t streamSize = size - 1;
    if (streamSize > 1 + 2 * MAX_RECORDS)
        streamSize = 1 + 2 * MAX_RECORDS;

    game->Init((flags & FLAG_HOST) ? StatusPanel::TWO_PLAYER_SERVER : StatusPanel::TWO_PLAYER_CLIENT);
    DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
    for (int i = 0; i < Game::INTRO_STEPS + LEAD_STEPS; i++) {
        DataBuffer::NetData local = none, remote = none;
        game->ProcessFrame(&local, &remote);
    }

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        abort();
    if (!WriteAll(pair[1], data + 1, streamSize))
        abort();
    // The host has said all it will; the guest's own records still go in.
    shutdown(pair[1], SHUT_WR);
    // A fresh link for every input, as every round gets one.
    delete game->dataBuffer;
    game->dataBuffer = new DataBuffer();
    game->dataBuffer->UseGuestSocket(pair[0]);
    game->GetLevelFromServer(1);

    size_t records = streamSize / 2 + 1;
    int alone = 0;
    bool going = true;
    for (size_t step = 0; going && step < records + STEPS_AFTER_LEAVING && alone < STEPS_AFTER_LEAVING; step++) {
        if (game->peerLeft) {
            alone++;
            if ((flags & FLAG_NUKE) && alone == 1) {
                game->localAction.action = DataBuffer::NET_ACTION_NUKE;
                game->localAction.index = DataBuffer::NET_NONE;
            }
        }
        going = game->AnimateFrame();
    }
    game->dataBuffer->ResetConnection();
    close(pair[1]);
    return 0;
}
