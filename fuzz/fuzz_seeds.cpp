// Writes the seed corpora of the fuzz targets into <folder>/fuzz_level_load
// and <folder>/fuzz_tgo_gather, from the writer library.
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "writer/WriterCommon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::string root = std::string(argv[1]) + "/";
    std::vector<std::vector<unsigned char> > levels = FuzzLevelSeeds();
    std::vector<std::vector<unsigned char> > pictures = FuzzPictureSeeds();
    bool ok = true;
    for (size_t i = 0; i < levels.size(); i++) {
        char name[64];
        snprintf(name, sizeof name, "fuzz_level_load/seed_%zu", i);
        ok = WriterWriteFile(root + name, levels[i]) && ok;
    }
    for (size_t i = 0; i < pictures.size(); i++) {
        char name[64];
        snprintf(name, sizeof name, "fuzz_tgo_gather/seed_%zu", i);
        ok = WriterWriteFile(root + name, pictures[i]) && ok;
    }
    return ok ? 0 : 1;
}
