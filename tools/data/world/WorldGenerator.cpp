// Makes the standard graphical objects and texture archives, and the empty
// custom folders beside them. Usage: trundlets_worldgen <build folder>
#include "ObjectArt.h"
#include "TerrainThemes.h"
#include "TextureArt.h"

#include "writer/TgoWriter.h"
#include "writer/TxaWriter.h"
#include "writer/WriterCommon.h"

#include <cstdio>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    // Anything other than a single folder argument prints the usage and exits with code 2.
    if (argc != 2) {
        puts("usage: trundlets_worldgen <build folder>");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";
    const std::string objects = root + "data/standard_graphical_objects/";
    const std::string archives = root + "data/standard_texture_archives/";
    int failures = 0;
    // A folder that fails to be created is counted, and generation still continues.
    for (const char* folder : {"data/custom_graphical_objects/", "data/custom_texture_archives/"})
        if (!WriterMakeFolders(root + folder)) failures++;

    std::map<std::string, int> numbers;
    for (const ObjectPicture& p : ObjectArt::All()) {
        // operator[] starts each category at 0, and the post-increment numbers pictures 0, 1, 2
        // and so on within it, in the order All() returns them.
        int n = numbers[p.category]++;
        if (!p.picture.WriteFile(TgoWriter::Path(objects, p.category, n))) failures++;
    }
    // Each theme writes one archive, named by its archive field.
    for (int t = 0; t < TerrainThemes::Count(); t++) {
        if (!TextureArt::Archive(t).WriteFile(TxaWriter::Path(archives, TerrainThemes::Get(t).archive))) failures++;
    }
    // Every file is attempted, and the exit code is 1 if any step failed.
    return failures ? 1 : 0;
}
