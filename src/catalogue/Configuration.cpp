// Reads and writes the save file. Writing goes through a temporary file of
// its own name in the same folder that is renamed over the old save, so an
// interrupted or failed write never costs the player the progress already
// saved; a save that is a symbolic link is written where the link points.
// A save that is there but cannot be read is never written over in that run:
// it may hold progress, and an empty save in its place would lose it.
#include "catalogue/Configuration.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

const char* const SAVE_NAME = ".TSDLSave";
// A save's temporary file is the save's name, this marker and six letters or
// digits that mkstemp fills in. The clean-up of interrupted saves goes by the
// marker, which a player naming a copy of the save would not write, so a
// ".TSDLSave.backup" or the like beside the save is never touched.
const char* const TEMP_MARKER = ".saving-";
const char* const TEMP_RANDOM = "XXXXXX";
// A temporary file of a save left alone this long is a leftover of a save
// that was killed before its rename. A save in flight takes milliseconds
// between writing its file and renaming it; even a disk that makes fsync
// wait for seconds stays well inside this, so another copy of the game
// sharing the folder never loses the file it is about to rename.
const time_t LEFTOVER_AGE = 60; // seconds
const char* const DEFAULT_ADDRESS = "000.000.000.000";
const char* const SECTION_END = "--";
// Profile paths longer than this are not trusted.
const size_t MAX_PROFILE_PATH = 255;
// One read of the save file takes at most this many characters.
const int LINE_BUFFER = 200;
// Every level code there is (450) and an address come to a few kilobytes; a
// file far larger than that is not a save of ours, and reading it whole would
// hold up the start and take its size in memory.
const off_t MOST_SAVE_BYTES = 1 << 20;
const char* const TOO_LARGE = "far more than any save holds";
const size_t ADDRESS_PARTS = 4;
const size_t ADDRESS_PART_WIDTH = 3;
// Links followed from the save's path to the file itself; more is a loop.
const int MAX_LINKS = 40;
const mode_t NEW_FILE_MODE = 0666; // before the umask, as fopen would make it

// The folder named by an environment variable, when it names one we can use.
bool ProfileFolder(const char* variable, std::string& folder) {
    const char* value = getenv(variable);
    if (!value || !value[0] || strlen(value) > MAX_PROFILE_PATH) return false;
    folder = value;
    return true;
}

void StripLineEnd(char* line) {
    size_t n = strlen(line);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t' || line[n - 1] == '\r' ||
                     line[n - 1] == '\n'))
        line[--n] = '\0';
}

// A level code line: a decimal number, optionally signed, and nothing else.
// Numbers beyond an int are held at its limits.
bool ReadCode(const char* text, int* code) {
    char* end = NULL;
    long value = strtol(text, &end, 10);
    if (end == text || *end != '\0') return false;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    *code = (int)value;
    return true;
}

// The file a path finally names, following symbolic links, dangling ones too.
std::string FollowLinks(const std::string& path) {
    std::string at = path;
    for (int i = 0; i < MAX_LINKS; i++) {
        struct stat st;
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char target[PATH_MAX];
        ssize_t n = readlink(at.c_str(), target, sizeof target - 1);
        if (n <= 0) return at;
        target[n] = '\0';
        std::string next = target;
        size_t slash = at.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) next = at.substr(0, slash + 1) + next;
        at = next;
    }
    return at;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One line on standard output and the same on standard error: the player
// must learn of it wherever the standard output goes.
void Report(const std::string& line) {
    printf("%s\n", line.c_str());
    fflush(stdout);
    fprintf(stderr, "%s\n", line.c_str());
}

