// Scratch folders, test pictures and archives for the level tests.
#include "world/LevelTestSupport.h"

#include <SDL.h>

#include "world/GraphicsUtility.h"
#include "world/Level.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <unistd.h>

// The data folders are relative paths, so they resolve under whichever directory ScratchFolder has
// made current.
const char* const STANDARD_OBJECTS_DIR = "data/standard_graphical_objects/";
const char* const CUSTOM_OBJECTS_DIR = "data/custom_graphical_objects/";
const char* const STANDARD_ARCHIVES_DIR = "data/standard_texture_archives/";
const char* const CUSTOM_ARCHIVES_DIR = "data/custom_texture_archives/";

ScratchFolder::ScratchFolder()
{
    char here[4096];
    // If getcwd fails, previous becomes ".", so the destructor's chdir leaves the working
    // directory where it is.
    previous = getcwd(here, sizeof here) ? here : ".";
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable array rather than a
    // pointer to a literal.
    char pattern[] = "/tmp/trundlets-level-test-XXXXXX";
    char* made = mkdtemp(pattern);
    path = made ? made : "/tmp";
    if (chdir(path.c_str()) != 0)
        ADD_FAILURE() << "cannot enter " << path;
}

// Callback for nftw that removes one entry; a nonzero return stops the walk.
static int RemoveEntry(const char* p, const struct stat*, int, struct FTW*)
{
    return remove(p);
}

ScratchFolder::~ScratchFolder()
{
    if (chdir(previous.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << previous;
    // Deletion happens only when path starts with the 26-character mkdtemp prefix, so the "/tmp"
    // fallback is never removed. FTW_DEPTH visits contents before their folder, so each directory
    // is empty when remove reaches it. FTW_PHYS keeps links from being followed.
    if (path.compare(0, 26, "/tmp/trundlets-level-test-") == 0)
        nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

TerrainMap::TerrainMap()
{
    // Cells are indexed [x][y]. new[] leaves chars uninitialised, which is why all WIDTH*HEIGHT
    // bytes are cleared next.
    cells = new unsigned char[TERRAIN_MAP_WIDTH][TERRAIN_MAP_HEIGHT];
    memset(cells, 0, (size_t)TERRAIN_MAP_WIDTH * TERRAIN_MAP_HEIGHT);
}

TerrainMap::~TerrainMap() { delete[] cells; }

int TerrainMap::CountNonZero() const
{
    int n = 0;
    // Counts painted cells, so a result of 0 means RenderLevel drew nothing.
    for (int x = 0; x < TERRAIN_MAP_WIDTH; x++)
        for (int y = 0; y < TERRAIN_MAP_HEIGHT; y++)
            n += cells[x][y] != 0;
    return n;
}

void RenderWith(const LevelWriter& level, const TxaWriter* archive, TerrainMap* map)
{
    std::vector<unsigned char> record = level.Build();
    std::vector<unsigned char> txa;
    if (archive)
        txa = archive->Build();
    // Both byte vectors are locals that outlive the call. An absent or empty archive is passed as
    // NULL with size 0.
    RenderLevel(map->cells, &record[0], (unsigned int)record.size(), txa.empty() ? NULL : &txa[0],
                (unsigned int)txa.size());
}

void WriteStandardPictures()
{
    TgoWriter exit(4, 4, 3);
    // Frame f holds value f+1, so each frame can be told apart by its pixel value.
    for (int f = 0; f < 3; f++)
        exit.Fill(f, (unsigned char)(f + 1));
    exit.baseFrame = 1;
    exit.handleX = 2;
    exit.handleY = 4;
    exit.triggerLeft = -2;
    exit.triggerTop = -4;
    exit.triggerRight = 2;
    exit.triggerBottom = 0;
    exit.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "exit", 0));

    TgoWriter entrance(4, 4, 10);
    for (int f = 0; f < 10; f++)
        entrance.Fill(f, (unsigned char)(f % 15 + 1));
    entrance.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "entrance", 0));

    TgoWriter trap(2, 2, 8);
    for (int f = 0; f < 8; f++)
        trap.Fill(f, (unsigned char)(f + 1));
    trap.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "trap", 0));

    TgoWriter hazard(2, 2, 6);
    for (int f = 0; f < 6; f++)
        hazard.Fill(f, (unsigned char)(f + 1));
    hazard.triggerRight = 3;
    hazard.triggerBottom = 3;
    hazard.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "hazard", 0));

    TgoWriter flag(2, 2, 1);
    // One writer is refilled between writes, so uninteractive_0 holds value 2 and uninteractive_1
    // holds value 3.
    flag.Fill(0, 2);
    flag.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "uninteractive", 0));
    flag.Fill(0, 3);
    flag.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "uninteractive", 1));
    TgoWriter spinner(2, 2, 6);
    for (int f = 0; f < 6; f++)
        spinner.Fill(f, (unsigned char)(f + 1));
    spinner.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "uninteractive", 2));

    TgoWriter water(3, 2, 8);
    for (int f = 0; f < 8; f++)
        water.Fill(f, 1);
    water.WriteFile(TgoWriter::Path(STANDARD_OBJECTS_DIR, "water", 0));
}

