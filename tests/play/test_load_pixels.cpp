// Every shipped level, loaded as the game loads it (Game::LoadLevel, and
// Game::Load2PlayerLevel for the two-player ones), gives the same terrain
// surface, pristine copy, preview and overview map as the reference hashes
// in load_pixels.txt beside this file. A line of that file is
//
//     <level file> <hash of its bytes> <terrain> <pristine> <preview> <overview>
//
// and a level whose bytes differ from the recorded ones is reported and not
// compared (the reference is of another level). To record the file afresh
// from the code of the day, run this test with TRUNDLETS_RECORD_LOAD_PIXELS
// set to the file to write.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "play/DrawScene.h"
#include "play/PlayFixture.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "runner/Runner.h"
#include "world/Level.h"
#include "writer/LevelWriter.h"

namespace {

const char* const REFERENCE = TRUNDLETS_SOURCE_DIR "/tests/play/load_pixels.txt";
const uint64_t FNV_OFFSET = 1469598103934665603ULL;
const uint64_t FNV_PRIME = 1099511628211ULL;

struct LoadHashes {
    uint64_t file;
    uint64_t terrain, pristine, preview, overview;
};

uint64_t FileHash(const std::string& path)
{
    uint64_t h = FNV_OFFSET;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL)
        return 0;
    int c;
    while ((c = fgetc(f)) != EOF)
        h = (h ^ (unsigned char)c) * FNV_PRIME;
    fclose(f);
    return h;
}

LoadHashes HashesOf(Game* game, const std::string& path)
{
    LoadHashes h;
    h.file = FileHash(path);
    h.terrain = DrawSceneSurfaceHash(game->currentLevel->GetBackground());
    h.pristine = DrawSceneSurfaceHash(game->currentLevel->pristineBackground);
    h.preview = DrawSceneSurfaceHash(game->currentLevel->GetLevelPreview());
    h.overview = DrawSceneSurfaceHash(game->statusPanel->overviewImage);
    return h;
}

// Loads every shipped level in catalogue order with the game's own loader.
std::vector<std::pair<std::string, LoadHashes> > LoadEveryLevel(Game* game)
{
    std::vector<std::pair<std::string, LoadHashes> > out;
    LevelLoader loader;
    loader.Setup();
    int packs = (int)loader.levelSetStarts.size() - 1;
    for (int pack = 0; pack < packs; pack++) {
        loader.SetLevelSet(pack);
        for (int i = 0; i < loader.levelSetStarts[pack + 1] - loader.levelSetStarts[pack]; i++) {
            loader.SetLevel(i);
            game->LoadLevel(&loader);
            out.push_back(std::make_pair(*loader.GetLevel(), HashesOf(game, *loader.GetLevel())));
        }
    }
    for (size_t i = 0; i < loader.twoPlayerLevelFiles.size(); i++) {
        loader.currentTwoPlayerLevel = (int)i;
        game->Load2PlayerLevel(&loader);
        out.push_back(std::make_pair(*loader.GetTwoPlayerLevel(0), HashesOf(game, *loader.GetTwoPlayerLevel(0))));
    }
    return out;
}

// The catalogue walk is the slow part (every level hashed): two tests share one.
const std::vector<std::pair<std::string, LoadHashes> >& LoadEveryLevelOnce(Game* game)
{
    static std::vector<std::pair<std::string, LoadHashes> > loaded;
    if (loaded.empty())
        loaded = LoadEveryLevel(game);
    return loaded;
}

std::map<std::string, LoadHashes> ReadReference()
{
    std::map<std::string, LoadHashes> reference;
    FILE* f = fopen(REFERENCE, "r");
    if (f == NULL)
        return reference;
    char name[1024];
    unsigned long long v[5];
    while (fscanf(f, "%1023s %llx %llx %llx %llx %llx", name, &v[0], &v[1], &v[2], &v[3], &v[4]) == 6) {
        LoadHashes h = {v[0], v[1], v[2], v[3], v[4]};
        reference[name] = h;
    }
    fclose(f);
    return reference;
}

