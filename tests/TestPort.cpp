// Lets a developer run the network tests beside another checkout's, or beside
// a game, on the same machine: TRUNDLETS_TEST_PORT moves the link off its
// usual port (scripts/test.sh sets it to a free one).
#include <stdio.h>
#include <stdlib.h>

#include "play/DataBuffer.h"
#include "ports/PortRules.h"

namespace {

struct TestPort {
    TestPort()
    {
        const char* text = getenv("TRUNDLETS_TEST_PORT");
        if (!text || !text[0])
            return;
        if (PortRules::Parse(text, &DataBuffer::port))
            return;
        // Said, so that a run whose link tests clash on the usual port does
        // not look as if it had used the one asked for.
        printf("(TestPort) TRUNDLETS_TEST_PORT \"%s\" is not a port from 1 to %d: using %d\n", text,
               PortRules::LAST_PORT, DataBuffer::port);
    }
} testPort;
}
