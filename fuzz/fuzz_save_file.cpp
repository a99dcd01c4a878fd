// libFuzzer target: a save file, read by Configuration::Load, then asked
// what the game asks of it (completed levels, the server address) and
// written and read back: what was read must survive a save.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "catalogue/Configuration.h"
#include "writer/WriterCommon.h"

namespace {
const int LEVEL_CODES = 15 * 30 + 1;  // every one-player code and one past them
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnterScratchFolder();
    std::vector<unsigned char> bytes(data, data + size);
    WriterWriteFile("save.txt", bytes);

    Configuration config;
    config.filename = "save.txt";
    config.Load();
    for (int code = -1; code <= LEVEL_CODES; code += 7)
        config.GetLevelComplete(code);
    std::string address = config.GetServerIP();

    // What the player had must come back after a save and a fresh load.
    std::vector<int> done = config.levelsDone;
    config.filename = "resaved.txt";
    config.Save();
    Configuration again;
    again.filename = "resaved.txt";
    again.Load();
    for (size_t i = 0; i < done.size(); i++)
        if (!again.GetLevelComplete(done[i])) {
            fprintf(stderr, "fuzz: level %d was lost in a save\n", done[i]);
            abort();
        }
    return 0;
}
