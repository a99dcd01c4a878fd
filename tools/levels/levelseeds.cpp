// Timing trials under other seeds: the level test draws each level's trials
// from one fixed seed, so a level could pass on a lucky draw. This tool plays
// the same kind of trials (every action moved by its own delay of -3..+5
// steps, three times that at super speed) from other seeds and prints, per
// pack, how many levels win enough of them under every seed tried.
//   trundlets_level_seeds <levels folder> [--seeds N] [pack ...]
// Run it from the build folder; a tool, not a test.
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "catalogue/LevelPacks.h"
#include "levels/LevelTiming.h"
#include "runner/Runner.h"

namespace {

const int DEFAULT_SEEDS = 3;
const int ENOUGH_WON = 18;            // of TIMING_TRIALS
const int SUPER_DELAY_FACTOR = 3;     // a person's delay at super speed, in normal-pace delays
const unsigned long long SEED_STRIDE = 7919; // keeps the other seeds' draws apart from the test's

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printf("usage: trundlets_level_seeds <levels folder> [--seeds N] [pack ...]\n");
        return 2;
    }
    std::string sources = argv[1];
    int seeds = DEFAULT_SEEDS;
    std::vector<std::string> only;
    for (int a = 2; a < argc; ++a) {
        if (strcmp(argv[a], "--seeds") == 0 && a + 1 < argc) seeds = std::max(1, atoi(argv[++a]));
        else only.push_back(argv[a]);
    }
    if (getenv("SDL_VIDEODRIVER") == NULL) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (getenv("SDL_AUDIODRIVER") == NULL) setenv("SDL_AUDIODRIVER", "dummy", 1);
    LevelLoader loader;
    loader.Setup();
    int allLevels = 0, allSteady = 0;
    for (int p = 0; p + 1 < (int)loader.levelSetStarts.size(); ++p) {
        std::string folder = LevelPacks::PACKS[p].folder;
        std::string pack = folder.substr(0, folder.size() - 1);
        pack = pack.substr(pack.rfind('/') + 1);
        if (!only.empty() && std::find(only.begin(), only.end(), pack) == only.end()) continue;
        int levels = 0, steady = 0;
        std::vector<std::string> shaky;
        for (int i = loader.levelSetStarts[p]; i < loader.levelSetStarts[p + 1]; ++i) {
            std::string path = loader.levelFiles[i];
            std::string file = path.substr(path.rfind('/') + 1);
            std::string solution = sources + "/1player/" + pack + "/" + file.substr(0, file.size() - 4) + ".sol";
            std::vector<RunnerAction> actions;
            if (!ReadReplay(solution, &actions)) {
                printf("%s: no solution to play\n", solution.c_str());
                continue;
            }
            // The loader knows which level the game plays at super speed.
            loader.levelSet = p;
            loader.levelInPack = i - loader.levelSetStarts[p];
            bool super = loader.SuperTrundlet();
            int factor = super ? SUPER_DELAY_FACTOR : 1;
            int worst = TIMING_TRIALS;
            for (int s = 1; s <= seeds; ++s) {
                TimingRandom random(TIMING_SEED + SEED_STRIDE * (unsigned long long)s + (unsigned long long)i);
                int won = TimingTrialsWon(path, actions, factor * TIMING_EARLY, factor * TIMING_LATE, TIMING_TRIALS,
                                          &random, super);
                worst = std::min(worst, won);
            }
            ++levels;
            if (worst >= ENOUGH_WON) ++steady;
            else {
                char line[256];
                snprintf(line, sizeof line, "%s (worst %d of %d)", file.c_str(), worst, TIMING_TRIALS);
                shaky.push_back(line);
            }
        }
        printf("seeds %-8s %d of %d levels win %d of %d trials under each of %d other seeds\n", pack.c_str(), steady,
               levels, ENOUGH_WON, TIMING_TRIALS, seeds);
        for (size_t k = 0; k < shaky.size(); ++k) printf("  %s\n", shaky[k].c_str());
        allLevels += levels;
        allSteady += steady;
    }
    printf("seeds all: %d of %d levels\n", allSteady, allLevels);
    return 0;
}
