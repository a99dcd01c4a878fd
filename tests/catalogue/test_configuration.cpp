// Saved progress: where the save file lives, the round trip, odd save files,
// a save that fails part-way, the server address and split.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/wait.h>

#include <errno.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixtures.h"
#include "catalogue/Configuration.h"

namespace {

namespace fs = std::filesystem;

const char* kSaveName = ".TSDLSave";

TEST(ConfigurationPath, ProfileFolderFallsBackToHomeThenWorkingDirectory) {
    std::string tooLong(256, 'x');
    std::string longest = "/" + std::string(254, 'y');
    struct Case {
        const char* userProfile; // null: unset
        const char* home;
        std::string expected;
        std::string expectedMessage;
    };
    const Case cases[] = {
        {"/profile/a", "/home/b", "/profile/a/.TSDLSave", "WIN32!!! filename: /profile/a/\n"},
        {nullptr, "/home/b", "/home/b/.TSDLSave", "WIN32!!! filename: /home/b/\n"},
        {"", "/home/b", "/home/b/.TSDLSave", "WIN32!!! filename: /home/b/\n"},
        {tooLong.c_str(), "/home/b", "/home/b/.TSDLSave", "WIN32!!! filename: /home/b/\n"},
        {longest.c_str(), nullptr, longest + "/.TSDLSave", "WIN32!!! filename: " + longest + "/\n"},
        {nullptr, nullptr, "./.TSDLSave", "WIN32!!! filename: ./\n"},
        {nullptr, "", "./.TSDLSave", "WIN32!!! filename: ./\n"},
    };
    for (const Case& c : cases) {
        ScopedEnv profile("USERPROFILE", c.userProfile);
        ScopedEnv home("HOME", c.home);
        testing::internal::CaptureStdout();
        Configuration config;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.expected, config.filename);
        EXPECT_EQ(c.expectedMessage, out);
        EXPECT_TRUE(config.levelsDone.empty());
        EXPECT_EQ("000.000.000.000", config.serverIP);
        EXPECT_EQ(0, config.reservedValue);
    }
}

class ConfigurationFile : public testing::Test {
protected:
    TempFolder dir;
    ScopedEnv profile{"USERPROFILE", dir.path.c_str()};

    std::string SavePath() { return dir / kSaveName; }

    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Configuration* Quiet() {
        testing::internal::CaptureStdout();
        Configuration* c = new Configuration();
        testing::internal::GetCapturedStdout();
        return c;
    }
};

TEST_F(ConfigurationFile, SaveAndLoadRoundTrip) {
    Configuration* config = Quiet();
    ASSERT_EQ(SavePath(), config->filename);
    testing::internal::CaptureStdout();
    config->SetLevelComplete(5);
    config->SetLevelComplete(3);
    config->SetLevelComplete(5);
    config->SetServerIP("192.168.1.20");
    EXPECT_EQ(1, config->Save());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("Completed level 5\nTotal levels done so far 1\n"
              "Completed level 3\nTotal levels done so far 2\n"
              "Saving: Filepath: " + SavePath() + "\nlevels done 2\n",
              out);
    EXPECT_EQ("5\n3\n--\n192.168.1.20\n0\n", ReadFile(SavePath()));
    // Nothing but the save itself is left in the folder.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(1, entries);
    delete config;

    Configuration* again = Quiet();
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, again->Load());
    EXPECT_EQ("opening config file: " + SavePath() + "\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ((std::vector<int>{5, 3}), again->levelsDone);
    EXPECT_TRUE(again->GetLevelComplete(3));
    EXPECT_FALSE(again->GetLevelComplete(4));
    EXPECT_EQ("192.168.1.20", again->serverIP);
    delete again;
}

TEST_F(ConfigurationFile, FreshSaveAndNoFileKeepDefaults) {
    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, config->Load()); // no file yet
    config->Save();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(config->levelsDone.empty());
    EXPECT_EQ("--\n000.000.000.000\n0\n", ReadFile(SavePath()));
    delete config;
}

