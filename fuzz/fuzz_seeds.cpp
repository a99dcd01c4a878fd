// Writes the seed corpora of the fuzz targets into <folder>/fuzz_level_load,
// <folder>/fuzz_tgo_gather and <folder>/fuzz_link_records, from the writer
// library and by hand.
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "writer/WriterCommon.h"

// Streams a host might send a guest, after the target's flag byte: the
// level index, then records: honest skills for each side's slots, a nuke
// request, records no honest peer sends, and a last record cut in half.
static std::vector<std::vector<unsigned char> > LinkSeeds()
{
    const unsigned char NONE = 160, NUKE = 8;
    std::vector<std::vector<unsigned char> > seeds;
    for (int seed = 0; seed < 3; seed++) {
        int flags = seed == 0 ? 0 : seed == 1 ? 3 : 2;
        int firstSlot = (flags & 1) ? 80 : 0; // the other side's slots
        std::vector<unsigned char> bytes;
        bytes.push_back((unsigned char)flags);
        bytes.push_back(seed == 2 ? 5 : 0); // 5: a level the guest does not have
        for (int i = 0; i < 10; i++) {
            bytes.push_back(NONE);
            bytes.push_back(NONE);
        }
        for (int skill = 0; skill < 8; skill++) {
            bytes.push_back((unsigned char)skill);
            bytes.push_back((unsigned char)(firstSlot + skill));
        }
        const unsigned char odd[] = {NUKE, NONE, 200, 3, 3, 170, 5, 159, NUKE, 4, 0, NONE};
        bytes.insert(bytes.end(), odd, odd + sizeof odd);
        bytes.push_back(2);
        seeds.push_back(bytes);
    }
    return seeds;
}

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
    std::vector<std::vector<unsigned char> > links = LinkSeeds();
    for (size_t i = 0; i < links.size(); i++) {
        char name[64];
        snprintf(name, sizeof name, "fuzz_link_records/seed_%zu", i);
        ok = WriterWriteFile(root + name, links[i]) && ok;
    }
    return ok ? 0 : 1;
}
