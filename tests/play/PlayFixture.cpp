// A small world for play tests: private data folder, pictures and levels.
#include "play/PlayFixture.h"

#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <ftw.h>
#include <unistd.h>

#include <chrono>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "presentation/StatusPanel.h"
#include "runner/Runner.h"
#include "world/Level.h"
#include "writer/TgoWriter.h"
#include "writer/TxaWriter.h"

namespace {
// Empty until PlayFixtureEnter succeeds, then the absolute path of the folder made by mkdtemp.
std::string fixtureFolder;
// A child made by fork inherits both variables but has another pid, so only the process that made
// the folder removes it.
pid_t fixtureOwner = 0; // the process that made the folder removes it

// nftw callback; a nonzero result from remove stops the walk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

// Leaves the folder before deleting it; FTW_DEPTH visits files before their folders so each folder
// is empty when removed, FTW_PHYS does not follow symbolic links, and 16 is the most descriptors
// nftw may hold open.
void RemoveFixtureFolder()
{
    if (!fixtureFolder.empty() && getpid() == fixtureOwner) {
        if (chdir("/") == 0)
            nftw(fixtureFolder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

// A rectangle on the sprite sheet, in pixels.
struct MaskRect {
    int x, y, w, h;
};

// The sprite sheet's mask rectangles (explosion, dig masks left and right).
const MaskRect MASKS[] = {
    {176, 20, 29, 23},
    {245, 68, 10, 4}, {256, 68, 6, 9}, {271, 68, 8, 9}, {287, 68, 9, 9},
    {178, 68, 10, 4}, {201, 68, 5, 9}, {217, 68, 8, 9}, {233, 68, 7, 9},
};

// Saves a one-colour BMP. At 8 bits it gets a two-entry palette and is filled with index 1;
// otherwise it is filled with the colour and each given rectangle is painted in the mask colour
// (95, 99, 255). False if the surface cannot be made or the save fails.
bool SavePicture(const std::string& path, int w, int h, int bpp, Uint8 r, Uint8 g, Uint8 b,
                 const MaskRect* rects = NULL, int rectCount = 0)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, 0, 0, 0, 0);
    if (s == NULL)
        return false;
    if (bpp == 8) {
        SDL_Color colours[2] = {{0, 0, 0, 0}, {r, g, b, 0}};
        SDL_SetColors(s, colours, 0, 2);
        SDL_FillRect(s, NULL, 1);
    } else {
        SDL_FillRect(s, NULL, SDL_MapRGB(s->format, r, g, b));
        for (int i = 0; i < rectCount; i++) {
            // Converts to SDL_Rect's 16-bit fields.
            SDL_Rect rect = {(Sint16)rects[i].x, (Sint16)rects[i].y, (Uint16)rects[i].w, (Uint16)rects[i].h};
            SDL_FillRect(s, &rect, SDL_MapRGB(s->format, 95, 99, 255));
        }
    }
    // SDL_image tells pictures by their content, so a BMP may carry a .png name.
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    // Freed whether or not the save succeeded.
    SDL_FreeSurface(s);
    return ok;
}

// Every folder must be made before any picture; a folder failure stops at once. The pictures are
// all attempted even after one fails, because ok is only ANDed, and the result is false if any
// failed.
bool MakeData()
{
    if (!WriterMakeFolders("data/graphics/") || !WriterMakeFolders("data/standard_graphical_objects/") ||
        !WriterMakeFolders("data/custom_graphical_objects/") ||
        !WriterMakeFolders("data/standard_texture_archives/") || !WriterMakeFolders("data/levels/"))
        return false;
    bool ok = true;
    // The sprite sheet gets the mask rectangles; the other pictures are plain fills.
    ok &= SavePicture("data/graphics/sprites.png", 360, 360, 32, 255, 0, 255, MASKS,
                      (int)(sizeof(MASKS) / sizeof(MASKS[0])));
    ok &= SavePicture("data/graphics/cursors.png", 32, 64, 32, 255, 0, 255);
    ok &= SavePicture("data/graphics/panelIcons.png", 400, 80, 32, 40, 40, 40);
    ok &= SavePicture("data/graphics/panelIcons_800.png", 500, 100, 32, 40, 40, 40);
    ok &= SavePicture("data/graphics/TwoplayerTotals.png", 64, 320, 32, 20, 20, 20);
    ok &= SavePicture("data/graphics/numbers_fullSize.bmp", 160, 16, 32, 200, 200, 200);
    // The font is the one 8-bit picture, so it takes the palette branch.
    ok &= SavePicture("data/graphics/trundlets_font.png", 512, 96, 8, 200, 200, 200);

    // Exit picture 16 x 20, two frames of colour index 3, with the handle at the bottom centre and
    // the trigger box from the header's constants.
    TgoWriter exitPicture(16, 20, 2);
    exitPicture.Fill(0, 3);
    exitPicture.Fill(1, 3);
    exitPicture.handleX = 8;
    exitPicture.handleY = 20;
    exitPicture.triggerLeft = FIXTURE_EXIT_LEFT;
    exitPicture.triggerTop = FIXTURE_EXIT_TOP;
    exitPicture.triggerRight = FIXTURE_EXIT_RIGHT;
    exitPicture.triggerBottom = FIXTURE_EXIT_BOTTOM;
    ok &= exitPicture.WriteFile(TgoWriter::Path("data/standard_graphical_objects/", "exit", 0));

    // Entrance picture 24 x 12 with ten frames, all filled with index 2.
    TgoWriter entrancePicture(24, 12, 10);
    for (int i = 0; i < 10; i++)
        entrancePicture.Fill(i, 2);
    ok &= entrancePicture.WriteFile(TgoWriter::Path("data/standard_graphical_objects/", "entrance", 0));

    // The archive is named "fixture", matching the archiveName that PlayFixtureFlatLevel gives
    // every level.
    TxaWriter archive;
    archive.textures16.push_back(WriterTexture(8, 8, 1));
    ok &= archive.WriteFile(TxaWriter::Path("data/standard_texture_archives/", "fixture"));
    return ok;
}
}

std::string PlayFixtureEnter()
{
    // Later calls only change back into the folder, returning empty if that fails.
    if (!fixtureFolder.empty()) {
        if (chdir(fixtureFolder.c_str()) != 0)
            return "";
        return fixtureFolder;
    }
    // mkdtemp replaces the X characters in place, so name must be a writable array.
    char name[] = "/tmp/trundlets-play-XXXXXX";
    if (mkdtemp(name) == NULL)
        return "";
    // On this failure fixtureFolder stays empty, so a later call tries a fresh folder.
    if (chdir(name) != 0 || !MakeData())
        return "";
    fixtureFolder = name;
    fixtureOwner = getpid();
    // Reached once per process, since this branch runs only while fixtureFolder is empty.
    atexit(RemoveFixtureFolder);
    return fixtureFolder;
}

LevelWriter PlayFixtureFlatLevel(unsigned int count)
{
    LevelWriter level;
    level.name = "play fixture";
    level.archiveName = "fixture";
    level.trundletCount = count;
    // Half the trundlets must be saved: 160 gives 80, 10 gives 5.
    level.toSave = count / 2;
    level.releaseRate = 50;
    level.minutes = 5;
    level.cameraX = 160;
    // All eight skill tools get ten each.
    for (int i = 0; i < 8; i++)
        level.tools[i] = 10;
    level.terrainPalette[1] = WriterColour(160, 100, 40);
    level.entranceId = 0;
    level.exitId = 0;
    level.entrances.push_back(LevelWriterPoint(200, 120));
    // The floor runs across level columns 0 to 1599 and rows 150 to 167, in terrain palette colour
    // 1.
    level.objects.push_back(LevelWriterObject::Rectangle(0, FIXTURE_FLOOR_Y, 1599, 167, 1));
    return level;
}

std::string PlayFixtureWrite(const LevelWriter& level, const std::string& name)
{
    // The path is absolute, so it stays valid whatever the working directory.
    std::string path = fixtureFolder + "/data/levels/" + name + ".lvl";
    level.WriteFile(path);
    return path;
}

// Enters the fixture folder first, so the runner's relative data paths lead into it; null if that
// fails.
Game* PlayFixtureGame()
{
    if (PlayFixtureEnter().empty())
        return NULL;
    return RunnerGame();
}

// Builds a one-level catalogue for the file, clears superMode, loads the level, then runs Init for
// one player, in that order.
void PlayFixtureLoad(Game* game, const std::string& path)
{
    LevelLoader loader;
    RunnerOneLevelCatalogue(path, &loader);
    game->superMode = false;
    game->LoadLevel(&loader);
    game->Init(StatusPanel::ONE_PLAYER);
}

// Puts the single file in a two-player list at index 0; type 0 inits as the server (host), any
// other value as the client.
void PlayFixtureLoad2(Game* game, const std::string& path, int type)
{
    LevelLoader loader;
    loader.twoPlayerLevelFiles.push_back(path);
    loader.currentTwoPlayerLevel = 0;
    game->superMode = false;
    game->Load2PlayerLevel(&loader);
    game->Init(type == 0 ? StatusPanel::TWO_PLAYER_SERVER : StatusPanel::TWO_PLAYER_CLIENT);
}

// Each frame gets fresh NET_NONE records; the remote record is passed only when the game is not
// one-player.
void PlayFixtureSteps(Game* game, int steps)
{
    DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
    bool twoPlayer = game->gameType != StatusPanel::ONE_PLAYER;
    for (int i = 0; i < steps; i++) {
        DataBuffer::NetData local = none;
        DataBuffer::NetData remote = none;
        game->ProcessFrame(&local, twoPlayer ? &remote : NULL);
    }
}

long long PlayFixtureNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Overlapping matches count, because the search resumes one past the last match: "aa" stands twice
// in "aaa". An empty part counts text.size() + 1.
int PlayFixtureCount(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

// Reads the level background as 32-bit pixels; points outside it return 1, so they count as solid.
unsigned int PlayFixturePixel(Game* game, int x, int y)
{
    SDL_Surface* s = game->currentLevel->GetBackground();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 1;
    return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
}

// Counts row by row over the rectangle; pixels outside the background count as solid through
// PlayFixturePixel.
int PlayFixtureSolidIn(Game* game, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (PlayFixturePixel(game, i, j) != 0)
                n++;
    return n;
}

// Solid paints (200, 200, 200) and empty paints 0; SDL_FillRect clips a rectangle that leaves the
// surface.
void PlayFixtureFill(Game* game, int x, int y, int w, int h, bool solid)
{
    SDL_Surface* s = game->currentLevel->GetBackground();
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(s, &r, solid ? SDL_MapRGB(s->format, 200, 200, 200) : 0);
}