TEST_F(ConfigurationFile, LoadsOddFiles) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<int> levels;
        std::string address;
    };
    const std::string def = "000.000.000.000";
    const Case cases[] = {
        {"duplicates and a fourth line", "5\n5\n--\n10.0.0.1\n7\n", {5, 5}, "10.0.0.1"},
        {"no section line", "1\n2\n3\n", {1, 2, 3}, def},
        {"trailing spaces and tab", "7  \t\n--\nhost \t\n", {7}, "host"},
        {"spaces only before the section line", "   \n--\n", {}, def},
        {"empty address line", "--\n\n0\n", {}, ""},
        {"not numbers", "abc\n12x\n -4\n+8\n-\n\n--\n", {-4, 8}, def},
        {"empty file", "", {}, def},
        {"CR LF endings", "3\r\n--\r\n1.2.3.4\r\n0\r\n", {3}, "1.2.3.4"},
        {"no final line end", "9\n--\n1.1.1.1", {9}, "1.1.1.1"},
        {"line longer than one read", "1" + std::string(198, ' ') + "23\n--\n", {1, 23}, def},
        {"number too large for an int", "99999999999\n-99999999999\n--\n", {2147483647, -2147483647 - 1}, def},
        {"spaces around the section line", " --\n4\n", {4}, def},
    };
    for (const Case& c : cases) {
        WriteFile(SavePath(), c.content);
        Configuration* config = Quiet();
        testing::internal::CaptureStdout();
        EXPECT_EQ(1, config->Load());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.levels, config->levelsDone) << c.what;
        EXPECT_EQ(c.address, config->serverIP) << c.what;
        EXPECT_EQ(0, config->reservedValue) << c.what;
        delete config;
    }
}

TEST_F(ConfigurationFile, DuplicatesLoadedAreSavedAgainWithReservedZero) {
    WriteFile(SavePath(), "5\n5\n--\n10.0.0.1\n7\n");
    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    config->Load();
    config->Save();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ("5\n5\n--\n10.0.0.1\n0\n", ReadFile(SavePath()));
    delete config;
}

TEST_F(ConfigurationFile, CompletingAKnownLevelPrintsNothing) {
    Configuration* config = Quiet();
    config->levelsDone = {4};
    testing::internal::CaptureStdout();
    config->SetLevelComplete(4);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ((std::vector<int>{4}), config->levelsDone);
    delete config;
}

// A save that cannot be written whole must leave the previous one alone.
TEST_F(ConfigurationFile, FailedWriteLeavesTheOldSaveUnchanged) {
    const std::string old = "1\n2\n--\n10.0.0.2\n0\n";
    Configuration* config = Quiet();
    for (int code = 0; code < 2000; code++) config->levelsDone.push_back(code);

    WriteFile(SavePath(), old);

    // The file size limit stops the write part-way, as a full disk would;
    // it holds for root too.
    struct rlimit saved;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    struct rlimit small = saved;
    small.rlim_cur = 64; // bytes
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    testing::internal::CaptureStdout();
    int result = config->Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, result);
    EXPECT_EQ(old, ReadFile(SavePath()));
    EXPECT_EQ(1u, FolderEntries().size()) << "the temporary file is removed";

    // A folder the player cannot write (not a failure for root, who can).
    if (geteuid() != 0) {
        chmod(dir.path.c_str(), 0500);
        testing::internal::CaptureStdout();
        config->Save();
        testing::internal::GetCapturedStdout();
        chmod(dir.path.c_str(), 0700);
        EXPECT_EQ(old, ReadFile(SavePath()));
    }

    // Memory is untouched by the failures and the next save goes through.
    EXPECT_EQ(2000u, config->levelsDone.size());
    testing::internal::CaptureStdout();
    config->Save();
    testing::internal::GetCapturedStdout();
    std::string saved2000 = ReadFile(SavePath());
    EXPECT_EQ(0u, saved2000.find("0\n1\n2\n"));
    EXPECT_NE(std::string::npos, saved2000.find("\n1999\n--\n000.000.000.000\n0\n"));
    delete config;
}

