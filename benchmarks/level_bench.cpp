// Loading and rendering one full level: the record, the texture archive, the
// terrain map, the terrain surface and its pristine copy, and the preview.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include "world/Level.h"
#include "writer/LevelWriter.h"
#include "writer/TgoWriter.h"
#include "writer/TxaWriter.h"

namespace {

// Called by nftw for each entry; remove's result is passed back, so a nonzero result ends the
// walk. With FTW_DEPTH a folder's contents come before the folder, so each folder is already empty
// when it is removed.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

// A level as busy as a real one: terrain over most of the map from textures
// of both depths, rectangles, erasing and conditional objects, every kind of
// graphical object, water, steel and one-way areas with arrows.
void WriteFullLevel()
{
    // One 8-frame picture is written as numbers 0 to 2 of each of these six categories, 18 files
    // in all, since the items below use kinds 0 to 2.
    const char* categories[6] = {"exit", "entrance", "trap", "hazard", "uninteractive", "water"};
    // Pixel values (x + y + f) % 16 stay within 0 to 15, the indices the object palette has.
    TgoWriter picture(24, 24, 8);
    for (int f = 0; f < 8; f++)
        for (int y = 0; y < 24; y++)
            for (int x = 0; x < 24; x++)
                picture.SetPixel(f, x, y, (unsigned char)((x + y + f) % 16));
    for (int i = 0; i < 6; i++)
        for (int n = 0; n < 3; n++)
            picture.WriteFile(TgoWriter::Path("data/standard_graphical_objects/", categories[i], n));

    // Eight 64 by 64 textures of each depth; adding t shifts each pattern, so no two textures are
    // alike. The 16-colour texels stay below 16, while the 256-colour ones use every byte value.
    TxaWriter archive;
    for (int t = 0; t < 8; t++) {
        WriterTexture t16(64, 64), t256(64, 64);
        for (unsigned int n = 0; n < t16.texels.size(); n++) {
            t16.texels[n] = (unsigned char)((n * 7 + t) % 16);
            t256.texels[n] = (unsigned char)((n * 13 + t) % 256);
        }
        archive.textures16.push_back(t16);
        archive.textures256.push_back(t256);
    }
    archive.WriteFile(TxaWriter::Path("data/standard_texture_archives/", "bench"));

    LevelWriter level;
    level.name = "Benchmark";
    level.archiveName = "bench";
    level.trundletCount = 80;
    level.toSave = 40;
    level.releaseRate = 50;
    level.minutes = 5;
    // Palette entry 0 is left as the writer has it; only 1 to 255 and 1 to 15 are set.
    for (int i = 1; i < 256; i++)
        level.terrainPalette[i] = WriterColour5(i & 31, (i * 3) & 31, (i * 7) & 31);
    for (int i = 1; i < 16; i++)
        level.objectPalette[i] = WriterColour5(i * 2, 31 - i, i);
    for (int i = 0; i < 4; i++) {
        level.entrances.push_back(LevelWriterPoint(200 + 300 * i, 40));
        level.exits.push_back(LevelWriterPoint(300 + 300 * i, 150));
    }
    // Sixteen of each kind at x 0, 100, … 1500; kind i % 3 matches the three picture numbers
    // written above.
    for (int i = 0; i < 16; i++) {
        level.traps.push_back(LevelWriterItem(i % 3, 100 * i, 120));
        level.hazards.push_back(LevelWriterItem(i % 3, 100 * i + 50, 130));
        level.uninteractives.push_back(LevelWriterItem(i % 3, 100 * i + 25, 60));
    }
    // Four water areas, steel blocks and one-way areas, 400 pixels apart; the last argument of
    // water and one-way areas alternates 0 and 1.
    for (int i = 0; i < 4; i++) {
        level.water.push_back(LevelWriterWater(400 * i, 400 * i + 150, 160, i % 2));
        level.steel.push_back(LevelWriterArea(400 * i + 200, 100, 400 * i + 260, 140));
        level.oneWays.push_back(LevelWriterArea(400 * i + 100, 20, 400 * i + 300, 150, i % 2));
    }
    level.showArrows = 1;
    WriterTexture embedded(32, 32);
    for (unsigned int n = 0; n < embedded.texels.size(); n++)
        embedded.texels[n] = (unsigned char)(n % 16);
    level.embedded16.push_back(embedded);

    level.objects.push_back(LevelWriterObject::Rectangle(0, 140, 1599, 167, 1));
    // Sixty textured objects spread over the map: for i = 20, x = 1940 % 1500 = 440 and y = 20 +
    // 620 % 120 = 40. Each is 180 by 60, uses texture i % 8, has flag 8 on every fifth and its own
    // steps, and is followed by a small type-5 rectangle.
    for (int i = 0; i < 60; i++) {
        int x = (i * 97) % 1500, y = 20 + (i * 31) % 120;
        LevelWriterObject o = LevelWriterObject::Textured(i % 2 == 0, (unsigned int)(i % 8), x, y,
                                                          x + 180, y + 60, (i % 5 == 0) ? 8 : 0);
        o.uStep = 200 + i;
        o.vStep = 300 - i;
        level.objects.push_back(o);
        level.objects.push_back(LevelWriterObject::Rectangle(x + 20, y + 10, x + 40, y + 30, 5,
                                                             (i % 3 == 0) ? 1 : 2));
    }
    // A band over rows 0 to 40 of the whole width, textured from the embedded 32 by 32 texture
    // above.
    level.objects.push_back(LevelWriterObject::Textured(true, LevelWriterEmbedded(0), 0, 0, 1599, 40, 2 | 4));
    level.WriteFile("bench.lvl");
}

// SetUp and TearDown run around each benchmark run: a fresh temporary folder is made the working
// directory, because the writers and LoadLevel use relative paths.
class LevelLoad : public benchmark::Fixture {
public:
    std::string previous;
    std::string folder;
    Level* level = nullptr;

