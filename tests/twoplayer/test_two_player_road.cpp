// Two whole programs, host and guest, in two processes over 127.0.0.1:
// each runs the real main form with the real title and screens, driven by
// pushed key events and scripted mouse frames. Title, '2', Server on one
// and Client on the other, the address typed, start, a round in which both
// sides give skills, both result pages, then the next round on the next
// level. The simulation state hashes of the two sides must agree at every
// step of both rounds.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/Game.h"
#include "runner/Runner.h"
#include "screens/MainForm.h"
#include "screens/TitleScreenMenu.h"
#include "twoplayer/ClientGameScreen.h"
#include "twoplayer/ClientLevelSelect.h"
#include "twoplayer/ClientSetup.h"
#include "twoplayer/MultiplayerGameOverScreen.h"
#include "twoplayer/ServerGameScreen.h"
#include "twoplayer/ServerLevelSelect.h"
#include "twoplayer/TwoPlayerSetupScreen.h"
#include "twoplayer/TwoPlayerSupport.h"
#include "world/Level.h"
#include "world/Trundlet.h"

using namespace onep;

namespace {

const int WIDTH = 640, HEIGHT = 400;
const int ROUND_TRUNDLETS = 7;      // four for the host, who releases first, and three for the guest
const int ROUND_RATE = 90;
const int MAX_STEPS = 2000;         // a round of the fixture level ends far earlier
const int SECOND_ROUND_STEPS = 80;  // steps of the next round both sides play before they stop
const int FRAME_LIMIT = 200000;     // display frames a side may take for its whole script
const int CHILD_SECONDS = 240;      // a side that hangs is killed
const int SKILLS_PER_SIDE = 2;
const int CLICK_MARGIN = 80;        // window pixels kept from the scrolling edges

struct RoundRecord {
    int steps;
    uint64_t hashes[MAX_STEPS];
};

struct SideReport {
    int stage;                  // how far the script got; STAGE_DONE at its end
    int firstLevel, secondLevel; // two-player index of each round's level
    RoundRecord first, second;
    int blueRescued, greenRescued;
    int blueWins, greenWins;
    bool roundWon;
    char outcome[64];           // the result page's won / lost / draw line
    int ownClimbersLeft;        // this side's climber stock at the round's end
    int peerClimbersLeft;       // the other side's stock as this machine saw it
    int skillsGiven;            // clicks that gave a skill
    int levelAfterRound;        // two-player index on the level page after the result
    bool peerLeft;              // the last round played was left by the other side
    int counts[2];              // blue and green on the level page before the round checked
    int roundCounts[2];         // blue and green in force once the round checked has its handshake
    char waitingLine[64];       // the guest's bottom line while the host was not waiting
    char secondResult[8][64];   // the result page of the round checked
};

enum {
    STAGE_START,
    STAGE_CHOICE,
    STAGE_SIDE_PAGE,
    STAGE_FIRST_ROUND,
    STAGE_RESULT,
    STAGE_SECOND_ROUND,
    STAGE_DONE
};

// One pass of the main loop with the test's mouse.
class Driver {
public:
    MainForm& form;
    int frames = 0;
    int mouseX = WIDTH / 2, mouseY = HEIGHT / 4;

    explicit Driver(MainForm& f) : form(f) {}

    void Frame(int left = 0) {
        frames++;
        form.handle_sdl_events();
        form.currentScreen = form.currentScreen->SetMouse(mouseX, mouseY, left, 0);
        form.currentScreen->Draw(form.screen);
        SDL_Flip(form.screen);
    }

    void Click(int x, int y) {
        mouseX = x;
        mouseY = y;
        Frame(1);
        Frame(0);
    }

    bool UntilIdleOn(MenuItem* target) {
        while (frames < FRAME_LIMIT) {
            if (form.currentScreen == target && target->scrlock()) return true;
            Frame();
        }
        return false;
    }

