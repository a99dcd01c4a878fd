// A host link and a guest link in one program, built with the test port
// setting as every test binary is: they shake hands on 127.0.0.1 and the
// program prints which port the handshake went over, read from the guest's
// socket, so that the port rules' test can hold it against the port it
// named in TRUNDLETS_TEST_PORT.
//
//   TRUNDLETS_TEST_PORT=port trundlets_link_port_probe
//
// Exit 0 with "(port probe) handshake over port N"; 1 with a line saying
// which step failed.
#include <SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "play/DataBuffer.h"

namespace {

const int LIMIT_MS = 10000; // a connect or accept on loopback that takes longer has failed
const int PROBE_LEVEL = 5;  // what the host answers: the guest must get this very byte back

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool GuestConnects(DataBuffer* guest)
{
    for (long long end = NowMs() + LIMIT_MS; NowMs() < end; SDL_Delay(1))
        if (guest->ConnectToServer("127.0.0.1"))
            return true;
    return false;
}

bool HostAccepts(DataBuffer* host)
{
    for (long long end = NowMs() + LIMIT_MS; NowMs() < end; SDL_Delay(1))
        if (host->IsClientConnected())
            return true;
    return false;
}

} // namespace

int main()
{
    DataBuffer host, guest;
    if (!host.ConnectToClient()) {
        printf("(port probe) the host could not listen: %s\n", host.lastError.c_str());
        return 1;
    }
    int received = -1;
    bool connected = false;
    std::thread side([&] {
        connected = GuestConnects(&guest);
        if (connected)
            received = guest.GetLevelFromServer();
    });
    bool accepted = HostAccepts(&host);
    bool answered = accepted && host.SetClientLevel(PROBE_LEVEL) == 1;
    side.join();
    if (!connected || !accepted || !answered || received != PROBE_LEVEL) {
        printf("(port probe) no handshake: connected %d, accepted %d, answered %d, received %d\n", connected,
               accepted, answered, received);
        return 1;
    }
    // The answer came back over this connection, so its far end is the
    // port the host listens on as well as the one the guest dialled.
    sockaddr_in hostEnd = {};
    socklen_t length = sizeof hostEnd;
    if (getpeername(guest.guestSocket, (sockaddr*)&hostEnd, &length) != 0) {
        puts("(port probe) the guest's socket has no far end");
        return 1;
    }
    printf("(port probe) handshake over port %d\n", ntohs(hostEnd.sin_port));
    host.CloseConnection();
    guest.CloseConnection();
    return 0;
}