// Reads to the end, or until the text is longer than `most`.
bool ReadAll(int fd, ssize_t (*readBytes)(int, void*, size_t), size_t most, std::string* text) {
    char chunk[4096];
    while (text->size() <= most) {
        ssize_t n = readBytes(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text->append(chunk, (size_t)n);
    }
    return true;
}

// The next line of the text the way fgets would take it from a file: up to
// and with its line end, or size - 1 characters when it is longer.
bool NextLine(const std::string& text, size_t* at, char* line, size_t size) {
    if (*at >= text.size()) return false;
    size_t n = 0;
    while (n + 1 < size && *at < text.size()) {
        char c = text[(*at)++];
        line[n++] = c;
        if (c == '\n') break;
    }
    line[n] = '\0';
    return true;
}

// A name mkstemp made from this save's temporary pattern.
bool IsTempName(const char* entry, const std::string& saveName) {
    std::string prefix = saveName + TEMP_MARKER;
    size_t length = strlen(entry);
    if (length != prefix.size() + strlen(TEMP_RANDOM)) return false;
    if (prefix.compare(0, std::string::npos, entry, prefix.size()) != 0) return false;
    for (size_t i = prefix.size(); i < length; i++) {
        char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Removes the temporary files that interrupted saves of `target` left beside
// it: regular files of ours, of exactly the temporary pattern with its
// marker, not touched for a while.
void RemoveLeftovers(const std::string& target) {
    std::string folder = FolderOf(target);
    std::string saveName = NameOf(target);
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    time_t now = time(NULL);
    while (struct dirent* entry = readdir(listing)) {
        if (!IsTempName(entry->d_name, saveName)) continue;
        std::string path = folder + "/" + entry->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
        if (now - st.st_mtime < LEFTOVER_AGE) continue;
        if (unlink(path.c_str()) == 0) printf("(Configuration) removed %s, left by an interrupted save\n", path.c_str());
    }
    closedir(listing);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

std::string Reason(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + strerror(errno);
}

// The new save is written whole beside the old one, then takes its place.
// `started` is false when no file could be made in the folder at all.
bool ReplaceFile(const std::string& target, const std::string& text, bool* started, std::string* fault) {
    std::string temp = target + TEMP_MARKER + TEMP_RANDOM;
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    *started = fd >= 0;
    if (fd < 0) {
        *fault = Reason("cannot make a new file in", FolderOf(target));
        return false;
    }
    temp = name.data();
    // mkstemp makes the file for its owner alone; the save keeps the
    // permissions it had, or gets those of any new file.
    struct stat st;
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = NEW_FILE_MODE & ~mask;
    }
    fchmod(fd, mode);
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    if (!written) *fault = Reason("cannot write", temp);
    if (close(fd) != 0 && written) {
        written = false;
        *fault = Reason("cannot write", temp);
    }
    if (written && rename(temp.c_str(), target.c_str()) != 0) {
        written = false;
        *fault = Reason("cannot replace", target);
    }
    if (!written) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its folder.
    int folder = open(FolderOf(target).c_str(), O_RDONLY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

// Where the folder takes no new file but the save itself may be written.
bool WriteInPlace(const std::string& target, const std::string& text, std::string* fault) {
    // A pipe put there since the start must not hold the game up either.
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        *fault += "; " + Reason("cannot open", target);
        return false;
    }
    bool written = WriteAll(fd, text) && ftruncate(fd, (off_t)text.size()) == 0 && fsync(fd) == 0;
    if (!written) *fault += "; " + Reason("cannot write", target);
    if (close(fd) != 0 && written) {
        written = false;
        *fault += "; " + Reason("cannot write", target);
    }
    return written;
}

} // namespace

Configuration::Configuration() : serverIP(DEFAULT_ADDRESS), reservedValue(0), indexedCount(0), readBytes(read) {
    // Windows names the profile folder USERPROFILE; elsewhere it is HOME.
    // Without either the working directory keeps the save, never the root of
    // the file system, which a player cannot write.
    std::string folder;
    if (ProfileFolder("USERPROFILE", folder) || ProfileFolder("HOME", folder))
        filename = folder;
    else
        filename = ".";
    filename += "/";
    printf("WIN32!!! filename: %s\n", filename.c_str());
    filename += SAVE_NAME;
}

int Configuration::Load() {
    printf("opening config file: %s\n", filename.c_str());
    // Opened without waiting, so that a named pipe cannot hold up the start,
    // and then asked what it is: the file opened, not whatever the path names
    // a moment later. Only a save that is not there means no progress yet.
    int fd = open(filename.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return 1;
    std::string text;
    std::string fault;
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        fault = strerror(errno);
    else if (!S_ISREG(st.st_mode))
        fault = "not a regular file";
    else if (st.st_size > MOST_SAVE_BYTES)
        fault = std::to_string((long long)st.st_size) + " bytes, " + TOO_LARGE;
    else if (!ReadAll(fd, readBytes, (size_t)MOST_SAVE_BYTES, &text))
        fault = strerror(errno);
    else if (text.size() > (size_t)MOST_SAVE_BYTES) // it grew while we read it
        fault = "more than " + std::to_string((long long)MOST_SAVE_BYTES) + " bytes, " + TOO_LARGE;
    if (fd >= 0) close(fd);
    if (!fault.empty()) {
        readFault = fault;
        Report("(Configuration) cannot read " + filename + ": " + fault);
        return 1;
    }

    char line[LINE_BUFFER];
    size_t at = 0;
    int lineNumber = 0;
    // Lines that are not level codes are counted, not named one by one: a
    // damaged save may hold a great many of them.
    int skipped = 0;
    int firstSkipped = 0;
    while (NextLine(text, &at, line, sizeof line)) {
        lineNumber++;
        StripLineEnd(line);
        if (strcmp(line, SECTION_END) == 0) break;
        int code = 0;
        if (!ReadCode(line, &code)) {
            if (skipped++ == 0) firstSkipped = lineNumber;
            continue;
        }
        levelsDone.push_back(code);
        doneCodes.insert(code);
    }
    indexedCount = levelsDone.size();
    if (skipped == 1)
        printf("(Configuration) line %d of %s is not a level code; skipped\n", firstSkipped, filename.c_str());
    else if (skipped > 1)
        printf("(Configuration) %d lines of %s are not level codes (the first is line %d); skipped\n", skipped,
               filename.c_str(), firstSkipped);
    if (NextLine(text, &at, line, sizeof line)) {
        StripLineEnd(line);
        serverIP = line;
        if (NextLine(text, &at, line, sizeof line)) reservedValue = 0;
    }
    return 1;
}

int Configuration::Save() {
    printf("Saving: Filepath: %s\n", filename.c_str());
    printf("levels done %d\n", (int)levelsDone.size());
    if (!readFault.empty()) {
        Report("(Configuration) progress not saved: " + filename + " could not be read (" + readFault +
               "), so it is left as it is");
        return 1;
    }
    std::string text;
    char number[16];
    for (size_t i = 0; i < levelsDone.size(); i++) {
        snprintf(number, sizeof number, "%d\n", levelsDone[i]);
        text += number;
    }
    text += std::string(SECTION_END) + "\n" + serverIP + "\n";
    snprintf(number, sizeof number, "%d\n", reservedValue);
    text += number;

    std::string target = FollowLinks(filename);
    std::string fault;
    bool started = false;
    if (ReplaceFile(target, text, &started, &fault)) {
        RemoveLeftovers(target);
        return 1;
    }
    if (!started && WriteInPlace(target, text, &fault)) return 1;
    Report("(Configuration) progress not saved: " + fault);
    return 1;
}

void Configuration::IndexLevelsDone() {
    doneCodes.clear();
    doneCodes.insert(levelsDone.begin(), levelsDone.end());
    indexedCount = levelsDone.size();
}

bool Configuration::GetLevelComplete(int code) {
    // The list may also be set directly; a change of its length re-indexes it.
    if (indexedCount != levelsDone.size()) IndexLevelsDone();
    return doneCodes.count(code) != 0;
}

void Configuration::SetLevelComplete(int code) {
    if (GetLevelComplete(code)) return;
    printf("Completed level %d\n", code);
    levelsDone.push_back(code);
    doneCodes.insert(code);
    indexedCount = levelsDone.size();
    printf("Total levels done so far %d\n", (int)levelsDone.size());
}

void Configuration::SetServerIP(std::string address) { serverIP = address; }

std::string Configuration::GetServerIP() {
    std::vector<std::string> parts = split(serverIP, '.');
    if (parts.size() < ADDRESS_PARTS) {
        serverIP = DEFAULT_ADDRESS;
        return serverIP;
    }
    std::string rebuilt;
    for (size_t i = 0; i < ADDRESS_PARTS; i++) {
        if (i > 0) rebuilt += ".";
        const std::string& part = parts[i];
        if (!part.empty() && part.size() < ADDRESS_PART_WIDTH)
            rebuilt += std::string(ADDRESS_PART_WIDTH - part.size(), '0');
        rebuilt += part;
    }
    serverIP = rebuilt;
    return serverIP;
}

std::vector<std::string> split(std::string const& text, char separator) {
    std::vector<std::string> pieces;
    if (text.find(separator) == std::string::npos) return pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}