// However many lines are not level codes, they are named in one line: a
// damaged save must not flood the output at every start.
TEST_F(ConfigurationFile, LinesThatAreNotLevelCodesAreSkippedWithOneLineForAll) {
    std::string garbage;
    for (int i = 0; i < 5000; i++) garbage += "x\n";
    struct Case {
        const char* what;
        std::string content;
        std::vector<int> levels;
        std::string line; // after "(Configuration) "
    };
    const Case cases[] = {
        {"three among codes", "3\nabc\n12x\n\n4\n--\n1.2.3.4\n0\n", {3, 4},
         "3 lines of " + SavePath() + " are not level codes (the first is line 2); skipped"},
        {"thousands", "7\n" + garbage + "--\n", {7},
         "5000 lines of " + SavePath() + " are not level codes (the first is line 2); skipped"},
        {"one", "abc\n5\n--\n", {5}, "line 1 of " + SavePath() + " is not a level code; skipped"},
        {"two", "6\nabc\n8\n-\n--\n", {6, 8},
         "2 lines of " + SavePath() + " are not level codes (the first is line 2); skipped"},
    };
    for (const Case& c : cases) {
        WriteFile(SavePath(), c.content);
        Configuration* config = Quiet();
        testing::internal::CaptureStdout();
        config->Load();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.levels, config->levelsDone) << c.what;
        EXPECT_FALSE(config->GetLevelComplete(0)) << c.what;
        EXPECT_EQ("opening config file: " + SavePath() + "\n(Configuration) " + c.line + "\n", out) << c.what;
        delete config;
    }
}

// Whatever already lies beside the save, a save goes through and touches
// nothing else in the folder.
TEST_F(ConfigurationFile, StrayFilesBesideTheSaveDoNotBlockIt) {
    fs::create_directory(dir / ".TSDLSave.tmp");
    WriteFile(dir / ".TSDLSave.XXXXXX", "not ours\n");
    WriteFile(dir / ".TSDLSave.tmp2", "not ours either\n");
    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    config->SetLevelComplete(8);
    config->Save();
    config->Save(); // the second replaces the first
    testing::internal::GetCapturedStdout();
    EXPECT_EQ("8\n--\n000.000.000.000\n0\n", ReadFile(SavePath()));
    EXPECT_EQ((std::vector<std::string>{".TSDLSave", ".TSDLSave.XXXXXX", ".TSDLSave.tmp", ".TSDLSave.tmp2"}),
              FolderEntries());
    EXPECT_EQ("not ours\n", ReadFile(dir / ".TSDLSave.XXXXXX"));
    delete config;
}

TEST_F(ConfigurationFile, SaveKeepsThePermissionsItHad) {
    WriteFile(SavePath(), "--\n000.000.000.000\n0\n");
    chmod(SavePath().c_str(), 0640);
    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    config->SetLevelComplete(2);
    config->Save();
    testing::internal::GetCapturedStdout();
    struct stat st;
    ASSERT_EQ(0, stat(SavePath().c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 0777);
    delete config;
}

// The save may be a link into a synchronised or shared folder: the file it
// points to is what must change, and the link must stay a link.
TEST_F(ConfigurationFile, ASaveThatIsALinkUpdatesTheFileItPointsTo) {
    fs::create_directory(dir / "real");
    struct Case {
        const char* what;
        std::string linkText;   // as stored in the link
        std::string realFile;   // where the save must end up
        bool exists;            // the target is there before the save
    };
    const Case cases[] = {
        {"absolute link", dir / "real/save.txt", dir / "real/save.txt", true},
        {"relative link", "real/rel.txt", dir / "real/rel.txt", true},
        {"dangling link", "real/new.txt", dir / "real/new.txt", false},
        {"link to a link", "real/chain", dir / "real/end.txt", true},
    };
    fs::create_symlink("end.txt", dir / "real/chain");
    for (const Case& c : cases) {
        fs::remove(SavePath());
        if (c.exists) WriteFile(c.realFile, "1\n--\n000.000.000.000\n0\n");
        fs::create_symlink(c.linkText, SavePath());
        Configuration* config = Quiet();
        testing::internal::CaptureStdout();
        config->Load();
        config->SetLevelComplete(6);
        config->Save();
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(fs::is_symlink(SavePath())) << c.what;
        EXPECT_EQ(c.exists ? "1\n6\n--\n000.000.000.000\n0\n" : "6\n--\n000.000.000.000\n0\n", ReadFile(c.realFile))
            << c.what;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir / "real")) left.push_back(e.path().filename().string());
        EXPECT_EQ(2u, left.size()) << c.what << ": the saved file and the chain link, no temporary file";
        delete config;
        fs::remove(c.realFile);
    }
}

