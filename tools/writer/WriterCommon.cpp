// Byte placing, colours, texture packing and file output shared by the writers.
#include "writer/WriterCommon.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>

WriterTexture::WriterTexture() : width(0), height(0) {}

WriterTexture::WriterTexture(unsigned int w, unsigned int h)
    : width(w), height(h), texels((size_t)w * h, 0) {}

WriterTexture::WriterTexture(unsigned int w, unsigned int h, unsigned char fill)
    : width(w), height(h), texels((size_t)w * h, fill) {}

void WriterTexture::Set(unsigned int x, unsigned int y, unsigned char value)
{
    // x is checked against width so that an x past the row end cannot wrap into the next row. n is
    // checked against the vector size, so a too-large y, or a texels vector shorter than width *
    // height, is silently ignored. For example, width 8 and (3, 4) give n = 35.
    size_t n = (size_t)x + (size_t)y * width;
    if (x < width && n < texels.size())
        texels[n] = value;
}

std::vector<unsigned char> WriterTexture::Packed(bool sixteenColour) const
{
    // The output size comes from width * height, not from texels.size(). A short texels vector
    // therefore still packs to full size, with the missing texels left zero.
    size_t count = (size_t)width * height;
    if (!sixteenColour) {
        std::vector<unsigned char> out(count, 0);
        for (size_t n = 0; n < count && n < texels.size(); n++)
            out[n] = texels[n];
        return out;
    }
    // (count + 1) / 2 rounds up. A 3x3 texture has 9 texels and packs into 5 bytes; the high
    // nibble of the last byte stays zero.
    std::vector<unsigned char> out((count + 1) / 2, 0);
    for (size_t n = 0; n < count && n < texels.size(); n++) {
        // Only the low four bits are kept, so a value of 17 packs as 1.
        unsigned char nibble = texels[n] & 0x0F;
        if (n % 2 == 0)
            out[n / 2] |= nibble;
        else
            out[n / 2] |= (unsigned char)(nibble << 4);
    }
    return out;
}

static void Grow(std::vector<unsigned char>& bytes, size_t end)
{
    // Only ever enlarges the buffer, zero-filling the new bytes; bytes already present are never
    // removed.
    if (bytes.size() < end)
        bytes.resize(end, 0);
}

void WriterPutU32(std::vector<unsigned char>& bytes, size_t offset, unsigned int value)
{
    Grow(bytes, offset + 4);
    for (int i = 0; i < 4; i++)
        bytes[offset + i] = (unsigned char)(value >> (8 * i));
}

void WriterPutI32(std::vector<unsigned char>& bytes, size_t offset, int value)
{
    WriterPutU32(bytes, offset, (unsigned int)value);
}

void WriterPutU16(std::vector<unsigned char>& bytes, size_t offset, unsigned short value)
{
    Grow(bytes, offset + 2);
    bytes[offset] = (unsigned char)(value & 0xFF);
    bytes[offset + 1] = (unsigned char)(value >> 8);
}

void WriterPutText(std::vector<unsigned char>& bytes, size_t offset, size_t fieldLength,
                   const std::string& text)
{
    // The buffer grows to cover the whole field even when the text is shorter.
    Grow(bytes, offset + fieldLength);
    for (size_t i = 0; i < fieldLength && i < text.size(); i++)
        bytes[offset + i] = (unsigned char)text[i];
}

unsigned int WriterGetU32(const std::vector<unsigned char>& bytes, size_t offset)
{
    // A read past the end gives 0, which cannot be told apart from a stored zero.
    if (offset + 4 > bytes.size())
        return 0;
    return (unsigned int)bytes[offset] | ((unsigned int)bytes[offset + 1] << 8) |
           ((unsigned int)bytes[offset + 2] << 16) | ((unsigned int)bytes[offset + 3] << 24);
}

unsigned short WriterColour5(int red5, int green5, int blue5)
{
    return (unsigned short)((red5 & 31) | ((green5 & 31) << 5) | ((blue5 & 31) << 10));
}

static int To5(int channel)
{
    if (channel < 0)
        channel = 0;
    if (channel > 255)
        channel = 255;
    // Clamps the channel to 0-255 and rounds to the nearest step: 255 gives 8032 / 255 = 31, 128
    // gives 4095 / 255 = 16, and 0 gives 0.
    return (channel * 31 + 127) / 255;
}

unsigned short WriterColour(int red, int green, int blue)
{
    return WriterColour5(To5(red), To5(green), To5(blue));
}

bool WriterMakeFolders(const std::string& path)
{
    size_t end = path.find_last_of('/');
    // With no '/' the file lives in the current folder, so there is nothing to create.
    if (end == std::string::npos)
        return true;
    std::string folders = path.substr(0, end + 1);
    // Starting at 1 skips the leading '/' of an absolute path. Each prefix ending at a '/' is made
    // in turn, parents first: "data/custom/x.TXA" makes "data", then "data/custom".
    for (size_t i = 1; i < folders.size(); i++) {
        if (folders[i] != '/')
            continue;
        std::string part = folders.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            printf("(writer) cannot make folder %s\n", part.c_str());
            return false;
        }
    }
    return true;
}

bool WriterWriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    if (!WriterMakeFolders(path))
        return false;
    FILE* file = fopen(path.c_str(), "wb");
    if (file == NULL) {
        printf("(writer) cannot open %s for writing\n", path.c_str());
        return false;
    }
    // An empty buffer skips fwrite because &bytes[0] is not valid on an empty vector; the result
    // is an empty file.
    size_t written = bytes.empty() ? 0 : fwrite(&bytes[0], 1, bytes.size(), file);
    bool ok = (written == bytes.size());
    // A failing fclose also counts as a failed write, since buffered bytes are flushed there.
    if (fclose(file) != 0)
        ok = false;
    if (!ok)
        printf("(writer) short write to %s\n", path.c_str());
    return ok;
}
