// The headless stage of the title, level page and designer tests.
#include "onepscreens/OnePScreensSupport.h"

#include <stdlib.h>
#include <string.h>

#include <filesystem>

#include "catalogue/LevelLoader.h"
#include "screens/MenuItem.h"

namespace onep {

namespace {

const int WINDOW_DEPTH = 32; // the dummy driver would give 8 bits for 0
const char* const ARCHIVE = "soil"; // made by the data tools
const int ENTRANCE_X = 200, ENTRANCE_Y = 120;
const int EXIT_DISTANCE = 40; // level pixels right of the entrance
const int PACK_COUNT = 15;

std::string folder;

// Deletes the whole private folder, with every level and profile written into it; an empty name
// means no folder was ever made.
void RemoveFolder() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
}

} // namespace

// Makes the folder on the first call and hands back the same path after that. Because the name is
// stored before atexit is called, the cleanup is registered once only; a failed mkdtemp returns an
// empty string and leaves the name empty.
std::string PrivateFolder() {
    if (folder.empty()) {
        char pattern[] = "/tmp/trundlets-onepscreens-XXXXXX";
        if (!mkdtemp(pattern)) return "";
        folder = pattern;
        atexit(RemoveFolder);
    }
    return folder;
}

// Builds a level with one entrance and a floor, where each of the eight tool stocks holds 10; the
// exit is optional and, when present, stands on the floor 40 level pixels right of the entrance.
LevelWriter FloorLevel(const std::string& name, unsigned int count, unsigned int toSave, int rate, int minutes,
                       bool withExit) {
    LevelWriter level;
    level.name = name;
    level.archiveName = ARCHIVE;
    level.trundletCount = count;
    level.toSave = toSave;
    level.releaseRate = rate;
    level.minutes = minutes;
    level.cameraX = 160;
    for (int i = 0; i < 8; i++) level.tools[i] = 10;
    level.terrainPalette[1] = WriterColour(160, 100, 40);
    level.entranceId = 0;
    level.exitId = 0;
    level.entrances.push_back(LevelWriterPoint(ENTRANCE_X, ENTRANCE_Y));
    if (withExit) level.exits.push_back(LevelWriterPoint(ENTRANCE_X + EXIT_DISTANCE, FLOOR_Y));
    level.objects.push_back(LevelWriterObject::Rectangle(0, FLOOR_Y, 1599, 167, 1));
    return level;
}

std::string WriteLevel(const LevelWriter& level, const std::string& fileName) {
    std::string path = PrivateFolder() + "/" + fileName + ".lvl";
    if (!level.WriteFile(path)) return "";
    return path;
}

// Wipes and recreates a per-test profile directory and points USERPROFILE at it, overwriting any
// earlier value, so the returned save-file path starts out absent.
std::string FreshProfile(const std::string& name) {
    std::string profile = PrivateFolder() + "/profile-" + name;
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    setenv("USERPROFILE", profile.c_str(), 1);
    return profile + "/.TSDLSave";
}

// Pads levelFiles with firstCode empty names so the given paths begin at index firstCode. For
// example, firstCode 3 with two paths gives five files, every pack start at 3 and a final start of
// 5. The caller owns the returned loader.
LevelLoader* FixtureCatalogue(const std::vector<std::string>& paths, int firstCode, const std::string& name) {
    LevelLoader* loader = new LevelLoader();
    loader->levelFiles.assign(firstCode, std::string());
    loader->levelFiles.insert(loader->levelFiles.end(), paths.begin(), paths.end());
    // Every pack starts at the first code, so each one's index 0 is that code.
    loader->levelSetStarts.assign(PACK_COUNT, firstCode);
    // The closing start is the list's end, marking where the last pack stops.
    loader->levelSetStarts.push_back((int)loader->levelFiles.size());
    loader->levelSetNames.assign(PACK_COUNT, name);
    loader->levelSet = 0;
    loader->levelInPack = 0;
    loader->setupDone = true;
    return loader;
}

// Puts every MenuItem static shown here back to a fixed value, so one test's screen state does not
// leak into the next.
void ResetScreenStatics() {
    MenuItem::home = nullptr;
    MenuItem::plevelSelect = nullptr;
    MenuItem::nextMenuItemObject = nullptr;
    MenuItem::leftclick = false;
    MenuItem::leftButtonDown = false;
    MenuItem::sleeping = false;
    MenuItem::forceRedraw = false;
    MenuItem::playingMusic = true;
    MenuItem::currentLevelSet = 0;
    MenuItem::currentSoundSetting = 0;
    MenuItem::fadingOut = IDLE_FADE_OUT;
    MenuItem::fadingIn = 0;
}

// Starts video only once and reuses the current surface when its size already matches.
SDL_Surface* Window(int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Surface* display = SDL_GetVideoSurface();
    if (display && display->w == width && display->h == height) return display;
    return SDL_SetVideoMode(width, height, WINDOW_DEPTH, SDL_SWSURFACE);
}

// The screen that SetMouse returns may be a different one, and that screen is what gets drawn and
// returned.
MenuItem* RunFrame(MenuItem* current, SDL_Surface* display, int x, int y, int left, int right) {
    MenuItem* next = current->SetMouse(x, y, left, right);
    next->Draw(display);
    return next;
}

namespace {

void PushKey(int key, Uint8 type) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = (SDLKey)key;
    SDL_PushEvent(&e);
}

} // namespace

// Queues a key-down event and then a key-up, so the screens see one whole press.
void Press(int key) {
    PushKey(key, SDL_KEYDOWN);
    PushKey(key, SDL_KEYUP);
}

// Checks before each frame, so a limit of 0 only tests the current state; frames run with the
// mouse at 0,0 and no buttons pressed.
bool RunUntilIdleOn(MenuItem** current, MenuItem* target, SDL_Surface* display, int limit) {
    for (int i = 0; i < limit; i++) {
        if (*current == target && target->scrlock()) return true;
        *current = RunFrame(*current, display, 0, 0, 0);
    }
    return *current == target && target->scrlock();
}

// Reads pixels as 32-bit words, clipped to the bounds of a; the area skips negative coordinates
// and gives the count of positions that differ.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect area) {
    int count = 0;
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    for (int y = area.y; y < area.y + area.h && y < a->h; y++)
        for (int x = area.x; x < area.x + area.w && x < a->w; x++) {
            if (x < 0 || y < 0) continue;
            Uint32 pa = ((Uint32*)((Uint8*)a->pixels + y * a->pitch))[x];
            Uint32 pb = ((Uint32*)((Uint8*)b->pixels + y * b->pitch))[x];
            if (pa != pb) count++;
        }
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    return count;
}

// Returns a surface with the display's size and pixel format, filled with 0, or null if it could
// not be made; the caller frees it.
SDL_Surface* BlankLike(SDL_Surface* display) {
    SDL_PixelFormat* f = display->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, display->w, display->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                          f->Bmask, f->Amask);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

} // namespace onep
