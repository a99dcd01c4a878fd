// The level catalogue: folder listings, the index rules, level codes, the
// music choice and the two-player tweak table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixtures.h"
#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "catalogue/LevelPacks.h"

namespace {

namespace fs = std::filesystem;

// Fifteen packs of thirty give 450 files in all. With FillThirtyPerPack a level's code, pack * 30
// + index, is also its position in levelFiles; for example pack 8 index 15 is file 255.
const int kPacks = 15;
const int kPerPack = 30;

// A catalogue as Setup would leave it with fifteen packs of thirty files,
// without touching the disk.
void FillThirtyPerPack(LevelLoader& loader, int twoPlayerFiles = 5) {
    // levelSetStarts carries a leading 0 and then one end offset per pack, so it holds one entry
    // more than there are packs and pack p spans starts[p] up to starts[p+1]; here 0, 30, 60 and
    // so on to 450.
    loader.levelSetStarts.push_back(0);
    for (int p = 0; p < kPacks; p++) {
        for (int i = 0; i < kPerPack; i++)
            loader.levelFiles.push_back("pack" + std::to_string(p) + "/level" + std::to_string(i));
        loader.levelSetStarts.push_back((int)loader.levelFiles.size());
        loader.levelSetNames.push_back("Pack " + std::to_string(p));
    }
    // The two-player list is kept apart from levelFiles and takes no row in levelSetStarts.
    for (int i = 0; i < twoPlayerFiles; i++) loader.twoPlayerLevelFiles.push_back("duel" + std::to_string(i));
}

// The path FillThirtyPerPack stores at position pack * 30 + i.
std::string Level(int pack, int i) { return "pack" + std::to_string(pack) + "/level" + std::to_string(i); }

// Names of three characters or fewer ("abc", "ab", "z", "sub") are left out whatever their kind,
// while a folder such as "subfolder" is listed like a file.
TEST(LevelLoaderListing, AcceptsNamesOfFourOrMoreCharactersIncludingSubFolders) {
    TempFolder dir;
    WriteFile(dir / "abc", "x");
    WriteFile(dir / "abcde", "x");
    WriteFile(dir / "ab", "x");
    WriteFile(dir / "z", "x");
    WriteFile(dir / "abcd", "x");
    fs::create_directory(dir / "subfolder");
    fs::create_directory(dir / "sub");

    LevelLoader loader;
    // LoadSet appends its pack's end offset, so the leading 0 must be in place first or every
    // row's start would shift by one.
    loader.levelSetStarts.push_back(0);
    // The trailing slash matters because each listed path is the folder string with the entry name
    // appended directly.
    std::string folder = dir.path + "/";
    loader.LoadSet(folder.c_str(), "Test");

    EXPECT_EQ((std::vector<std::string>{folder + "abcd", folder + "abcde", folder + "subfolder"}),
              loader.levelFiles);
    EXPECT_EQ(3, loader.filesFound);
    EXPECT_EQ((std::vector<int>{0, 3}), loader.levelSetStarts);
    EXPECT_EQ((std::vector<std::string>{"Test"}), loader.levelSetNames);
}

// Sorting compares bytes: 'B' and 'Z' come before 'a', "level" precedes "level1" as its prefix,
// and "level10" precedes "level9" because '1' is below '9'.
TEST(LevelLoaderListing, SortsByteWiseCapitalsFirstAndTenBeforeNine) {
    TempFolder dir;
    for (const char* name : {"level9", "level10", "alpha", "Bravo", "Zulu", "level1", "level"})
        WriteFile(dir / name, "x");
    LevelLoader loader;
    loader.levelSetStarts.push_back(0);
    std::string folder = dir.path + "/";
    loader.LoadSet(folder.c_str(), "Sorted");

    std::vector<std::string> expected;
    for (const char* name : {"Bravo", "Zulu", "alpha", "level", "level1", "level10", "level9"})
        expected.push_back(folder + name);
    EXPECT_EQ(expected, loader.levelFiles);
}

// A folder that can't be opened still adds its name and repeats the previous start, so later packs
// keep their row numbers: starts 0, 2, 2, 3.
TEST(LevelLoaderListing, MissingPackFolderKeepsEveryRowIndex) {
    TempFolder first, third;
    WriteFile(first / "one1", "x");
    WriteFile(first / "one2", "x");
    WriteFile(third / "three1", "x");
    std::string a = first.path + "/", c = third.path + "/";
    std::string missing = first.path + "/no_such_folder/";

    LevelLoader loader;
    loader.levelSetStarts.push_back(0);
    testing::internal::CaptureStdout();
    loader.LoadSet(a.c_str(), "First");
    loader.LoadSet(missing.c_str(), "Second");
    loader.LoadSet(c.c_str(), "Third");
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_NE(std::string::npos,
              out.find("\nERROR! level directory could not be initialised correctly " + missing + "\n"));
    EXPECT_EQ((std::vector<int>{0, 2, 2, 3}), loader.levelSetStarts);
    EXPECT_EQ((std::vector<std::string>{"First", "Second", "Third"}), loader.levelSetNames);

    // The empty pack's index 0 names the next pack's first file.
    loader.SetLevelSet(1);
    // Pack 1 starts and ends at 2, so its index 0 resolves to file 2, which is Third's first file.
    EXPECT_EQ(c + "three1", *loader.GetLevel());
    loader.SetLevelSet(2);
    EXPECT_EQ("Third", loader.GetLevelSetName());
    // The code is the pack's start plus levelInPack: 2 + 0.
    EXPECT_EQ(2, loader.CurrentLevelCode());
}

// Setup over a data folder laid out in a temporary working directory: only
// two packs exist, the other thirteen are missing.
TEST(LevelLoaderSetup, ListsEveryPackRowAndTheTwoPlayerFolderOnce) {
    TempFolder root;
    // Only PACKS[0] and PACKS[6] get folders; the other thirteen rows must still appear with zero
    // files.
    std::string meadow = root / LevelPacks::PACKS[0].folder;
    std::string canyon = root / LevelPacks::PACKS[6].folder;
    std::string duel = root / LevelPacks::TWO_PLAYER_FOLDER;
    fs::create_directories(meadow);
    fs::create_directories(canyon);
    fs::create_directories(duel);
    // Files are written out of order so the expectations show Setup sorting each folder.
    for (const char* n : {"m_03", "m_01", "m_02"}) WriteFile(meadow + n, "x");
    for (const char* n : {"c_01", "c_02"}) WriteFile(canyon + n, "x");
    for (const char* n : {"duel9", "duel10", "Duel"}) WriteFile(duel + n, "x");

    // Setup's folders are relative paths, so the working directory is moved into the temporary
    // root for the listing to find them.
    ScopedCwd cwd(root.path);
    LevelLoader loader;
    testing::internal::CaptureStdout();
    loader.Setup();
    std::string out = testing::internal::GetCapturedStdout();

    ASSERT_TRUE(loader.setupDone);
    // 8 counts the three pack-0 files, the two pack-6 files and the three two-player files
    // together.
    EXPECT_EQ(8, loader.filesFound);
    ASSERT_EQ(16u, loader.levelSetStarts.size());
    ASSERT_EQ(15u, loader.levelSetNames.size());
    // Pack 0 ends at 3, packs 1 to 5 add nothing, pack 6 moves the end to 5, and the remaining
    // eight rows repeat it.
    std::vector<int> starts = {0, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(starts, loader.levelSetStarts);
    for (int p = 0; p < kPacks; p++) EXPECT_EQ(LevelPacks::PACKS[p].displayName, loader.levelSetNames[p]);
    EXPECT_EQ((std::vector<std::string>{"data/levels/1player/standard/meadow/m_01",
                                        "data/levels/1player/standard/meadow/m_02",
                                        "data/levels/1player/standard/meadow/m_03",
                                        "data/levels/1player/standard/canyon/c_01",
                                        "data/levels/1player/standard/canyon/c_02"}),
              loader.levelFiles);
    EXPECT_EQ((std::vector<std::string>{"data/levels/2player/Duel", "data/levels/2player/duel10",
                                        "data/levels/2player/duel9"}),
              loader.twoPlayerLevelFiles);
    // With the two-player folder present no "pdir" error line is printed.
    EXPECT_EQ(std::string::npos, out.find("pdir"));

    // A second Setup neither lists again nor adds rows.
    std::vector<std::string> files = loader.levelFiles;
    // setupDone makes this second call change nothing.
    loader.Setup();
    EXPECT_EQ(files, loader.levelFiles);
    EXPECT_EQ(starts, loader.levelSetStarts);
    EXPECT_EQ(3u, loader.twoPlayerLevelFiles.size());
    EXPECT_EQ(8, loader.filesFound);
}

TEST(LevelLoaderSetup, MissingTwoPlayerFolderLeavesAnEmptyList) {
    TempFolder root;
    ScopedCwd cwd(root.path);
    LevelLoader loader;
    testing::internal::CaptureStdout();
    loader.Setup();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("\nERROR! pdir could not be initialised correctly"));
    EXPECT_TRUE(loader.twoPlayerLevelFiles.empty());
    EXPECT_EQ(16u, loader.levelSetStarts.size());
    // Both lookups hand back an empty string when nothing is listed.
    EXPECT_EQ("", *loader.GetTwoPlayerLevel(0));
    EXPECT_EQ("", *loader.GetLevel());
}

// Which LevelLoader call a case makes after the start index is placed.
enum Op { SET_LEVEL, INC_LEVEL, NEXT_LEVEL, PREVIOUS_LEVEL };

// One step on the index: pack and start index, the call and its argument, then the expected
// levelInPack, path and code.
struct IndexCase {
    int pack;
    int startIndex;
    Op op;
    int argument;
    int expectedIndex;
    std::string expectedPath; // what GetLevel answers afterwards
    int expectedCode;
};

TEST(LevelLoaderIndex, RulesAndCodes) {
    // Traced from the cases: IncLevel clamps a fall below 0 to 0 (4 - 10 gives 0) but refuses a
    // rise past 255 outright (246 + 10 stays 246, while 245 + 10 gives 255). The limit applies to
    // levelInPack rather than the code: in pack 1, 244 + 10 gives 254, code 284. NextLevel wraps
    // to 0 when levelInPack would reach 450, whatever the pack, while PreviousLevel stops at 0.
    // SetLevel stores any value, and an index whose code falls outside 0..449 gives the empty
    // path.
    const IndexCase cases[] = {
        {0, 0, SET_LEVEL, 7, 7, Level(0, 7), 7},
        {0, 245, INC_LEVEL, 10, 255, Level(8, 15), 255},    // the file whose code 255 is
        {0, 246, INC_LEVEL, 10, 246, Level(8, 6), 246},     // no step past 255
        {0, 4, INC_LEVEL, -10, 0, Level(0, 0), 0},
        {0, 15, INC_LEVEL, -10, 5, Level(0, 5), 5},
        {0, 254, INC_LEVEL, 0, 254, Level(8, 14), 254},     // the last index used unchanged
        {1, 244, INC_LEVEL, 10, 254, Level(9, 14), 284},
        {0, 29, NEXT_LEVEL, 0, 30, Level(1, 0), 30},        // runs into the next pack
        {0, 449, NEXT_LEVEL, 0, 0, Level(0, 0), 0},         // wraps at the size of all packs together
        {0, 0, PREVIOUS_LEVEL, 0, 0, Level(0, 0), 0},
        {2, 5, PREVIOUS_LEVEL, 0, 4, Level(2, 4), 64},
        {14, 29, NEXT_LEVEL, 0, 30, "", 450},               // past the last file: the empty path
        {0, 0, SET_LEVEL, -1, -1, "", -1},                  // before the first file
        {1, 0, SET_LEVEL, 300, 300, Level(11, 0), 330},
        {0, 0, SET_LEVEL, -300, -300, "", -300},
    };
    for (const IndexCase& c : cases) {
        LevelLoader loader;
        FillThirtyPerPack(loader);
        loader.SetLevelSet(c.pack);
        loader.SetLevel(c.startIndex);
        switch (c.op) {
        case SET_LEVEL: loader.SetLevel(c.argument); break;
        case INC_LEVEL: loader.IncLevel(c.argument); break;
        case NEXT_LEVEL: loader.NextLevel(); break;
        case PREVIOUS_LEVEL: loader.PreviousLevel(); break;
        }
        // Set after the call so each failure below names its case; the op prints as its enum
        // number.
        SCOPED_TRACE("pack " + std::to_string(c.pack) + " start " + std::to_string(c.startIndex) +
                     " op " + std::to_string(c.op) + " arg " + std::to_string(c.argument));
        EXPECT_EQ(c.expectedIndex, loader.levelInPack);
        // GetLevel prints one line naming levelInPack, and the exact match shows it prints nothing
        // else.
        testing::internal::CaptureStdout();
        std::string path = *loader.GetLevel();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.expectedPath, path);
        EXPECT_EQ("(LevelLoader) getting level at " + std::to_string(c.expectedIndex) + "\n", out);
        // Reading the path must leave the index as it was.
        EXPECT_EQ(c.expectedIndex, loader.levelInPack);
        EXPECT_EQ(c.expectedCode, loader.CurrentLevelCode());
    }
}

