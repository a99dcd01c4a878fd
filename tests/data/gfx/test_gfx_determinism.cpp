// The picture generator is deterministic: two runs into two fresh folders
// give the same bytes, and the same as the build's own data/.
#include "GfxGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string Read(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string TempFolder()
{
    char name[] = "/tmp/trundlets_gfx_XXXXXX";
    const char* made = mkdtemp(name);
    return made ? made : "";
}

void ListFiles(const std::string& root, const std::string& sub, std::set<std::string>& out)
{
    DIR* d = opendir((root + "/" + sub).c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        std::string rel = sub.empty() ? n : sub + "/" + n;
        struct stat st;
        if (stat((root + "/" + rel).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            ListFiles(root, rel, out);
        else
            out.insert(rel);
    }
    closedir(d);
}

void Remove(const std::string& root)
{
    std::set<std::string> files;
    ListFiles(root, "", files);
    for (const std::string& f : files)
        std::remove((root + "/" + f).c_str());
    for (const char* sub : {"/designer_terrain_images/Soil", "/designer_terrain_images", "/graphics", ""})
        rmdir((root + sub).c_str());
}

} // namespace

TEST(GfxGenerator, TwoRunsGiveIdenticalBytes)
{
    std::string a = TempFolder(), b = TempFolder();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    ASSERT_TRUE(GenerateGraphics(a, TRUNDLETS_FONT_DIR));
    ASSERT_TRUE(GenerateGraphics(b, TRUNDLETS_FONT_DIR));
    std::set<std::string> made;
    ListFiles(a, "", made);
    std::vector<std::string> listed = GeneratedGraphicsFiles();
    EXPECT_EQ(made, std::set<std::string>(listed.begin(), listed.end()));
    for (const std::string& f : listed) {
        std::string first = Read(a + "/" + f);
        EXPECT_FALSE(first.empty()) << f;
        EXPECT_EQ(first, Read(b + "/" + f)) << f << " differs between two runs";
        // The build made data/ with the same generator.
        EXPECT_EQ(first, Read("data/" + f)) << f << " differs from the build's copy";
    }
    Remove(a);
    Remove(b);
}

// The build lists the generator's outputs itself (so a deleted picture is
// made again); that list must name exactly the files the generator writes.
TEST(GfxGenerator, BuildListsEveryGeneratedFile)
{
    std::set<std::string> fromBuild;
    std::string all = TRUNDLETS_GFX_FILE_LIST;
    size_t start = 0;
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos)
            comma = all.size();
        fromBuild.insert(all.substr(start, comma - start));
        start = comma + 1;
    }
    std::vector<std::string> listed = GeneratedGraphicsFiles();
    EXPECT_EQ(fromBuild, std::set<std::string>(listed.begin(), listed.end()));
}
