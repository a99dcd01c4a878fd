// Builds graphical-object pictures byte for byte in the layout the level reads.
#include "writer/TgoWriter.h"

#include "writer/WriterCommon.h"

#include <cstdio>

TgoWriter::TgoWriter()
    : width(0), height(0), baseFrame(0), handleX(0), handleY(0),
      triggerLeft(0), triggerTop(0), triggerRight(0), triggerBottom(0) {}

TgoWriter::TgoWriter(int w, int h, int frameCount)
    : width(w), height(h), baseFrame(0), handleX(0), handleY(0),
      triggerLeft(0), triggerTop(0), triggerRight(0), triggerBottom(0)
{
    // A non-positive width or height gives empty frames rather than a wrapped size.
    size_t pixels = (w > 0 && h > 0) ? (size_t)w * (size_t)h : 0;
    for (int i = 0; i < frameCount; i++)
        frames.push_back(std::vector<unsigned char>(pixels, 0));
}

void TgoWriter::Fill(int frame, unsigned char value)
{
    // An out-of-range frame number is ignored with no report.
    if (frame < 0 || frame >= (int)frames.size())
        return;
    for (size_t i = 0; i < frames[frame].size(); i++)
        frames[frame][i] = value;
}

void TgoWriter::SetPixel(int frame, int x, int y, unsigned char value)
{
    if (frame < 0 || frame >= (int)frames.size() || x < 0 || y < 0 || x >= width || y >= height)
        return;
    // Rows are contiguous: in a 16-wide picture, pixel (2, 3) is byte 2 + 3 * 16 = 50.
    size_t n = (size_t)x + (size_t)y * (size_t)width;
    // frames is public and may have been replaced by shorter vectors, so the index is checked
    // against the frame's own length.
    if (n < frames[frame].size())
        frames[frame][n] = value;
}

std::vector<unsigned char> TgoWriter::Build() const
{
    size_t framePixels = (width > 0 && height > 0) ? (size_t)width * (size_t)height : 0;
    // The offset table sits at 0x70, one u32 per frame, and the frames follow it. For 16x20 with 3
    // frames, tableEnd is 112 + 12 = 124 and the file is 124 + 3 * 320 = 1084 bytes.
    size_t tableEnd = TGO_FRAME_OFFSETS + 4 * frames.size();
    std::vector<unsigned char> bytes(tableEnd + framePixels * frames.size(), 0);

    WriterPutI32(bytes, TGO_WIDTH, width);
    WriterPutI32(bytes, TGO_HEIGHT, height);
    WriterPutU32(bytes, TGO_FRAME_COUNT, (unsigned int)frames.size());
    WriterPutU32(bytes, TGO_BASE_FRAME, baseFrame);
    WriterPutI32(bytes, TGO_HANDLE_X, handleX);
    WriterPutI32(bytes, TGO_HANDLE_Y, handleY);
    WriterPutI32(bytes, TGO_TRIGGER_LEFT, triggerLeft);
    WriterPutI32(bytes, TGO_TRIGGER_TOP, triggerTop);
    WriterPutI32(bytes, TGO_TRIGGER_RIGHT, triggerRight);
    WriterPutI32(bytes, TGO_TRIGGER_BOTTOM, triggerBottom);

    for (size_t i = 0; i < frames.size(); i++) {
        size_t start = tableEnd + i * framePixels;
        // The game finds a frame at 8 + its offset.
        WriterPutU32(bytes, TGO_FRAME_OFFSETS + 4 * i, (unsigned int)(start - 8));
        // A shorter frame leaves trailing zeros; a longer one is cut at width * height.
        for (size_t p = 0; p < framePixels && p < frames[i].size(); p++)
            bytes[start + p] = frames[i][p];
    }
    WriterPutU32(bytes, TGO_SIZE, (unsigned int)bytes.size());
    return bytes;
}

bool TgoWriter::WriteFile(const std::string& path) const
{
    return WriterWriteFile(path, Build());
}

std::string TgoWriter::Path(const std::string& folder, const std::string& category, int n)
{
    char number[16];
    snprintf(number, sizeof number, "%d", n);
    // n is printed in decimal with no padding: category "trap" and n 3 give folder + "trap_3.tgo".
    return folder + category + "_" + number + ".tgo";
}