// The file a level page loads must be the one whose code a win records: a
// page that played one level and recorded another would mark a level won that
// was never played. Right walks every pack's index through the whole list.
TEST(LevelLoaderIndex, RightHandsOverTheFileAtTheCodeInEveryPack) {
    // Spot checks that pin the path at chosen pack and index pairs, besides the general rule
    // below.
    struct Row {
        int pack, index;
        std::string path; // the file whose code pack start + index is
    };
    const Row named[] = {
        {0, 254, Level(8, 14)},  {0, 255, Level(8, 15)},  {0, 260, Level(8, 20)},
        {0, 449, Level(14, 29)}, {14, 29, Level(14, 29)}, {14, 30, ""},
        {14, 255, ""},           {7, 255, ""},            {6, 1, Level(6, 1)},
    };
    // 450 is also where NextLevel wraps, so a full walk from index 0 takes exactly 450 steps in
    // each pack.
    int total = kPacks * kPerPack;
    std::vector<std::string> wrong; // one line per index that hands over another file
    for (int pack = 0; pack < kPacks; pack++) {
        LevelLoader loader;
        FillThirtyPerPack(loader);
        loader.SetLevelSet(pack);
        int steps = 0;
        do {
            int index = loader.levelInPack;
            // Every pack here holds thirty files, so the code a win records is pack * 30 + index;
            // pack 0 index 255 has code 255 and must play Level(8, 15).
            int code = pack * kPerPack + index;
            // Codes of 450 or above lie past the last file and must give the empty path, e.g. pack
            // 14 index 30, code 450.
            std::string expected = code < total ? Level(code / kPerPack, code % kPerPack) : "";
            testing::internal::CaptureStdout(); // GetLevel's own line
            std::string path = *loader.GetLevel();
            // The line is discarded unchecked; RulesAndCodes checks its text.
            testing::internal::GetCapturedStdout();
            for (const Row& r : named)
                if (r.pack == pack && r.index == index) EXPECT_EQ(r.path, path) << "pack " << pack << " index " << index;
            // A mismatch in either the path or CurrentLevelCode counts, so a page cannot play one
            // file and record another's code.
            if (path != expected || loader.CurrentLevelCode() != code)
                wrong.push_back("pack " + std::to_string(pack) + " index " + std::to_string(index) + ": code " +
                                std::to_string(loader.CurrentLevelCode()) + " plays \"" + path + "\", not \"" +
                                expected + "\"");
            loader.NextLevel();
            steps++;
        } while (loader.levelInPack != 0 && steps <= total);
        EXPECT_EQ(total, steps) << "pack " << pack; // Right reaches every index below the list's size
    }
    std::string first;
    // Only the first four mismatches are spelled out to keep the failure message short.
    for (size_t k = 0; k < wrong.size() && k < 4; k++) first += "\n  " + wrong[k];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " indexes hand over another file than their code's:" << first;
}

