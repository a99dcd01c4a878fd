// Reads a whole file into memory, for loaders that judge a file's bytes
// before they hand them on.
#ifndef WORLD_FILEBYTES_H
#define WORLD_FILEBYTES_H

#include <vector>

// False when the file cannot be opened; *bytes then stays empty.
bool ReadFileBytes(const char* path, std::vector<unsigned char>* bytes);

#endif
