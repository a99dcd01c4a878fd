// Lets a developer run the network tests beside another checkout's, or beside
// a game, on the same machine: TRUNDLETS_TEST_PORT moves the link off its
// usual port (scripts/test.sh sets it to a free one).
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "play/DataBuffer.h"

namespace {
const long kLastPort = 65535;

struct TestPort {
    TestPort()
    {
        const char* text = getenv("TRUNDLETS_TEST_PORT");
        if (!text || !text[0])
            return;
        char* end = nullptr;
        errno = 0;
        long value = strtol(text, &end, 10);
        if (errno == 0 && *end == '\0' && value > 0 && value <= kLastPort) {
            DataBuffer::port = (int)value;
            return;
        }
        // Said, so that a run whose link tests clash on the usual port does
        // not look as if it had used the one asked for.
        printf("(TestPort) TRUNDLETS_TEST_PORT \"%s\" is not a port from 1 to %ld: using %d\n", text, kLastPort,
               DataBuffer::port);
    }
} testPort;
}
