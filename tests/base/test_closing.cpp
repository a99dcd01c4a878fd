// Ending the program from outside and quick input: the window's close
// request and the close signals save the progress and end with status 0 on
// any screen, a won level is on disk as soon as the result page records it,
// and a tap of a mouse button shorter than a frame is still a click.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/ChildProcess.h"
#include "base/PushedEvents.h"
#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "screens/MainForm.h"
#include "screens/MenuItem.h"
#include "screens/OnePlayerGameOver.h"
#include "screens/OnePlayerGameScreen.h"
#include "screens/OnePlayerLevelSelect.h"
#include "world/Level.h"

namespace {

const int kExitWaitMs = 10000;   // a child that has not ended by then is stuck
const int kRunningMs = 300;      // lets the child's loop turn a few frames first
const int kIdleFade = 172;       // the fade length: no fade runs

enum Screen { TITLE, LEVEL_PAGE, IN_PLAY, RESULT_PAGE };
enum Ending { SEND_SIGNAL, PUSH_QUIT_EVENT };

struct CloseCase {
    const char* name;
    Screen screen;    // current when the loop starts; RESULT_PAGE: the level was won and the loop shows the result
    Ending ending;
    int signal;       // with SEND_SIGNAL
    int thenSignal;   // sent right after the first, as a logout does; 0 none
};

// The level codes of a save file, up to its "--" line.
std::vector<int> SavedCodes(const std::string& path)
{
    std::vector<int> codes;
    std::istringstream in(ReadText(path));
    std::string line;
    while (std::getline(in, line) && line != "--") codes.push_back(atoi(line.c_str()));
    return codes;
}

bool Holds(const std::vector<int>& codes, int code)
{
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// Runs in the child: the real program's window and screens, with the first
// level of the first pack loaded. Reports the level's code on `ready` once
// the scene is set, then runs the real loop.
int RunChild(const CloseCase& c, int ready)
{
    if (!freopen("/dev/null", "w", stdout)) return 20;
    MainForm* form = new MainForm(640, 400, false, false, 4);
    if (!form->Init(640, 400, 32, false, 4)) return 21;
    MenuItem::fadingIn = 0;
    MenuItem::fadingOut = kIdleFade;
    OnePlayerLevelSelect* page = static_cast<OnePlayerLevelSelect*>(MenuItem::plevelSelect);
    if (!page || !MenuItem::game || !MenuItem::levelLoader || !MenuItem::config) return 22;
    page->Init();
    if (!MenuItem::game->levelLoaded) return 23;
    int code = MenuItem::levelLoader->CurrentLevelCode();
    OnePlayerGameScreen* play = page->gameScreen;
    if (c.screen == RESULT_PAGE) {
        // Every trundlet needed is home; giving up now still wins on counts,
        // and the loop runs the switch to the result page.
        play->Init();
        MenuItem::game->savedCount = (unsigned)MenuItem::game->currentLevel->GetTrundletsToBeSaved();
        play->SendEscape();
        form->currentScreen = play;
    } else {
        // Won earlier in the run: in memory, not yet on disk.
        MenuItem::config->SetLevelComplete(code);
        if (c.screen == IN_PLAY) {
            play->Init();
            form->currentScreen = play;
        } else if (c.screen == LEVEL_PAGE) {
            form->currentScreen = page;
        }
    }
    if (write(ready, &code, sizeof code) != (ssize_t)sizeof code) return 24;
    if (c.ending == PUSH_QUIT_EVENT) {
        std::thread([] {
            SDL_Delay(kRunningMs);
            SDL_Event quit;
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }).detach();
    }
    form->MainLoop();
    delete form;
    return 0;
}

} // namespace

TEST(Closing, CloseRequestsAndSignalsSaveTheProgressFromAnyScreenAndEndWithStatusZero)
{
    const CloseCase cases[] = {
        {"SIGTERM after a win, on the result page", RESULT_PAGE, SEND_SIGNAL, SIGTERM, 0},
        {"the window's close request after a win", RESULT_PAGE, PUSH_QUIT_EVENT, 0, 0},
        {"SIGKILL after a win: the result page had saved it", RESULT_PAGE, SEND_SIGNAL, SIGKILL, 0},
        {"SIGTERM during a level in play", IN_PLAY, SEND_SIGNAL, SIGTERM, 0},
        {"SIGINT during a level in play", IN_PLAY, SEND_SIGNAL, SIGINT, 0},
        {"the window's close request during a level in play", IN_PLAY, PUSH_QUIT_EVENT, 0, 0},
        {"SIGHUP on the level page", LEVEL_PAGE, SEND_SIGNAL, SIGHUP, 0},
        {"a logout: SIGTERM and SIGHUP at once during a level", IN_PLAY, SEND_SIGNAL, SIGTERM, SIGHUP},
        {"SIGTERM on the title", TITLE, SEND_SIGNAL, SIGTERM, 0},
        {"the window's close request on the title", TITLE, PUSH_QUIT_EVENT, 0, 0},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        char pattern[] = "/tmp/trundlets_closing_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        std::string home = pattern;
        std::string save = home + "/.TSDLSave";
        int pipeEnds[2];
        ASSERT_EQ(0, pipe(pipeEnds));
        fflush(stdout);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            setenv("HOME", home.c_str(), 1);
            unsetenv("USERPROFILE");
            _exit(RunChild(c, pipeEnds[1]));
        }
        close(pipeEnds[1]);
        int code = -1;
        ssize_t got = read(pipeEnds[0], &code, sizeof code);
        close(pipeEnds[0]);
        int status = 0;
        if (got != (ssize_t)sizeof code) {
            WaitForChild(child, &status, kExitWaitMs);
            FAIL() << "the child did not set the scene; it ended with " << status;
        }
        if (c.screen == RESULT_PAGE) {
            EXPECT_TRUE(Holds(SavedCodes(save), code)) << "written when the result page recorded it";
        } else {
            EXPECT_FALSE(Holds(SavedCodes(save), code)) << "only in memory before the close";
        }
        if (c.ending == SEND_SIGNAL) {
            usleep(kRunningMs * 1000);
            kill(child, c.signal);
            if (c.thenSignal) kill(child, c.thenSignal);
        }
        ASSERT_TRUE(WaitForChild(child, &status, kExitWaitMs)) << "the program did not end";
        if (c.signal == SIGKILL) {
            EXPECT_TRUE(WIFSIGNALED(status));
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            EXPECT_EQ(0, WEXITSTATUS(status));
        }
        EXPECT_TRUE(Holds(SavedCodes(save), code)) << ReadText(save);
        EXPECT_NE(std::string::npos, ReadText(save).find("--\n000.000.000.000\n0\n")) << "a whole save";
        unlink(save.c_str());
        rmdir(home.c_str());
    }
}