    // The key presses go through the main loop's own event handling.
    void Type(const char* keys) {
        for (const char* k = keys; *k; k++) {
            Press(*k);
            Frame();
        }
    }
};

// Plays one round on the game screen until its result page is idle:
// records the state hash of every step and gives climbers to the first
// trundlets of this side that walk through the middle of the view.
bool PlayRound(Driver& d, MenuItem* gameScreen, MenuItem* result, bool host, RoundRecord* record, int stopAfter,
               int* skillsGiven) {
    Game* game = MenuItem::game;
    record->steps = 0;
    int lastFrame = game->frameNumber;
    int wanted = skillsGiven ? SKILLS_PER_SIDE : 0;
    int skilled[SKILLS_PER_SIDE] = {-1, -1};
    int given = 0;
    int aimed = -1;
    while (d.frames < FRAME_LIMIT) {
        if (d.form.currentScreen == result && result->scrlock()) break;
        if (stopAfter && record->steps >= stopAfter) break;
        // Aim at an own trundlet in play that has no skill yet and stands
        // well inside the view; keep the pointer on it until the click's step.
        int left = 0;
        if (given < wanted && d.form.currentScreen == gameScreen && gameScreen->scrlock()) {
            int first = host ? 0 : Game::SIDE_SLOTS;
            int chosen = -1;
            for (int i = first; i < first + Game::SIDE_SLOTS && chosen < 0; i++) {
                Trundlet* t = game->trundlets[i];
                if (!game->IsSkillTarget(t) || (given > 0 && skilled[0] == i)) continue;
                int x = t->position->x - game->statusPanel->viewport.x + 4;
                int y = t->position->y - game->statusPanel->viewport.y + 9;
                if (x > CLICK_MARGIN && x < WIDTH - CLICK_MARGIN && y > 0 && y < game->statusPanel->panelY && t->fallDistance == 0) {
                    chosen = i;
                    d.mouseX = x;
                    d.mouseY = y;
                }
            }
            if (chosen >= 0 && chosen != aimed) {
                aimed = chosen;
                left = 1;
            }
        }
        int climbersBefore = (*game->currentLevel->Tools())[Level::TOOL_CLIMBER];
        d.Frame(left);
        if (left) d.Frame(0);
        if ((*game->currentLevel->Tools())[Level::TOOL_CLIMBER] < climbersBefore && given < wanted)
            skilled[given++] = aimed;
        if (game->frameNumber != lastFrame) {
            lastFrame = game->frameNumber;
            if (record->steps < MAX_STEPS) record->hashes[record->steps] = GameStateHash(game);
            record->steps++;
        }
    }
    if (skillsGiven) *skillsGiven = given;
    d.mouseX = WIDTH / 2;
    d.mouseY = HEIGHT / 4;
    return stopAfter ? record->steps >= stopAfter : d.form.currentScreen == result;
}

// One side's screens in a real main form.
struct Side {
    bool host;
    LevelLoader* loader;
    MainForm form;
    Driver d;
    MenuItem* sidePage = nullptr;
    TwoPlayerGameScreen* gameScreen = nullptr;
    MultiplayerGameOverScreen* result = nullptr;

    Side(bool isHost, const std::vector<std::string>& levels)
        : host(isHost), loader(twop::TwoPlayerCatalogue(levels)), form(WIDTH, HEIGHT, false, false, 4), d(form) {
        MenuItem::levelLoader = loader;
    }

    // From the title to this side's level page, as a player goes.
    bool Open(SideReport* r) {
        if (!form.Init(WIDTH, HEIGHT, 32, false, 4)) return false;
        TitleScreenMenu* title = dynamic_cast<TitleScreenMenu*>(form.currentScreen);
        if (!title || !title->twoPlayerScreen) return false;
        TwoPlayerSetupScreen* choice = title->twoPlayerScreen;
        ServerLevelSelect* hostPage = choice->serverLevelSelect;
        ClientLevelSelect* guestPage = choice->clientSetup->levelSelect;
        sidePage = host ? (MenuItem*)hostPage : (MenuItem*)guestPage;
        gameScreen = host ? (TwoPlayerGameScreen*)hostPage->gameScreen : (TwoPlayerGameScreen*)guestPage->gameScreen;
        result = gameScreen->gameOverScreen;
        if (!d.UntilIdleOn(title)) return false;
        Press('2');
        if (!d.UntilIdleOn(choice)) return false;
        r->stage = STAGE_CHOICE;
        if (host) {
            d.Click(240, 245); // "Server"
            if (!d.UntilIdleOn(hostPage)) return false;
        } else {
            d.Click(370, 245); // "Client"
            if (!d.UntilIdleOn(choice->clientSetup)) return false;
            d.Type("127.0.0.1");
            Press(13);
            if (!d.UntilIdleOn(guestPage)) return false;
        }
        r->stage = STAGE_SIDE_PAGE;
        return true;
    }

