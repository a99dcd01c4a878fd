// Fixtures for the level tests: a scratch folder that becomes the working
// directory (the level reads data/ below it), a set of small pictures and
// archives written there by the writer library, and a terrain map holder.
#ifndef TESTS_WORLD_LEVELTESTSUPPORT_H
#define TESTS_WORLD_LEVELTESTSUPPORT_H

#include <string>
#include <vector>

#include "world/trundlets_level.h"
#include "writer/LevelWriter.h"
#include "writer/TgoWriter.h"
#include "writer/TxaWriter.h"

extern const char* const STANDARD_OBJECTS_DIR;   // "data/standard_graphical_objects/"
extern const char* const CUSTOM_OBJECTS_DIR;
extern const char* const STANDARD_ARCHIVES_DIR;
extern const char* const CUSTOM_ARCHIVES_DIR;

// A fresh folder under /tmp made the working directory for the object's
// lifetime; removed with everything in it afterwards.
class ScratchFolder {
public:
    std::string path;
    std::string previous;
    ScratchFolder();
    ~ScratchFolder();
};

// Terrain map on the heap (268800 bytes), cleared.
class TerrainMap {
public:
    unsigned char (*cells)[TERRAIN_MAP_HEIGHT];
    TerrainMap();
    ~TerrainMap();
    int CountNonZero() const;
};

// Paints the level's terrain objects with the given archive into map.
void RenderWith(const LevelWriter& level, const TxaWriter* archive, TerrainMap* map);

// The standard test pictures, written into the standard folder:
//  exit_0: 4x4, 3 frames, base frame 1, handle (2, 4), trigger (-2, -4)..(2, 0)
//  entrance_0: 4x4, 10 frames, frame i all value (i % 15) + 1
//  trap_0: 2x2, 8 frames;  hazard_0: 2x2, 6 frames, trigger (0, 0)..(3, 3)
//  uninteractive_0 (green flag), _1 (blue flag): 2x2, 1 frame; _2: 2x2, 6 frames
//  water_0: 3 wide, 2 high, 8 frames, handle y 0, pixel values 1 (terrain palette)
void WriteStandardPictures();

// A level that passes every check: archive "rock" (written by WriteRockArchive).
LevelWriter BasicLevel();
// Archive "rock": 16-colour texture 0 (4x4, all 1), 256-colour texture 0 (2x2, all 7).
TxaWriter RockArchive();
void WriteRockArchive();

class Level;
struct SDL_Surface;

// A scratch data folder with the standard pictures and the "rock" archive,
// and a Level made after them (it reads the pictures when it is made).
class LevelWorld {
public:
    ScratchFolder folder;
    Level* level;
    explicit LevelWorld(bool standardData = true);
    ~LevelWorld();
    void MakeLevel();                                          // a fresh Level over the files now present
    std::string Load(const LevelWriter& writer, const std::string& file = "test.lvl");
    std::string LoadBytes(const std::vector<unsigned char>& bytes,
                          const std::string& file = "test.lvl");
    std::string LoadPath(const std::string& path);             // output of the load
};

// A cleared 32-bit software surface.
SDL_Surface* MakeSurface(int width, int height);
// Raw pixel of a surface (1 off the surface).
unsigned int PixelAt(SDL_Surface* surface, int x, int y);
// A level colour as the surface stores it.
unsigned int MappedColour(SDL_Surface* surface, unsigned short levelColour);

// Everything written to stdout while `run` runs.
template <typename F> std::string CaptureOutput(F run);

#include <gtest/gtest.h>
template <typename F> std::string CaptureOutput(F run)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    run();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Number of times `needle` occurs in `text`.
int Occurrences(const std::string& text, const std::string& needle);

#endif
