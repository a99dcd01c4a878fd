// Lets a developer run the network tests beside another checkout's on the
// same machine: TRUNDLETS_TEST_PORT moves the link off its usual port.
#include <stdlib.h>

#include "play/DataBuffer.h"

namespace {
struct TestPort {
    TestPort()
    {
        const char* text = getenv("TRUNDLETS_TEST_PORT");
        int value = text ? atoi(text) : 0;
        if (value > 0 && value < 65536)
            DataBuffer::port = value;
    }
} testPort;
}
