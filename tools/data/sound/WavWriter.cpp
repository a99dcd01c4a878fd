// Writes 16-bit mono PCM WAV files: the format every sample of the game uses.
#include "WavWriter.h"

#include "writer/WriterCommon.h"

#include <cmath>
#include <cstdint>

namespace {

// Stores the low byte first, which is the little-endian order WAV fields use.
void put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<unsigned char>& out, unsigned v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<unsigned char>& out, const char* tag)
{
    for (int i = 0; i < 4; i++) out.push_back((unsigned char)tag[i]);
}

}

bool WavWriter::Write(const std::string& path, const std::vector<float>& samples, int rate)
{
    // Each mono 16-bit sample takes two bytes, so 1000 samples give 2000 data bytes.
    const unsigned dataBytes = (unsigned)samples.size() * 2;
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // sample data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);            // PCM
    put16(out, 1);            // mono
    put32(out, rate);
    put32(out, rate * 2);     // bytes per second
    put16(out, 2);            // block align
    put16(out, 16);           // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        float c = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
        // Clamping first keeps the scaled value within ±32767, so -1 maps to -32767 and never to
        // -32768.
        int v = (int)std::lrint(c * 32767.0f);
        // The signed-to-unsigned casts keep two's-complement bits, so -1 is written as 0xFFFF.
        put16(out, (unsigned)(uint16_t)(int16_t)v);
    }
    return WriterWriteFile(path, out);
}
