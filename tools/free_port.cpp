// Prints a TCP port that is free to listen on now, for scripts/test.sh to hand
// the link tests: a game on the same machine holds the game's own port.
//
//   trundlets_free_port
//
// Exit 0 with the port on standard output, 1 with a line on standard error
// when every candidate is taken.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

static const int kGamePort = 2001;          // a game started during the run would take it
// Below the kernel's range for outgoing connections, where nothing is handed
// out by the kernel behind our back; above the ports that services register.
static const int kFirstCandidate = 20000;
static const int kFirstUnprivileged = 1024;
static const int kLastPort = 65535;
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

// The first port of the kernel's range for outgoing connections, or 0 when
// it cannot be read.
static int EphemeralLow()
{
    FILE* f = fopen(kEphemeralRange, "r");
    if (!f)
        return 0;
    int low = 0, high = 0;
    if (fscanf(f, "%d %d", &low, &high) != 2)
        low = 0;
    fclose(f);
    return low;
}

int main()
{
    int first = kFirstCandidate;
    int last = EphemeralLow() - 1;
    if (last < first) {
        // An unusual range leaves no room below it: any port will do.
        first = kFirstUnprivileged;
        last = kLastPort;
    }
    int count = last - first + 1;
    // Two test runs started together begin their search at different ports.
    int start = (int)(((unsigned)getpid() * 2654435761u ^ (unsigned)time(nullptr)) % (unsigned)count);
    for (int k = 0; k < count; k++) {
        int port = first + (start + k) % count;
        if (port != kGamePort && FreeToListen(port)) {
            printf("%d\n", port);
            return 0;
        }
    }
    fprintf(stderr, "trundlets_free_port: no free TCP port from %d to %d\n", first, last);
    return 1;
}
