// The real main loop, headless: frames run, the current screen gets its keys,
// Escape on the root ends the loop, and the program exits with status 0.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include <string>
#include <thread>
#include <vector>

#include "base/ChildProcess.h"
#include "base/PushedEvents.h"
#include "screens/MainForm.h"
#include "screens/MenuItem.h"
#include "screens/main.h"

namespace {

const int kFramesBeforeEscape = 5;
const int kEscapeIntervalMs = 100;
const int kExitLimitMs = 60000;     // a program still running after this long is stuck

int framesDrawn = 0;
std::vector<int> keysHandled;
std::vector<int> keysDown;
std::vector<int> keysUp;
bool destroyed = false;

// A root screen that presses keys itself once a few frames have been drawn.
class ScriptedRoot : public MenuItem {
public:
    // Idle from the first frame (no start-up fade), so the scripted keys reach HandleKey.
    ScriptedRoot() : MenuItem(nullptr) { fadingIn = 0; }
    ~ScriptedRoot() override { destroyed = true; }
    void DrawSelf(SDL_Surface* screen) override
    {
        ASSERT_NE(nullptr, screen);
        SDL_FillRect(screen, nullptr, 0);
        framesDrawn++;
        if (framesDrawn == 2) {
            PushKey(SDLK_a, SDL_KEYDOWN);
            PushKey(SDLK_a, SDL_KEYUP);
        }
        if (framesDrawn == kFramesBeforeEscape)
            PushKey(SDLK_ESCAPE, SDL_KEYDOWN);
    }
    void HandleKey(int key) override { keysHandled.push_back(key); }
    void KeyDown(int key) override { keysDown.push_back(key); }
    void KeyUp(int key) override { keysUp.push_back(key); }
    void HandleMouse(int, int, long, long) override {}
};

} // namespace

TEST(MainLoop, RunsFramesAndLeavesThroughEscape)
{
    MainForm form(640, 400, false, false, 4);
    ASSERT_TRUE(form.Init(640, 400, 32, false, 4));
    ASSERT_NE(nullptr, form.screen);
    EXPECT_EQ(32, form.screen->format->BitsPerPixel);
    delete form.currentScreen;
    form.currentScreen = new ScriptedRoot();
    Uint32 start = SDL_GetTicks();
    form.MainLoop();
    Uint32 took = SDL_GetTicks() - start;
    // The frame that reads the Escape is still drawn, flipped and paced.
    EXPECT_EQ(kFramesBeforeEscape + 1, framesDrawn);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(nullptr, form.currentScreen);
    EXPECT_EQ((std::vector<int>{'a', 27}), keysHandled);
    EXPECT_EQ((std::vector<int>{'a', 27}), keysDown);
    EXPECT_EQ((std::vector<int>{'a'}), keysUp);
    // Pairs of frames take at least one budget of 40 ms.
    EXPECT_GE(took, (Uint32)(40 * (kFramesBeforeEscape / 2)));
}

TEST(MainLoop, ProgramOpensItsWindowAndEscapeEndsItWithStatusZero)
{
    char pattern[] = "/tmp/trundlets_main_loop_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    std::string folder = pattern;
    std::string savePath = folder + "/.TSDLSave";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The title screen takes keys only once its start-up fade-in is
        // over, so Escape is pressed again and again until one lands; the
        // program's exit ends the presses.
        setenv("USERPROFILE", folder.c_str(), 1);
        SDL_Init(SDL_INIT_VIDEO);
        std::thread([] {
            for (;;) {
                PushKey(SDLK_ESCAPE, SDL_KEYDOWN);
                SDL_Delay(kEscapeIntervalMs);
            }
        }).detach();
        std::string w[] = {"trundlets", "-bpp", "32", "-sound", "0"};
        char* argv[] = {&w[0][0], &w[1][0], &w[2][0], &w[3][0], &w[4][0]};
        _exit(SDL_main(5, argv));
    }
    int status = -1;
    bool ended = WaitForChild(child, &status, kExitLimitMs);
    ASSERT_TRUE(ended) << "Escape on the title did not end the program";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    // Escape on the title screen leaves through the save.
    EXPECT_EQ(0, access(savePath.c_str(), R_OK));
    unlink(savePath.c_str());
    rmdir(folder.c_str());
}

TEST(MainLoop, FullScreenToggleKeepsAUsableScreen)
{
    MainForm form(320, 200, false, false, 4);
    ASSERT_TRUE(form.Init(320, 200, 32, false, 4));
    PushKey(SDLK_f, SDL_KEYDOWN);
    form.handle_sdl_events();
    EXPECT_NE(nullptr, form.screen);
    PushKey(SDLK_F11, SDL_KEYDOWN);
    form.handle_sdl_events();
    EXPECT_NE(nullptr, form.screen);
    EXPECT_FALSE(form.fullScreen);
    delete form.currentScreen;
    form.currentScreen = nullptr;
    SDL_Quit();
}

// Which video driver lets the start go on: SDL left to choose falls back on a
// text-mode driver when it finds no X display, and that is no window; a driver
// named in SDL_VIDEODRIVER was asked for and always goes on.
struct DriverCase {
    const char* driver;   // as SDL_VideoDriverName reports it
    bool asked;           // SDL_VIDEODRIVER is set
    bool stops;
};

void PrintTo(const DriverCase& c, std::ostream* out)
{
    *out << (c.driver ? c.driver : "(none)") << (c.asked ? ", asked for" : ", SDL's own choice");
}

class DriverChoiceTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DriverChoiceTest, StopsOnlyForATextDriverNobodyAskedFor)
{
    const DriverCase& c = GetParam();
    EXPECT_EQ(c.stops, MainForm::StopsWithoutDisplay(c.driver, c.asked));
}

INSTANTIATE_TEST_SUITE_P(Drivers, DriverChoiceTest,
                         ::testing::Values(DriverCase{"caca", false, true},
                                           DriverCase{"aalib", false, true},
                                           DriverCase{"x11", false, false},
                                           DriverCase{"fbcon", false, false},
                                           DriverCase{"dga", false, false},
                                           DriverCase{"", false, false},
                                           DriverCase{nullptr, false, false},
                                           DriverCase{"caca", true, false},
                                           DriverCase{"aalib", true, false},
                                           DriverCase{"dummy", true, false},
                                           DriverCase{"x11", true, false}));

// A window that cannot be opened is named by its own reason, even when the
// audio device, opened after it, fails as well and leaves SDL a newer error.
TEST(MainLoop, AFailedWindowIsNamedByItsOwnReasonWhenAudioFailsToo)
{
    char pattern[] = "/tmp/trundlets_window_error_XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!freopen(pattern, "w", stdout))
            _exit(20);
        setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
        MainForm form(640, 400, false, true, 4);
        // Every driver refuses a window of negative width.
        bool opened = form.Init(-1, 400, 32, false, 4);
        fflush(stdout);
        _exit(opened ? 21 : 0);
    }
    int status = -1;
    bool ended = WaitForChild(child, &status, kExitLimitMs);
    std::string out = ReadText(pattern);
    unlink(pattern);
    ASSERT_TRUE(ended) << "the failed start did not end";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << out;
    // The audio device did fail in between, or the row would show nothing.
    EXPECT_NE(std::string::npos, out.find("Unable to open audio!")) << out;
    EXPECT_NE(std::string::npos, out.find("looks like there was an error setting up the screen. Invalid width or height\n"))
        << out;
}
