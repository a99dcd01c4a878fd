// Plays a Song into 16-bit stereo samples the way the game's module player
// does, at its levels and with its panning, so a tune that ships as MP3
// sounds like one that ships as a module. Only the effects the composer
// writes are played: arpeggio, vibrato, volume and speed.
#include "SongRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979;

struct Voice {
    const SongInstrument* instrument = nullptr;
    double position = 0.0;
    bool playing = false;
    int note = 0;          // 0-based note index
    int volume = 64;
    int effect = 0, param = 0;
    int vibratoSpeed = 0, vibratoDepth = 0, vibratoPhase = 0;
};

double periodOf(int note, int offset)
{
    int n = note + offset;
    if (n < 0) n = 0;
    if (n >= SONG_NOTES) n = SONG_NOTES - 1;
    return SONG_PERIODS[n];
}

// Plays one pass of the song and hands every output frame, as the four
// channels' levels (full scale 1), to frame(const double ch[4]).
template <class Frame>
void play(const Song& song, int rate, Frame frame)
{
    // The tick count and tempo start at the tracker defaults of 6 and 125 and carry over from row
    // to row and pattern to pattern, as do the voices.
    Voice voices[SONG_CHANNELS];
    int ticks = 6, bpm = 125;
    for (int o : song.order) {
        // An order entry naming no pattern is skipped, so it adds no time to the pass.
        if (o < 0 || o >= (int)song.patterns.size()) continue;
        const SongPattern& p = song.patterns[o];
        for (int r = 0; r < SONG_ROWS; r++) {
            for (int c = 0; c < SONG_CHANNELS; c++) {
                const SongCell& cell = p.cells[r][c];
                Voice& v = voices[c];
                // An instrument number resets the voice to that instrument's volume, even on a
                // cell without a note.
                if (cell.instrument >= 1 && cell.instrument <= (int)song.instruments.size()) {
                    v.instrument = &song.instruments[cell.instrument - 1];
                    v.volume = v.instrument->volume;
                }
                // A note only restarts a channel that has had an instrument; it starts from the
                // first byte with vibrato back at phase 0.
                if (cell.note >= 1 && cell.note <= SONG_NOTES && v.instrument) {
                    v.note = cell.note - 1;
                    v.position = 0.0;
                    v.playing = true;
                    v.vibratoPhase = 0;
                }
                // Each cell overwrites the effect, so an arpeggio or vibrato lasts one row unless
                // repeated.
                v.effect = cell.effect;
                v.param = cell.param;
                if (cell.effect == FX_VOLUME) v.volume = cell.param > 64 ? 64 : cell.param;
                if (cell.effect == FX_SPEED && cell.param) {
                    if (cell.param < 32) ticks = cell.param;
                    else bpm = cell.param;
                }
                if (cell.effect == FX_VIBRATO) {
                    // A zero nibble keeps the earlier speed or depth, so 0x40 changes only the
                    // speed.
                    if (cell.param >> 4) v.vibratoSpeed = cell.param >> 4;
                    if (cell.param & 15) v.vibratoDepth = cell.param & 15;
                }
            }
            for (int t = 0; t < ticks; t++) {
                double step[SONG_CHANNELS];
                for (int c = 0; c < SONG_CHANNELS; c++) {
                    Voice& v = voices[c];
                    double period = periodOf(v.note, 0);
                    if (v.effect == FX_ARPEGGIO && v.param) {
                        // Ticks cycle through the base note, the high nibble and the low nibble in
                        // semitones: 0x47 over six ticks gives +0, +4, +7, +0, +4, +7.
                        int k = t % 3;
                        period = periodOf(v.note, k == 0 ? 0 : (k == 1 ? v.param >> 4 : v.param & 15));
                    }
                    if (v.effect == FX_VIBRATO) {
                        // The phase moves on every tick but the first and wraps at 64 steps per
                        // cycle.
                        if (t > 0) v.vibratoPhase = (v.vibratoPhase + v.vibratoSpeed) & 63;
                        // The sine is scaled to ±255, then by depth / 128 in integer steps; depth
                        // 8 peaks at 255 * 8 / 128 = 15 periods, and a larger period is a lower
                        // pitch.
                        period += std::lround(255.0 * std::sin(2.0 * PI * v.vibratoPhase / 64.0)) * v.vibratoDepth / 128;
                    }
                    // Sample bytes to advance per output frame: period 428 plays at about 8287 Hz,
                    // a step of about 0.188 at 44100 Hz.
                    step[c] = PAL_CLOCK / (2.0 * period) / rate;
                }
                // A tick lasts 2.5 / bpm seconds, rounded to whole frames: 882 frames at 125 bpm
                // and 44100 Hz.
                int samples = (int)std::lround(rate * 2.5 / bpm);
                for (int i = 0; i < samples; i++) {
                    double ch[SONG_CHANNELS] = {0, 0, 0, 0};
                    for (int c = 0; c < SONG_CHANNELS; c++) {
                        Voice& v = voices[c];
                        if (!v.playing || !v.instrument) continue;
                        const std::vector<signed char>& d = v.instrument->data;
                        size_t end = d.size();
                        // A loop counts only if it is at least four bytes and lies inside the
                        // data; otherwise the sample plays once and then falls silent.
                        bool loops = v.instrument->loopLength >= 4 && v.instrument->loopStart + v.instrument->loopLength <= end;
                        if (loops) end = v.instrument->loopStart + v.instrument->loopLength;
                        if (v.position >= end) {
                            if (!loops) {
                                v.playing = false;
                                continue;
                            }
                            // The overshoot past the loop's end is carried into the loop, so a
                            // large step still lands inside it.
                            v.position = v.instrument->loopStart + std::fmod(v.position - v.instrument->loopStart, (double)v.instrument->loopLength);
                        }
                        size_t a = (size_t)v.position;
                        size_t b = a + 1;
                        // The byte after the last one is the loop's first byte, or the last byte
                        // again for a one-shot sample.
                        if (b >= end) b = loops ? v.instrument->loopStart : a;
                        double frac = v.position - (double)a;
                        double s = (d[a] * (1.0 - frac) + d[b] * frac) / 128.0;
                        ch[c] = s * v.volume / 64.0;
                        v.position += step[c];
                    }
                    frame(ch);
                }
            }
        }
    }
}

