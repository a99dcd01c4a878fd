// Two whole programs, host and guest, in two processes over 127.0.0.1:
// each runs the real main form with the real title and screens, driven by
// pushed key events and scripted mouse frames. Title, '2', Server on one
// and Client on the other, the address typed, start, a round in which both
// sides give skills, both result pages, then the next round on the next
// level. The simulation state hashes of the two sides must agree at every
// step of both rounds.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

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

void RunSide(bool host, const std::vector<std::string>& levels, SideReport* r) {
    FreshProfile(host ? "host" : "guest");
    LevelLoader* loader = twop::TwoPlayerCatalogue(levels);
    MenuItem::levelLoader = loader;
    MainForm form(WIDTH, HEIGHT, false, false, 4);
    if (!form.Init(WIDTH, HEIGHT, 32, false, 4)) return;
    TitleScreenMenu* title = dynamic_cast<TitleScreenMenu*>(form.currentScreen);
    if (!title || !title->twoPlayerScreen) return;
    TwoPlayerSetupScreen* choice = title->twoPlayerScreen;
    ServerLevelSelect* hostPage = choice->serverLevelSelect;
    ClientLevelSelect* guestPage = choice->clientSetup->levelSelect;
    MenuItem* sidePage = host ? (MenuItem*)hostPage : (MenuItem*)guestPage;
    TwoPlayerGameScreen* gameScreen =
        host ? (TwoPlayerGameScreen*)hostPage->gameScreen : (TwoPlayerGameScreen*)guestPage->gameScreen;
    MultiplayerGameOverScreen* result = gameScreen->gameOverScreen;
    Driver d(form);

    if (!d.UntilIdleOn(title)) return;
    Press('2');
    if (!d.UntilIdleOn(choice)) return;
    r->stage = STAGE_CHOICE;
    if (host) {
        d.Click(240, 245); // "Server"
        if (!d.UntilIdleOn(hostPage)) return;
    } else {
        d.Click(370, 245); // "Client"
        if (!d.UntilIdleOn(choice->clientSetup)) return;
        d.Type("127.0.0.1");
        Press(13);
        if (!d.UntilIdleOn(guestPage)) return;
    }
    r->stage = STAGE_SIDE_PAGE;

    for (int round = 0; round < 2; round++) {
        // Start: the host listens, the guest tries until the host accepts.
        d.Click(WIDTH / 2, 300);
        if (!d.UntilIdleOn(gameScreen)) return;
        (round == 0 ? r->firstLevel : r->secondLevel) = loader->currentTwoPlayerLevel;
        if (round == 1) {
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
        for (size_t i = 0; i < lines.size(); i++)
            if (lines[i].y == 256) snprintf(r->outcome, sizeof r->outcome, "%s", lines[i].text.c_str());
        Game* game = MenuItem::game;
        r->ownClimbersLeft = (*game->currentLevel->Tools())[Level::TOOL_CLIMBER];
        r->peerClimbersLeft = game->peerTools[Level::TOOL_CLIMBER];
        d.Click(WIDTH / 2, HEIGHT / 2);
        if (!d.UntilIdleOn(sidePage)) return;
        r->levelAfterRound = loader->currentTwoPlayerLevel;
    }
    r->stage = STAGE_DONE;
}

pid_t StartSide(bool host, const std::vector<std::string>& levels, int* readFd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        alarm(CHILD_SECONDS);
        SideReport* r = new SideReport();
        memset(r, 0, sizeof *r);
        RunSide(host, levels, r);
        bool ok = twop::WriteAll(fds[1], r, (int)sizeof *r);
        close(fds[1]);
        fflush(stdout);
        _exit(ok ? 0 : 3);
    }
    close(fds[1]);
    *readFd = fds[0];
    return pid;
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
    EXPECT_EQ(1, host->secondLevel);
    EXPECT_EQ(1, guest->secondLevel);
    EXPECT_EQ(SECOND_ROUND_STEPS, host->second.steps);
    ExpectSameSteps(host->second, guest->second, "second round");
    delete host;
    delete guest;
}

} // namespace
