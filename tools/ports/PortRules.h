// What the test tooling takes for a TCP port: the port a developer names in
// TRUNDLETS_TEST_PORT, and where a free one is looked for when none is named.
// The test command's helper and the tests themselves read the setting by
// these rules, so that the port the command announces is the one used.
#ifndef PORTS_PORTRULES_H
#define PORTS_PORTRULES_H

#include "play/DataBuffer.h"

class PortRules {
public:
    static constexpr int GAME_PORT = DataBuffer::NET_PORT; // a game started during the run would take it
    static constexpr int FIRST_CANDIDATE = 20000; // above the ports that services register
    static constexpr int FIRST_UNPRIVILEGED = 1024;
    static constexpr int LAST_PORT = 65535;

    // A named port: decimal digits only (leading zeros too), from 1 to
    // LAST_PORT. False, leaving *port alone, for anything else.
    static bool Parse(const char* text, int* port);

    // The first port of the kernel's range for outgoing connections, read
    // from a file shaped like /proc/sys/net/ipv4/ip_local_port_range; 0
    // when it cannot be read.
    static int EphemeralLow(const char* path);

    // The ports a free one is looked for in: from FIRST_CANDIDATE to just
    // below the kernel's range for outgoing connections, where the kernel
    // hands out nothing behind our back; every unprivileged port when that
    // range leaves no room below it (or is unknown, ephemeralLow 0).
    static void Candidates(int ephemeralLow, int* first, int* last);

    // The first port from first + start on, wrapping round within [first,
    // last], that is not GAME_PORT and that freeToListen takes; 0 when none.
    static int Pick(int first, int last, unsigned start, bool (*freeToListen)(int port));
};

#endif