// A folder that takes no new file, with a save the player may still write:
// the progress goes into the save itself. Root may make files anywhere, so
// the save runs in a child that gives up root first.
TEST_F(ConfigurationFile, AFolderThatTakesNoNewFileGetsTheSaveWrittenInPlace) {
    WriteFile(SavePath(), "1\n--\n000.000.000.000\n0\n");
    const uid_t nobody = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(dir.path.c_str(), nobody, nobody));
        ASSERT_EQ(0, chown(SavePath().c_str(), nobody, nobody));
    }
    chmod(SavePath().c_str(), 0600);
    chmod(dir.path.c_str(), 0500);
    fflush(stdout);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(3);
        int probe = open((dir / "probe").c_str(), O_WRONLY | O_CREAT, 0600);
        if (probe >= 0) _exit(4); // the folder still takes new files: nothing to show
        freopen("/dev/null", "w", stdout);
        Configuration config;
        config.Load();
        config.SetLevelComplete(9);
        config.Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(dir.path.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("1\n9\n--\n000.000.000.000\n0\n", ReadFile(SavePath()));
    EXPECT_EQ(1u, FolderEntries().size());
}

TEST_F(ConfigurationFile, AFailedSaveSaysSoOnStandardError) {
    // A folder where the save should be: nothing can replace it, nor be
    // written into it.
    fs::create_directory(SavePath());
    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(1, config->Save());
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, err.find("(Configuration) progress not saved: ")) << err;
    EXPECT_NE(std::string::npos, err.find(SavePath())) << err;
    EXPECT_EQ('\n', err.back());
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << "one line: " << err;
    EXPECT_NE(std::string::npos, out.find(err)) << "and the same line on standard output";
    EXPECT_EQ(1u, FolderEntries().size()) << "no temporary file is left behind";

    // A save that works says nothing on standard error.
    fs::remove(SavePath());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    config->Save();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    testing::internal::GetCapturedStdout();
    delete config;
}

// A file larger than this is told by its size, not read into memory.
const off_t kDescribedBytes = 1 << 16;

// What a path is on disk, links followed and told, for before-and-after
// comparisons: a file's bytes, a folder's entries, a pipe as a pipe.
std::string Describe(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) {
        std::string target = fs::read_symlink(path).string();
        if (stat(path.c_str(), &st) != 0) return "link to " + target + ", leading nowhere";
        return "link to " + target + ": " + Describe(fs::path(path).parent_path() / target);
    }
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISREG(st.st_mode) && st.st_size > kDescribedBytes)
        return "file of " + std::to_string((long long)st.st_size) + " bytes";
    if (S_ISDIR(st.st_mode)) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string text = "folder:";
        for (const std::string& name : names) text += " " + name;
        return text;
    }
    return "file: " + ReadFile(path);
}

int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
    return n;
}

// Opening a named pipe for reading waits for a writer that never comes; a
// Load still stuck after this long has blocked for good.
const unsigned kBlockedLoadSeconds = 60;
int gUncapturedStderr = 2; // the test's own standard error while output is captured

void LoadBlocked(int) {
    const char message[] = "Load blocked: the save was opened waiting for a writer\n";
    ssize_t ignored = write(gUncapturedStderr, message, sizeof message - 1);
    (void)ignored;
    _exit(1);
}

ssize_t FailingRead(int, void*, size_t) {
    errno = EIO;
    return -1;
}

// A save that goes on growing while it is read: level code lines, two
// megabytes of them in all, whatever the file itself holds.
const size_t kGrownBytes = 2 << 20;
size_t gStreamed = 0;

ssize_t GrowingRead(int, void* buffer, size_t size) {
    size_t n = std::min(size & ~(size_t)1, kGrownBytes - gStreamed);
    for (size_t i = 0; i < n; i += 2) memcpy((char*)buffer + i, "1\n", 2);
    gStreamed += n;
    return (ssize_t)n;
}

