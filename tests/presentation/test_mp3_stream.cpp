// What an MP3 declares about its own length, against the bytes there: a cut
// shows when it falls inside a frame, or when a tag or a Xing/Info or VBRI
// header gives a byte count; a cut on a frame boundary of a file without a
// count is a shorter tune as far as the format can tell.
#include "presentation/Mp3Stream.h"

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

namespace {

// MPEG-1 layer III, 128 kbit/s, 44100 Hz, joint stereo, no padding.
const unsigned char FRAME_HEADER[4] = {0xFF, 0xFB, 0x90, 0x44};
const size_t FRAME_BYTES = 417;
const size_t FRAMES = 96;
const size_t XING_AT = 4 + 32; // after the side information of a stereo MPEG-1 frame
const size_t VBRI_AT = 4 + 32;

void PutBigEndian(std::vector<unsigned char>* b, size_t at, unsigned v)
{
    for (int i = 0; i < 4; ++i) (*b)[at + i] = (unsigned char)(v >> (8 * (3 - i)));
}

std::vector<unsigned char> Frames(size_t count)
{
    std::vector<unsigned char> b(count * FRAME_BYTES, 0);
    for (size_t i = 0; i < count; ++i) memcpy(&b[i * FRAME_BYTES], FRAME_HEADER, 4);
    return b;
}

std::vector<unsigned char> WithInfo(const char* tag, size_t count)
{
    std::vector<unsigned char> b = Frames(count);
    if (strcmp(tag, "VBRI") == 0) {
        memcpy(&b[VBRI_AT], "VBRI", 4);
        PutBigEndian(&b, VBRI_AT + 10, (unsigned)b.size());
    } else {
        memcpy(&b[XING_AT], tag, 4);
        PutBigEndian(&b, XING_AT + 4, 3); // frames and bytes
        PutBigEndian(&b, XING_AT + 8, (unsigned)count);
        PutBigEndian(&b, XING_AT + 12, (unsigned)b.size());
    }
    return b;
}

std::vector<unsigned char> WithId3(size_t tagBody, const std::vector<unsigned char>& frames)
{
    std::vector<unsigned char> b(10 + tagBody, 0);
    memcpy(&b[0], "ID3", 3);
    b[3] = 4;
    for (int i = 0; i < 4; ++i) b[6 + i] = (unsigned char)((tagBody >> (7 * (3 - i))) & 0x7F);
    b.insert(b.end(), frames.begin(), frames.end());
    return b;
}

// An ID3v1 tag: 128 bytes after the last frame, not a frame itself.
std::vector<unsigned char> WithTrailer(std::vector<unsigned char> b, const char* tag)
{
    std::vector<unsigned char> trailer(128, ' ');
    memcpy(&trailer[0], tag, strlen(tag));
    b.insert(b.end(), trailer.begin(), trailer.end());
    return b;
}

struct Mp3Case {
    const char* what;
    std::vector<unsigned char> bytes;
    size_t keep;       // bytes left of them
    const char* fault; // empty: nothing the format shows
};

} // namespace

TEST(Mp3Stream, ACutShowsWhereTheFileSaysSo)
{
    const size_t whole = FRAMES * FRAME_BYTES; // 40032
    const Mp3Case cases[] = {
        {"whole", Frames(FRAMES), whole, ""},
        {"cut to a tenth, inside a frame", Frames(FRAMES), whole / 10,
         "frame at byte 3753 says 417 bytes, file has 250"},
        {"cut a byte short", Frames(FRAMES), whole - 1, "frame at byte 39615 says 417 bytes, file has 416"},
        {"cut on a frame boundary, no byte count", Frames(FRAMES), 10 * FRAME_BYTES, ""},
        {"Info header, whole", WithInfo("Info", FRAMES), whole, ""},
        {"Info header, cut on a frame boundary", WithInfo("Info", FRAMES), 10 * FRAME_BYTES,
         "Xing/Info header says 40032 bytes, file has 4170"},
        {"Xing header, cut on a frame boundary", WithInfo("Xing", FRAMES), 10 * FRAME_BYTES,
         "Xing/Info header says 40032 bytes, file has 4170"},
        {"VBRI header, cut on a frame boundary", WithInfo("VBRI", FRAMES), 10 * FRAME_BYTES,
         "VBRI header says 40032 bytes, file has 4170"},
        {"ID3 tag and frames, whole", WithId3(300, Frames(4)), 310 + 4 * FRAME_BYTES, ""},
        {"ID3 tag cut", WithId3(300, Frames(4)), 200, "ID3 tag says 310 bytes, file has 200"},
        // The count is of the bytes from the first frame on, which the tag's
        // 1010 bytes would more than make up for.
        {"ID3 tag and an Info header, cut a frame short", WithId3(1000, WithInfo("Info", FRAMES)),
         1010 + whole - FRAME_BYTES, "Xing/Info header says 40032 bytes, file has 39615"},
        {"not MPEG audio at all", std::vector<unsigned char>(5000, 0x41), 5000,
         "no ID3 tag or MPEG audio frame at its start"},
        {"shorter than a frame header", Frames(1), 3, "no ID3 tag or MPEG audio frame at its start"},
        {"an ID3 tag and nothing after it", WithId3(300, Frames(4)), 310, "no MPEG audio frame after its ID3 tag"},
        {"a tag after the last frame", WithTrailer(Frames(FRAMES), "TAG"), whole + 128, ""},
    };
    for (const Mp3Case& c : cases) {
        ASSERT_LE(c.keep, c.bytes.size()) << c.what;
        std::string fault;
        bool whole = Mp3StreamWhole(&c.bytes[0], c.keep, &fault);
        EXPECT_EQ(*c.fault == 0, whole) << c.what;
        EXPECT_EQ(c.fault, fault) << c.what;
    }
}
