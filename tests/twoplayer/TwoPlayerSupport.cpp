// Fixture levels, catalogue and plain-socket peers of the two-player tests.
#include "twoplayer/TwoPlayerSupport.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"

namespace twop {

namespace {

const int ENTRANCE_X = 200;     // level pixels, as the one-player fixture floor has it
const int HOME_DISTANCE = 40;   // level pixels from the entrance to each exit

sockaddr_in Loopback(int port) {
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons((uint16_t)port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

} // namespace

LevelWriter RoundLevel(const std::string& name, unsigned int count, int rate) {
    LevelWriter level = onep::FloorLevel(name, count, 0, rate, 5, false);
    level.exits.push_back(LevelWriterPoint(ENTRANCE_X + HOME_DISTANCE, onep::FLOOR_Y));
    level.exits.push_back(LevelWriterPoint(ENTRANCE_X - HOME_DISTANCE, onep::FLOOR_Y));
    return level;
}

std::vector<std::string> WriteRoundLevels(int count, unsigned int trundlets, int rate) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; i++) {
        std::string name = "Round " + std::to_string(i + 1);
        paths.push_back(onep::WriteLevel(RoundLevel(name, trundlets, rate), "round" + std::to_string(i)));
    }
    return paths;
}

LevelLoader* TwoPlayerCatalogue(const std::vector<std::string>& twoPlayerPaths) {
    std::string plain = onep::WriteLevel(onep::FloorLevel("Plain", 2, 1, 50, 5, true), "plain");
    LevelLoader* loader = onep::FixtureCatalogue({plain}, 0, "Fixture pack");
    loader->twoPlayerLevelFiles = twoPlayerPaths;
    loader->currentTwoPlayerLevel = 0;
    return loader;
}

int Listen(int port, int backlog) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a = Loopback(port);
    // Bound to every address, as the game's listener is, so that the two clash.
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(fd, (sockaddr*)&a, sizeof a) != 0 || listen(fd, backlog) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int Accept(int listener) { return accept(listener, nullptr, nullptr); }

int Connect(int port, const char* from) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in source = Loopback(0);
    if (from != nullptr && (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
                            bind(fd, (sockaddr*)&source, sizeof source) != 0)) {
        close(fd);
        return -1;
    }
    sockaddr_in a = Loopback(port);
    if (connect(fd, (sockaddr*)&a, sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

namespace {
const int QUEUE_FILLERS = 3;      // connections that fill a backlog-0 queue
const int FILL_SETTLE_US = 50000; // for the fillers to take their places

// A connection attempt to 127.0.0.1:port that returns at once, whatever
// comes of it; -1 without a socket.
int StartConnect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    sockaddr_in a = Loopback(port);
    connect(fd, (sockaddr*)&a, sizeof a);
    return fd;
}
} // namespace

bool FullQueue::Start(int port) {
    listener = Listen(port, 0);
    if (listener < 0) return false;
    for (int i = 0; i < QUEUE_FILLERS; i++) fillers.push_back(StartConnect(port));
    usleep(FILL_SETTLE_US);
    return true;
}

void FullQueue::Close() {
    for (int fd : fillers) CloseSocket(fd);
    fillers.clear();
    CloseSocket(listener);
    listener = -1;
}

bool ReadExactly(int fd, void* buffer, int size, int timeoutMs) {
    char* at = (char*)buffer;
    while (size > 0) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        ssize_t got = read(fd, at, (size_t)size);
        if (got <= 0) return false;
        at += got;
        size -= (int)got;
    }
    return true;
}

bool WriteAll(int fd, const void* buffer, int size) {
    const char* at = (const char*)buffer;
    while (size > 0) {
        // A socket must not raise SIGPIPE when its peer has gone; a pipe is not a socket.
        ssize_t put = send(fd, at, (size_t)size, MSG_NOSIGNAL);
        if (put < 0 && errno == ENOTSOCK) put = write(fd, at, (size_t)size);
        if (put <= 0) return false;
        at += put;
        size -= (int)put;
    }
    return true;
}

void CloseSocket(int fd) {
    if (fd >= 0) close(fd);
}

} // namespace twop