TEST(LevelLoaderIndex, NegativePackIsIgnored) {
    LevelLoader loader;
    FillThirtyPerPack(loader);
    // SetLevelSet answers 0 for a valid pack and for -1 alike; only the stored levelSet shows that
    // -1 was dropped.
    EXPECT_EQ(0, loader.SetLevelSet(3));
    EXPECT_EQ(0, loader.SetLevelSet(-1));
    EXPECT_EQ(3, loader.levelSet);
    EXPECT_EQ("Pack 3", loader.GetLevelSetName());
}

TEST(LevelLoaderIndex, TwoPlayerIndexWrapsBothWays) {
    LevelLoader loader;
    FillThirtyPerPack(loader, 5);
    // From 0 with five files, Previous wraps to the last index 4, and Next from 4 wraps back to 0.
    loader.PreviousTwoPlayerLevel();
    EXPECT_EQ(4, loader.currentTwoPlayerLevel);
    // Argument 0 with currentTwoPlayerLevel at 4 still gives duel4, so the lookup follows the
    // current index.
    EXPECT_EQ("duel4", *loader.GetTwoPlayerLevel(0));
    loader.NextTwoPlayerLevel();
    EXPECT_EQ(0, loader.currentTwoPlayerLevel);
    loader.NextTwoPlayerLevel();
    EXPECT_EQ("duel1", *loader.GetTwoPlayerLevel(0));

    LevelLoader empty;
    // With no files Previous lands on -1, size minus one, and Next from there gives 0; either way
    // the lookup gives the empty path.
    empty.PreviousTwoPlayerLevel();
    EXPECT_EQ(-1, empty.currentTwoPlayerLevel);
    EXPECT_EQ("", *empty.GetTwoPlayerLevel(0));
    empty.NextTwoPlayerLevel();
    EXPECT_EQ(0, empty.currentTwoPlayerLevel);
    EXPECT_EQ("", *empty.GetTwoPlayerLevel(0));
}