    // Start: the host listens, the guest tries until the host accepts.
    bool Start() {
        d.Click(WIDTH / 2, 300);
        return d.UntilIdleOn(gameScreen);
    }

    // Plays the round to its result page and notes it; back on the level page after.
    bool RoundToResult(RoundRecord* record, int* skillsGiven, SideReport* r) {
        if (!PlayRound(d, gameScreen, result, host, record, 0, skillsGiven)) return false;
        r->peerLeft = MenuItem::game->peerLeft;
        std::vector<PageLine> lines = result->PageLines();
        memset(r->secondResult, 0, sizeof r->secondResult);
        for (size_t i = 0; i < lines.size() && i < 8; i++)
            snprintf(r->secondResult[i], sizeof r->secondResult[i], "%s", lines[i].text.c_str());
        return true;
    }

    // What each side may release in the round just started.
    static void NoteRoundCounts(SideReport* r) {
        r->roundCounts[0] = MenuItem::game->blueCount;
        r->roundCounts[1] = MenuItem::game->greenCount;
    }

    // The numbers on the level page's two count lines; the rest of a line
    // marks which side is this one.
    void NoteCounts(SideReport* r) {
        std::vector<PageLine> lines = PageLine::LevelLines(host);
        for (int i = 0; i < 2; i++) {
            const std::string& text = lines[2 + i].text;
            size_t from = text.find("has ");
            r->counts[i] = from == std::string::npos ? -1 : atoi(text.c_str() + from + 4);
        }
    }
};

void RunSide(bool host, const std::vector<std::string>& levels, SideReport* r) {
    FreshProfile(host ? "host" : "guest");
    Side side(host, levels);
    if (!side.Open(r)) return;
    LevelLoader* loader = side.loader;
    MenuItem* sidePage = side.sidePage;
    TwoPlayerGameScreen* gameScreen = side.gameScreen;
    MultiplayerGameOverScreen* result = side.result;
    Driver& d = side.d;

    for (int round = 0; round < 2; round++) {
        if (!side.Start()) return;
        (round == 0 ? r->firstLevel : r->secondLevel) = loader->currentTwoPlayerLevel;
        if (round == 1) {
            Side::NoteRoundCounts(r);
            r->stage = STAGE_SECOND_ROUND;
            if (!PlayRound(d, gameScreen, result, host, &r->second, SECOND_ROUND_STEPS, nullptr)) return;
            break;
        }
        r->stage = STAGE_FIRST_ROUND;
        if (!PlayRound(d, gameScreen, result, host, &r->first, 0, &r->skillsGiven)) return;
        r->stage = STAGE_RESULT;
        r->blueRescued = result->blueRescued;
        r->greenRescued = result->greenRescued;
        r->blueWins = MenuItem::game->blueWins;
        r->greenWins = MenuItem::game->greenWins;
        r->roundWon = result->roundWon;
        std::vector<PageLine> lines = result->PageLines();
        memset(r->secondResult, 0, sizeof r->secondResult);
        for (size_t i = 0; i < lines.size(); i++)
            if (lines[i].y == 256) snprintf(r->outcome, sizeof r->outcome, "%s", lines[i].text.c_str());
        Game* game = MenuItem::game;
        r->ownClimbersLeft = (*game->currentLevel->Tools())[Level::TOOL_CLIMBER];
        r->peerClimbersLeft = game->peerTools[Level::TOOL_CLIMBER];
        d.Click(WIDTH / 2, HEIGHT / 2);
        if (!d.UntilIdleOn(sidePage)) return;
        r->levelAfterRound = loader->currentTwoPlayerLevel;
        side.NoteCounts(r);
    }
    r->stage = STAGE_DONE;
}

// Runs `script` in a child process that reports on the returned descriptor.
pid_t StartChild(const std::function<void(SideReport*)>& script, int* readFd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        alarm(CHILD_SECONDS);
        SideReport* r = new SideReport();
        memset(r, 0, sizeof *r);
        script(r);
        bool ok = twop::WriteAll(fds[1], r, (int)sizeof *r);
        close(fds[1]);
        fflush(stdout);
        _exit(ok ? 0 : 3);
    }
    close(fds[1]);
    *readFd = fds[0];
    return pid;
}

