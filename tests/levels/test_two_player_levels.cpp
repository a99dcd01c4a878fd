// Every shipped two-player level is played as a round between a host and a
// guest, each in its own process and joined over 127.0.0.1 as two machines
// are: each side follows the plan lines of its own slots in the level's
// source. Both machines must be in the same state after every step, and
// both sides must bring trundlets to their homes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "levels/LevelCompile.h"
#include "levels/LevelPlan.h"
#include "levels/LevelSource.h"
#include "play/Game.h"
#include "runner/Runner.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

const int TWO_PLAYER_LEVELS = 20;
const int GUEST_FIRST_SLOT = 80;
const int NUKE = 8;
const int INTRO_STEPS = 35;
const int TRUNDLET_ROWS = 9;         // level pixels from a trundlet's top to its feet
const int IDLE_BEFORE_NUKE = 250;    // steps with nobody coming home before both ask for the nuke
const int ROUND_STEP_LIMIT = 20000;  // a round still going by then has failed
const int TERRAIN_HASH_STEPS = 16;   // the terrain goes into the compared hash every this many steps
const int CONNECT_TRIES = 4000;      // 5 ms apart
const char* const LOOPBACK = "127.0.0.1";

// One side's plan: the lines of its own slots, in source order.
struct SidePlan {
    std::vector<PlanLine> lines;
};

// What one side saw of one round.
struct RoundResult {
    int ok;            // 1 when the round was played to its end
    int levelIndex;    // the index the guest received in the handshake
    int steps;
    int blueHome, greenHome;
    int ownHome;       // own trundlets that entered this side's home
    int firedLines, planLines;
};

// Reads each level's plan, split by side.
bool ReadPlans(std::vector<SidePlan>* host, std::vector<SidePlan>* guest, std::vector<std::string>* names)
{
    std::vector<std::string> sources = ListLevelSources(std::string(TRUNDLETS_SOURCE_DIR) + "/levels/2player");
    for (size_t i = 0; i < sources.size(); ++i) {
        LevelSource source;
        std::vector<std::string> errors;
        if (!ParseLevelSource(sources[i], &source, &errors))
            return false;
        SidePlan h, g;
        for (size_t p = 0; p < source.plans.size(); ++p) {
            std::vector<PlanLine> lines;
            std::string error;
            if (!ParsePlanLine(source.plans[p], &lines, &error)) {
                printf("%s: plan '%s': %s\n", sources[i].c_str(), source.plans[p].c_str(), error.c_str());
                return false;
            }
            for (size_t l = 0; l < lines.size(); ++l)
                (lines[l].slot < GUEST_FIRST_SLOT ? h : g).lines.push_back(lines[l]);
        }
        host->push_back(h);
        guest->push_back(g);
        names->push_back(sources[i].substr(sources[i].rfind('/') + 1));
    }
    return true;
}

// Follows a plan as a player would, from what this machine shows: a line
// fires once its trundlet is where the line says; a skill the game refused
// (no stock used) is tried again; one action per step.
class PlanPlayer {
public:
    PlanPlayer(const SidePlan& plan) : plan(plan), fired(plan.lines.size(), -1), stockBefore(plan.lines.size(), 0),
                                       pending(-1) {}

    // Called after each step with that step's number; sets the action for the next.
    void Choose(Game* game, int step)
    {
        Level* level = game->currentLevel;
        if (pending >= 0 && plan.lines[pending].skill != NUKE &&
            (*level->Tools())[plan.lines[pending].skill] == stockBefore[pending])
            fired[pending] = -1;
        pending = -1;
        int next = step + 1;
        for (size_t i = 0; i < plan.lines.size(); ++i) {
            const PlanLine& p = plan.lines[i];
            if (fired[i] >= 0)
                continue;
            if (p.after != PLAN_NO_VALUE) {
                int previous = i > 0 ? fired[i - 1] : 1;
                if (previous < 0 || next < previous + p.after)
                    continue;
            }
            if (p.step != PLAN_NO_VALUE && next < p.step)
                continue;
            if (p.skill == NUKE || game->ChooseSkillAction(p.skill, p.slot) != p.skill)
                continue;
            Trundlet* t = game->trundlets[p.slot];
            int state = t->GetState();
            int x = t->GetX() / 2;
            int feet = t->GetY() / 2 + TRUNDLET_ROWS;
            bool right = (state & STATE_FACING_RIGHT) != 0;
            if (p.x != PLAN_NO_VALUE) {
                if (p.facing > 0 && !(right && x >= p.x))
                    continue;
                if (p.facing < 0 && !(!right && x <= p.x))
                    continue;
                if (p.facing == 0 && abs(x - p.x) > 1)
                    continue;
            }
            if (p.below != PLAN_NO_VALUE && feet < p.below)
                continue;
            if (p.above != PLAN_NO_VALUE && feet >= p.above)
                continue;
            if (p.walking && !(state & STATE_WALKING))
                continue;
            game->localAction.action = (unsigned char)p.skill;
            game->localAction.index = (unsigned char)p.slot;
            fired[i] = next;
            stockBefore[i] = (*level->Tools())[p.skill];
            pending = (int)i;
            return;
        }
    }