// A save that is there but cannot be read must cost nothing: the game says
// so in one line, starts with no progress, and leaves the save as it was.
// The kinds here fail for root too (the tests may run as root), the read
// error through the read seam.
TEST_F(ConfigurationFile, ASaveThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* what;
        void (*make)(const std::string& save, const std::string& folder);
        ssize_t (*readBytes)(int fd, void* buffer, size_t size); // null: the file's own bytes
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& save, const std::string&) {
             fs::create_directory(save);
             WriteFile(save + "/inside", "kept\n");
         }, nullptr, "not a regular file"},
        {"a named pipe", [](const std::string& save, const std::string&) { mkfifo(save.c_str(), 0600); }, nullptr,
         "not a regular file"},
        {"a link to a named pipe", [](const std::string& save, const std::string& folder) {
             mkfifo((folder + "/pipe").c_str(), 0600);
             fs::create_symlink("pipe", save);
         }, nullptr, "not a regular file"},
        {"a link in a loop", [](const std::string& save, const std::string&) { fs::create_symlink(".TSDLSave", save); },
         nullptr, strerror(ELOOP)},
        {"a file whose read fails", [](const std::string& save, const std::string&) { WriteFile(save, "4\n--\n10.0.0.9\n0\n"); },
         FailingRead, strerror(EIO)},
        // Sparse, so it costs no disk; a read of it would fail, so it must not
        // be read at all.
        {"two gigabytes of zeros", [](const std::string& save, const std::string&) {
             WriteFile(save, "");
             fs::resize_file(save, (uintmax_t)2 << 30);
         }, FailingRead, "2147483648 bytes, far more than any save holds"},
        {"a file that grows while it is read", [](const std::string& save, const std::string&) {
             WriteFile(save, "4\n--\n10.0.0.9\n0\n");
             gStreamed = 0;
         }, GrowingRead, "more than 1048576 bytes, far more than any save holds"},
    };
    gUncapturedStderr = dup(2);
    for (const Case& c : cases) {
        TempFolder folder;
        ScopedEnv here("USERPROFILE", folder.path.c_str());
        std::string save = folder / kSaveName;
        c.make(save, folder.path);
        std::string before = Describe(save);
        std::string entries = Describe(folder.path);

        Configuration* config = Quiet();
        if (c.readBytes) config->readBytes = c.readBytes;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        void (*oldAlarm)(int) = signal(SIGALRM, LoadBlocked);
        alarm(kBlockedLoadSeconds);
        EXPECT_EQ(1, config->Load());
        alarm(0);
        signal(SIGALRM, oldAlarm);
        std::string err = testing::internal::GetCapturedStderr();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ("(Configuration) cannot read " + save + ": " + c.reason + "\n", err) << c.what;
        EXPECT_NE(std::string::npos, out.find(err)) << c.what << ": and on standard output";
        EXPECT_TRUE(config->levelsDone.empty()) << c.what;
        EXPECT_EQ("000.000.000.000", config->serverIP) << c.what;

        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        config->SetLevelComplete(12);
        EXPECT_EQ(1, config->Save());
        config->readBytes = read; // a save that reads again changes nothing
        config->Save();
        err = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        std::string refused = "(Configuration) progress not saved: " + save + " could not be read (" + c.reason +
                              "), so it is left as it is\n";
        EXPECT_EQ(refused + refused, err) << c.what;
        EXPECT_EQ(before, Describe(save)) << c.what;
        EXPECT_EQ(entries, Describe(folder.path)) << c.what << ": nothing new in the folder";
        delete config;
    }
    close(gUncapturedStderr);
    gUncapturedStderr = 2;
}

