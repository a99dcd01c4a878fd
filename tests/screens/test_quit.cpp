// Escape on the root screen, through the real main loop: ignored during the
// start-up fade, then the progress is saved and the loop ends.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScreenTestSupport.h"
#include "catalogue/Configuration.h"
#include "screens/MainForm.h"

namespace {

int framesDrawn = 0;
bool saveExistedAfterEarlyEscape = true;
bool rootDestroyed = false;
std::string savePath;

void PushEscape() {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
}

// A root that presses Escape during the start-up fade-in and again after it.
class QuittingRoot : public TestScreen {
public:
    QuittingRoot() : TestScreen("root", nullptr) {}
    ~QuittingRoot() override { rootDestroyed = true; }
    void DrawSelf(SDL_Surface* surface) override {
        TestScreen::DrawSelf(surface);
        framesDrawn++;
        if (framesDrawn == 2) PushEscape();
        if (framesDrawn == 4) saveExistedAfterEarlyEscape = std::filesystem::exists(savePath);
        if (framesDrawn == 8) PushEscape();
        if (framesDrawn > 30) PushEscape(); // a stuck loop still ends
    }
};

TEST(RootEscape, SavesTheProgressAndEndsTheMainLoop) {
    char pattern[] = "/tmp/trundlets_quit_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    std::string folder = pattern;
    setenv("USERPROFILE", folder.c_str(), 1);
    savePath = folder + "/.TSDLSave";

    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    MainForm form(320, 200, false, false, 4);
    form.screen = SDL_SetVideoMode(320, 200, 32, SDL_SWSURFACE);
    ASSERT_NE(nullptr, form.screen);
    form.width = 320;
    form.height = 200;

    MenuItem::config = new Configuration();
    MenuItem::config->SetLevelComplete(12);
    MenuItem::config->SetLevelComplete(40);
    MenuItem::config->SetServerIP("10.0.0.7");
    form.currentScreen = new QuittingRoot();
    form.MainLoop();

    EXPECT_FALSE(saveExistedAfterEarlyEscape);
    // Escape pushed in frame 8 is read in frame 9, which is still drawn.
    EXPECT_EQ(9, framesDrawn);
    EXPECT_TRUE(rootDestroyed);
    EXPECT_EQ(nullptr, form.currentScreen);
    EXPECT_EQ(nullptr, MenuItem::config); // the root took it along, unsaved again
    std::ifstream in(savePath);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ("12\n40\n--\n10.0.0.7\n0\n", content.str());
    std::filesystem::remove_all(folder);
}

} // namespace
