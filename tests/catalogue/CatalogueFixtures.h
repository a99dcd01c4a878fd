// Small helpers for the catalogue tests: a temporary folder that cleans up
// after itself, file writing and reading, and scoped environment changes.
#ifndef TESTS_CATALOGUE_CATALOGUEFIXTURES_H
#define TESTS_CATALOGUE_CATALOGUEFIXTURES_H

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder {
public:
    std::string path; // no trailing "/"

    TempFolder() {
        char pattern[] = "/tmp/trundlets_catalogue_XXXXXX";
        char* made = mkdtemp(pattern);
        if (made) path = made;
    }
    ~TempFolder() {
        if (path.empty()) return;
        std::error_code ignored;
        // Undo any permission games a test played before removing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        hadOld_ = old != nullptr;
        if (hadOld_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (hadOld_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::string old_;
    bool hadOld_;
};

// Runs a test body with another working directory.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& folder) {
        old_ = std::filesystem::current_path().string();
        std::filesystem::current_path(folder);
    }
    ~ScopedCwd() { std::filesystem::current_path(old_); }

private:
    std::string old_;
};

#endif
