// libFuzzer target: a level file with its texture archive, loaded, drawn and
// hit-tested. The input is split into the level and the archive bytes; the
// level's archive name is set so that the archive is the one found.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "world/Level.h"
#include "world/trundlets_level.h"
#include "writer/WriterCommon.h"

static Level* level = NULL;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (level == NULL) {
        FuzzEnterScratchFolder();
        FuzzWriteStandardPictures();
        level = new Level(320, 200);
    }
    std::vector<unsigned char> levelBytes, archive;
    FuzzSplitLevelInput(data, size, &levelBytes, &archive);
    const size_t nameField = REC_ARCHIVE_NAME + REC_ARCHIVE_NAME_LENGTH;
    if (levelBytes.size() >= nameField) {
        std::string name = FUZZ_ARCHIVE_NAME;
        for (int i = 0; i < REC_ARCHIVE_NAME_LENGTH; i++)
            levelBytes[REC_ARCHIVE_NAME + i] = i < (int)name.size() ? (unsigned char)name[i] : 0;
    }
    WriterWriteFile("fuzz.lvl", levelBytes);
    WriterWriteFile("data/standard_texture_archives/fuzz.TXA", archive);
    std::string path = "fuzz.lvl";
    level->LoadLevel(&path);
    FuzzExerciseLevel(level, data, size);
    return 0;
}