pid_t StartSide(bool host, const std::vector<std::string>& levels, int* readFd) {
    return StartChild([&](SideReport* r) { RunSide(host, levels, r); }, readFd);
}

bool Collect(pid_t pid, int fd, SideReport* r, const char* side) {
    bool got = twop::ReadExactly(fd, r, (int)sizeof *r, CHILD_SECONDS * 1000);
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    bool ok = got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok)
        printf("%s: report %s, %s %d\n", side, got ? "read" : "missing",
               WIFEXITED(status) ? "exit status" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    return ok;
}

void ExpectSameSteps(const RoundRecord& host, const RoundRecord& guest, const char* round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(host.steps, guest.steps);
    int steps = std::min(std::min(host.steps, guest.steps), MAX_STEPS);
    int firstDifference = -1;
    for (int i = 0; i < steps && firstDifference < 0; i++)
        if (host.hashes[i] != guest.hashes[i]) firstDifference = i;
    EXPECT_EQ(-1, firstDifference) << "the two sides' states part at step " << firstDifference + 1;
}

TEST(TwoPlayerRoad, HostAndGuestPlayARoundAndStartTheNextInLockstep) {
    std::vector<std::string> levels = twop::WriteRoundLevels(2, ROUND_TRUNDLETS, ROUND_RATE);
    ASSERT_FALSE(levels[0].empty());
    int hostFd = -1, guestFd = -1;
    pid_t hostPid = StartSide(true, levels, &hostFd);
    ASSERT_GT(hostPid, 0);
    pid_t guestPid = StartSide(false, levels, &guestFd);
    ASSERT_GT(guestPid, 0);
    SideReport* host = new SideReport();
    SideReport* guest = new SideReport();
    bool hostOk = Collect(hostPid, hostFd, host, "host");
    bool guestOk = Collect(guestPid, guestFd, guest, "guest");
    ASSERT_TRUE(hostOk) << "host process failed";
    ASSERT_TRUE(guestOk) << "guest process failed";
    EXPECT_EQ(STAGE_DONE, host->stage);
    EXPECT_EQ(STAGE_DONE, guest->stage);
    printf("first round: %d steps; blue %d, green %d; host \"%s\", guest \"%s\"; second round: %d steps on level %d\n",
           host->first.steps, host->blueRescued, host->greenRescued, host->outcome, guest->outcome, host->second.steps,
           host->secondLevel + 1);

    // The first round: the same level, the same steps, the same end.
    EXPECT_EQ(0, host->firstLevel);
    EXPECT_EQ(0, guest->firstLevel);
    EXPECT_GT(host->first.steps, 35) << "the round ended before the entrance intro";
    EXPECT_LT(host->first.steps, MAX_STEPS);
    ExpectSameSteps(host->first, guest->first, "first round");

    // Both gave skills, and each machine saw the other's spent.
    EXPECT_EQ(SKILLS_PER_SIDE, host->skillsGiven);
    EXPECT_EQ(SKILLS_PER_SIDE, guest->skillsGiven);
    EXPECT_EQ(10 - SKILLS_PER_SIDE, host->ownClimbersLeft);
    EXPECT_EQ(10 - SKILLS_PER_SIDE, guest->ownClimbersLeft);
    EXPECT_EQ(host->ownClimbersLeft, guest->peerClimbersLeft);
    EXPECT_EQ(guest->ownClimbersLeft, host->peerClimbersLeft);

    // Both result pages show the same counts and rounds won; the verdicts mirror each other.
    EXPECT_EQ(host->blueRescued, guest->blueRescued);
    EXPECT_EQ(host->greenRescued, guest->greenRescued);
    EXPECT_EQ(ROUND_TRUNDLETS, host->blueRescued + host->greenRescued) << "every trundlet walks to a home";
    EXPECT_EQ(host->blueWins, guest->blueWins);
    EXPECT_EQ(host->greenWins, guest->greenWins);
    EXPECT_EQ(1, host->blueWins + host->greenWins + (host->blueRescued == host->greenRescued ? 1 : 0));
    if (host->blueRescued != host->greenRescued) {
        EXPECT_NE(host->roundWon, guest->roundWon);
        EXPECT_STRNE(host->outcome, guest->outcome);
    } else {
        EXPECT_STREQ("You both lose. The round was a draw!", host->outcome);
        EXPECT_STREQ(host->outcome, guest->outcome);
    }

    // The next round: both pages moved on to the next level, and the host's
    // choice of it reached the guest.
    EXPECT_EQ(1, host->levelAfterRound);
    EXPECT_EQ(1, guest->levelAfterRound);
    // The same two machines carry what each side brought home into it.
    EXPECT_EQ(40 + host->blueRescued, host->counts[0]);
    EXPECT_EQ(40 + host->greenRescued, host->counts[1]);
    EXPECT_EQ(host->counts[0], guest->counts[0]);
    EXPECT_EQ(host->counts[1], guest->counts[1]);
    // And those are the counts in force once the next round has started.
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(host->counts[i], host->roundCounts[i]);
        EXPECT_EQ(guest->counts[i], guest->roundCounts[i]);
    }
    EXPECT_EQ(1, host->secondLevel);
    EXPECT_EQ(1, guest->secondLevel);
    EXPECT_EQ(SECOND_ROUND_STEPS, host->second.steps);
    ExpectSameSteps(host->second, guest->second, "second round");
    delete host;
    delete guest;
}

} // namespace

