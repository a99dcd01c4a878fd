// Level compiler: every source under levels/ becomes a binary level file
// under the data folder, one pack folder per catalogue row, and files that
// no source makes any more are removed so the catalogue never lists them.
// Each written level is loaded as the game loads it, and one whose entrance,
// exit, trap or hazard (or, in a two-player level, flag) a player cannot see
// is a fault like any other: its file is removed.
//   trundlets_levelc [--sight-warnings] <levels folder> <data folder>
// With --sight-warnings hidden objects are reported and the levels kept, to
// measure levels still being mended. The data folder is named data/ and holds the object pictures and archives.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "catalogue/LevelPacks.h"
#include "levels/LevelCompile.h"
#include "levels/LevelSight.h"
#include "world/Level.h"

namespace {

// The view of the game's smallest window, level pixels.
const int VIEW_W = 320;
const int VIEW_H = 200;

Level* sightLevel = NULL; // loads each written level as the game does
bool sightWarnsOnly = false; // --sight-warnings: hidden objects are told, the level is kept

// Loads a written level and lists the objects a player cannot see.
bool InSight(const std::string& sourcePath, const std::string& levelPath, bool twoPlayer,
             std::vector<std::string>* errors) {
    LevelSource source;
    std::vector<std::string> ignored;
    if (!ParseLevelSource(sourcePath, &source, &ignored)) return true; // the compile said why
    if (!LevelSight::LoadQuietly(sightLevel, levelPath)) {
        errors->push_back(sourcePath + ":1: the written level does not load");
        return false;
    }
    LevelSight sight;
    sight.Measure(sightLevel);
    std::vector<std::string> faults = sight.Faults(source, twoPlayer);
    for (size_t i = 0; i < faults.size(); ++i) errors->push_back(sightWarnsOnly ? "warning: " + faults[i] : faults[i]);
    if (sightWarnsOnly && !faults.empty()) {
        for (size_t i = 0; i < errors->size(); ++i) printf("%s\n", (*errors)[i].c_str());
        errors->clear();
        return true;
    }
    return faults.empty();
}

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
        if (!CompileLevelFile(files[i], output + outName, twoPlayer, &errors) ||
            !InSight(files[i], output + outName, twoPlayer, &errors)) {
            unlink((output + outName).c_str());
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
    if (argc == 4 && strcmp(argv[1], "--sight-warnings") == 0) {
        sightWarnsOnly = true;
        ++argv;
        --argc;
    }
    if (argc != 3) {
        printf("usage: trundlets_levelc [--sight-warnings] <levels folder> <data folder>\n");
        return 2;
    }
    std::string levels = std::string(argv[1]) + "/";
    std::string data = std::string(argv[2]) + "/";
    // The game reads its pictures from data/ under the working directory.
    std::string parent = std::string(argv[2]);
    while (parent.size() > 1 && parent[parent.size() - 1] == '/') parent.erase(parent.size() - 1);
    if (parent.size() < 4 || parent.compare(parent.size() - 4, 4, "data") != 0 ||
        (parent.size() > 4 && parent[parent.size() - 5] != '/')) {
        printf("trundlets_levelc: the data folder must be named data (%s is not)\n", argv[2]);
        return 2;
    }
    parent = parent.size() == 4 ? "." : parent.substr(0, parent.size() - 5);
    if (parent.empty()) parent = "/";
    if (levels[0] != '/' || data[0] != '/') {
        char* here = getcwd(NULL, 0);
        if (here != NULL) {
            if (levels[0] != '/') levels = std::string(here) + "/" + levels;
            if (data[0] != '/') data = std::string(here) + "/" + data;
            free(here);
        }
    }
    if (chdir(parent.c_str()) != 0) {
        printf("trundlets_levelc: cannot enter %s\n", parent.c_str());
        return 2;
    }
    if (!LevelSight::OpenScreen("trundlets_levelc")) return 2;
    sightLevel = new Level(VIEW_W, VIEW_H);
    int faults = 0, made = 0;
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p) {
        std::string folder = LastFolder(LevelPacks::PACKS[p].folder);
        faults += CompileFolder(levels + "1player/" + folder, data + std::string(LevelPacks::PACKS[p].folder).substr(5), false, &made);
    }
    faults += CompileFolder(levels + "2player", data + std::string(LevelPacks::TWO_PLAYER_FOLDER).substr(5), true, &made);
    delete sightLevel;
    SDL_Quit();
    printf("trundlets_levelc: %d levels written, %d faults\n", made, faults);
    return faults == 0 ? 0 : 1;
}
