// Writes the seed corpora of the fuzz targets, one folder per target below
// <folder>: the binary inputs from the writer library, the text ones and
// the link's record streams from the samples here, and (given the source
// tree's levels/ folder) shipped level sources for the level compiler's
// target: every one of them in all/fuzz_level_source for long campaigns,
// and a few that between them use every statement and option in
// fuzz_level_source. Each shipped source takes the compiler a third of a
// second under the sanitizers, so a bounded run from all of them would do
// nothing but replay them.
#include <dirent.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "writer/WriterCommon.h"

namespace {

typedef std::vector<unsigned char> Bytes;

Bytes TextBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

const char* const SAVE_SEEDS[] = {
    "0\n1\n2\n35\n180\n--\n192.168.001.020\n0\n",
    "--\n000.000.000.000\n0\n",
    "7\r\n-3\r\n99999999999\r\n--\r\n10.0.0.1\r\n0\r\n",
    "12\n",
    "",
};

const char* const REPLAY_SEEDS[] = {
    "# dig through the floor with the first trundlet, then block with the second\n60 7 0\n95 3 1\n",
    "100 4 2\n40 0 0 # out of order\n\n300 8 160\n",
    "36 1 159\n36 2 158\n",
    "1 9 0\n0 0 0\n5 5\n5 5 5 5\n400001 0 0\n",
    "x y z\n",
};

// A level source with one of every statement.
const char* const SOURCE_SEED =
    "name Seed Level\n"
    "rating Tricky\n"
    "trundlets 40\n"
    "save 20\n"
    "rate 50\n"
    "minutes 5\n"
    "camera 300\n"
    "skills climber 1 floater 2 bomber 3 blocker 4 builder 5 basher 6 miner 7 digger 8\n"
    "theme stone\n"
    "colour 5 #ff8000\n"
    "object-colour 3 #00ff00\n"
    "entrance-picture 1\n"
    "exit-picture 2\n"
    "water-picture 1\n"
    "entrance 200 40\n"
    "exit 1400 139\n"
    "trap 1 600 139\n"
    "hazard 2 700 139\n"
    "decor 3 100 139\n"
    "water 800 900 150\n"
    "water 950 1000 150 front\n"
    "steel 300 100 320 139\n"
    "oneway 400 80 500 139 right\n"
    "oneway 1000 80 1100 139 left\n"
    "arrows on\n"
    "rect 0 140 1599 159 5\n"
    "erase 120 140 130 150 onto-filled\n"
    "texture 2 200 120 260 139 shade 16 step 300 200 start 10 20 transposed\n"
    "texture 0 1200 100 1300 139 onto-empty\n"
    "plan 0 digger when x>500\n";

bool WriteSeeds(const std::string& root, const char* target, const std::vector<Bytes>& seeds)
{
    bool ok = true;
    for (size_t i = 0; i < seeds.size(); i++) {
        char name[96];
        snprintf(name, sizeof name, "%s/seed_%zu", target, i);
        ok = WriterWriteFile(root + name, seeds[i]) && ok;
    }
    return ok;
}

struct Source {
    std::string path;
    Bytes bytes; // the flag byte, then the text
};

bool ByPath(const Source& a, const Source& b)
{
    return a.path < b.path;
}

// Level sources below `folder`, each behind the target's one-player or
// two-player flag byte.
void GatherSources(const std::string& folder, unsigned char flag, std::vector<Source>* sources)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == NULL)
        return;
    while (struct dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name[0] == '.')
            continue;
        std::string path = folder + "/" + name;
        if (name.size() > 8 && name.compare(name.size() - 8, 8, ".lvl.txt") == 0) {
            FILE* f = fopen(path.c_str(), "rb");
            if (f == NULL)
                continue;
            Source source;
            source.path = path;
            source.bytes.push_back(flag);
            int c;
            while ((c = fgetc(f)) != EOF)
                source.bytes.push_back((unsigned char)c);
            fclose(f);
            sources->push_back(source);
        } else if (entry->d_type == DT_DIR) {
            GatherSources(path, flag, sources);
        }
    }
    closedir(dir);
}

// What a source asks of the compiler: the flag byte, each statement, and
// each word after a statement that is not a number (options, skills,
// themes, plan conditions); names and ratings are free text.
std::set<std::string> SourceWords(const Bytes& source)
{
    std::set<std::string> words;
    words.insert(source[0] ? "two-player" : "one-player");
    std::string text(source.begin() + 1, source.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        line = line.substr(0, line.find('#'));
        std::vector<std::string> tokens;
        size_t at = 0;
        while (at < line.size()) {
            size_t first = line.find_first_not_of(" \t\r", at);
            if (first == std::string::npos)
                break;
            size_t last = line.find_first_of(" \t\r", first);
            if (last == std::string::npos)
                last = line.size();
            tokens.push_back(line.substr(first, last - first));
            at = last;
        }
        if (tokens.empty())
            continue;
        words.insert(tokens[0]);
        if (tokens[0] == "name" || tokens[0] == "rating")
            continue;
        for (size_t i = 1; i < tokens.size(); i++) {
            std::string word = tokens[i].substr(0, tokens[i].find_first_of("<>="));
            if (word.find_first_not_of("-0123456789") != std::string::npos)
                words.insert(tokens[0] + " " + word);
        }
    }
    return words;
}

