// Shared pieces of the file writers: little-endian byte placing, 16-bit
// colours, unpacked textures and writing a byte buffer to a file.
//
// Every writer builds its whole file in a std::vector<unsigned char> first
// (Build()), so a test can damage a well-formed file on purpose with
// WriterPutU32 and friends before writing it with WriterWriteFile.
#ifndef WRITER_WRITERCOMMON_H
#define WRITER_WRITERCOMMON_H

#include <string>
#include <vector>

// A texture before packing: one value per texel, row by row, no padding.
// For a 16-colour texture every value must be 0 to 15 (the writer keeps only
// the low four bits); for a 256-colour texture 0 to 255.
class WriterTexture {
public:
    unsigned int width;                 // texels per row
    unsigned int height;                // rows
    std::vector<unsigned char> texels;  // width * height values, texel (x, y) at x + y * width

    WriterTexture();
    WriterTexture(unsigned int w, unsigned int h);           // all texels 0
    WriterTexture(unsigned int w, unsigned int h, unsigned char fill);

    void Set(unsigned int x, unsigned int y, unsigned char value);

    // The texels as the game stores them: 256-colour one byte per texel;
    // 16-colour two texels per byte, even texel number in the low nibble.
    std::vector<unsigned char> Packed(bool sixteenColour) const;
};

// Little-endian placing into a buffer. The buffer grows (zero-filled) when
// the value would reach past its end, so these never write outside it.
void WriterPutU32(std::vector<unsigned char>& bytes, size_t offset, unsigned int value);
void WriterPutI32(std::vector<unsigned char>& bytes, size_t offset, int value);
void WriterPutU16(std::vector<unsigned char>& bytes, size_t offset, unsigned short value);
// Copies at most fieldLength bytes of text; the rest of the field stays as it
// is (zero in a fresh buffer). A text of exactly fieldLength bytes therefore
// has no terminating zero, as the format allows.
void WriterPutText(std::vector<unsigned char>& bytes, size_t offset, size_t fieldLength,
                   const std::string& text);
// Reads back a little-endian value; 0 when it would reach past the end.
unsigned int WriterGetU32(const std::vector<unsigned char>& bytes, size_t offset);

// A 16-bit level colour from 5-bit channels (0 to 31): red in bits 0-4,
// green in 5-9, blue in 10-14.
unsigned short WriterColour5(int red5, int green5, int blue5);
// The same from 8-bit channels, rounded to the nearest 5-bit step.
unsigned short WriterColour(int red, int green, int blue);

// Creates every missing folder of a path ending in '/' (or of the folder part
// of a file path). Returns false when a folder cannot be made.
bool WriterMakeFolders(const std::string& path);
// Writes the bytes as the whole file, creating its folders first. Returns
// false (and prints one line) when the file cannot be written.
bool WriterWriteFile(const std::string& path, const std::vector<unsigned char>& bytes);

#endif