namespace {

const int SHORT_TIMEOUT_MS = 300;   // the wait for its answer that a guest asking too early is given
const int STEPS_CHECKED = 40;       // steps of a round played to see that both sides are in it
const int GUEST_LEAVES_AFTER = 20;  // steps a guest that leaves in the round plays before its program ends

// A byte from one side's script to another's, through a pipe.
void Signal(int fd) {
    char byte = 1;
    if (write(fd, &byte, 1) != 1) perror("(test) signal");
}

bool AwaitSignal(int fd) {
    char byte = 0;
    return twop::ReadExactly(fd, &byte, 1, CHILD_SECONDS * 1000);
}

} // namespace

// The host starts, then changes level: the page is no longer waiting. A
// guest that connects now is not left hanging, and the host's next start
// plays against that guest, not against a connection it gave up.
TEST(TwoPlayerRoad, GuestThatConnectsWhileTheHostIsNotWaitingJoinsItsNextStart) {
    std::vector<std::string> levels = twop::WriteRoundLevels(2, ROUND_TRUNDLETS, ROUND_RATE);
    ASSERT_FALSE(levels[0].empty());
    int stopped[2], startNow[2];
    ASSERT_EQ(0, pipe(stopped));
    ASSERT_EQ(0, pipe(startNow));
    int hostFd = -1, guestFd = -1;
    pid_t hostPid = StartChild(
        [&](SideReport* r) {
            FreshProfile("host");
            Side side(true, levels);
            if (!side.Open(r)) return;
            side.d.Click(WIDTH / 2, 300);
            for (int i = 0; i < 5; i++) side.d.Frame();
            Press(275); // right arrow: the next level, the wait ends
            for (int i = 0; i < 5; i++) side.d.Frame();
            Signal(stopped[1]);
            if (!AwaitSignal(startNow[0]) || !side.Start()) return;
            r->stage = STAGE_FIRST_ROUND;
            if (!PlayRound(side.d, side.gameScreen, side.result, true, &r->first, STEPS_CHECKED, nullptr)) return;
            r->peerLeft = MenuItem::game->peerLeft;
            r->stage = STAGE_DONE;
        },
        &hostFd);
    ASSERT_GT(hostPid, 0);
    pid_t guestPid = StartChild(
        [&](SideReport* r) {
            FreshProfile("guest");
            Side side(false, levels);
            if (!side.Open(r) || !AwaitSignal(stopped[0])) return;
            // Asks while nobody waits, for longer than a short time-out
            // given to the wait for the answer: a guest let in and left
            // unanswered would give up in that time. The round itself has
            // the game's own time-out, which no loaded machine runs out.
            DataBuffer::receiveTimeoutMs = SHORT_TIMEOUT_MS;
            side.d.Click(WIDTH / 2, 300);
            Uint32 asked = SDL_GetTicks();
            while (SDL_GetTicks() - asked < (Uint32)SHORT_TIMEOUT_MS * 4) {
                side.d.Frame();
                SDL_Delay(10);
            }
            DataBuffer::receiveTimeoutMs = DataBuffer::NET_RECEIVE_TIMEOUT_MS;
            ClientLevelSelect* page = static_cast<ClientLevelSelect*>(side.sidePage);
            snprintf(r->waitingLine, sizeof r->waitingLine, "%s", page->BottomLine().text.c_str());
            Signal(startNow[1]);
            if (!side.d.UntilIdleOn(side.gameScreen)) return;
            r->stage = STAGE_FIRST_ROUND;
            if (!PlayRound(side.d, side.gameScreen, side.result, false, &r->first, STEPS_CHECKED, nullptr)) return;
            r->peerLeft = MenuItem::game->peerLeft;
            r->stage = STAGE_DONE;
        },
        &guestFd);
    ASSERT_GT(guestPid, 0);
    for (int fd : {stopped[0], stopped[1], startNow[0], startNow[1]}) close(fd);
    SideReport* host = new SideReport();
    SideReport* guest = new SideReport();
    bool hostOk = Collect(hostPid, hostFd, host, "host");
    bool guestOk = Collect(guestPid, guestFd, guest, "guest");
    ASSERT_TRUE(hostOk) << "host process failed";
    ASSERT_TRUE(guestOk) << "guest process failed";
    EXPECT_STREQ("Trying to connect to server...", guest->waitingLine) << "the guest gave up on a host that was not waiting";
    EXPECT_EQ(STAGE_DONE, guest->stage) << "the guest never got into the host's round";
    EXPECT_EQ(STAGE_DONE, host->stage);
    EXPECT_FALSE(host->peerLeft) << "the host played its round against a guest that had given up";
    EXPECT_FALSE(guest->peerLeft);
    ExpectSameSteps(host->first, guest->first, "the round after the host started again");
    delete host;
    delete guest;
}