// Levels beyond full scale are clipped rather than wrapped.
short toSample(double v)
{
    return (short)std::lround(32767.0 * std::max(-1.0, std::min(1.0, v)));
}

}

std::vector<short> SongRenderer::Render(const Song& song, int rate)
{
    std::vector<short> out;
    play(song, rate, [&](const double* ch) {
        double l = 0.0, r = 0.0;
        for (int c = 0; c < SONG_CHANNELS; c++) {
            // Every channel reaches both sides, at the near gain on the side it leans to and the
            // far gain on the other.
            l += ch[c] * (CHANNEL_LEANS_LEFT[c] ? PLAYER_NEAR_GAIN : PLAYER_FAR_GAIN);
            r += ch[c] * (CHANNEL_LEANS_LEFT[c] ? PLAYER_FAR_GAIN : PLAYER_NEAR_GAIN);
        }
        out.push_back(toSample(l));
        out.push_back(toSample(r));
    });
    return out;
}

void SongRenderer::ChannelPower(const Song& song, int rate, double power[SONG_CHANNELS])
{
    double sum[SONG_CHANNELS] = {0, 0, 0, 0};
    long frames = 0;
    play(song, rate, [&](const double* ch) {
        for (int c = 0; c < SONG_CHANNELS; c++) sum[c] += ch[c] * ch[c];
        frames++;
    });
    // The mean square level of each channel over one pass, or zero for a song that yields no
    // frames.
    for (int c = 0; c < SONG_CHANNELS; c++) power[c] = frames ? sum[c] / frames : 0.0;
}