    void SetUp(const benchmark::State&) override
    {
        char here[4096];
        previous = getcwd(here, sizeof here) ? here : ".";
        char pattern[] = "/tmp/trundlets-bench-XXXXXX";
        // mkdtemp fills in the X's of pattern in place; if it fails, /tmp itself is used.
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        if (chdir(folder.c_str()) != 0)
            abort();
        WriteFullLevel();
        // The Level is made only after its files exist.
        level = new Level(320, 200);
    }
    void TearDown(const benchmark::State&) override
    {
        delete level;
        level = nullptr;
        if (chdir(previous.c_str()) != 0)
            abort();
        // 21 is the length of the prefix "/tmp/trundlets-bench-". Only a folder that mkdtemp made
        // is walked, never the /tmp fallback.
        if (folder.compare(0, 21, "/tmp/trundlets-bench-") == 0)
            nftw(folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
};

BENCHMARK_DEFINE_F(LevelLoad, FullLevel)(benchmark::State& state)
{
    std::string path = "bench.lvl";
    // The load's progress lines would otherwise be timed on the terminal;
    // the benchmark's own report goes out after standard output is back.
    fflush(stdout);
    int saved = dup(1);
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    for (auto _ : state) {
        level->LoadLevel(&path);
        // DoNotOptimize keeps the preview's result from being discarded.
        benchmark::DoNotOptimize(level->GetLevelPreview());
    }
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(quiet);
    // Shows that the level really loaded and painted (not the empty level).
    int cells = 0;
    // Counts every nonzero cell of the terrain map.
    for (int x = 0; x < TERRAIN_MAP_WIDTH; x++)
        for (int y = 0; y < TERRAIN_MAP_HEIGHT; y++)
            cells += level->terrain[x][y] != 0;
    state.counters["terrain_cells"] = cells;
}
BENCHMARK_REGISTER_F(LevelLoad, FullLevel)->Unit(benchmark::kMillisecond);

} // namespace