TEST(LevelLoaderIndex, GotoNextIncompleteStopsAtTheFirstIncompleteCode) {
    struct Case {
        int pack;
        std::vector<int> complete;
        int expectedIndex;
    };
    // Codes 420 to 449, every level of pack 14.
    std::vector<int> lastPackAll;
    for (int code = 420; code < 450; code++) lastPackAll.push_back(code);
    // Traced: the search starts at the pack's index 0 and steps while the code is in levelsDone,
    // so codes 1 and 2 done still stop at 0, and pack 1 with 30 and 31 done stops at index 2, code
    // 32.
    const Case cases[] = {
        {0, {}, 0},
        {0, {0, 1, 2}, 3},
        {0, {1, 2}, 0},
        {1, {30, 31, 33}, 2},
        {0, {28, 29, 30, 31}, 0},
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
             26, 27, 28, 29, 30, 31},
         32}, // runs on into the next pack
        {14, lastPackAll, 30},
    };
    for (const Case& c : cases) {
        Configuration config;
        for (int code : c.complete) config.levelsDone.push_back(code);
        LevelLoader loader;
        FillThirtyPerPack(loader);
        loader.SetLevelSet(c.pack);
        // Index 17 is set first to show the search ignores where the index stood.
        loader.SetLevel(17);
        loader.GotoNextIncomplete(&config);
        EXPECT_EQ(c.expectedIndex, loader.levelInPack) << "pack " << c.pack;
    }
    LevelLoader loader;
    FillThirtyPerPack(loader);
    Configuration config;
    for (int code : lastPackAll) config.levelsDone.push_back(code);
    loader.SetLevelSet(14);
    loader.GotoNextIncomplete(&config);
    // Pack 14 fully done walks to index 30, code 450, past the last file.
    EXPECT_EQ("", *loader.GetLevel()); // every level to the end is complete
}

