// The test tooling's rules for a TCP port.
#include "ports/PortRules.h"

#include <stdio.h>

bool PortRules::Parse(const char* text, int* port)
{
    if (!text || !text[0])
        return false;
    long value = 0;
    for (const char* c = text; *c; c++) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + (*c - '0');
        if (value > LAST_PORT)
            return false; // also keeps a long run of digits from overflowing
    }
    if (value < 1)
        return false;
    *port = (int)value;
    return true;
}

int PortRules::EphemeralLow(const char* path)
{
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    int low = 0, high = 0;
    if (fscanf(f, "%d %d", &low, &high) != 2 || low < 0)
        low = 0;
    fclose(f);
    return low;
}

void PortRules::Candidates(int ephemeralLow, int* first, int* last)
{
    *first = FIRST_CANDIDATE;
    *last = ephemeralLow - 1;
    if (*last > LAST_PORT)
        *last = LAST_PORT;
    if (*last < *first) {
        // Any port will do then; a clash with an outgoing connection is
        // unlikely and only makes a test run fail, never pass wrongly.
        *first = FIRST_UNPRIVILEGED;
        *last = LAST_PORT;
    }
}

int PortRules::Pick(int first, int last, unsigned start, bool (*freeToListen)(int port))
{
    if (last < first)
        return 0;
    unsigned count = (unsigned)(last - first + 1);
    start %= count;
    for (unsigned k = 0; k < count; k++) {
        int port = first + (int)((start + k) % count);
        if (port != GAME_PORT && freeToListen(port))
            return port;
    }
    return 0;
}
