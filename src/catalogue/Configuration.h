// The player's saved progress: completed level codes and the last server
// address, kept in one small text file in the profile folder.
#ifndef CATALOGUE_CONFIGURATION_H
#define CATALOGUE_CONFIGURATION_H

#include <sys/types.h>

#include <string>
#include <unordered_set>
#include <vector>

class Configuration {
public:
    std::string filename;        // full path of the save file
    std::vector<int> levelsDone; // completed level codes, load order then completion order
    std::string serverIP;        // address text as typed or loaded
    int reservedValue;           // fourth section of the save file, always 0
    std::unordered_set<int> doneCodes; // the codes of levelsDone, for look-ups
    size_t indexedCount;         // length of levelsDone when doneCodes was last brought up to date
    // Why a save that is there could not be read. Once set, this run never
    // writes over the save: what it holds may be progress we failed to see.
    std::string readFault;
    // Reads the save's bytes; read(2) unless a test puts a failing one here.
    ssize_t (*readBytes)(int fd, void* buffer, size_t size);

    Configuration();

    int Load();
    int Save();
    bool GetLevelComplete(int code);
    void SetLevelComplete(int code);
    void SetServerIP(std::string address);
    std::string GetServerIP();

private:
    void IndexLevelsDone();
};

// Cuts text at every separator; a text without one gives no pieces at all.
std::vector<std::string> split(std::string const& text, char separator);

#endif
