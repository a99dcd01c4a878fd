// Shared pieces of the two-player screen tests: fixture two-player levels
// and a catalogue holding them, a stand-in for the other machine made of
// plain sockets (listening, connecting, the one-byte handshake), a
// listener that holds a port so that the game cannot open it, and a port
// whose queue is full.
#ifndef TESTS_TWOPLAYER_TWOPLAYERSUPPORT_H
#define TESTS_TWOPLAYER_TWOPLAYERSUPPORT_H

#include <string>
#include <vector>

#include "writer/LevelWriter.h"

class LevelLoader;

namespace twop {

// A short two-player level on a flat floor: `count` trundlets from one
// entrance at level (200, 120), an exit on each side of it (exit 0 to the
// right is the host's home), ten of every skill.
LevelWriter RoundLevel(const std::string& name, unsigned int count, int rate);

// A catalogue whose two-player list holds `twoPlayerPaths` and whose one
// pack holds one plain level (the title needs one).
LevelLoader* TwoPlayerCatalogue(const std::vector<std::string>& twoPlayerPaths);

// Writes `count` round levels named "Round 1" and so on; returns their paths.
std::vector<std::string> WriteRoundLevels(int count, unsigned int trundlets, int rate);

// A TCP socket listening on 127.0.0.1:port with the given backlog; -1 when
// the port cannot be had.
int Listen(int port, int backlog = 4);

// The next connection on a listening socket, waiting for it; -1 on an error.
int Accept(int listener);

// A TCP connection to 127.0.0.1:port, from the loopback address `from`
// (such as "127.0.0.2", a second machine as the host sees it) when given;
// -1 when refused.
int Connect(int port, const char* from = nullptr);

// A port whose one-place queue is full: a guest's connection request is
// dropped and its attempt stays in flight, as one does across a network
// until the answer comes back, or to an address where nobody answers. Once
// the port is closed, the kernel's next try of that same request (a second
// or so later) is refused.
class FullQueue {
public:
    ~FullQueue() { Close(); }
    // Listens on 127.0.0.1:port and fills the queue; false when the port
    // cannot be had.
    bool Start(int port);
    void Close();
    int listener = -1;
    std::vector<int> fillers; // the connections that hold the queue
};

// Reads exactly `size` bytes within `timeoutMs`; false on a close, an error
// or the time running out.
bool ReadExactly(int fd, void* buffer, int size, int timeoutMs);
bool WriteAll(int fd, const void* buffer, int size);

void CloseSocket(int fd);

} // namespace twop

#endif