TEST(LevelLoaderIndex, SuperSpeedOnlyAtCode181) {
    struct Case {
        int pack, index;
        bool super;
    };
    // Each true case has code 181: pack 6 start 180 + 1, pack 0 + 181, pack 5 start 150 + 31; pack
    // 7 index 1 is code 211, so the answer follows the code, not the pack and index pair.
    const Case cases[] = {{6, 1, true}, {6, 0, false}, {6, 2, false}, {0, 181, true}, {5, 31, true}, {7, 1, false}};
    for (const Case& c : cases) {
        LevelLoader loader;
        FillThirtyPerPack(loader);
        loader.SetLevelSet(c.pack);
        loader.SetLevel(c.index);
        EXPECT_EQ(c.super, loader.SuperTrundlet()) << c.pack << "/" << c.index;
    }
}

TEST(LevelLoaderMusic, GroupsHoldTheirDistinctModules) {
    LevelLoader loader;
    ASSERT_EQ(30u, loader.songsA.size());
    ASSERT_EQ(5u, loader.songsB.size());
    ASSERT_EQ(2u, loader.songsC.size());
    const std::string folderA = "data/music/standard_ingame/";
    for (const std::vector<std::string>* group : {&loader.songsA, &loader.songsB, &loader.songsC})
        for (const std::string& s : *group) {
            EXPECT_EQ(0u, s.find("data/music/")) << s;
            EXPECT_EQ(".mod", s.substr(s.size() - 4)) << s;
        }
    for (const std::string& s : loader.songsA) EXPECT_EQ(0u, s.find(folderA)) << s;

    const std::vector<std::string>& a = loader.songsA;
    // Thirty entries less twelve repeats (four, one and seven) leave 18 distinct modules.
    EXPECT_EQ(18u, std::set<std::string>(a.begin(), a.end()).size());
    // Counting from 1: 18-21 repeat 1-4, 13 repeats 3, 24-30 repeat 6-12.
    for (int k = 0; k < 4; k++) EXPECT_EQ(a[k], a[17 + k]);
    EXPECT_EQ(a[2], a[12]);
    for (int k = 0; k < 7; k++) EXPECT_EQ(a[5 + k], a[23 + k]);
    // Entries that none of the repeats above touch must occur exactly once.
    for (int once : {5, 14, 15, 16, 17, 22, 23})
        EXPECT_EQ(1, std::count(a.begin(), a.end(), a[once - 1])) << "entry " << once;

    EXPECT_EQ(5u, std::set<std::string>(loader.songsB.begin(), loader.songsB.end()).size());
    EXPECT_NE(loader.songsC[0], loader.songsC[1]);
    // Three different folders.
    std::string folderB = loader.songsB[0].substr(0, loader.songsB[0].rfind('/') + 1);
    std::string folderC = loader.songsC[0].substr(0, loader.songsC[0].rfind('/') + 1);
    EXPECT_NE(folderA, folderB);
    EXPECT_NE(folderA, folderC);
    EXPECT_NE(folderB, folderC);
}