// The filed case: a save made by another user, mode 0600, in the player's
// folder. As root the game runs in a child that gives up root first;
// otherwise the player's own save is made unreadable.
TEST_F(ConfigurationFile, ASaveThePlayerMayNotReadIsNeverWrittenOver) {
    const std::string old = "4\n--\n10.0.0.9\n0\n";
    const uid_t nobody = 65534;
    WriteFile(SavePath(), old);
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(dir.path.c_str(), nobody, nobody));
        chmod(SavePath().c_str(), 0600);
    } else {
        chmod(SavePath().c_str(), 0000);
    }
    int output[2];
    ASSERT_EQ(0, pipe(output));
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(output[0]);
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(3);
        if (access(SavePath().c_str(), R_OK) == 0) _exit(4); // still readable: nothing to show
        dup2(output[1], 1);
        dup2(output[1], 2);
        Configuration config;
        config.Load();
        config.SetLevelComplete(12);
        config.Save();
        fflush(stdout);
        _exit(config.levelsDone.size() == 1 ? 0 : 5);
    }
    close(output[1]);
    std::string out;
    char chunk[512];
    for (ssize_t n; (n = read(output[0], chunk, sizeof chunk)) > 0;) out.append(chunk, (size_t)n);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    chmod(SavePath().c_str(), 0600);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(0, WEXITSTATUS(status)) << out;
    std::string line = "(Configuration) cannot read " + SavePath() + ": " + strerror(EACCES) + "\n";
    EXPECT_EQ(2, Count(out, line)) << "once on each stream: " << out;
    EXPECT_NE(std::string::npos,
              out.find("(Configuration) progress not saved: " + SavePath() + " could not be read (" +
                       strerror(EACCES) + "), so it is left as it is\n"))
        << out;
    EXPECT_EQ(old, ReadFile(SavePath()));
    EXPECT_EQ((std::vector<std::string>{kSaveName}), FolderEntries());
}

