// Reads and writes the save file. Writing goes through a temporary file in
// the same folder that is renamed over the old save, so an interrupted or
// failed write never costs the player the progress already saved.
#include "catalogue/Configuration.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

const char* const SAVE_NAME = ".TSDLSave";
const char* const TEMP_SUFFIX = ".tmp";
const char* const DEFAULT_ADDRESS = "000.000.000.000";
const char* const SECTION_END = "--";
// Profile paths longer than this are not trusted.
const size_t MAX_PROFILE_PATH = 255;
// One read of the save file takes at most this many characters.
const int LINE_BUFFER = 200;
const size_t ADDRESS_PARTS = 4;
const size_t ADDRESS_PART_WIDTH = 3;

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

// atoi's reading, without its undefined behaviour on overflow.
int ToInt(const char* text) {
    long value = strtol(text, NULL, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return (int)value;
}

} // namespace

Configuration::Configuration() : serverIP(DEFAULT_ADDRESS), reservedValue(0) {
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
    FILE* file = fopen(filename.c_str(), "r");
    if (!file) return 1;

    char line[LINE_BUFFER];
    while (fgets(line, sizeof line, file)) {
        StripLineEnd(line);
        if (strcmp(line, SECTION_END) == 0) break;
        levelsDone.push_back(ToInt(line));
    }
    if (fgets(line, sizeof line, file)) {
        StripLineEnd(line);
        serverIP = line;
        if (fgets(line, sizeof line, file)) reservedValue = 0;
    }
    fclose(file);
    return 1;
}

int Configuration::Save() {
    printf("Saving: Filepath: %s\n", filename.c_str());
    std::string temp = filename + TEMP_SUFFIX;
    FILE* file = fopen(temp.c_str(), "w");
    printf("levels done %d\n", (int)levelsDone.size());
    if (!file) {
        printf("(Configuration) could not write %s: %s\n", temp.c_str(), strerror(errno));
        return 1;
    }

    for (size_t i = 0; i < levelsDone.size(); i++) fprintf(file, "%d\n", levelsDone[i]);
    fprintf(file, "%s\n", SECTION_END);
    fprintf(file, "%s\n", serverIP.c_str());
    fprintf(file, "%d\n", reservedValue);

    // Only a save that reached the disk whole may replace the old one.
    bool written = !ferror(file) && fflush(file) == 0 && fsync(fileno(file)) == 0;
    int savedErrno = errno;
    if (fclose(file) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        printf("(Configuration) could not write %s: %s\n", temp.c_str(), strerror(savedErrno));
        remove(temp.c_str());
        return 1;
    }
    if (rename(temp.c_str(), filename.c_str()) != 0) {
        printf("(Configuration) could not replace %s: %s\n", filename.c_str(), strerror(errno));
        remove(temp.c_str());
    }
    return 1;
}

bool Configuration::GetLevelComplete(int code) {
    for (size_t i = 0; i < levelsDone.size(); i++)
        if (levelsDone[i] == code) return true;
    return false;
}

void Configuration::SetLevelComplete(int code) {
    if (GetLevelComplete(code)) return;
    printf("Completed level %d\n", code);
    levelsDone.push_back(code);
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
