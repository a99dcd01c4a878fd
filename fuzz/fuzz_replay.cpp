// libFuzzer target: replay text, parsed by ParseReplay as trundlets_run
// reads it; what it accepts must hold what the runner relies on (sorted by
// step, one action per step, every field in range). One input in a few is
// also read from a file through ReadReplay.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "play/Game.h"
#include "runner/Runner.h"
#include "writer/WriterCommon.h"

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "fuzz: an accepted replay breaks the rule: %s\n", what);
        abort();
    }
}

void CheckAccepted(const std::vector<RunnerAction>& actions)
{
    for (size_t i = 0; i < actions.size(); i++) {
        const RunnerAction& a = actions[i];
        Require(a.step >= 1 && a.step <= RUNNER_MAX_STEPS, "step in 1 to the step limit");
        Require(a.action >= 0 && a.action <= RUNNER_NUKE, "action 0-8");
        Require(a.action == RUNNER_NUKE ? a.slot == Game::SLOT_COUNT : a.slot >= 0 && a.slot < Game::SLOT_COUNT,
                "slot in range");
        Require(a.line >= 1, "a line number");
        if (i > 0)
            Require(actions[i - 1].step < a.step, "ascending steps, one action each");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text((const char*)data, size);
    std::vector<RunnerAction> actions;
    if (ParseReplay(text, "fuzz.txt", &actions))
        CheckAccepted(actions);
    if (size > 0 && data[0] % 8 == 0) {
        FuzzEnterScratchFolder();
        WriterWriteFile("replay.txt", std::vector<unsigned char>(data, data + size));
        std::vector<RunnerAction> read;
        bool ok = ReadReplay("replay.txt", &read);
        Require(ok == ParseReplay(text, "replay.txt", &actions), "file and text read alike");
        if (ok)
            CheckAccepted(read);
    }
    return 0;
}