TEST(LoadPixels, EveryShippedLevelLoadsToTheRecordedPictures)
{
    Game* game = RunnerGame();
    ASSERT_TRUE(game != NULL);
    const std::vector<std::pair<std::string, LoadHashes> >& loaded = LoadEveryLevelOnce(game);
    ASSERT_FALSE(loaded.empty()) << "no shipped levels below data/levels";

    const char* record = getenv("TRUNDLETS_RECORD_LOAD_PIXELS");
    if (record != NULL) {
        FILE* f = fopen(record, "w");
        ASSERT_TRUE(f != NULL) << record;
        for (size_t i = 0; i < loaded.size(); i++) {
            const LoadHashes& h = loaded[i].second;
            fprintf(f, "%s %016llx %016llx %016llx %016llx %016llx\n", loaded[i].first.c_str(),
                    (unsigned long long)h.file, (unsigned long long)h.terrain,
                    (unsigned long long)h.pristine, (unsigned long long)h.preview,
                    (unsigned long long)h.overview);
        }
        fclose(f);
        printf("recorded %zu levels in %s\n", loaded.size(), record);
        return;
    }

    std::map<std::string, LoadHashes> reference = ReadReference();
    ASSERT_FALSE(reference.empty()) << "no reference hashes in " << REFERENCE;
    int compared = 0;
    for (size_t i = 0; i < loaded.size(); i++) {
        const std::string& name = loaded[i].first;
        const LoadHashes& got = loaded[i].second;
        std::map<std::string, LoadHashes>::const_iterator r = reference.find(name);
        if (r == reference.end() || r->second.file != got.file) {
            printf("(not compared) %s is new or changed since the reference was recorded\n", name.c_str());
            continue;
        }
        compared++;
        EXPECT_EQ(r->second.terrain, got.terrain) << name << ": terrain surface";
        EXPECT_EQ(r->second.pristine, got.pristine) << name << ": pristine copy";
        EXPECT_EQ(r->second.preview, got.preview) << name << ": preview";
        EXPECT_EQ(r->second.overview, got.overview) << name << ": overview map";
    }
    printf("compared %d of %zu levels with the reference\n", compared, loaded.size());
    EXPECT_GT(compared, 0) << "no shipped level matches the reference's files";
}

// A level's pictures are its own: loaded after another level than in the
// catalogue walk (the one after it, played a little as the level page's
// next preview would follow it), a level gives the same hashes.
TEST(LoadPixels, ALevelLoadsTheSameWhateverWasLoadedBefore)
{
    const int STRIDE = 5; // every fifth level keeps the test short
    Game* game = RunnerGame();
    ASSERT_TRUE(game != NULL);
    const std::vector<std::pair<std::string, LoadHashes> >& forward = LoadEveryLevelOnce(game);
    ASSERT_FALSE(forward.empty());
    std::map<std::string, LoadHashes> first;
    for (size_t i = 0; i < forward.size(); i++)
        first[forward[i].first] = forward[i].second;

    LevelLoader loader;
    loader.Setup();
    int packs = (int)loader.levelSetStarts.size() - 1;
    int checked = 0;
    for (int pack = 0; pack < packs; pack++) {
        loader.SetLevelSet(pack);
        int count = loader.levelSetStarts[pack + 1] - loader.levelSetStarts[pack];
        for (int i = 0; i + 1 < count; i += STRIDE) {
            loader.SetLevel(i + 1);
            game->LoadLevel(&loader);
            for (int step = 0; step < 3; step++)
                game->currentLevel->Animate();
            loader.SetLevel(i);
            game->LoadLevel(&loader);
            const std::string& name = *loader.GetLevel();
            LoadHashes again = HashesOf(game, name);
            const LoadHashes& was = first[name];
            EXPECT_EQ(was.preview, again.preview) << name << ": preview";
            EXPECT_EQ(was.terrain, again.terrain) << name << ": terrain surface";
            EXPECT_EQ(was.overview, again.overview) << name << ": overview map";
            checked++;
        }
    }
    EXPECT_GT(checked, 0);
}

