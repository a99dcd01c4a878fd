// libFuzzer target: one graphical-object file, gathered into every category
// of the level's pictures, then a fixed level using picture 0 of each
// category is loaded, drawn and hit-tested over it.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "world/Level.h"
#include "writer/TxaWriter.h"
#include "writer/WriterCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        FuzzEnterScratchFolder();
        WriterWriteFile("picture.lvl", FuzzPictureLevel());
        WriterWriteFile(TxaWriter::Path("data/standard_texture_archives/", FUZZ_ARCHIVE_NAME),
                        FuzzArchive());
        ready = true;
    }
    // An odd last byte keeps the size field as it came; otherwise it is made
    // to match, so that mutations reach the frame checks and the drawing.
    std::vector<unsigned char> picture(data, data + size);
    if (size == 0 || (data[size - 1] & 1) == 0)
        FuzzFixSizeField(&picture);
    FuzzWritePictures(picture);
    // One level for the run, its pictures gathered afresh for each input:
    // a new level's two full-size terrain surfaces would cost more than all
    // the rest. They are let go again at the end, so that each input leaves
    // what it found (the leak check counts allocations per input).
    static Level* level = NULL;
    if (level == NULL)
        level = new Level(320, 200);
    else
        level->LoadGraphicalObjects();
    std::string path = "picture.lvl";
    level->LoadLevel(&path);
    FuzzExerciseLevel(level, data, size);
    FuzzRemovePictures();
    level->LoadGraphicalObjects();
    return 0;
}
