// Build-time tool: writes the game's pictures into the given data folder.
#include "GfxGenerator.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        puts("usage: trundlets_gfxgen DATA_FOLDER FONT_FOLDER");
        return 2;
    }
    return GenerateGraphics(argv[1], argv[2]) ? 0 : 1;
}
