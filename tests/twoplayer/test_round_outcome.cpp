// How a round's end is counted, played to its end on each machine: the
// host's trundlets walk into the host's home, the guest's into the other,
// and the round end gives the round to the side with more at home, to
// nobody on equal counts; the result page then shows both rescue counts,
// both colours' rounds won and the verdict for the player at that machine.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "play/DataBuffer.h"
#include "play/Game.h"
#include "twoplayer/ClientGameScreen.h"
#include "twoplayer/ClientLevelSelect.h"
#include "twoplayer/MultiplayerGameOverScreen.h"
#include "twoplayer/ServerGameScreen.h"
#include "twoplayer/ServerLevelSelect.h"
#include "twoplayer/TwoPlayerPagesFixture.h"

using twop::TwoPlayerPagesTest;

namespace {

const int STEP_LIMIT = 5000;      // a fixture round ends in a few hundred steps
const int BLUE_WINS_BEFORE = 2;   // rounds won earlier in the run
const int GREEN_WINS_BEFORE = 5;
const int SIDE_START_COUNT = 40;  // the next round's count is this plus the home count

const char* const WON = "You won that round dude!";
const char* const LOST = "You lost that round. Loser!";
const char* const DRAW = "You both lose. The round was a draw!";

struct RoundCase {
    const char* what;
    int blueCount, greenCount; // trundlets each side may release this round
    int blueHome, greenHome;   // how many come home at each
    int blueWins, greenWins;   // rounds won after this one
    const char* hostVerdict;
    FONT_COLOR hostColour;
    const char* guestVerdict;
    FONT_COLOR guestColour;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.what; }

class RoundOutcomeTest : public TwoPlayerPagesTest, public testing::WithParamInterface<RoundCase> {};

TEST_P(RoundOutcomeTest, RoundEndCountsTheWinnerOnBothMachinesAndThePageSaysSo) {
    RoundCase c = GetParam();
    Build();
    Game* game = MenuItem::game;
    const DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "guest");
        loader->currentTwoPlayerLevel = 0;
        (host ? (MenuItem*)hostPage : (MenuItem*)guestPage)->Init();
        MultiplayerGameOverScreen* result =
            host ? hostPage->gameScreen->gameOverScreen : guestPage->gameScreen->gameOverScreen;
        game->blueWins = BLUE_WINS_BEFORE;
        game->greenWins = GREEN_WINS_BEFORE;
        game->blueCount = c.blueCount;
        game->greenCount = c.greenCount;

        // The other machine sends nothing; every step has both records.
        int steps = 0;
        while (!game->IsGameComplete() && steps < STEP_LIMIT) {
            DataBuffer::NetData local = none, remote = none;
            game->ProcessFrame(&local, &remote);
            steps++;
        }
        ASSERT_TRUE(game->IsGameComplete()) << "the round did not end in " << STEP_LIMIT << " steps";
        ASSERT_EQ(c.blueHome, game->BlueHome()) << "the fixture round went otherwise than planned";
        ASSERT_EQ(c.greenHome, game->GreenHome()) << "the fixture round went otherwise than planned";
        EXPECT_EQ(c.blueWins, game->blueWins);
        EXPECT_EQ(c.greenWins, game->greenWins);
        EXPECT_EQ(c.blueHome + SIDE_START_COUNT, game->blueCount);
        EXPECT_EQ(c.greenHome + SIDE_START_COUNT, game->greenCount);

        result->Init();
        std::vector<PageLine> lines = result->PageLines();
        EXPECT_EQ("Blue player rescued " + std::to_string(c.blueHome) + " Trundlets", TextAt(lines, 64));
        EXPECT_EQ("Green player rescued " + std::to_string(c.greenHome) + " Trundlets", TextAt(lines, 96));
        EXPECT_EQ("Blue player has won " + std::to_string(c.blueWins) + " games", TextAt(lines, 160));
        EXPECT_EQ("Green player has won " + std::to_string(c.greenWins) + " games", TextAt(lines, 192));
        EXPECT_EQ(host ? c.hostVerdict : c.guestVerdict, TextAt(lines, 256));
        for (const PageLine& line : lines)
            if (line.y == 256) {
                EXPECT_EQ(host ? c.hostColour : c.guestColour, line.colour);
            }
    }
}

// Six trundlets a round; releases alternate, the host first, so with counts
// of 2 and 4 the fifth turn has nobody to release and green gets three.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RoundOutcomeTest,
    testing::Values(RoundCase{"blue more", 4, 2, 4, 2, BLUE_WINS_BEFORE + 1, GREEN_WINS_BEFORE, WON, FONT_BLUE, LOST,
                              FONT_GREEN},
                    RoundCase{"green more", 2, 4, 2, 3, BLUE_WINS_BEFORE, GREEN_WINS_BEFORE + 1, LOST, FONT_BLUE,
                              WON, FONT_GREEN},
                    RoundCase{"equal", 3, 3, 3, 3, BLUE_WINS_BEFORE, GREEN_WINS_BEFORE, DRAW, FONT_RED, DRAW,
                              FONT_RED},
                    RoundCase{"nobody released", 0, 0, 0, 0, BLUE_WINS_BEFORE, GREEN_WINS_BEFORE, DRAW, FONT_RED,
                              DRAW, FONT_RED}),
    [](const testing::TestParamInfo<RoundCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

} // namespace