    int Fired() const
    {
        int n = 0;
        for (size_t i = 0; i < fired.size(); ++i)
            n += fired[i] >= 0;
        return n;
    }

private:
    const SidePlan& plan;
    std::vector<int> fired;        // step each line fired in, -1 not yet
    std::vector<int> stockBefore;  // the stock of its skill just before
    int pending;                   // line fired for the coming step
};

bool Connect(Game* game, bool host, int index)
{
    if (host) {
        if (!game->ConnectToGame(StatusPanel::TWO_PLAYER_SERVER, ""))
            return false;
        for (int i = 0; i < CONNECT_TRIES; i++) {
            if (game->WaitForClientToConnect())
                return game->SetClientLevel(index) == 1;
            SDL_Delay(5);
        }
        return false;
    }
    for (int i = 0; i < CONNECT_TRIES; i++) {
        if (game->ConnectToGame(StatusPanel::TWO_PLAYER_CLIENT, LOOPBACK))
            return true;
        SDL_Delay(5);
    }
    return false;
}

// One side of one round, loaded through the catalogue as the level screens
// load it (so the level's tweak record applies); the hash of every step
// goes to `hashes`.
RoundResult PlayRound(Game* game, LevelLoader* loader, int index, bool host, const SidePlan& plan, FILE* hashes)
{
    RoundResult r;
    memset(&r, 0, sizeof(r));
    StatusPanel::GameType type = host ? StatusPanel::TWO_PLAYER_SERVER : StatusPanel::TWO_PLAYER_CLIENT;
    loader->currentTwoPlayerLevel = host ? index : 0;
    game->Load2PlayerLevel(loader);
    game->Init(type);
    if (!Connect(game, host, index))
        return r;
    if (!host) {
        // The guest plays the level the host chose.
        r.levelIndex = game->GetLevelFromServer((int)loader->twoPlayerLevelFiles.size());
        if (r.levelIndex < 0)
            return r;
        loader->currentTwoPlayerLevel = r.levelIndex;
        game->Load2PlayerLevel(loader);
        game->Init(type);
    } else {
        r.levelIndex = index;
    }
    PlanPlayer player(plan);
    int lastHomeStep = 0, lastHome = 0;
    bool askedNuke = false;
    bool going = true;
    int step = 0;
    int count = game->currentLevel->GetNumTrundlets();
    while (going && step < ROUND_STEP_LIMIT) {
        step++;
        going = game->AnimateFrame();
        // Terrain that parts shows in the trundlets' moves within a few
        // steps, and in the whole hash at the next multiple.
        uint64_t h = GameStateHash(game, !going || step % TERRAIN_HASH_STEPS == 0);
        fwrite(&h, sizeof(h), 1, hashes);
        int home = game->BlueHome() + game->GreenHome();
        if (home != lastHome) {
            lastHome = home;
            lastHomeStep = step;
        }
        if (!going)
            break;
        player.Choose(game, step);
        // Both machines see the same round, so both ask for the nuke in the
        // same step once everything is out and nobody comes home any more.
        if (!askedNuke && game->introFrame >= INTRO_STEPS && game->releaseTurns >= count && game->activeCount > 0 &&
            step - lastHomeStep > IDLE_BEFORE_NUKE && game->localAction.index == DataBuffer::NET_NONE) {
            game->localAction.action = DataBuffer::NET_ACTION_NUKE;
            askedNuke = true;
        }
    }
    r.ok = going ? 0 : 1;
    r.steps = step;
    r.blueHome = game->BlueHome();
    r.greenHome = game->GreenHome();
    std::vector<StatusPanel::GameType>& mine = host ? game->statusPanel->blueArrivals : game->statusPanel->greenArrivals;
    for (size_t i = 0; i < mine.size(); ++i)
        r.ownHome += mine[i] == type;
    r.firedLines = player.Fired();
    r.planLines = (int)plan.lines.size();
    return r;
}

