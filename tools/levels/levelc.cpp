// Level compiler: every source under levels/ becomes a binary level file
// under the data folder, one pack folder per catalogue row, and files that
// no source makes any more are removed so the catalogue never lists them.
//   trundlets_levelc <levels folder> <data folder>
#include <cstdio>
#include <dirent.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "catalogue/LevelPacks.h"
#include "levels/LevelCompile.h"

namespace {

// The last folder name of a path ending in "/".
std::string LastFolder(const std::string& path) {
    std::string trimmed = path.substr(0, path.size() - 1);
    return trimmed.substr(trimmed.rfind('/') + 1);
}

// Compiles one source folder into one output folder; returns the fault count.
int CompileFolder(const std::string& sources, const std::string& output, bool twoPlayer, int* made) {
    int faults = 0;
    std::set<std::string> written;
    std::vector<std::string> files = ListLevelSources(sources);
    WriterMakeFolders(output);
    for (size_t i = 0; i < files.size(); ++i) {
        std::string name = files[i].substr(files[i].rfind('/') + 1);
        std::string outName = CompiledLevelName(name);
        std::vector<std::string> errors;
        if (outName.size() <= 3) {
            printf("%s: the compiled name is too short for the catalogue\n", files[i].c_str());
            ++faults;
            continue;
        }
        if (!CompileLevelFile(files[i], output + outName, twoPlayer, &errors)) {
            for (size_t e = 0; e < errors.size(); ++e) printf("%s\n", errors[e].c_str());
            ++faults;
            continue;
        }
        written.insert(outName);
        ++*made;
    }
    DIR* dir = opendir(output.c_str());
    if (dir) {
        std::vector<std::string> stale;
        while (struct dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != ".." && !written.count(name)) stale.push_back(name);
        }
        closedir(dir);
        for (size_t i = 0; i < stale.size(); ++i) unlink((output + stale[i]).c_str());
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        printf("usage: trundlets_levelc <levels folder> <data folder>\n");
        return 2;
    }
    std::string levels = std::string(argv[1]) + "/";
    std::string data = std::string(argv[2]) + "/";
    int faults = 0, made = 0;
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p) {
        std::string folder = LastFolder(LevelPacks::PACKS[p].folder);
        faults += CompileFolder(levels + "1player/" + folder, data + std::string(LevelPacks::PACKS[p].folder).substr(5), false, &made);
    }
    faults += CompileFolder(levels + "2player", data + std::string(LevelPacks::TWO_PLAYER_FOLDER).substr(5), true, &made);
    printf("trundlets_levelc: %d levels written, %d faults\n", made, faults);
    return faults == 0 ? 0 : 1;
}
