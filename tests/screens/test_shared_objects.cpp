// The shared objects that the first root screen makes, from a data folder
// laid out in a temporary working directory: pictures that load are kept
// (the pointer keyed magenta, the tile at twice its size), pictures that do
// not stay null, the save file is loaded and the catalogue set up.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "ScreenTestSupport.h"
#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "presentation/FontRenderer.h"

namespace {

namespace fs = std::filesystem;

class RootScreen : public MenuItem {
public:
    RootScreen(int w, int h) : MenuItem(nullptr, w, h) {}
    void DrawSelf(SDL_Surface*) override {}
    void HandleKey(int) override {}
    void HandleMouse(int, int, long, long) override {}
};

void SavePicture(const std::string& path, int w, int h, int bpp) {
    SDL_Surface* s = bpp == 8 ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0)
                              : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (bpp == 8) {
        SDL_Color colours[16];
        for (int i = 0; i < 16; i++) colours[i].r = colours[i].g = colours[i].b = (Uint8)(i * 16);
        SDL_SetColors(s, colours, 0, 16);
    }
    SDL_FillRect(s, nullptr, bpp == 8 ? 1 : SDL_MapRGB(s->format, 255, 0, 255));
    SDL_SaveBMP(s, path.c_str()); // the loader goes by content, not by extension
    SDL_FreeSurface(s);
}

using SharedObjects = ScreenTest;

TEST_F(SharedObjects, FirstRootMakesThemOnceAndTheRootFreesItsOwn) {
    char pattern[] = "/tmp/trundlets_shared_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    std::string root = pattern;
    fs::create_directories(root + "/data/graphics");
    fs::create_directories(root + "/data/levels/1player/standard/meadow");
    SavePicture(root + "/data/graphics/hand.png", 12, 16, 32);
    SavePicture(root + "/data/graphics/tile_brown.png", 10, 7, 32);
    SavePicture(root + "/data/graphics/trundlets_font.png", 800, 110, 8);
    std::ofstream(root + "/data/levels/1player/standard/meadow/m_01") << "x";
    std::ofstream(root + "/data/levels/1player/standard/meadow/m_02") << "x";
    std::ofstream(root + "/.TSDLSave") << "3\n8\n--\n1.2.3.4\n0\n";

    std::string oldCwd = fs::current_path().string();
    const char* oldProfile = getenv("USERPROFILE");
    std::string savedProfile = oldProfile ? oldProfile : "";
    setenv("USERPROFILE", root.c_str(), 1);
    fs::current_path(root);

    SDL_Surface* oldBackground = MenuItem::background;
    SDL_Surface* oldTile = MenuItem::brown_tile;
    SDL_Surface* oldSleep = MenuItem::sleepIcon;
    MenuItem::background = MenuItem::brown_tile = MenuItem::hand = MenuItem::sleepIcon = nullptr;
    MenuItem::fontRenderer = nullptr;
    MenuItem::leftButtonDown = true;

    RootScreen* first = new RootScreen(640, 400);
    EXPECT_EQ(first, MenuItem::home);
    EXPECT_EQ(640, MenuItem::screen_width);
    EXPECT_EQ(400, MenuItem::screen_height);
    EXPECT_FALSE(MenuItem::leftButtonDown);
    EXPECT_EQ(172, MenuItem::fadingOut);
    EXPECT_EQ(171, MenuItem::fadingIn);

    ASSERT_NE(nullptr, MenuItem::config);
    EXPECT_EQ((std::vector<int>{3, 8}), MenuItem::config->levelsDone);
    EXPECT_EQ("1.2.3.4", MenuItem::config->serverIP);
    EXPECT_EQ(nullptr, MenuItem::Mix); // no tune in this data folder
    EXPECT_EQ(nullptr, MenuItem::background);
    EXPECT_EQ(nullptr, MenuItem::sleepIcon);
    ASSERT_NE(nullptr, MenuItem::brown_tile);
    EXPECT_EQ(20, MenuItem::brown_tile->w);
    EXPECT_EQ(14, MenuItem::brown_tile->h);
    ASSERT_NE(nullptr, MenuItem::hand);
    EXPECT_TRUE(MenuItem::hand->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(SDL_MapRGB(MenuItem::hand->format, 255, 0, 255), MenuItem::hand->format->colorkey);
    EXPECT_EQ(display->format->BitsPerPixel, MenuItem::hand->format->BitsPerPixel);
    ASSERT_NE(nullptr, MenuItem::levelLoader);
    EXPECT_TRUE(MenuItem::levelLoader->setupDone);
    EXPECT_EQ(2u, MenuItem::levelLoader->levelFiles.size());
    EXPECT_EQ(FontRenderer::pinstance, MenuItem::fontRenderer);
    EXPECT_NE(nullptr, MenuItem::fontRenderer);

    // With no sleep picture the busy pointer draws nothing.
    SDL_FillRect(display, nullptr, 0);
    MenuItem::sleeping = true;
    MenuItem::mouse_x = 5;
    MenuItem::mouse_y = 5;
    first->DrawMousePointer(display);
    EXPECT_EQ(0u, Pixel(display, 6, 6));
    MenuItem::sleeping = false;

    // A later root finds everything made and makes nothing again.
    Configuration* config = MenuItem::config;
    LevelLoader* loader = MenuItem::levelLoader;
    SDL_Surface* hand = MenuItem::hand;
    RootScreen* second = new RootScreen(320, 200);
    EXPECT_EQ(first, MenuItem::home);
    EXPECT_EQ(config, MenuItem::config);
    EXPECT_EQ(loader, MenuItem::levelLoader);
    EXPECT_EQ(hand, MenuItem::hand);
    EXPECT_EQ(320, MenuItem::screen_width);

    delete second;
    // The root frees the background, the pointer and the progress (unsaved);
    // the catalogue, the tile and the font stay.
    EXPECT_EQ(nullptr, MenuItem::config);
    EXPECT_EQ(nullptr, MenuItem::hand);
    EXPECT_EQ(loader, MenuItem::levelLoader);
    EXPECT_NE(nullptr, MenuItem::brown_tile);
    delete first;
    EXPECT_EQ(nullptr, MenuItem::home);
    std::ifstream save(root + "/.TSDLSave");
    std::string firstLine;
    std::getline(save, firstLine);
    EXPECT_EQ("3", firstLine);

    delete loader;
    SDL_FreeSurface(MenuItem::brown_tile);
    MenuItem::background = oldBackground;
    MenuItem::brown_tile = oldTile;
    MenuItem::sleepIcon = oldSleep;
    fs::current_path(oldCwd);
    if (oldProfile)
        setenv("USERPROFILE", savedProfile.c_str(), 1);
    else
        unsetenv("USERPROFILE");
    fs::remove_all(root);
}

} // namespace
