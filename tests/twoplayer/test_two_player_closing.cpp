// A close request while the game waits on the link: the whole program in a
// child process, host or guest, its other machine plain sockets in the
// test that send half a record or nothing at all. A signal or the window's
// close button ends the wait, and the program saves and ends with status
// 0 as from any other screen, long before the link's own time-out.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/DataBuffer.h"
#include "screens/MainForm.h"
#include "screens/TitleScreenMenu.h"
#include "twoplayer/ClientLevelSelect.h"
#include "twoplayer/ClientSetup.h"
#include "twoplayer/ServerLevelSelect.h"
#include "twoplayer/TwoPlayerSetupScreen.h"
#include "twoplayer/TwoPlayerSupport.h"

namespace {

const int WIDTH = 640, HEIGHT = 400;
const int IDLE_FADE = 172;         // the fade length: no fade runs
const int STEPS_BEFORE = 5;        // whole exchanges before the peer stops
const int PEER_MS = 10000;         // the test's own reads and the child's start-up
const int IN_WAIT_MS = 300;        // lets the child's next step begin its wait
// The old wait ran out only with the link's 10 s time-out.
const int CLOSE_DEADLINE_MS = 5000;
const int POLL_MS = 10;

enum Side { HOST_STEP, GUEST_STEP, GUEST_HANDSHAKE };
enum Stop { HALF_RECORD, NOTHING };

struct CloseCase {
    const char* name;
    Side side;
    Stop stop;
    int signal; // 0: the window's close button
};

// The whole program as host or guest, started on its level page; writes
// the code of a level won in memory only once the page is set, then runs
// the real loop. The window's close button is pressed when a byte comes
// on `closeButton`.
int RunChild(const CloseCase& c, const std::vector<std::string>& levels, int ready, int closeButton) {
    if (!freopen("/dev/null", "w", stdout)) return 20;
    MenuItem::levelLoader = twop::TwoPlayerCatalogue(levels);
    MainForm* form = new MainForm(WIDTH, HEIGHT, false, false, 4);
    if (!form->Init(WIDTH, HEIGHT, 32, false, 4)) return 21;
    TitleScreenMenu* title = dynamic_cast<TitleScreenMenu*>(form->currentScreen);
    if (!title || !title->twoPlayerScreen || !MenuItem::config) return 22;
    MenuItem::fadingIn = 0;
    MenuItem::fadingOut = IDLE_FADE;
    if (c.side == HOST_STEP) {
        ServerLevelSelect* page = title->twoPlayerScreen->serverLevelSelect;
        page->Init();
        page->ConnectToGame();
        if (!page->waitingForClient) return 23;
        form->currentScreen = page;
    } else {
        ClientLevelSelect* page = title->twoPlayerScreen->clientSetup->levelSelect;
        page->Init();
        MenuItem::ipaddress = "127.0.0.1";
        page->HandleKey(13); // Return
        form->currentScreen = page;
    }
    int code = MenuItem::levelLoader->CurrentLevelCode();
    MenuItem::config->SetLevelComplete(code);
    std::thread([closeButton] {
        char byte = 0;
        if (read(closeButton, &byte, 1) != 1) return;
        SDL_Event quit;
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }).detach();
    if (write(ready, &code, sizeof code) != (ssize_t)sizeof code) return 24;
    form->MainLoop();
    delete form;
    return 0;
}

// The test's end of the link up to the moment the child waits: the
// handshake, whole exchanges, then half a record or nothing. False when
// the child did not get that far.
bool PlayUntilTheWait(const CloseCase& c, int* peer) {
    DataBuffer::NetData idle = {DataBuffer::NET_NONE, DataBuffer::NET_NONE}, got;
    unsigned char byte = 1;
    int fd = -1;
    if (c.side == HOST_STEP) {
        for (int waited = 0; fd < 0 && waited < PEER_MS; waited += POLL_MS) {
            fd = twop::Connect(DataBuffer::port);
            if (fd < 0) usleep(POLL_MS * 1000);
        }
        *peer = fd;
        if (fd < 0 || !twop::WriteAll(fd, &byte, 1) || !twop::ReadExactly(fd, &byte, 1, PEER_MS)) return false;
        for (int i = 0; i < STEPS_BEFORE; i++)
            if (!twop::WriteAll(fd, &idle, 2) || !twop::ReadExactly(fd, &got, 2, PEER_MS)) return false;
    } else {
        int listener = twop::Listen(DataBuffer::port);
        if (listener < 0) return false;
        struct pollfd p = {listener, POLLIN, 0};
        if (poll(&p, 1, PEER_MS) == 1) fd = twop::Accept(listener);
        twop::CloseSocket(listener);
        *peer = fd;
        if (fd < 0 || !twop::ReadExactly(fd, &byte, 1, PEER_MS)) return false;
        if (c.side == GUEST_STEP) {
            byte = 0;
            if (!twop::WriteAll(fd, &byte, 1)) return false;
            for (int i = 0; i < STEPS_BEFORE; i++)
                if (!twop::ReadExactly(fd, &got, 2, PEER_MS) || !twop::WriteAll(fd, &idle, 2)) return false;
            // The guest sends first: its next record means it now waits for ours.
            if (!twop::ReadExactly(fd, &got, 2, PEER_MS)) return false;
        }
    }
    return c.stop == NOTHING || twop::WriteAll(fd, &idle, 1);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TEST(TwoPlayerClosing, CloseRequestDuringALinkWaitSavesAndEndsWithStatusZero) {
    const CloseCase cases[] = {
        {"SIGTERM, the host waits on half a record", HOST_STEP, HALF_RECORD, SIGTERM},
        {"SIGINT, the host waits on a silent guest", HOST_STEP, NOTHING, SIGINT},
        {"the close button, the host waits on half a record", HOST_STEP, HALF_RECORD, 0},
        {"SIGHUP, the guest waits on a silent host", GUEST_STEP, NOTHING, SIGHUP},
        {"SIGTERM, the guest waits on half a record", GUEST_STEP, HALF_RECORD, SIGTERM},
        {"the close button, the guest waits for its level", GUEST_HANDSHAKE, NOTHING, 0},
    };
    std::vector<std::string> levels = twop::WriteRoundLevels(1, 6, 90);
    ASSERT_FALSE(levels[0].empty());
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        int ready[2], closeButton[2];
        ASSERT_EQ(0, pipe(ready));
        ASSERT_EQ(0, pipe(closeButton));
        std::string save = onep::FreshProfile("closing");
        fflush(stdout);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            close(closeButton[1]);
            _exit(RunChild(c, levels, ready[1], closeButton[0]));
        }
        close(ready[1]);
        close(closeButton[0]);
        int code = -1;
        bool set = read(ready[0], &code, sizeof code) == (ssize_t)sizeof code;
        close(ready[0]);

        int peer = -1;
        bool waiting = set && PlayUntilTheWait(c, &peer);
        usleep(IN_WAIT_MS * 1000);
        long long asked = NowMs();
        if (c.signal) {
            kill(child, c.signal);
        } else {
            char byte = 1;
            EXPECT_EQ(1, write(closeButton[1], &byte, 1));
        }
        int status = 0;
        bool ended = false;
        while (!ended && NowMs() - asked < CLOSE_DEADLINE_MS) {
            ended = waitpid(child, &status, WNOHANG) == child;
            if (!ended) usleep(POLL_MS * 1000);
        }
        long long took = NowMs() - asked;
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        close(closeButton[1]);
        twop::CloseSocket(peer);
        ASSERT_TRUE(set) << "the child did not set its page; status " << status;
        EXPECT_TRUE(waiting) << "the child never reached the wait";
        EXPECT_TRUE(ended) << "the program still waited on the link " << took << " ms after the close request";
        if (!ended) continue;
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(0, WEXITSTATUS(status));
        std::string saved = ReadText(save);
        size_t end = saved.find("--\n");
        ASSERT_NE(std::string::npos, end) << "no whole save: " << saved;
        bool won = false;
        std::istringstream codes(saved.substr(0, end));
        for (std::string line; std::getline(codes, line);) won = won || atoi(line.c_str()) == code;
        EXPECT_TRUE(won) << "the level won in memory was not saved: " << saved;
    }
}
