// trundlets_run: plays one level file headless with an optional replay and
// prints one summary line. Exit status 0 won, 1 lost, 2 bad arguments or replay.
#include <stdio.h>
#include <string.h>

#include <vector>

#include "runner/Runner.h"

namespace {
const int EXIT_WON = 0;
const int EXIT_LOST = 1;
const int EXIT_BAD_INPUT = 2;

int Usage()
{
    printf("usage: trundlets_run [--super] <level file> [replay file]\n");
    return EXIT_BAD_INPUT;
}
}

int main(int argc, char** argv)
{
    bool superSpeed = false;
    int first = 1;
    if (first < argc && strcmp(argv[first], "--super") == 0) {
        superSpeed = true;
        first++;
    }
    int files = argc - first;
    if (files < 1 || files > 2 || argv[first][0] == '-')
        return Usage();
    std::vector<RunnerAction> actions;
    if (files == 2 && !ReadReplay(argv[first + 1], &actions))
        return EXIT_BAD_INPUT;
    RunResult result = RunLevelFile(argv[first], actions, 0, 0, superSpeed);
    printf("%s\n", FormatRunSummary(result).c_str());
    fflush(stdout);
    // The game is left for the process's end: the runner plays one level.
    return result.won ? EXIT_WON : EXIT_LOST;
}
