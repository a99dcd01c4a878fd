// A four-channel tracker song as our composer makes it and our module writer
// and renderer read it: instruments of signed 8-bit samples, patterns of 64
// rows and the order in which the patterns play.
#ifndef TRUNDLETS_TOOLS_SONG_H
#define TRUNDLETS_TOOLS_SONG_H

#include <string>
#include <vector>

const int SONG_ROWS = 64;        // rows of every pattern
const int SONG_CHANNELS = 4;
const int SONG_NOTES = 36;       // three octaves, C-1 to B-3
const int SONG_MAX_INSTRUMENTS = 31;

// The effects the composer uses (tracker effect numbers).
const int FX_ARPEGGIO = 0x0;
const int FX_VIBRATO = 0x4;
const int FX_VOLUME = 0xC;
const int FX_SPEED = 0xF;        // below 32: ticks per row; 32 and above: tempo

struct SongCell {
    unsigned char note = 0;        // 0 none, 1 to SONG_NOTES for C-1 .. B-3
    unsigned char instrument = 0;  // 0 keeps the channel's instrument, else 1 to 31
    unsigned char effect = 0;
    unsigned char param = 0;
};

struct SongPattern {
    SongCell cells[SONG_ROWS][SONG_CHANNELS];
};

struct SongInstrument {
    std::string name;
    std::vector<signed char> data;   // even length; a one-shot sample starts with two zero bytes
    int volume = 64;                 // 0 to 64
    size_t loopStart = 0;            // bytes, even
    size_t loopLength = 0;           // bytes, even; 0 plays once
};

class Song {
public:
    std::string title;
    std::vector<SongInstrument> instruments;   // instrument n is entry n - 1
    std::vector<SongPattern> patterns;
    std::vector<int> order;                    // pattern numbers, at most 128
};

// Amiga periods of C-1 .. B-3: a sample plays at PAL_CLOCK / (2 * period) Hz.
extern const int SONG_PERIODS[SONG_NOTES];
const double PAL_CLOCK = 7093789.2;

#endif
