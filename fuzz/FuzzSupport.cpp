// Scratch folder, seeds and the exercise run shared by the fuzz targets.
#include "FuzzSupport.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <unistd.h>

#include "world/Level.h"
#include "writer/LevelWriter.h"
#include "writer/TgoWriter.h"
#include "writer/TxaWriter.h"

// Also the archiveName of every seed level, so a seed's archive bytes are the ones loaded.
const char* const FUZZ_ARCHIVE_NAME = "fuzz";

// In memory where the system has a memory file system: every input is
// written to files, and a disk file system would flush each one rewritten.
static char scratch[64];

static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

// Steps out to /tmp first so that the process's own working folder is not the one being removed;
// if that fails, nothing is removed.
static void RemoveScratchFolder()
{
    if (chdir("/tmp") == 0)
        nftw(scratch, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Later calls return at once, so the folder and its atexit removal are made only once per process.
// /dev/shm is used whenever it is writable. The 64-byte buffer holds
// "/dev/shm/trundlets-fuzz-XXXXXX", 30 characters. A failure aborts, since every target writes
// relative paths.
void FuzzEnterScratchFolder()
{
    static bool entered = false;
    if (entered)
        return;
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    snprintf(scratch, sizeof scratch, "%s/trundlets-fuzz-XXXXXX", base);
    if (mkdtemp(scratch) == NULL || chdir(scratch) != 0) {
        fprintf(stderr, "fuzz: cannot make a scratch folder\n");
        abort();
    }
    atexit(RemoveScratchFolder);
    entered = true;
}

// The level length goes into the first four bytes with bit 31 clear for any length under 2^31, so
// splitting the result rewrites both size fields.
std::vector<unsigned char> FuzzPackLevelInput(const std::vector<unsigned char>& level,
                                              const std::vector<unsigned char>& archive)
{
    std::vector<unsigned char> out;
    WriterPutU32(out, 0, (unsigned int)level.size());
    out.insert(out.end(), level.begin(), level.end());
    out.insert(out.end(), archive.begin(), archive.end());
    return out;
}

// Inputs under 4 bytes give two empty buffers. The length is taken from 31 bits: header bytes 10
// 00 00 80 followed by 20 bytes give a 16-byte level, a 4-byte archive, and keepSizes true. A
// length beyond the remaining bytes gives the level everything and leaves the archive empty.
void FuzzSplitLevelInput(const unsigned char* data, size_t size,
                         std::vector<unsigned char>* level, std::vector<unsigned char>* archive)
{
    level->clear();
    archive->clear();
    if (size < 4)
        return;
    size_t length = (size_t)data[0] | ((size_t)data[1] << 8) | ((size_t)data[2] << 16) |
                    ((size_t)(data[3] & 0x7F) << 24);
    bool keepSizes = (data[3] & 0x80) != 0;
    size_t rest = size - 4;
    if (length > rest)
        length = rest;
    level->assign(data + 4, data + 4 + length);
    archive->assign(data + 4 + length, data + size);
    if (!keepSizes) {
        FuzzFixSizeField(level);
        FuzzFixSizeField(archive);
    }
}

// Buffers shorter than 4 bytes are left unchanged.
void FuzzFixSizeField(std::vector<unsigned char>* bytes)
{
    if (bytes->size() >= 4)
        WriterPutU32(*bytes, 0, (unsigned int)bytes->size());
}

// Fields every seed level shares; terrain palette index 0 is not set.
static LevelWriter SeedLevelBase()
{
    LevelWriter level;
    level.name = "Seed";
    level.archiveName = FUZZ_ARCHIVE_NAME;
    level.trundletCount = 20;
    level.toSave = 10;
    level.releaseRate = 50;
    level.minutes = 5;
    for (int i = 1; i < 256; i++)
        level.terrainPalette[i] = WriterColour5(i & 31, (i * 7) & 31, (i * 13) & 31);
    for (int i = 1; i < 16; i++)
        level.objectPalette[i] = WriterColour5(i * 2, 31 - i, i);
    return level;
}

// Two textures with sizes that are not powers of two: an 8 by 4 one at 16 colours with texels
// cycling 0 to 15, and a 3 by 5 one at 256 colours with n * 17 cut to a byte.
static TxaWriter SeedArchive()
{
    TxaWriter archive;
    WriterTexture stone(8, 4);
    for (unsigned int n = 0; n < stone.texels.size(); n++)
        stone.texels[n] = (unsigned char)(n % 16);
    archive.textures16.push_back(stone);
    WriterTexture brick(3, 5);
    for (unsigned int n = 0; n < brick.texels.size(); n++)
        brick.texels[n] = (unsigned char)(n * 17);
    archive.textures256.push_back(brick);
    return archive;
}

// Three seeds: a level with no items, a level with every kind of item and object, and a level
// holding an object whose type is set to 9 after it is made, paired with a 528-byte zero-filled
// archive.
std::vector<std::vector<unsigned char> > FuzzLevelSeeds()
{
    std::vector<std::vector<unsigned char> > seeds;
    std::vector<unsigned char> archive = SeedArchive().Build();

    LevelWriter plain = SeedLevelBase();
    seeds.push_back(FuzzPackLevelInput(plain.Build(), archive));

    LevelWriter full = SeedLevelBase();
    full.entrances.push_back(LevelWriterPoint(200, 40));
    full.exits.push_back(LevelWriterPoint(1400, 150));
    full.traps.push_back(LevelWriterItem(0, 300, 100));
    full.hazards.push_back(LevelWriterItem(0, 500, 100));
    full.uninteractives.push_back(LevelWriterItem(0, 100, 100));
    full.uninteractives.push_back(LevelWriterItem(1, 1000, 100));
    full.uninteractiveKinds[1] = 1;
    full.water.push_back(LevelWriterWater(600, 700, 160, 0));
    full.water.push_back(LevelWriterWater(800, 820, 160, 1));
    full.steel.push_back(LevelWriterArea(50, 40, 60, 60));
    full.oneWays.push_back(LevelWriterArea(800, 20, 900, 120, 1));
    full.oneWays.push_back(LevelWriterArea(1000, 20, 1100, 120, 0));
    full.showArrows = 1;
    full.embedded16.push_back(WriterTexture(5, 3, 9));
    full.embedded256.push_back(WriterTexture(4, 4, 200));
    full.objects.push_back(LevelWriterObject::Rectangle(0, 150, 1599, 167, 1));
    full.objects.push_back(LevelWriterObject::Rectangle(100, 150, 120, 160, 1, 1));
    full.objects.push_back(LevelWriterObject::Rectangle(0, 0, 1599, 167, 3, 2 | 4));
    full.objects.push_back(LevelWriterObject::Textured(true, 0, 100, 100, 199, 149));
    full.objects.push_back(LevelWriterObject::Textured(false, 0, 300, 90, 349, 149, 8));
    // Negative corner, start and step values give the loader negative fields to handle.
    LevelWriterObject embedded = LevelWriterObject::Textured(true, LevelWriterEmbedded(0), -10, -5, 40, 60, 8);
    embedded.uStart = -300;
    embedded.vStep = -77;
    full.objects.push_back(embedded);
    full.objects.push_back(LevelWriterObject::Textured(false, LevelWriterEmbedded(0), 700, 10, 760, 80, 1 | 8));
    seeds.push_back(FuzzPackLevelInput(full.Build(), archive));

    LevelWriter stopped = SeedLevelBase();
    LevelWriterObject odd = LevelWriterObject::Rectangle(0, 0, 10, 10, 2);
    odd.type = 9;
    stopped.objects.push_back(LevelWriterObject::Rectangle(0, 100, 50, 110, 5));
    stopped.objects.push_back(odd);
    seeds.push_back(FuzzPackLevelInput(stopped.Build(), std::vector<unsigned char>(528, 0)));
    return seeds;
}

// Three pictures: 6 by 4 with 10 frames, each frame with a single row set, a base frame, handle
// and partly negative trigger values; a single-frame 2 by 2 filled with 200; and one with no size
// and no frames.
std::vector<std::vector<unsigned char> > FuzzPictureSeeds()
{
    std::vector<std::vector<unsigned char> > seeds;
    TgoWriter animated(6, 4, 10);
    for (int f = 0; f < 10; f++)
        for (int x = 0; x < 6; x++)
            animated.SetPixel(f, x, f % 4, (unsigned char)(x + f));
    animated.baseFrame = 2;
    animated.handleX = 3;
    animated.handleY = 4;
    animated.triggerLeft = -2;
    animated.triggerTop = -4;
    animated.triggerRight = 2;
    seeds.push_back(animated.Build());
    TgoWriter still(2, 2, 1);
    still.Fill(0, 200);
    seeds.push_back(still.Build());
    seeds.push_back(TgoWriter(0, 0, 0).Build());
    return seeds;
}

static const char* const PICTURE_CATEGORIES[6] = {"exit", "entrance", "trap", "hazard", "uninteractive", "water"};

// Picture 0 of every category in both folders, standard first; made once,
// since the picture target writes and removes them for every input.
static const std::vector<std::string>& PicturePaths()
{
    // Built on first call: 12 paths with the standard folder first, so paths[0] is the standard
    // exit picture 0.
    static std::vector<std::string> paths;
    if (paths.empty())
        for (int folder = 0; folder < 2; folder++)
            for (int i = 0; i < 6; i++)
                paths.push_back(TgoWriter::Path(folder == 0 ? "data/standard_graphical_objects/"
                                                            : "data/custom_graphical_objects/",
                                                PICTURE_CATEGORIES[i], 0));
    return paths;
}

// When link fails, for example because the name already exists or the file system refuses, that
// name gets a full written copy instead.
void FuzzWritePictures(const std::vector<unsigned char>& picture)
{
    // Written once, and linked under the other names where the file system
    // allows: a third of the system calls of writing each.
    const std::vector<std::string>& paths = PicturePaths();
    WriterWriteFile(paths[0], picture);
    for (size_t i = 1; i < paths.size(); i++)
        if (link(paths[0].c_str(), paths[i].c_str()) != 0)
            WriterWriteFile(paths[i], picture);
}

// Errors are ignored, so names that were never written do no harm.
void FuzzRemovePictures()
{
    const std::vector<std::string>& paths = PicturePaths();
    for (size_t i = 0; i < paths.size(); i++)
        remove(paths[i].c_str());
}

// Uses the first picture seed, the animated one.
void FuzzWriteStandardPictures()
{
    FuzzWritePictures(FuzzPictureSeeds()[0]);
}

// The exit and the second uninteractive item use custom id 0, so pictures from the custom folder
// are loaded alongside the standard ones.
std::vector<unsigned char> FuzzPictureLevel()
{
    // Every kind of object, standard and custom picture 0, over plain ground:
    // the time goes to the pictures, not to painting terrain.
    LevelWriter level = SeedLevelBase();
    level.entrances.push_back(LevelWriterPoint(200, 40));
    level.exits.push_back(LevelWriterPoint(260, 150));
    level.exitId = LevelWriterCustomId(0);
    level.traps.push_back(LevelWriterItem(0, 300, 100));
    level.hazards.push_back(LevelWriterItem(0, 200, 100));
    level.uninteractives.push_back(LevelWriterItem(0, 100, 100));
    level.uninteractives.push_back(LevelWriterItem(1, 220, 100));
    level.uninteractiveKinds[1] = LevelWriterCustomId(0);
    level.water.push_back(LevelWriterWater(150, 250, 160, 0));
    level.water.push_back(LevelWriterWater(260, 280, 120, 1));
    level.oneWays.push_back(LevelWriterArea(100, 20, 160, 120, 1));
    level.showArrows = 1;
    level.objects.push_back(LevelWriterObject::Rectangle(0, 150, 1599, 167, 1));
    return level.Build();
}

std::vector<unsigned char> FuzzArchive()
{
    return SeedArchive().Build();
}

// The 640 by 400 screen is made on the first call and kept for the whole process. pick is a
// rolling hash, pick * 31 + byte, that wraps in unsigned arithmetic: bytes {1, 2} give 33, and 33
// % 8 = 1, so that input skips the whole-terrain drawing.
void FuzzExerciseLevel(Level* level, const unsigned char* data, size_t size)
{
    static SDL_Surface* screen = NULL;
    if (screen == NULL)
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 32, 0, 0, 0, 0);
    unsigned int pick = 0;
    for (size_t i = 0; i < size; i++)
        pick = pick * 31 + data[i];
    bool wholeTerrain = pick % FUZZ_WHOLE_TERRAIN_EVERY == 0;
    // At x 300, 640 wide and 320 high.
    SDL_Rect view = {300, 0, 640, 320};
    level->SetViewPort(&view);
    // Step 0 draws the objects behind the terrain; step 1 draws the water layers with the
    // background when wholeTerrain is set; step 2 draws them with NULL.
    for (int step = 0; step < 3; step++) {
        level->Animate();
        level->AnimateEntrance();
        // The objects as the game view draws them, behind the terrain,
        // and over it with the terrain drawn between the water layers.
        if (step == 0)
            level->DrawViewOverSky(screen, view, 0);
        else
            level->DrawExitsEntrancesWater(screen, step == 1 && wholeTerrain ? level->GetBackground() : NULL);
        level->RenderAllOneWayIndicators(screen);
        level->DrawDebugStuff(screen);
    }
    // Draws once more with no viewport set.
    level->SetViewPort(NULL);
    level->DrawExitsEntrancesWater(screen, NULL);
    // A grid from -40 to beyond 3300 across and to 400 down, past 1599, the right edge the writers
    // use, and above and left of 0; x & 1 alternates the one-way direction argument.
    for (int x = -40; x < 3300; x += 149)
        for (int y = -40; y < 400; y += 37) {
            level->IsPointInWater(x, y);
            level->IsPointMetalArea(x, y);
            level->IsPointExpandedMetalArea(x, y);
            level->IsPointOneWayArea(x, y, x & 1);
            level->IsPointInTrap(x, y);
            level->IsPointInHazard(x, y);
            level->IsPointInHome(x, y);
        }
    // An index beyond the entrances of any seed level, and a negative one.
    level->GetEntranceX(7);
    level->GetEntranceY(-3);
    level->SwapFlags();
    level->RedrawMetalAreas();
    // Only for one input in FUZZ_WHOLE_TERRAIN_EVERY, as picked by pick.
    if (wholeTerrain)
        level->ReRenderBackground();
}
