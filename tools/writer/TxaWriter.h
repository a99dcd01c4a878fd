// Writer of texture archives (.TXA files): the 16-colour and 256-colour
// textures that levels name by index.
//
// Layout written (little-endian, all reserved bytes zero):
//   0x000 uint32 size (whole file)
//   0x008 uint32 16-colour count      0x00C uint32 256-colour count
//   0x210 uint32[both counts] offsets from the start of the file, the
//         16-colour textures first, then the 256-colour ones
//   each texture: +0x04 uint32 width, +0x08 uint32 height, texels from +0x20
//         (256-colour one byte per texel; 16-colour two per byte, even texel
//         number in the low nibble), textures in table order.
//
// Usage:
//   TxaWriter archive;
//   WriterTexture stone(8, 8, 1);     // 8x8, every texel value 1
//   stone.Set(3, 4, 2);
//   archive.textures16.push_back(stone);
//   archive.WriteFile(TxaWriter::Path("data/standard_texture_archives/", "rock"));
// A level names it by "rock" in its archive-name field; 16-colour texture 0
// of the archive is then texture index 0 of a type-0 terrain object.
#ifndef WRITER_TXAWRITER_H
#define WRITER_TXAWRITER_H

#include "writer/WriterCommon.h"

#include <string>
#include <vector>

class TxaWriter {
public:
    std::vector<WriterTexture> textures16;   // values 0-15
    std::vector<WriterTexture> textures256;  // values 0-255

    std::vector<unsigned char> Build() const;
    bool WriteFile(const std::string& path) const;

    // folder + name + ".TXA": the file the game opens for archive name `name`.
    // Folders the game reads: "data/custom_texture_archives/" (tried first)
    // and "data/standard_texture_archives/".
    static std::string Path(const std::string& folder, const std::string& name);
};

// Offsets of the archive layout, for tests that damage a written archive.
enum TxaOffset {
    TXA_SIZE = 0x000,
    TXA_COUNT16 = 0x008,
    TXA_COUNT256 = 0x00C,
    TXA_OFFSETS = 0x210,     // also the smallest archive the game accepts
    TXA_TEXTURE_WIDTH = 0x04,
    TXA_TEXTURE_HEIGHT = 0x08,
    TXA_TEXTURE_TEXELS = 0x20
};

#endif
