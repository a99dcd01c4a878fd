// Lists the level folders once at start-up and answers which file, code,
// song and two-player tweak belong to the current level.
#include "catalogue/LevelLoader.h"

#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "catalogue/Configuration.h"
#include "catalogue/LevelPacks.h"

namespace {

// LevelCount answers this number whatever the folders hold, so a pack with fewer or more files
// still reports thirty levels.
const int LEVELS_PER_PACK = 30;
// Shorter names are "." and ".." and stray files; level files are longer.
const size_t MIN_ENTRY_NAME = 4;
// IncLevel never takes the index past this.
const int MAX_LEVEL_INDEX = 255;
// SuperTrundlet compares the whole level code with this, so which level it names depends on how
// many files the earlier packs hold: with thirty files in every pack, 181 is pack 6, index 1 (6 ×
// 30 + 1).
const int SUPER_SPEED_CODE = 181;
// Setup resets only slots 0 to 19, and Get2PlayerLevelHack answers slot 0 for any two-player index
// from 20 up.
const int FILLED_HACKS = 20;

// Byte-wise, unsigned, shorter prefix first: std::string's own order.
void SortPaths(std::vector<std::string>& paths) {
    // readdir gives entries in no set order, so sorting makes a level's position, and so its code,
    // the same on every machine with the same files.
    std::sort(paths.begin(), paths.end());
}

// Appends every entry of the folder with a name long enough; false when the
// folder cannot be opened.
bool ListFolder(const char* path, std::vector<std::string>& out, int& counter) {
    DIR* dir = opendir(path);
    if (!dir) return false;
    while (struct dirent* entry = readdir(dir)) {
        if (strlen(entry->d_name) < MIN_ENTRY_NAME) continue;
        // The name is appended straight to the path, so the path must end with "/".
        out.push_back(std::string(path) + entry->d_name);
        // The counter is shared across folders and counts every accepted entry, two-player files
        // included.
        counter++;
    }
    closedir(dir);
    return true;
}

} // namespace

LevelLoader::LevelLoader()
    : levelInPack(0), currentTwoPlayerLevel(0), levelSet(0), levelsPerPack(LEVELS_PER_PACK),
      filesFound(0), setupDone(false) {
    songsA.assign(LevelPacks::SONGS_A, LevelPacks::SONGS_A + LevelPacks::SONGS_A_COUNT);
    songsB.assign(LevelPacks::SONGS_B, LevelPacks::SONGS_B + LevelPacks::SONGS_B_COUNT);
    songsC.assign(LevelPacks::SONGS_C, LevelPacks::SONGS_C + LevelPacks::SONGS_C_COUNT);
}

LevelLoader::~LevelLoader() {}

void LevelLoader::Setup() {
    // A second call returns here, so levelFiles and the pack tables are never filled twice.
    if (setupDone) return;
    filesFound = 0;
    // The leading 0 makes entry p the first position of pack p; each LoadSet then pushes the end
    // of its pack, which is the start of the next.
    levelSetStarts.push_back(0);
    for (int pack = 0; pack < LevelPacks::PACK_COUNT; pack++)
        LoadSet(LevelPacks::PACKS[pack].folder, LevelPacks::PACKS[pack].displayName);
    LoadTwoPlayerLevels(LevelPacks::TWO_PLAYER_FOLDER);
    SortPaths(twoPlayerLevelFiles);

    // Every filled slot starts from the defaults, so only the fields set below differ.
    for (int i = 0; i < FILLED_HACKS; i++) levelHacks[i] = LevelHack();
    levelHacks[7].swapFlags = true;
    levelHacks[7].turnPlayer2 = 1;
    levelHacks[7].turnPlayer1 = 1;
    levelHacks[9].swapFlags = true;
    levelHacks[9].turnPlayer2 = 1;
    levelHacks[9].turnPlayer1 = 1;
    levelHacks[10].swapFlags = true;
    levelHacks[11].swapFlags = true;
    levelHacks[12].swapFlags = true;
    levelHacks[13].swapFlags = true;
    levelHacks[17].swapFlags = true;
    levelHacks[18].swapFlags = true;
    levelHacks[18].flagC = true;
    levelHacks[19].flagC = true;

    setupDone = true;
}

void LevelLoader::LoadSet(const char* path, const char* name) {
    std::vector<std::string> found;
    // A missing folder still becomes an (empty) pack so every later pack
    // keeps its row index.
    if (!ListFolder(path, found, filesFound))
        printf("\nERROR! level directory could not be initialised correctly %s\n", path);
    SortPaths(found);
    levelFiles.insert(levelFiles.end(), found.begin(), found.end());
    levelSetStarts.push_back((int)levelFiles.size());
    levelSetNames.push_back(name);
}

void LevelLoader::LoadTwoPlayerLevels(const char* path) {
    if (!ListFolder(path, twoPlayerLevelFiles, filesFound))
        printf("\nERROR! pdir could not be initialised correctly");
}

