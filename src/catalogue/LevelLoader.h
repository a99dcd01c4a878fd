// The level catalogue: which level files exist, which one is current, the
// music of each level and the two-player tweak table.
#ifndef CATALOGUE_LEVELLOADER_H
#define CATALOGUE_LEVELLOADER_H

#include <string>
#include <vector>

#include "catalogue/LevelHack.h"

class Configuration;

class LevelLoader {
public:
    enum LevelSet {
        MEADOW = 0,
        BURROW,
        THICKET,
        QUARRY,
        HARBOUR,
        GLACIER,
        CANYON,
        MARSH,
        ORCHARD,
        FOUNDRY,
        LAGOON,
        SUMMIT,
        CAVERN,
        TUNDRA,
        VOLCANO
    };

    static const int HACK_SLOTS = 30;

    LevelHack levelHacks[HACK_SLOTS];             // two-player tweaks by two-player index; 0 to 19 filled
    int levelInPack;                              // current level within the pack, 0 or more
    int currentTwoPlayerLevel;                    // index into twoPlayerLevelFiles
    std::vector<std::string> levelFiles;          // every pack's files, pack after pack, each sorted
    std::vector<std::string> twoPlayerLevelFiles; // sorted
    std::vector<std::string> songsA;              // music of packs 0 to 3
    std::vector<std::string> songsB;              // music of packs 4 to 7
    std::vector<std::string> songsC;              // music of packs 8 to 14
    std::vector<std::string> levelSetNames;       // display name per pack, 15 after Setup
    int levelSet;                                 // current pack, 0 to 14
    std::vector<int> levelSetStarts;              // 16 after Setup: position of each pack's first file, then the total
    int levelsPerPack;                            // 30
    int filesFound;                               // folder entries accepted since Setup began
    bool setupDone;
    std::string emptyPath;                        // what a lookup that finds no file points at

    LevelLoader();
    ~LevelLoader();

    void Setup();
    void LoadSet(const char* path, const char* name);
    void LoadTwoPlayerLevels(const char* path);

    void SetLevel(int index);
    int SetLevelSet(int pack);
    void IncLevel(int n);
    void NextLevel();
    void PreviousLevel();
    void NextTwoPlayerLevel();
    void PreviousTwoPlayerLevel();
    void GotoNextIncomplete(Configuration* config);

    int CurrentLevelCode();
    bool SuperTrundlet();
    std::string* GetLevel();
    std::string* GetTwoPlayerLevel(int unused);
    std::string GetLevelSetName();
    int LevelCount();

    std::string GetSong();
    void SetHack(int index, bool a, bool swap, bool c, int turn2, int turn1);
    LevelHack* Get2PlayerLevelHack();

private:
    int PackStart();
};

#endif
