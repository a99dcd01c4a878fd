// Turns a parsed level source into the binary level file through the
// writer library, and compiles whole folders of sources.
#ifndef TOOLS_LEVELS_LEVELCOMPILE_H
#define TOOLS_LEVELS_LEVELCOMPILE_H

#include <string>
#include <vector>

#include "levels/LevelSource.h"
#include "writer/LevelWriter.h"

// Fills a writer from a checked source (visible rows become level y).
void LevelSourceToWriter(const LevelSource& source, LevelWriter* out);

// Parses, checks and writes one source to outPath. Messages go to errors.
bool CompileLevelFile(const std::string& sourcePath, const std::string& outPath, bool twoPlayer,
                      std::vector<std::string>* errors);

// The binary file name for a source name: "NN_name.lvl.txt" -> "NN_name.lvl".
// Empty when the source name does not end in ".lvl.txt".
std::string CompiledLevelName(const std::string& sourceName);

// Source files (full paths) of one folder ending in ".lvl.txt", sorted byte-wise.
std::vector<std::string> ListLevelSources(const std::string& folder);

#endif