void LevelLoader::SetLevel(int index) { levelInPack = index; }

int LevelLoader::SetLevelSet(int pack) {
    if (pack >= 0) levelSet = pack;
    return 0;
}

// A forward step is all or nothing: from 250, n = 5 reaches 255, but n = 6 leaves the index at
// 250. A backward step stops at 0.
void LevelLoader::IncLevel(int n) {
    if (n > 0) {
        if (levelInPack < MAX_LEVEL_INDEX + 1 - n) levelInPack += n;
    } else {
        levelInPack += n;
        if (levelInPack < 0) levelInPack = 0;
    }
}

void LevelLoader::NextLevel() {
    levelInPack++;
    // The wrap is against the count of all packs' files, not against the pack's thirty.
    if (levelInPack >= (int)levelFiles.size()) levelInPack = 0;
}

void LevelLoader::PreviousLevel() {
    if (levelInPack > 0) levelInPack--;
}

void LevelLoader::NextTwoPlayerLevel() {
    currentTwoPlayerLevel++;
    if (currentTwoPlayerLevel >= (int)twoPlayerLevelFiles.size()) currentTwoPlayerLevel = 0;
}

void LevelLoader::PreviousTwoPlayerLevel() {
    currentTwoPlayerLevel--;
    // With no two-player files this gives -1, which GetTwoPlayerLevel answers with emptyPath and
    // Get2PlayerLevelHack with slot 0.
    if (currentTwoPlayerLevel < 0) currentTwoPlayerLevel = (int)twoPlayerLevelFiles.size() - 1;
}

void LevelLoader::GotoNextIncomplete(Configuration* config) {
    levelInPack = 0;
    if (!config) return;
    while (config->GetLevelComplete(CurrentLevelCode())) levelInPack++;
}

int LevelLoader::PackStart() {
    if (levelSet >= 0 && levelSet < (int)levelSetStarts.size()) return levelSetStarts[levelSet];
    return 0;
}

// With pack 2 starting at position 60 and index 5, the code is 65, the same number used as the
// position in GetLevel.
int LevelLoader::CurrentLevelCode() { return PackStart() + levelInPack; }

bool LevelLoader::SuperTrundlet() { return CurrentLevelCode() == SUPER_SPEED_CODE; }

std::string* LevelLoader::GetLevel() {
    printf("(LevelLoader) getting level at %d\n", levelInPack);
    // The file played is the one whose code a win records and super speed is
    // chosen by: an index past the pack names a later pack's level, as codes do.
    int position = CurrentLevelCode();
    if (position < 0 || position >= (int)levelFiles.size()) {
        // The caller gets a pointer to this string, so it is cleared on each miss in case it was
        // changed.
        emptyPath.clear();
        return &emptyPath;
    }
    return &levelFiles[position];
}

std::string* LevelLoader::GetTwoPlayerLevel(int) {
    if (currentTwoPlayerLevel < 0 || currentTwoPlayerLevel >= (int)twoPlayerLevelFiles.size()) {
        emptyPath.clear();
        return &emptyPath;
    }
    return &twoPlayerLevelFiles[currentTwoPlayerLevel];
}

std::string LevelLoader::GetLevelSetName() {
    if (levelSet >= 0 && levelSet < (int)levelSetNames.size()) return levelSetNames[levelSet];
    return std::string();
}

int LevelLoader::LevelCount() { return LEVELS_PER_PACK; }

std::string LevelLoader::GetSong() {
    const std::vector<std::string>* group = &songsA;
    if (levelSet > 7)
        group = &songsC;
    else if (levelSet > 3)
        group = &songsB;
    std::string song;
    int size = (int)group->size();
    if (size > 0) {
        // With a pack in the five-song group, index 7 gives entry 2. A negative index adds the
        // size once, so -1 gives entry 4, while -6 gives -1, which the check turns into an empty
        // song.
        int i = levelInPack >= 0 ? levelInPack % size : levelInPack + size;
        if (i >= 0 && i < size) song = (*group)[i];
    }
    printf("(LevelLoader) getting song %s\n", song.c_str());
    return song;
}

void LevelLoader::SetHack(int index, bool a, bool swap, bool c, int turn2, int turn1) {
    // Slots 20 to 29 can be set here, although Setup leaves them alone.
    if (index < 0 || index >= HACK_SLOTS) return;
    levelHacks[index].flagA = a;
    levelHacks[index].swapFlags = swap;
    levelHacks[index].flagC = c;
    levelHacks[index].turnPlayer2 = turn2;
    levelHacks[index].turnPlayer1 = turn1;
}

LevelHack* LevelLoader::Get2PlayerLevelHack() {
    if (currentTwoPlayerLevel >= 0 && currentTwoPlayerLevel < FILLED_HACKS)
        return &levelHacks[currentTwoPlayerLevel];
    return &levelHacks[0];
}
