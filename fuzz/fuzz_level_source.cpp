// libFuzzer target: level source text, parsed and checked by the level
// compiler (one-player or two-player by the first byte) and, when it is
// accepted, turned into a level file. The game must accept every level file
// the compiler writes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "levels/LevelCompile.h"
#include "levels/LevelSource.h"
#include "world/trundlets_level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    bool twoPlayer = (data[0] & 1) != 0;
    std::string text((const char*)data + 1, size - 1);
    LevelSource source;
    std::vector<std::string> errors;
    if (!ParseLevelText(text, "fuzz.lvl.txt", &source, &errors) ||
        !CheckLevelSource(source, twoPlayer, &errors))
        return 0;
    LevelWriter writer;
    LevelSourceToWriter(source, &writer);
    std::vector<unsigned char> bytes = writer.Build();
    std::string fault;
    if (bytes.size() < LEVEL_FIXED_SIZE || !CheckLevelRecord(bytes.data(), &fault)) {
        fprintf(stderr, "fuzz: the compiler wrote a level the game refuses: %s\n", fault.c_str());
        abort();
    }
    return 0;
}
