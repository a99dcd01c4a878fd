// Prints the TCP port that scripts/test.sh hands the link tests: the one
// TRUNDLETS_TEST_PORT names, read as the tests read it, or else one that is
// free to listen on now (a game on the same machine holds the game's own).
//
//   trundlets_free_port
//
// Exit 0 with the port on standard output; 1 with a line on standard error
// when the named port is no port, or every candidate is taken.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "ports/PortRules.h"

static const char* const kEphemeralRange = "/proc/sys/net/ipv4/ip_local_port_range";

// True when a socket can listen on the port on every address, as the tests'
// listeners and the game's host do. Without SO_REUSEADDR, which they set, so
// that a port still holding a closing connection is passed over as well.
static bool FreeToListen(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons((unsigned short)port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    bool free = bind(fd, (sockaddr*)&a, sizeof a) == 0 && listen(fd, 1) == 0;
    close(fd);
    return free;
}

int main()
{
    const char* named = getenv("TRUNDLETS_TEST_PORT");
    if (named && named[0]) {
        int port = 0;
        if (!PortRules::Parse(named, &port)) {
            fprintf(stderr, "TRUNDLETS_TEST_PORT \"%s\" is not a port from 1 to %d\n", named, PortRules::LAST_PORT);
            return 1;
        }
        printf("%d\n", port);
        return 0;
    }
    int first = 0, last = 0;
    PortRules::Candidates(PortRules::EphemeralLow(kEphemeralRange), &first, &last);
    // Two test runs started together begin their search at different ports.
    unsigned start = (unsigned)getpid() * 2654435761u ^ (unsigned)time(nullptr);
    int port = PortRules::Pick(first, last, start, FreeToListen);
    if (port == 0) {
        fprintf(stderr, "trundlets_free_port: no free TCP port from %d to %d\n", first, last);
        return 1;
    }
    printf("%d\n", port);
    return 0;
}
