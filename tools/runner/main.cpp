// trundlets_run: plays one level file headless with an optional replay and
// prints one summary line. Exit status 0 won, 1 lost, 2 bad arguments or replay.
#include <stdio.h>

#include <vector>

#include "runner/Runner.h"

namespace {
const int EXIT_WON = 0;
const int EXIT_LOST = 1;
const int EXIT_BAD_INPUT = 2;
}

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        printf("usage: trundlets_run <level file> [replay file]\n");
        return EXIT_BAD_INPUT;
    }
    std::vector<RunnerAction> actions;
    if (argc == 3 && !ReadReplay(argv[2], &actions))
        return EXIT_BAD_INPUT;
    RunResult result = RunLevelFile(argv[1], actions);
    printf("%s\n", FormatRunSummary(result).c_str());
    fflush(stdout);
    // The game is left for the process's end: the runner plays one level.
    return result.won ? EXIT_WON : EXIT_LOST;
}
