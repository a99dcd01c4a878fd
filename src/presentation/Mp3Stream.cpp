// Walks an MP3's ID3v2 tag and MPEG audio frames by their declared sizes.
#include "presentation/Mp3Stream.h"

#include <stdio.h>
#include <string.h>

namespace {

// ID3v2: "ID3", version (2), flags (1), a 28-bit size in four 7-bit bytes
// that counts the bytes after the 10-byte header (and a 10-byte footer when
// flag bit 4 is set).
const size_t ID3_HEADER = 10;
const size_t ID3_FLAGS_AT = 5;
const size_t ID3_SIZE_AT = 6;
const unsigned ID3_FOOTER_FLAG = 0x10;

const size_t FRAME_HEADER = 4;
const unsigned VERSION_MPEG1 = 3;
const unsigned VERSION_RESERVED = 1;
const unsigned LAYER_RESERVED = 0;
const unsigned LAYER_1 = 3;
const unsigned LAYER_3 = 1;
const unsigned BITRATE_FREE = 0;
const unsigned BITRATE_BAD = 15;
const unsigned RATE_RESERVED = 3;
const unsigned CHANNELS_MONO = 3;

// kbit/s by [MPEG1 or not][layer 1, 2, 3][bitrate index].
const unsigned BITRATES[2][3][15] = {
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
};
// Hz by [version bits: 2.5, reserved, 2, 1][rate index].
const unsigned RATES[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// The Xing/Info tag sits after the side information of the first frame:
// flags (4 bytes), then the frame count when flag bit 0 is set and the byte
// count when bit 1 is. VBRI sits 32 bytes after the frame header: version,
// delay and quality (2 bytes each), then the byte count.
const size_t XING_SIDE_INFO[2][2] = {{17, 9}, {32, 17}}; // [MPEG1][mono]
const unsigned XING_FRAMES_FLAG = 1;
const unsigned XING_BYTES_FLAG = 2;
const size_t VBRI_AT = FRAME_HEADER + 32;
const size_t VBRI_BYTES_AT = 10;

unsigned BigEndian(const unsigned char* p)
{
    return ((unsigned)p[0] << 24) | ((unsigned)p[1] << 16) | ((unsigned)p[2] << 8) | p[3];
}

// Length in bytes of the frame whose header is at p; 0 when p holds no frame
// header whose length the header gives.
size_t FrameLength(const unsigned char* p)
{
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
    unsigned version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
    unsigned bitrate = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    if (version == VERSION_RESERVED || layer == LAYER_RESERVED || bitrate == BITRATE_FREE ||
        bitrate == BITRATE_BAD || rateIndex == RATE_RESERVED)
        return 0;
    bool mpeg1 = version == VERSION_MPEG1;
    unsigned long bits = BITRATES[mpeg1][LAYER_1 - layer][bitrate] * 1000ul;
    unsigned long rate = RATES[version][rateIndex];
    if (layer == LAYER_1) return (12 * bits / rate + padding) * 4;
    if (layer == LAYER_3 && !mpeg1) return 72 * bits / rate + padding;
    return 144 * bits / rate + padding;
}

bool Cut(const char* what, unsigned long says, unsigned long has, std::string* fault)
{
    char line[160];
    snprintf(line, sizeof line, "%s says %lu bytes, file has %lu", what, says, has);
    *fault = line;
    return false;
}

// The byte count of a Xing/Info or VBRI header in the frame at p of length n,
// counted from that frame; 0 when it carries none.
unsigned long DeclaredBytes(const unsigned char* p, size_t n, const char** what)
{
    bool mpeg1 = ((p[1] >> 3) & 3) == VERSION_MPEG1;
    bool mono = (p[3] >> 6) == CHANNELS_MONO;
    size_t at = FRAME_HEADER + XING_SIDE_INFO[mpeg1][mono];
    if (at + 16 <= n && (memcmp(p + at, "Xing", 4) == 0 || memcmp(p + at, "Info", 4) == 0)) {
        unsigned flags = BigEndian(p + at + 4);
        if (!(flags & XING_BYTES_FLAG)) return 0;
        *what = "Xing/Info header";
        return BigEndian(p + at + 8 + ((flags & XING_FRAMES_FLAG) ? 4 : 0));
    }
    if (VBRI_AT + VBRI_BYTES_AT + 4 <= n && memcmp(p + VBRI_AT, "VBRI", 4) == 0) {
        *what = "VBRI header";
        return BigEndian(p + VBRI_AT + VBRI_BYTES_AT);
    }
    return 0;
}

} // namespace

bool Mp3StreamWhole(const unsigned char* b, size_t length, std::string* fault)
{
    size_t at = 0;
    if (length >= ID3_HEADER && memcmp(b, "ID3", 3) == 0) {
        unsigned long size = ID3_HEADER;
        for (int i = 0; i < 4; ++i) size += (unsigned long)(b[ID3_SIZE_AT + i] & 0x7F) << (7 * (3 - i));
        if (b[ID3_FLAGS_AT] & ID3_FOOTER_FLAG) size += ID3_HEADER;
        if (size > length) return Cut("ID3 tag", size, length, fault);
        at = size;
    }
    size_t first = at + FRAME_HEADER <= length ? FrameLength(b + at) : 0;
    if (first == 0) {
        *fault = at == 0 ? "no ID3 tag or MPEG audio frame at its start"
                         : "no MPEG audio frame after its ID3 tag";
        return false;
    }
    const char* what = "";
    unsigned long declared = DeclaredBytes(b + at, length - at < first ? length - at : first, &what);
    if (declared > length - at) return Cut(what, declared, length - at, fault);
    while (at + FRAME_HEADER <= length) {
        size_t n = FrameLength(b + at);
        if (n == 0) break;
        if (n > length - at) {
            char line[160];
            snprintf(line, sizeof line, "frame at byte %lu says %lu bytes, file has %lu", (unsigned long)at,
                     (unsigned long)n, (unsigned long)(length - at));
            *fault = line;
            return false;
        }
        at += n;
    }
    return true;
}