// One machine's program ends: the guest's in the middle of a round (which
// the host finishes alone), or either side's on the result page after a
// round both played; then a new program takes its part against the one
// that stayed. Both machines start the next round from the same counts,
// 40 each, and show the same figures on both pages.
struct LeaverCase {
    const char* name;
    bool hostLeaves; // false: the guest does
    bool inTheRound; // false: on the result page
};

class PlayerLeavesTest : public testing::TestWithParam<LeaverCase> {};

TEST_P(PlayerLeavesTest, TheNewProgramAndTheOneThatStayedAgree) {
    const LeaverCase c = GetParam();
    const bool stayerHosts = !c.hostLeaves;
    std::vector<std::string> levels = twop::WriteRoundLevels(2, ROUND_TRUNDLETS, ROUND_RATE);
    ASSERT_FALSE(levels[0].empty());
    int firstGone[2], newcomerStarted[2];
    ASSERT_EQ(0, pipe(firstGone));
    ASSERT_EQ(0, pipe(newcomerStarted));
    int stayerFd = -1, firstFd = -1, secondFd = -1;
    pid_t stayerPid = StartChild(
        [&](SideReport* r) {
            FreshProfile(stayerHosts ? "host" : "guest");
            Side side(stayerHosts, levels);
            if (!side.Open(r) || !side.Start()) return;
            r->stage = STAGE_FIRST_ROUND;
            if (!side.RoundToResult(&r->first, nullptr, r)) return;
            r->stage = STAGE_RESULT;
            r->blueRescued = MenuItem::game->BlueHome();
            r->greenRescued = MenuItem::game->GreenHome();
            r->blueWins = MenuItem::game->blueWins;
            r->greenWins = MenuItem::game->greenWins;
            if (r->peerLeft != c.inTheRound) return; // the other program's leaving was not seen as it happened
            if (!AwaitSignal(firstGone[0])) return;
            side.d.Click(WIDTH / 2, HEIGHT / 2);
            if (!side.d.UntilIdleOn(side.sidePage)) return;
            side.NoteCounts(r);
            // A guest that stayed would otherwise spend its frames before the new host is up.
            if (!AwaitSignal(newcomerStarted[0]) || !side.Start()) return;
            Side::NoteRoundCounts(r);
            r->stage = STAGE_SECOND_ROUND;
            if (!side.RoundToResult(&r->second, nullptr, r)) return;
            r->stage = STAGE_DONE;
        },
        &stayerFd);
    ASSERT_GT(stayerPid, 0);
    pid_t firstPid = StartChild(
        [&](SideReport* r) {
            FreshProfile(stayerHosts ? "guest" : "host");
            Side side(!stayerHosts, levels);
            if (!side.Open(r) || !side.Start()) return;
            // Then the program ends, in the middle of the round or on its result page.
            if (c.inTheRound ? PlayRound(side.d, side.gameScreen, side.result, !stayerHosts, &r->first,
                                         GUEST_LEAVES_AFTER, nullptr)
                             : side.RoundToResult(&r->first, nullptr, r))
                r->stage = STAGE_DONE;
        },
        &firstFd);
    ASSERT_GT(firstPid, 0);
    SideReport* stayer = new SideReport();
    SideReport* first = new SideReport();
    SideReport* second = new SideReport();
    ASSERT_TRUE(Collect(firstPid, firstFd, first, "the program that leaves"));
    EXPECT_EQ(STAGE_DONE, first->stage);
    Signal(firstGone[1]);
    pid_t secondPid = StartChild(
        [&](SideReport* r) {
            FreshProfile(stayerHosts ? "guest" : "host");
            Side side(!stayerHosts, levels);
            if (!side.Open(r)) return;
            side.NoteCounts(r);
            side.d.Click(WIDTH / 2, 300); // the host listens, the guest starts trying
            Signal(newcomerStarted[1]);
            if (!side.d.UntilIdleOn(side.gameScreen)) return;
            Side::NoteRoundCounts(r);
            r->stage = STAGE_SECOND_ROUND;
            if (!side.RoundToResult(&r->second, nullptr, r)) return;
            r->stage = STAGE_DONE;
        },
        &secondFd);
    ASSERT_GT(secondPid, 0);
    for (int fd : {firstGone[0], firstGone[1], newcomerStarted[0], newcomerStarted[1]}) close(fd);
    bool stayerOk = Collect(stayerPid, stayerFd, stayer, "the program that stays");
    bool secondOk = Collect(secondPid, secondFd, second, "the new program");
    ASSERT_TRUE(stayerOk) << "the process that stays failed";
    ASSERT_TRUE(secondOk) << "the new program's process failed";
    ASSERT_GE(stayer->stage, STAGE_RESULT);
    int draw = stayer->blueRescued == stayer->greenRescued ? 1 : 0;
    EXPECT_EQ(1, stayer->blueWins + stayer->greenWins + draw) << "the first round counts on its result page";
    EXPECT_EQ(STAGE_DONE, stayer->stage);
    EXPECT_EQ(STAGE_DONE, second->stage);

    // The level pages before the next round, the counts in force in it, and
    // that round's result pages.
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(40, second->counts[i]) << "a new program's page";
        EXPECT_EQ(second->counts[i], stayer->counts[i]);
        EXPECT_EQ(40, second->roundCounts[i]);
        EXPECT_EQ(40, stayer->roundCounts[i]);
    }
    ExpectSameSteps(stayer->second, second->second, "the round with the new program");
    for (int i = 0; i < 8; i++) {
        if (i == 5) continue; // the won or lost line mirrors the other's
        EXPECT_STREQ(stayer->secondResult[i], second->secondResult[i]);
    }
    EXPECT_FALSE(stayer->peerLeft) << "the second round was not played by both";
    delete stayer;
    delete first;
    delete second;
}

INSTANTIATE_TEST_SUITE_P(Where, PlayerLeavesTest,
                         testing::Values(LeaverCase{"GuestInTheRound", false, true},
                                         LeaverCase{"GuestOnTheResultPage", false, false},
                                         LeaverCase{"HostOnTheResultPage", true, false}),
                         [](const testing::TestParamInfo<LeaverCase>& info) { return info.param.name; });
