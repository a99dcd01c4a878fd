// Writes a Song as a classic four-channel "M.K." tracker module: 20-byte
// title, 31 sample headers, the order table, the tag, the patterns of four
// bytes per cell, then the signed 8-bit sample data. Lengths count 16-bit
// words and are big-endian, as on the machine the format comes from.
#include "ModWriter.h"

#include "writer/WriterCommon.h"

#include <algorithm>

const int SONG_PERIODS[SONG_NOTES] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};

namespace {

const int TITLE_LENGTH = 20;
const int SAMPLE_NAME_LENGTH = 22;
const int ORDER_SLOTS = 128;
const int RESTART_BYTE = 127;       // the customary value: restart from the first order
const size_t MAX_SAMPLE_BYTES = 131070;

void putText(std::vector<unsigned char>& out, const std::string& text, size_t length)
{
    for (size_t i = 0; i < length; i++) out.push_back(i < text.size() ? (unsigned char)text[i] : 0);
}

void putWord(std::vector<unsigned char>& out, size_t words)
{
    out.push_back((unsigned char)((words >> 8) & 0xFF));
    out.push_back((unsigned char)(words & 0xFF));
}

}

std::vector<unsigned char> ModWriter::Build(const Song& song)
{
    std::vector<unsigned char> out;
    putText(out, song.title, TITLE_LENGTH);
    for (int i = 0; i < SONG_MAX_INSTRUMENTS; i++) {
        if (i < (int)song.instruments.size()) {
            const SongInstrument& ins = song.instruments[i];
            size_t bytes = ins.data.size() & ~(size_t)1;
            if (bytes > MAX_SAMPLE_BYTES) bytes = MAX_SAMPLE_BYTES;
            putText(out, ins.name, SAMPLE_NAME_LENGTH);
            putWord(out, bytes / 2);
            out.push_back(0);   // finetune
            out.push_back((unsigned char)(ins.volume < 0 ? 0 : (ins.volume > 64 ? 64 : ins.volume)));
            if (ins.loopLength >= 2 && ins.loopStart + ins.loopLength <= bytes) {
                putWord(out, ins.loopStart / 2);
                putWord(out, ins.loopLength / 2);
            } else {
                putWord(out, 0);
                putWord(out, 1);    // one word: the customary "no loop"
            }
        } else {
            putText(out, "", SAMPLE_NAME_LENGTH);
            putWord(out, 0);
            out.push_back(0);
            out.push_back(0);
            putWord(out, 0);
            putWord(out, 1);
        }
    }
    size_t orders = song.order.size() > (size_t)ORDER_SLOTS ? ORDER_SLOTS : song.order.size();
    out.push_back((unsigned char)orders);
    out.push_back(RESTART_BYTE);
    for (int i = 0; i < ORDER_SLOTS; i++) out.push_back(i < (int)orders ? (unsigned char)song.order[i] : 0);
    out.push_back('M'); out.push_back('.'); out.push_back('K'); out.push_back('.');
    // A player counts the patterns from the highest order entry and expects
    // the samples right after them: exactly those patterns are written, an
    // empty one standing in for any the song lacks.
    int patternCount = 0;
    for (size_t i = 0; i < orders; i++) patternCount = std::max(patternCount, song.order[i] + 1);
    const SongPattern empty;
    for (int n = 0; n < patternCount; n++) {
        const SongPattern& p = n < (int)song.patterns.size() ? song.patterns[n] : empty;
        for (int r = 0; r < SONG_ROWS; r++) {
            for (int c = 0; c < SONG_CHANNELS; c++) {
                const SongCell& cell = p.cells[r][c];
                int period = (cell.note >= 1 && cell.note <= SONG_NOTES) ? SONG_PERIODS[cell.note - 1] : 0;
                out.push_back((unsigned char)((cell.instrument & 0xF0) | ((period >> 8) & 0x0F)));
                out.push_back((unsigned char)(period & 0xFF));
                out.push_back((unsigned char)(((cell.instrument & 0x0F) << 4) | (cell.effect & 0x0F)));
                out.push_back(cell.param);
            }
        }
    }
    for (const SongInstrument& ins : song.instruments) {
        size_t bytes = ins.data.size() & ~(size_t)1;
        if (bytes > MAX_SAMPLE_BYTES) bytes = MAX_SAMPLE_BYTES;
        for (size_t i = 0; i < bytes; i++) out.push_back((unsigned char)ins.data[i]);
    }
    return out;
}

bool ModWriter::Write(const std::string& path, const Song& song)
{
    return WriterWriteFile(path, Build(song));
}
