// trundlets_run: plays level files headless with their replays and prints
// one summary line per level (see tools/runner/README.md).
#include "runner/Runner.h"

int main(int argc, char** argv)
{
    // The game is left for the process's end.
    return RunnerMain(argc, argv);
}
