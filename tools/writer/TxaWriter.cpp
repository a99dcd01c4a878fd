// Builds texture archives byte for byte in the layout the terrain renderer reads.
#include "writer/TxaWriter.h"

// Appends one texture: width and height at their header offsets, then the packed texels from
// TXA_TEXTURE_TEXELS. The zero-filled resize keeps any gap bytes 0.
static void PutTexture(std::vector<unsigned char>& bytes, const WriterTexture& texture,
                       bool sixteenColour)
{
    size_t start = bytes.size();
    std::vector<unsigned char> packed = texture.Packed(sixteenColour);
    bytes.resize(start + TXA_TEXTURE_TEXELS + packed.size(), 0);
    WriterPutU32(bytes, start + TXA_TEXTURE_WIDTH, texture.width);
    WriterPutU32(bytes, start + TXA_TEXTURE_HEIGHT, texture.height);
    for (size_t i = 0; i < packed.size(); i++)
        bytes[start + TXA_TEXTURE_TEXELS + i] = packed[i];
}

std::vector<unsigned char> TxaWriter::Build() const
{
    size_t count = textures16.size() + textures256.size();
    // The table has one slot per texture, 16-colour first. The slot of 256-colour texture i is
    // therefore textures16.size() + i.
    std::vector<unsigned char> bytes(TXA_OFFSETS + 4 * count, 0);
    WriterPutU32(bytes, TXA_COUNT16, (unsigned int)textures16.size());
    WriterPutU32(bytes, TXA_COUNT256, (unsigned int)textures256.size());
    size_t slot = 0;
    for (size_t i = 0; i < textures16.size(); i++, slot++) {
        // The recorded offset is the buffer length before the append, which is the absolute start
        // of that texture.
        WriterPutU32(bytes, TXA_OFFSETS + 4 * slot, (unsigned int)bytes.size());
        PutTexture(bytes, textures16[i], true);
    }
    for (size_t i = 0; i < textures256.size(); i++, slot++) {
        WriterPutU32(bytes, TXA_OFFSETS + 4 * slot, (unsigned int)bytes.size());
        PutTexture(bytes, textures256[i], false);
    }
    WriterPutU32(bytes, TXA_SIZE, (unsigned int)bytes.size());
    return bytes;
}

bool TxaWriter::WriteFile(const std::string& path) const
{
    return WriterWriteFile(path, Build());
}

std::string TxaWriter::Path(const std::string& folder, const std::string& name)
{
    // The ".TXA" extension is appended to name unchanged, so name must carry no extension of its
    // own.
    return folder + name + ".TXA";
}