// A few sources that between them have every word any source has: for the
// rarest word not yet had, the source with it that adds the most words
// (the shortest of those).
std::vector<Bytes> CoveringSources(std::vector<Source> sources)
{
    std::sort(sources.begin(), sources.end(), ByPath);
    std::vector<std::set<std::string> > words;
    std::map<std::string, int> uses;
    for (size_t i = 0; i < sources.size(); i++) {
        words.push_back(SourceWords(sources[i].bytes));
        for (std::set<std::string>::const_iterator w = words[i].begin(); w != words[i].end(); ++w)
            uses[*w]++;
    }
    std::vector<Bytes> picked;
    std::set<std::string> had;
    while (had.size() < uses.size()) {
        std::string rarest;
        for (std::map<std::string, int>::const_iterator u = uses.begin(); u != uses.end(); ++u)
            if (!had.count(u->first) && (rarest.empty() || u->second < uses[rarest]))
                rarest = u->first;
        size_t best = sources.size();
        size_t bestAdds = 0;
        for (size_t i = 0; i < sources.size(); i++) {
            if (!words[i].count(rarest))
                continue;
            size_t adds = 0;
            for (std::set<std::string>::const_iterator w = words[i].begin(); w != words[i].end(); ++w)
                adds += had.count(*w) ? 0 : 1;
            if (best == sources.size() || adds > bestAdds ||
                (adds == bestAdds && sources[i].bytes.size() < sources[best].bytes.size())) {
                best = i;
                bestAdds = adds;
            }
        }
        had.insert(words[best].begin(), words[best].end());
        picked.push_back(sources[best].bytes);
    }
    return picked;
}

// Streams a host might send a guest, after the target's flag byte: the
// level index, then records: honest skills for each side's slots, a nuke
// request, records no honest peer sends, and a last record cut in half.
std::vector<Bytes> LinkSeeds()
{
    const unsigned char NONE = 160, NUKE = 8;
    std::vector<Bytes> seeds;
    for (int seed = 0; seed < 3; seed++) {
        int flags = seed == 0 ? 0 : seed == 1 ? 3 : 2;
        int firstSlot = (flags & 1) ? 80 : 0; // the other side's slots
        Bytes bytes;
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: %s <corpus folder> [levels folder of the sources]\n", argv[0]);
        return 2;
    }
    std::string root = std::string(argv[1]) + "/";
    std::vector<Bytes> saves, replays, sources;
    for (size_t i = 0; i < sizeof SAVE_SEEDS / sizeof SAVE_SEEDS[0]; i++)
        saves.push_back(TextBytes(SAVE_SEEDS[i]));
    for (size_t i = 0; i < sizeof REPLAY_SEEDS / sizeof REPLAY_SEEDS[0]; i++)
        replays.push_back(TextBytes(REPLAY_SEEDS[i]));
    sources.push_back(TextBytes(std::string(1, '\0') + SOURCE_SEED));
    sources.push_back(TextBytes(std::string(1, '\1') + SOURCE_SEED));
    std::vector<Bytes> allSources = sources;
    if (argc == 3) {
        std::vector<Source> shipped;
        GatherSources(std::string(argv[2]) + "/1player", 0, &shipped);
        GatherSources(std::string(argv[2]) + "/2player", 1, &shipped);
        std::vector<Bytes> covering = CoveringSources(shipped);
        sources.insert(sources.end(), covering.begin(), covering.end());
        std::sort(shipped.begin(), shipped.end(), ByPath);
        for (size_t i = 0; i < shipped.size(); i++)
            allSources.push_back(shipped[i].bytes);
    }
    bool ok = WriteSeeds(root, "fuzz_level_load", FuzzLevelSeeds());
    ok = WriteSeeds(root, "fuzz_tgo_gather", FuzzPictureSeeds()) && ok;
    ok = WriteSeeds(root, "fuzz_save_file", saves) && ok;
    ok = WriteSeeds(root, "fuzz_replay", replays) && ok;
    ok = WriteSeeds(root, "fuzz_level_source", sources) && ok;
    ok = WriteSeeds(root, "all/fuzz_level_source", allSources) && ok;
    ok = WriteSeeds(root, "fuzz_link_records", LinkSeeds()) && ok;
    return ok ? 0 : 1;
}