enum ChildRole { CHILD_HOST, CHILD_GUEST, CHILD_IDLE };

// What a child process is to do; its results come back through a pipe.
struct ChildJob {
    ChildRole role;
    const std::vector<SidePlan>* plans; // the side's plan of each level (host and guest)
    std::string hashPrefix;             // each round's step hashes go to this path plus "-NN"
};

// Every level as one round, one connection a round.
void PlayRounds(Game* game, LevelLoader* loader, const ChildJob& job, int resultFd)
{
    for (size_t i = 0; i < job.plans->size(); ++i) {
        char name[64];
        snprintf(name, sizeof name, "-%02d", (int)i);
        FILE* hashes = fopen((job.hashPrefix + name).c_str(), "wb");
        RoundResult r;
        memset(&r, 0, sizeof(r));
        if (hashes != NULL) {
            r = PlayRound(game, loader, (int)i, job.role == CHILD_HOST, (*job.plans)[i], hashes);
            fclose(hashes);
        }
        if (write(resultFd, &r, sizeof(r)) != (ssize_t)sizeof(r))
            _exit(3);
    }
}

// Every level played on one machine with both sides' records empty.
void IdleRounds(Game* game, LevelLoader* loader, int resultFd)
{
    for (int i = 0; i < (int)loader->twoPlayerLevelFiles.size(); ++i) {
        loader->currentTwoPlayerLevel = i;
        game->Load2PlayerLevel(loader);
        game->Init(StatusPanel::TWO_PLAYER_SERVER);
        DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        int step = 0;
        while (!game->IsGameComplete() && step < ROUND_STEP_LIMIT) {
            DataBuffer::NetData local = none, remote = none;
            // Once everything is out, both ask for the nuke, as in a round.
            if (game->releaseTurns >= game->currentLevel->GetNumTrundlets() && !game->nuked)
                local.action = remote.action = DataBuffer::NET_ACTION_NUKE;
            game->ProcessFrame(&local, &remote);
            step++;
        }
        int result[4] = {game->BlueHome(), game->GreenHome(), game->releaseTurns, step};
        if (write(resultFd, result, sizeof(result)) != (ssize_t)sizeof(result))
            _exit(3);
    }
}

struct Child {
    pid_t pid;
    int fd; // read end of its result pipe
};

// Forks a child for the job. The child starts SDL and its Game only after
// the fork, and dies with the test.
Child StartChild(const ChildJob& job)
{
    Child child = {-1, -1};
    int ends[2];
    if (pipe(ends) != 0)
        return child;
    fflush(stdout);
    child.pid = fork();
    if (child.pid != 0) {
        close(ends[1]);
        child.fd = ends[0];
        return child;
    }
    close(ends[0]);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (freopen("/dev/null", "w", stdout) == NULL)
        _exit(4);
    Game* game = RunnerGame();
    if (game == NULL)
        _exit(5);
    LevelLoader loader;
    loader.Setup();
    if (job.role == CHILD_IDLE)
        IdleRounds(game, &loader, ends[1]);
    else
        PlayRounds(game, &loader, job, ends[1]);
    _exit(0);
}

bool Finished(const Child& child)
{
    close(child.fd);
    int status = 0;
    return waitpid(child.pid, &status, 0) == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<uint64_t> ReadHashes(const std::string& path)
{
    std::vector<uint64_t> hashes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL)
        return hashes;
    uint64_t h;
    while (fread(&h, sizeof(h), 1, f) == 1)
        hashes.push_back(h);
    fclose(f);
    remove(path.c_str());
    return hashes;
}

