// Contact sheet of every level's preview: one block per one-player pack
// (ten previews a row, in pack order) and a last block of the two-player
// levels, each preview at half size on a dark ground, written as a PNG.
//   trundlets_level_sheet <out.png> [shrink 1|2] [part of a path]
// With a part of a path only the levels whose paths hold it are shown.
// Run from the build folder: the levels, archives and object pictures are
// read from data/ as the game reads them.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Canvas.h"
#include "PngFile.h"
#include "catalogue/LevelLoader.h"
#include "levels/LevelSight.h"
#include "world/Level.h"

namespace {

const int PREVIEW_W = 400;   // pixels of Level's preview
const int PREVIEW_H = 80;
const int PER_ROW = 10;
const int GAP = 4;           // between previews
const int BLOCK_GAP = 12;    // between packs
const Rgb BACKGROUND = {24, 24, 32};
const Rgb BLOCK_BAR = {90, 90, 120};

void PutPreview(Level* level, const std::string& path, Canvas* sheet, int x, int y, int shrink) {
    std::string p = path;
    level->LoadLevel(&p);
    SDL_Surface* preview = level->GetLevelPreview();
    if (preview == NULL) return;
    SDL_LockSurface(preview);
    for (int py = 0; py < PREVIEW_H / shrink; ++py) {
        for (int px = 0; px < PREVIEW_W / shrink; ++px) {
            Uint8* row = (Uint8*)preview->pixels + (py * shrink) * preview->pitch;
            Uint32 raw = *(Uint32*)(row + (px * shrink) * 4);
            Rgb c;
            SDL_GetRGB(raw, preview->format, &c.r, &c.g, &c.b);
            sheet->Set(x + px, y + py, c);
        }
    }
    SDL_UnlockSurface(preview);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printf("usage: trundlets_level_sheet <out.png> [shrink 1|2]\n");
        return 2;
    }
    int shrink = argc > 2 ? atoi(argv[2]) : 2;
    if (shrink != 1 && shrink != 2) shrink = 2;
    if (!LevelSight::OpenScreen("trundlets_level_sheet")) return 1;
    LevelLoader loader;
    loader.Setup();
    std::vector<std::vector<std::string> > blocks;
    for (size_t p = 0; p + 1 < loader.levelSetStarts.size(); ++p)
        blocks.push_back(std::vector<std::string>(loader.levelFiles.begin() + loader.levelSetStarts[p],
                                                  loader.levelFiles.begin() + loader.levelSetStarts[p + 1]));
    blocks.push_back(loader.twoPlayerLevelFiles);
    if (argc > 3) {
        for (size_t b = 0; b < blocks.size(); ++b) {
            std::vector<std::string> kept;
            for (size_t i = 0; i < blocks[b].size(); ++i)
                if (blocks[b][i].find(argv[3]) != std::string::npos) kept.push_back(blocks[b][i]);
            blocks[b] = kept;
        }
    }
    int cellW = PREVIEW_W / shrink + GAP, cellH = PREVIEW_H / shrink + GAP;
    int perRow = shrink == 1 ? 2 : PER_ROW;
    int height = GAP;
    for (size_t b = 0; b < blocks.size(); ++b)
        if (!blocks[b].empty()) height += ((int)blocks[b].size() + perRow - 1) / perRow * cellH + BLOCK_GAP;
    Canvas sheet(perRow * cellW + GAP + 8, height, BACKGROUND);
    Level* level = new Level(320, 200);
    int y = GAP, count = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        int rows = ((int)blocks[b].size() + perRow - 1) / perRow;
        if (rows == 0) continue;
        sheet.FillRect(0, y, 4, rows * cellH - GAP, BLOCK_BAR);
        for (size_t i = 0; i < blocks[b].size(); ++i) {
            PutPreview(level, blocks[b][i], &sheet, 8 + (int)(i % perRow) * cellW, y + (int)(i / perRow) * cellH, shrink);
            ++count;
        }
        y += rows * cellH + BLOCK_GAP;
    }
    delete level;
    bool ok = WritePngRgb(argv[1], sheet);
    printf("trundlets_level_sheet: %d previews in %zu blocks to %s\n", count, blocks.size(), argv[1]);
    SDL_Quit();
    return ok ? 0 : 1;
}