bool AllPixels(SDL_Surface* s, Uint32 value)
{
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            if (((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] != value)
                return false;
    return true;
}

// A file that does not load, after one that did: the level is the empty one,
// with clear surfaces, a bare dark-blue preview and an empty map.
TEST(LoadPixels, AFailedLoadLeavesNothingOfTheLevelBefore)
{
    Game* game = RunnerGame();
    ASSERT_TRUE(game != NULL);
    LevelLoader loader;
    loader.Setup();
    ASSERT_FALSE(loader.levelFiles.empty());
    game->LoadLevel(&loader);
    ASSERT_FALSE(AllPixels(game->currentLevel->GetBackground(), 0)) << "the first level has terrain";

    const char* broken = "load_pixels_broken.lvl";
    FILE* f = fopen(broken, "wb");
    ASSERT_TRUE(f != NULL);
    fputs("not a level", f);
    fclose(f);
    const char* files[] = {broken, "no/such/level.lvl"};
    for (const char* file : files) {
        game->LoadLevel(&loader);
        LevelLoader one;
        RunnerOneLevelCatalogue(file, &one);
        game->LoadLevel(&one);
        Level* level = game->currentLevel;
        EXPECT_EQ(0, level->GetNumTrundlets()) << file;
        EXPECT_TRUE(AllPixels(level->GetBackground(), 0)) << file << ": terrain surface";
        EXPECT_TRUE(AllPixels(level->pristineBackground, 0)) << file << ": pristine copy";
        SDL_Surface* preview = level->GetLevelPreview();
        EXPECT_TRUE(AllPixels(preview, SDL_MapRGB(preview->format, 0, 0, 51))) << file << ": preview";
        EXPECT_TRUE(AllPixels(game->statusPanel->overviewImage, 0)) << file << ": overview map";
    }
    remove(broken);
}

// The overview map of a level just loaded is read from the level's map of
// the terrain, not from the surface: it must be the map the surface gives.
// The fixture has ground, blocks on odd pixels and at the level's edges,
// and one palette colour that is drawn as black, which marks nothing.
TEST(LoadPixels, TheOverviewReadFromTheLevelIsTheOverviewOfItsSurface)
{
    Game* game = RunnerGame();
    ASSERT_TRUE(game != NULL);
    LevelWriter level = PlayFixtureFlatLevel(1);
    level.archiveName = "brick"; // a shipped archive: the fixture's own is not in this folder
    level.terrainPalette[2] = WriterColour(0, 0, 0);
    level.terrainPalette[3] = WriterColour(40, 200, 90);
    struct Block {
        int x1, y1, x2, y2;
        unsigned int colour;
    } blocks[] = {{0, 8, 0, 8, 3},         {1599, 8, 1599, 20, 3}, {301, 41, 302, 41, 3}, {805, 9, 806, 90, 2},
                  {900, 60, 1000, 100, 2}, {950, 70, 950, 70, 3},   {7, 167, 9, 167, 3},   {1203, 7, 1207, 9, 3},
                  {0, 0, 1599, 7, 3}};
    for (const Block& b : blocks)
        level.objects.push_back(LevelWriterObject::Rectangle(b.x1, b.y1, b.x2, b.y2, b.colour));
    const char* path = "load_pixels_overview.lvl";
    ASSERT_TRUE(level.WriteFile(path));
    LevelLoader one;
    RunnerOneLevelCatalogue(path, &one);
    game->LoadLevel(&one);
    remove(path);
    ASSERT_TRUE(game->currentLevel->drawnFromMap);
    SDL_Surface* map = game->statusPanel->overviewImage;
    ASSERT_TRUE(map != NULL);
    uint64_t fromLevel = DrawSceneSurfaceHash(map);
    EXPECT_FALSE(AllPixels(map, 0));
    game->statusPanel->CreateOverviewImage(game->currentLevel->GetBackground());
    EXPECT_EQ(DrawSceneSurfaceHash(game->statusPanel->overviewImage), fromLevel);
}

} // namespace
