// The headless stage of the game screen tests.
#include "gamescreens/GameScreenFixture.h"

#include <stdlib.h>

#include <filesystem>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "presentation/FontRenderer.h"
#include "presentation/StatusPanel.h"
#include "screens/MetaGameScreen.h"
#include "screens/OnePlayerGameScreen.h"

namespace {

const int WINDOW_DEPTH = 32; // the dummy driver would give 8 bits for 0
const int GAME_FRAME_RATE = 25;
const int GAME_ZOOM = 2;
const int GAME_BUFFER = 4;   // not consulted by the game
const char* const ARCHIVE = "soil"; // made by the data tools

// Empty until PrivateFolder creates the folder; after a failed mkdtemp it stays empty and the next
// call tries again.
std::string levelFolder;
// Built once per process and never deleted; every test shares it, so TearDown clears its pause
// flag.
Game* fixtureGame = nullptr;

// Registered with atexit; the error_code overload keeps a failed removal from throwing at
// shutdown.
void RemoveLevelFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(levelFolder, ignored);
}

} // namespace

// No exit is added, so no trundlet can be saved unless the caller pushes one; each of the eight
// tool slots gets 10.
LevelWriter FlatLevel(unsigned int count, unsigned int toSave, unsigned int minutes) {
    LevelWriter level;
    level.name = "screen fixture";
    level.archiveName = ARCHIVE;
    level.trundletCount = count;
    level.toSave = toSave;
    level.releaseRate = 50;
    level.minutes = minutes;
    level.cameraX = 160;
    for (int i = 0; i < 8; i++) level.tools[i] = 10;
    level.terrainPalette[1] = WriterColour(160, 100, 40);
    level.entranceId = 0;
    level.exitId = 0;
    level.entrances.push_back(LevelWriterPoint(200, 120));
    level.objects.push_back(LevelWriterObject::Rectangle(0, FLOOR_Y, 1599, 167, 1));
    return level;
}

// The process's private folder for levels and the save file.
static const std::string& PrivateFolder() {
    if (levelFolder.empty()) {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/trundlets-gamescreens-XXXXXX";
        if (!mkdtemp(pattern)) return levelFolder;
        levelFolder = pattern;
        atexit(RemoveLevelFolder);
    }
    return levelFolder;
}

// For name "flat" the path is <folder>/flat.lvl; an empty result means the folder or the write
// failed.
std::string WriteLevel(const LevelWriter& level, const std::string& name) {
    if (PrivateFolder().empty()) return "";
    std::string path = levelFolder + "/" + name + ".lvl";
    if (!level.WriteFile(path)) return "";
    return path;
}

Game* FixtureGame() {
    // Nothing is cached before a video surface exists, so an early call returns null and a later
    // one can still build the Game.
    if (!fixtureGame && SDL_GetVideoSurface())
        fixtureGame = new Game(GameScreenTest::kWidth / 2, GameScreenTest::kHeight / 2, GAME_FRAME_RATE, GAME_ZOOM,
                               false, GAME_BUFFER);
    return fixtureGame;
}

void GameScreenTest::SetUp() {
    // SDL and the window live for the whole process: the first test sets them up and the rest
    // reuse them.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    }
    display = SDL_GetVideoSurface();
    if (!display) display = SDL_SetVideoMode(kWidth, kHeight, WINDOW_DEPTH, SDL_SWSURFACE);
    ASSERT_NE(nullptr, display);

    // These statics are shared by every screen and outlive each test, so each SetUp resets them.
    MenuItem::screen_width = kWidth;
    MenuItem::screen_height = kHeight;
    MenuItem::home = nullptr;
    MenuItem::plevelSelect = nullptr;
    MenuItem::nextMenuItemObject = nullptr;
    MenuItem::leftclick = false;
    MenuItem::leftButtonDown = false;
    MenuItem::sleeping = false;
    MenuItem::forceRedraw = false;
    MenuItem::playingMusic = true;
    MenuItem::fontRenderer = FontRenderer::Instance();

    game = FixtureGame();
    ASSERT_NE(nullptr, game) << "the Game could not be built from the build folder's data/";
    MenuItem::game = game;
    // The root stand-in takes the Configuration with it when it goes.
    MenuItem::config = new Configuration();
    // A won level is saved at once: never into the real profile folder.
    MenuItem::config->filename = PrivateFolder() + "/.TSDLSave";
    // Drops a save file left by an earlier test, so completion records start empty.
    std::filesystem::remove(MenuItem::config->filename);
    loader = new LevelLoader();
    MenuItem::levelLoader = loader;

    title = new StubScreen("title", nullptr);
    levelPage = new StubScreen("level page", title);
    MenuItem::plevelSelect = levelPage;
    MakeIdle();
}

void GameScreenTest::TearDown() {
    delete levelPage;
    delete title;
    // config is only nulled here, not deleted.
    MenuItem::config = nullptr;
    delete loader;
    MenuItem::levelLoader = nullptr;
    MenuItem::plevelSelect = nullptr;
    MenuItem::home = nullptr;
    MenuItem::nextMenuItemObject = nullptr;
    if (game) game->paused = false;
}

// Example: paths {a} with firstCode 12 gives twelve empty entries then a, levelSetStarts {12, 13},
// and a as the current level with code 12.
void GameScreenTest::UseLevels(const std::vector<std::string>& paths, int firstCode) {
    loader->levelFiles.assign(firstCode, std::string());
    loader->levelFiles.insert(loader->levelFiles.end(), paths.begin(), paths.end());
    // The pack starts at the first code, so its index 0 is that code.
    loader->levelSetStarts.assign(1, firstCode);
    loader->levelSetStarts.push_back((int)loader->levelFiles.size());
    loader->levelSet = 0;
    loader->levelInPack = 0;
}

void GameScreenTest::PrepareLevel(OnePlayerGameScreen* screen) {
    game->LoadLevel(loader);
    if (loader->SuperTrundlet()) {
        game->superMode = true;
        screen->SuperSpeed();
    } else {
        game->superMode = false;
        screen->SetNormalSpeed();
    }
    game->Init(StatusPanel::ONE_PLAYER);
}

void OnePlayerScreenFixture::SetUp() {
    GameScreenTest::SetUp();
    // After a fatal assertion in the base SetUp the Game may be null, so no screen is built.
    if (HasFatalFailure()) return;
    screen = new OnePlayerGameScreen(title);
    MakeIdle();
}

void OnePlayerScreenFixture::TearDown() {
    // The screen is deleted before the base TearDown deletes title, its previous screen.
    delete screen;
    GameScreenTest::TearDown();
}

MenuItem* GameScreenTest::RunFrame(MenuItem* current, int x, int y, int left, int right) {
    // Draw goes to the screen SetMouse answers, not to current, so a frame that switches screens
    // draws the new one.
    MenuItem* next = current->SetMouse(x, y, left, right);
    next->Draw(display);
    return next;
}
