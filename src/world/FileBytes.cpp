// Whole-file reads for the loaders of samples and tunes.
#include "world/FileBytes.h"

#include <stdio.h>

namespace {
const size_t READ_CHUNK = 4096; // bytes per fread
}

bool ReadFileBytes(const char* path, std::vector<unsigned char>* bytes)
{
    bytes->clear();
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    unsigned char buffer[READ_CHUNK];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes->insert(bytes->end(), buffer, buffer + n);
    fclose(f);
    return true;
}