TEST(LevelLoaderMusic, SongFollowsPackAndLevelIndex) {
    LevelLoader ref;
    struct Case {
        int pack, index;
        std::string song;
    };
    // Traced from the cases: packs 0, 2 and 3 pick from songsA, 4 to 7 from songsB, and 8, 11 and
    // 14 from songsC, by levelInPack modulo the group size (pack 5 index 7 gives songsB[2], pack
    // 11 index 255 gives songsC[1]). A negative index is raised by the group size once (-1 in
    // songsA gives 29); if still negative, as -31 or -3, there is no song.
    const Case cases[] = {
        {2, 7, ref.songsA[7]},  {0, 0, ref.songsA[0]},  {3, 29, ref.songsA[29]}, {0, 30, ref.songsA[0]},
        {5, 7, ref.songsB[2]},  {4, 0, ref.songsB[0]},  {7, 25, ref.songsB[0]},  {6, 9, ref.songsB[4]},
        {8, 7, ref.songsC[1]},  {14, 0, ref.songsC[0]}, {8, 0, ref.songsC[0]},   {11, 255, ref.songsC[1]},
        {0, -1, ref.songsA[29]}, {4, -5, ref.songsB[0]}, {8, -2, ref.songsC[0]},
        {0, -31, ""}, {8, -3, ""}, // below minus the group's size: no song
    };
    for (const Case& c : cases) {
        LevelLoader loader;
        FillThirtyPerPack(loader);
        loader.SetLevelSet(c.pack);
        loader.SetLevel(c.index);
        testing::internal::CaptureStdout();
        std::string song = loader.GetSong();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.song, song) << "pack " << c.pack << " index " << c.index;
        // GetSong prints its line even when the song is empty.
        EXPECT_EQ("(LevelLoader) getting song " + c.song + "\n", out);
    }
}