namespace {

struct MouseFrame {
    int leftClick; // MenuItem::leftclick as the screen saw it
    long left;
    long right;
};

// Buttons pushed as events in a frame's drawing, so that the next frame's
// queue holds them; SDL's own button state never sees them held.
struct Push {
    int frame;
    Uint8 button;
    Uint8 type;
};

const int kMouseFrames = 6;
std::vector<MouseFrame> seen;
std::vector<Push> script;
int mouseFrame = 0;

void PushButton(Uint8 button, Uint8 type)
{
    SDL_Event e;
    e.type = type;
    e.button.type = type;
    e.button.which = 0;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = 100;
    e.button.y = 100;
    SDL_PushEvent(&e);
}

class MouseRoot : public MenuItem {
public:
    MouseRoot() : MenuItem(nullptr) { fadingIn = 0; }
    void DrawSelf(SDL_Surface*) override
    {
        for (const Push& p : script)
            if (p.frame == mouseFrame) PushButton(p.button, p.type);
        mouseFrame++;
        if (mouseFrame == kMouseFrames) PushKey(SDLK_ESCAPE, SDL_KEYDOWN);
    }
    void HandleKey(int) override {}
    void HandleMouse(int, int, long left, long right) override { seen.push_back({leftclick ? 1 : 0, left, right}); }
};

} // namespace

TEST(Closing, AButtonTapShorterThanAFrameStillCounts)
{
    struct TapCase {
        const char* name;
        std::vector<Push> pushes;
        std::vector<int> clicks; // leftclick per frame
        std::vector<int> right;  // right button seen held, per frame
    };
    const Uint8 L = SDL_BUTTON_LEFT, R = SDL_BUTTON_RIGHT, D = SDL_MOUSEBUTTONDOWN, U = SDL_MOUSEBUTTONUP;
    const TapCase cases[] = {
        {"a left press and release between two frames is one click", {{1, L, D}, {1, L, U}},
         {0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"two taps between the same two frames are one click", {{1, L, D}, {1, L, U}, {1, L, D}, {1, L, U}},
         {0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"taps in frames one after another are a click each", {{1, L, D}, {1, L, U}, {2, L, D}, {2, L, U}},
         {0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"a release and a new press in one queue are a new click", {{1, L, D}, {2, L, U}, {2, L, D}, {3, L, U}},
         {0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"a right tap is held for its frame", {{2, R, D}, {2, R, U}}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        script = c.pushes;
        mouseFrame = 0;
        testing::internal::CaptureStdout();
        MainForm form(320, 200, false, false, 4);
        ASSERT_TRUE(form.Init(320, 200, 32, false, 4));
        delete form.currentScreen;
        form.currentScreen = new MouseRoot();
        form.MainLoop();
        testing::internal::GetCapturedStdout();
        ASSERT_GE(seen.size(), (size_t)kMouseFrames);
        for (int f = 0; f < kMouseFrames; f++) {
            EXPECT_EQ(c.clicks[f], seen[f].leftClick) << "frame " << f;
            EXPECT_EQ(c.clicks[f] != 0, seen[f].left != 0) << "frame " << f;
            EXPECT_EQ(c.right[f] != 0, seen[f].right != 0) << "frame " << f;
        }
    }
}
