// Writes a Song as a classic four-channel "M.K." tracker module.
#ifndef TRUNDLETS_TOOLS_MODWRITER_H
#define TRUNDLETS_TOOLS_MODWRITER_H

#include "Song.h"

#include <string>
#include <vector>

class ModWriter {
public:
    static std::vector<unsigned char> Build(const Song& song);
    static bool Write(const std::string& path, const Song& song);
};

#endif