TEST(TwoPlayerLevels, EveryRoundPlaysInLockstepAndBothSidesComeHome)
{
    std::vector<SidePlan> hostPlans, guestPlans;
    std::vector<std::string> names;
    ASSERT_TRUE(ReadPlans(&hostPlans, &guestPlans, &names));
    ASSERT_EQ(TWO_PLAYER_LEVELS, (int)names.size());

    char folder[] = "/tmp/trundlets_two_player_XXXXXX";
    ASSERT_TRUE(mkdtemp(folder) != NULL);
    ChildJob hostJob = {CHILD_HOST, &hostPlans, std::string(folder) + "/host"};
    ChildJob guestJob = {CHILD_GUEST, &guestPlans, std::string(folder) + "/guest"};
    Child hostChild = StartChild(hostJob);
    ASSERT_GT(hostChild.pid, 0);
    Child guestChild = StartChild(guestJob);
    ASSERT_GT(guestChild.pid, 0);

    for (size_t i = 0; i < names.size(); ++i) {
        RoundResult host, guest;
        bool gotHost = read(hostChild.fd, &host, sizeof(host)) == (ssize_t)sizeof(host);
        bool gotGuest = read(guestChild.fd, &guest, sizeof(guest)) == (ssize_t)sizeof(guest);
        if (!gotHost || !gotGuest) {
            ADD_FAILURE() << names[i] << ": a side stopped";
            kill(hostChild.pid, SIGKILL);
            kill(guestChild.pid, SIGKILL);
            break;
        }
        char number[8];
        snprintf(number, sizeof number, "-%02d", (int)i);
        std::vector<uint64_t> hostHashes = ReadHashes(hostJob.hashPrefix + number);
        std::vector<uint64_t> guestHashes = ReadHashes(guestJob.hashPrefix + number);
        printf("%-28s steps %5d  blue home %2d (own %2d)  green home %2d (own %2d)  plan lines fired %d/%d, %d/%d\n",
               names[i].c_str(), host.steps, host.blueHome, host.ownHome, host.greenHome, guest.ownHome,
               host.firedLines, host.planLines, guest.firedLines, guest.planLines);
        EXPECT_EQ(1, host.ok) << names[i] << ": the host's round did not end";
        EXPECT_EQ(1, guest.ok) << names[i] << ": the guest's round did not end";
        EXPECT_EQ((int)i, guest.levelIndex) << names[i];
        EXPECT_EQ(host.steps, guest.steps) << names[i];
        size_t parted = 0;
        while (parted < hostHashes.size() && parted < guestHashes.size() && hostHashes[parted] == guestHashes[parted])
            parted++;
        EXPECT_FALSE(hostHashes.empty()) << names[i];
        EXPECT_EQ(hostHashes.size(), parted) << names[i] << ": the machines part at step " << parted + 1;
        EXPECT_EQ(guestHashes.size(), parted) << names[i] << ": the machines part at step " << parted + 1;
        EXPECT_EQ(host.blueHome, guest.blueHome) << names[i];
        EXPECT_EQ(host.greenHome, guest.greenHome) << names[i];
        EXPECT_GT(host.blueHome, 0) << names[i] << ": nobody reached blue's home";
        EXPECT_GT(host.greenHome, 0) << names[i] << ": nobody reached green's home";
        EXPECT_GT(host.ownHome, 0) << names[i] << ": the host's plan brought none of its own home";
        EXPECT_GT(guest.ownHome, 0) << names[i] << ": the guest's plan brought none of its own home";
        EXPECT_EQ(host.planLines, host.firedLines) << names[i];
        EXPECT_EQ(guest.planLines, guest.firedLines) << names[i];
    }
    EXPECT_TRUE(Finished(hostChild)) << "host process failed";
    EXPECT_TRUE(Finished(guestChild)) << "guest process failed";
    rmdir(folder);
}

// Left alone, a level brings nobody home: each side has work to do.
TEST(TwoPlayerLevels, LeftAloneNobodyComesHome)
{
    std::vector<SidePlan> hostPlans, guestPlans;
    std::vector<std::string> names;
    ASSERT_TRUE(ReadPlans(&hostPlans, &guestPlans, &names));
    ChildJob job = {CHILD_IDLE, NULL, ""};
    Child child = StartChild(job);
    ASSERT_GT(child.pid, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        int homes[4];
        if (read(child.fd, homes, sizeof(homes)) != (ssize_t)sizeof(homes)) {
            ADD_FAILURE() << names[i] << ": the idle round stopped";
            break;
        }
        printf("%-28s left alone: steps %5d, blue home %d, green home %d\n", names[i].c_str(), homes[3], homes[0],
               homes[1]);
        EXPECT_EQ(80, homes[2]) << names[i] << ": not every trundlet was released";
        EXPECT_EQ(0, homes[0]) << names[i] << ": left alone, trundlets reach blue's home";
        EXPECT_EQ(0, homes[1]) << names[i] << ": left alone, trundlets reach green's home";
    }
    EXPECT_TRUE(Finished(child));
}

} // namespace
