// Shared by the sound-data tests: the level modules the catalogue names.
#ifndef TESTS_DATA_SOUND_SOUNDTESTSUPPORT_H
#define TESTS_DATA_SOUND_SOUNDTESTSUPPORT_H

#include "catalogue/LevelPacks.h"

#include <set>
#include <string>
#include <vector>

namespace soundtest {

// Every distinct module path of the three song groups, in first-use order.
inline std::vector<std::string> ModulePaths()
{
    std::vector<std::string> paths;
    std::set<std::string> seen;
    auto add = [&](const char* p) {
        if (seen.insert(p).second) paths.push_back(p);
    };
    for (int i = 0; i < LevelPacks::SONGS_A_COUNT; i++) add(LevelPacks::SONGS_A[i]);
    for (int i = 0; i < LevelPacks::SONGS_B_COUNT; i++) add(LevelPacks::SONGS_B[i]);
    for (int i = 0; i < LevelPacks::SONGS_C_COUNT; i++) add(LevelPacks::SONGS_C[i]);
    return paths;
}

} // namespace soundtest

#endif