TEST(LevelLoaderTweaks, TableAfterSetupAndOutOfRangeAnswer) {
    // flagA, swapFlags, flagC, turnPlayer2, turnPlayer1 for records 0 to 19.
    const int table[20][5] = {
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 1, 1}, {0, 0, 0, 0, 0}, {0, 1, 0, 1, 1},
        {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0},
    };
    TempFolder root;
    // An empty working directory shows the tweak table is in place after Setup without any level
    // files.
    ScopedCwd cwd(root.path);
    LevelLoader loader;
    testing::internal::CaptureStdout();
    loader.Setup();
    testing::internal::GetCapturedStdout();

    for (int i = 0; i < 20; i++) {
        loader.currentTwoPlayerLevel = i;
        LevelHack* hack = loader.Get2PlayerLevelHack();
        // The answer points into levelHacks itself, so SetHack's changes below are seen through
        // it.
        ASSERT_EQ(&loader.levelHacks[i], hack);
        EXPECT_EQ(table[i][0] != 0, hack->flagA) << "record " << i;
        EXPECT_EQ(table[i][1] != 0, hack->swapFlags) << "record " << i;
        EXPECT_EQ(table[i][2] != 0, hack->flagC) << "record " << i;
        EXPECT_EQ(table[i][3], hack->turnPlayer2) << "record " << i;
        EXPECT_EQ(table[i][4], hack->turnPlayer1) << "record " << i;
    }
    for (int outside : {20, 29, 30, 1000, -1}) {
        loader.currentTwoPlayerLevel = outside;
        // Each index outside 0 to 19 tried here, above or below, answers record 0.
        EXPECT_EQ(&loader.levelHacks[0], loader.Get2PlayerLevelHack()) << outside;
    }

    // Arguments follow the record order: index, flagA, swapFlags, flagC, turnPlayer2, turnPlayer1.
    loader.SetHack(3, true, true, false, 1, 0);
    loader.currentTwoPlayerLevel = 3;
    LevelHack* h = loader.Get2PlayerLevelHack();
    EXPECT_TRUE(h->flagA);
    EXPECT_TRUE(h->swapFlags);
    EXPECT_FALSE(h->flagC);
    EXPECT_EQ(1, h->turnPlayer2);
    EXPECT_EQ(0, h->turnPlayer1);
}

TEST(LevelLoaderMisc, FreshLoaderAndPackTable) {
    LevelLoader loader;
    EXPECT_EQ(0, loader.levelInPack);
    EXPECT_EQ(0, loader.currentTwoPlayerLevel);
    EXPECT_EQ(0, loader.levelSet);
    EXPECT_EQ(30, loader.levelsPerPack);
    // LevelCount already answers 30 with nothing listed, matching levelsPerPack.
    EXPECT_EQ(30, loader.LevelCount());
    EXPECT_FALSE(loader.setupDone);
    // Before Setup nothing is listed, and lookups answer the empty path.
    testing::internal::CaptureStdout();
    EXPECT_EQ("", *loader.GetLevel());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ("", loader.GetLevelSetName());

    std::set<std::string> folders;
    for (int p = 0; p < LevelPacks::PACK_COUNT; p++) {
        std::string folder = LevelPacks::PACKS[p].folder;
        // Every pack folder sits under PACK_ROOT and ends in a slash, which LoadSet relies on
        // since entry names are appended directly.
        ASSERT_EQ(0u, folder.find(LevelPacks::PACK_ROOT));
        std::string name = folder.substr(strlen(LevelPacks::PACK_ROOT));
        ASSERT_FALSE(name.empty());
        EXPECT_EQ('/', name.back());
        name.pop_back();
        // Each folder name is lowercase letters and longer than three characters, like the entries
        // LoadSet accepts.
        EXPECT_GT(name.size(), 3u) << name;
        for (char ch : name) EXPECT_TRUE(ch >= 'a' && ch <= 'z') << name;
        folders.insert(name);
    }
    // Fifteen distinct names, so no two packs share a folder.
    EXPECT_EQ(15u, folders.size());
}

} // namespace