void SetAge(const std::string& path, int seconds) {
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A save killed between writing its temporary file and renaming it leaves
// that file behind; the next save that goes through removes such leftovers,
// and nothing else: not other names (a player's own copies of the save
// among them), not folders or links, not another user's files, and not a
// temporary file so young that another copy of the game may be about to
// rename it.
TEST_F(ConfigurationFile, ASaveRemovesTheLeftoversOfInterruptedSaves) {
    const int old = 3600;  // seconds
    const int young = 0;
    enum Kind { FILE_, FOLDER, LINK };
    struct Case {
        std::string name;
        Kind kind;
        int age;
        bool otherUser;
        bool removed;
    };
    std::vector<Case> cases = {
        {".TSDLSave.saving-ab12CD", FILE_, old, false, true},
        {".TSDLSave.saving-Zz9yX0", FILE_, old, false, true},
        {".TSDLSave.saving-young1", FILE_, young, false, false},
        {".TSDLSave.saving-abc12", FILE_, old, false, false},
        {".TSDLSave.saving-abc1234", FILE_, old, false, false},
        {".TSDLSave.saving-ab-12C", FILE_, old, false, false},
        {".TSDLSave.saving-ab12CD.bak", FILE_, old, false, false},
        {".TSDLSaveXsaving-abc123", FILE_, old, false, false},
        {"other.saving-ab12CD", FILE_, old, false, false},
        {".TSDLSave.saving-dir123", FOLDER, old, false, false},
        {".TSDLSave.saving-lnk123", LINK, old, false, false},
        // The player's own copies, whatever their names look like.
        {".TSDLSave.backup", FILE_, old, false, false},
        {".TSDLSave.Ab12Cd", FILE_, old, false, false},
        {".TSDLSave.old", FILE_, old, false, false},
    };
    // Only root can give a file to another user.
    if (geteuid() == 0) cases.push_back({".TSDLSave.saving-theirs", FILE_, old, true, false});
    WriteFile(dir / "linked", "a file a link points to\n");
    SetAge(dir / "linked", old);
    for (const Case& c : cases) {
        std::string path = dir / c.name;
        if (c.kind == FILE_) WriteFile(path, "1\n--\n000.000.000.000\n0\n");
        if (c.kind == FOLDER) fs::create_directory(path);
        if (c.kind == LINK) fs::create_symlink("linked", path);
        if (c.otherUser) {
            ASSERT_EQ(0, lchown(path.c_str(), 65534, 65534));
        }
        SetAge(path, c.age);
    }

    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    config->SetLevelComplete(3);
    config->Save();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("3\n--\n000.000.000.000\n0\n", ReadFile(SavePath()));
    for (const Case& c : cases) {
        std::string path = dir / c.name;
        EXPECT_EQ(c.removed, !fs::exists(fs::symlink_status(path))) << c.name;
        std::string line = "(Configuration) removed " + path + ", left by an interrupted save\n";
        EXPECT_EQ(c.removed ? 1 : 0, Count(out, line)) << c.name << ": " << out;
    }
    EXPECT_TRUE(fs::exists(dir / "linked"));

    // A save that fails removes nothing.
    WriteFile(dir / ".TSDLSave.saving-QQ77qq", "left\n");
    SetAge(dir / ".TSDLSave.saving-QQ77qq", old);
    fs::remove(SavePath());
    fs::create_directory(SavePath());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    config->Save();
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(fs::exists(dir / ".TSDLSave.saving-QQ77qq"));
    delete config;
}

// A save really killed part-way, as a full disk's signal kills it: the file it
// leaves carries the temporary marker, so the next save, once the file is
// old, takes it away.
TEST_F(ConfigurationFile, TheFileOfAKilledSaveIsTakenAwayByALaterSave) {
    const int old = 3600; // seconds
    fflush(stdout);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        struct rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);
        signal(SIGXFSZ, SIG_DFL);
        Configuration config;
        for (int code = 0; code < 2000; code++) config.levelsDone.push_back(code);
        // Past this many bytes the write raises SIGXFSZ, which ends the save.
        struct rlimit small = {64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        config.Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was meant to be killed";
    std::vector<std::string> left = FolderEntries();
    ASSERT_EQ(1u, left.size());
    const std::string marked = std::string(kSaveName) + ".saving-";
    EXPECT_EQ(0u, left[0].find(marked)) << left[0];
    EXPECT_EQ(marked.size() + 6, left[0].size()) << left[0];
    SetAge(dir / left[0], old);

    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    config->SetLevelComplete(4);
    config->Save();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ((std::vector<std::string>{kSaveName}), FolderEntries()) << out;
    EXPECT_EQ("4\n--\n000.000.000.000\n0\n", ReadFile(SavePath()));
    delete config;
}

// Look-ups come from a set; the list keeps the order the file and the
// player gave it, duplicates included, for writing.
TEST_F(ConfigurationFile, LookUpsFollowTheListWhicheverWayItChanged) {
    WriteFile(SavePath(), "9\n2\n9\n--\n");
    Configuration* config = Quiet();
    testing::internal::CaptureStdout();
    config->Load();
    config->SetLevelComplete(5);
    config->SetLevelComplete(2);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ((std::vector<int>{9, 2, 9, 5}), config->levelsDone);
    for (int code : {9, 2, 5}) EXPECT_TRUE(config->GetLevelComplete(code)) << code;
    EXPECT_FALSE(config->GetLevelComplete(3));

    config->levelsDone.clear();
    EXPECT_FALSE(config->GetLevelComplete(9));
    config->levelsDone = {7, 1};
    EXPECT_TRUE(config->GetLevelComplete(7));
    EXPECT_FALSE(config->GetLevelComplete(5));
    testing::internal::CaptureStdout();
    config->SetLevelComplete(7);
    config->SetLevelComplete(0);
    config->Save();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ("7\n1\n0\n--\n000.000.000.000\n0\n", ReadFile(SavePath()));
    delete config;
}

TEST(ConfigurationAddress, GetServerIPPadsFourParts) {
    struct Case {
        std::string stored, expected;
    };
    const Case cases[] = {
        {"192.168.1.20", "192.168.001.020"},
        {"10.0.0.1", "010.000.000.001"},
        {"1.2.3.4.5", "001.002.003.004"},
        {"1234.5.6.7", "1234.005.006.007"},
        {"1..2.3", "001..002.003"},
        {"127.000.000.001", "127.000.000.001"},
        {"nodots", "000.000.000.000"},
        {"1.2.3", "000.000.000.000"},
        {"", "000.000.000.000"},
        {"...", "..."},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        Configuration config;
        testing::internal::GetCapturedStdout();
        config.SetServerIP(c.stored);
        EXPECT_EQ(c.stored, config.serverIP);
        EXPECT_EQ(c.expected, config.GetServerIP()) << c.stored;
        EXPECT_EQ(c.expected, config.serverIP) << c.stored; // stored back
    }
}

TEST(ConfigurationAddress, SplitCutsAtEverySeparator) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a.b", {"a", "b"}},
        {"a.", {"a", ""}},
        {"a..b", {"a", "", "b"}},
        {".a", {"", "a"}},
        {".", {"", ""}},
        {"ab", {}},
        {"", {}},
        {"1.2.3.4", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.pieces, split(c.text, '.')) << c.text;
    EXPECT_EQ((std::vector<std::string>{"x", "y", "z"}), split("x y z", ' '));
}

} // namespace