TxaWriter RockArchive()
{
    TxaWriter archive;
    // The texture values 1 and 7 match the terrain palette entries that BasicLevel sets.
    archive.textures16.push_back(WriterTexture(4, 4, 1));
    archive.textures256.push_back(WriterTexture(2, 2, 7));
    return archive;
}

void WriteRockArchive()
{
    RockArchive().WriteFile(TxaWriter::Path(STANDARD_ARCHIVES_DIR, "rock"));
}

LevelWriter BasicLevel()
{
    LevelWriter level;
    level.name = "Basic";
    level.archiveName = "rock";
    level.trundletCount = 10;
    level.toSave = 5;
    level.releaseRate = 50;
    level.minutes = 5;
    // Only palette entries 1 and 7 are given colours, which are the values the rock textures paint
    // with.
    level.terrainPalette[1] = WriterColour(200, 100, 50);
    level.terrainPalette[7] = WriterColour(40, 40, 200);
    return level;
}

int Occurrences(const std::string& text, const std::string& needle)
{
    int n = 0;
    // Restarting at at+1 counts overlapping matches, so "aaa" contains "aa" twice.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        n++;
    return n;
}

LevelWorld::LevelWorld(bool standardData) : level(NULL)
{
    // The folder member is already current here, so these files land in the scratch directory
    // before MakeLevel builds a Level that reads them.
    if (standardData) {
        WriteStandardPictures();
        WriteRockArchive();
    }
    MakeLevel();
}

LevelWorld::~LevelWorld() { delete level; }

void LevelWorld::MakeLevel()
{
    delete level;
    level = NULL;
    // Output printed by the Level constructor is captured and discarded.
    CaptureOutput([&] { level = new Level(320, 200); });
}

std::string LevelWorld::Load(const LevelWriter& writer, const std::string& file)
{
    return LoadBytes(writer.Build(), file);
}

std::string LevelWorld::LoadBytes(const std::vector<unsigned char>& bytes, const std::string& file)
{
    // EXPECT records a failed write but still attempts the load.
    EXPECT_TRUE(WriterWriteFile(file, bytes));
    return LoadPath(file);
}

std::string LevelWorld::LoadPath(const std::string& path)
{
    // The copy exists because LoadLevel takes a pointer, not a const reference.
    std::string p = path;
    return CaptureOutput([&] { level->LoadLevel(&p); });
}

SDL_Surface* MakeSurface(int width, int height)
{
    // Zero masks let SDL choose its default 32-bit layout.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0, 0, 0, 0);
    SDL_FillRect(s, NULL, 0);
    return s;
}

unsigned int PixelAt(SDL_Surface* surface, int x, int y)
{
    return GraphicsUtility::Instance()->getpixel(surface, x, y);
}

unsigned int MappedColour(SDL_Surface* surface, unsigned short levelColour)
{
    unsigned char r, g, b;
    LevelColourToRGB(levelColour, &r, &g, &b);
    // Mapping through the surface format yields a value that compares directly with PixelAt.
    return SDL_MapRGB(surface->format, r, g, b);
}
