// A seeded composer of four-channel songs. Channel 1 carries the drums
// (one voice: kick, snare and hats take turns), channel 2 the bass, channel 3
// the chords as tracker arpeggios, channel 4 the melody. Every pattern is
// four bars of sixteen rows with one chord per bar. Instruments are
// synthesised here too, additively, one band-limited cycle at a time, so
// the looped parts of the pitched samples join without a seam.
#include "Composer.h"

#include "NoiseSource.h"
#include "SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979;
const int BAR_ROWS = 16;
const int BARS = SONG_ROWS / BAR_ROWS;
const int DRUM_RATE = 16574;           // Hz at which a sample plays at C-3
const int DRUM_NOTE = 24;              // C-3, 0-based
const int TREBLE_CYCLE = 32;           // samples per cycle: C-2 sounds near middle C
const int LOW_CYCLE = 64;              // an octave lower for bass and chords
const int MAX_ORDERS = 128;
const int MAX_VOLUME = 64;

// Every song, module or MP3, comes out of the player at this loudness
// (mean power of both sides, dB of full scale) where its parts can reach it;
// a channel may be turned up this far to get there.
const double TARGET_LOUDNESS_DB = -20.0;
const double MAX_BOOST = 2.5;          // amplitude, about 8 dB
const int MEASURE_RATE = 22050;        // Hz; plenty to weigh the channels
// The channels the player leans left and right (CHANNEL_LEANS_LEFT).
const int LEFT_A = 0, LEFT_B = 3, RIGHT_A = 1, RIGHT_B = 2;

enum Instrument { INS_KICK = 1, INS_SNARE, INS_HAT, INS_OPEN_HAT, INS_BASS, INS_CHORD, INS_LEAD, INS_BELL };

const int SCALES[][7] = {
    {0, 2, 4, 5, 7, 9, 11},   // major
    {0, 2, 3, 5, 7, 8, 10},   // natural minor
    {0, 2, 3, 5, 7, 9, 10},   // dorian
    {0, 2, 4, 5, 7, 9, 10},   // mixolydian
    {0, 2, 3, 5, 7, 8, 11},   // harmonic minor
    {0, 2, 4, 6, 7, 9, 11},   // lydian
};
enum { SCALE_MAJOR, SCALE_MINOR, SCALE_DORIAN, SCALE_MIXOLYDIAN, SCALE_HARMONIC, SCALE_LYDIAN };

// Drum grooves, one bar each: K kick, S snare, s ghost snare, h hat, o open hat.
const char* const GROOVES[] = {
    "K.h.S.h.K.hKS.h.",   // 0 rock
    "K.h.S.hKh.K.S.h.",   // 1 breakbeat
    "K...h...S...h..h",   // 2 half time
    "K..hS..hK..hS.hh",   // 3 shuffle
    "K.S.S.S.K.S.SsSs",   // 4 march
    "K.hoS.hoK.hoS.ho",   // 5 four to the floor
    "K.hsS.hsK.K.S.hs",   // 6 funk
};
const char* const FILLS[] = {
    "K.S.S.SsS.SsSSSS",
    "K.h.S.SsSsSsSSSo",
    "K...S...S.S.SSSS",
};

// Bass figures, one bar: R root, F fifth, O octave, T third, A approach
// (a step below the next bar's root), '-' hold, '.' silence.
const char* const BASS_FIGURES[] = {
    "R.R.R.R.F.F.O.F.",   // 0 eighths
    "R-------F-------",   // 1 halves
    "R..R..O.R..F..R.",   // 2 syncopated
    "R---T---F---A---",   // 3 walking
    "R.O.R.O.R.O.R.O.",   // 4 octaves
    "R-.RR-.FR-.OF-.A",   // 5 funk
};

// Chord rhythms, one bar: x strike, '-' hold, '.' silence.
const char* const CHORD_RHYTHMS[] = {
    "x---------------",   // 0 held
    "x-..x-..x-..x-.x",   // 1 stabs
    "..x-..x-..x-..x-",   // 2 off-beat
    "x-----x-----x---",   // 3 dotted
};

// Melody rhythms, one bar: x note, '-' hold, '.' rest.
const char* const RHYTHMS[] = {
    "x---x-x-x---x---",
    "x-x-x---x-x-x---",
    "x-----x-x-------",
    "x--x--x-x---x-x-",
    "x---x---x---x---",
    "x-x-x-x-x---x---",
    "..x-x-x-x---x---",
    "x-------x-x-x-x-",
    "x--x--x---x-x---",
    "x---x-x-----x-x-",
    "x-x-x-x-x-x-x-x-",
    "x-----x-----x---",
};
const char* const CADENCES[] = {
    "x---x---x-------",
    "x-x-x-----------",
    "x-------x-------",
    "x-x-x-x-x-------",
};

// Progressions: four chords, as scale degrees 0 to 6.
const int VERSE_PROGRESSIONS[][4] = {
    {0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 4, 0}, {0, 3, 5, 4}, {0, 6, 5, 4}, {0, 2, 5, 6}, {0, 5, 1, 4}, {0, 3, 0, 4},
};
const int CHORUS_PROGRESSIONS[][4] = {
    {3, 4, 0, 0}, {5, 3, 0, 4}, {3, 0, 4, 4}, {5, 4, 3, 4}, {3, 4, 5, 4}, {1, 4, 0, 4},
};
const int BRIDGE_PROGRESSIONS[][4] = {
    {5, 5, 3, 3}, {3, 3, 4, 4}, {1, 1, 4, 4}, {5, 2, 3, 4},
};

enum Lead { LEAD_PULSE, LEAD_SAW, LEAD_SQUARE, LEAD_SOFT, LEAD_FLUTE };

struct MoodRecipe {
    int scale;
    int tempoLow, tempoHigh;
    int ticks;                // ticks per row: the speed of arpeggios and vibrato
    int groove, bassFigure, chordRhythm, lead;
    int density;              // 0 sparse melody, 2 busy
};

const MoodRecipe RECIPES[MOOD_COUNT] = {
    {SCALE_MAJOR, 116, 132, 6, 0, 0, 1, LEAD_PULSE, 1},         // cheery
    {SCALE_MINOR, 138, 156, 4, 1, 4, 0, LEAD_SAW, 1},           // driving
    {SCALE_HARMONIC, 86, 100, 6, 2, 1, 0, LEAD_FLUTE, 0},       // mysterious
    {SCALE_MIXOLYDIAN, 106, 120, 6, 3, 3, 2, LEAD_SQUARE, 1},   // bouncy
    {SCALE_MINOR, 78, 92, 6, 2, 1, 3, LEAD_SOFT, 0},            // melancholic
    {SCALE_LYDIAN, 122, 138, 5, 4, 0, 0, LEAD_SAW, 1},          // heroic
    {SCALE_DORIAN, 98, 112, 6, 6, 5, 1, LEAD_PULSE, 2},         // funky
    {SCALE_HARMONIC, 130, 148, 4, 5, 4, 1, LEAD_SQUARE, 1},     // tense
};

// ---- instruments ----

enum Shape { SHAPE_SAW, SHAPE_SQUARE, SHAPE_PULSE, SHAPE_TRIANGLE, SHAPE_ORGAN, SHAPE_SINE };

std::vector<double> oneCycle(int n, Shape shape, double brightness, double pulseWidth)
{
    std::vector<double> w(n, 0.0);
    for (int h = 1; h < n / 2; h++) {
        double a = 0.0;
        switch (shape) {
        case SHAPE_SAW: a = 1.0 / h; break;
        case SHAPE_SQUARE: a = (h % 2) ? 1.0 / h : 0.0; break;
        case SHAPE_PULSE: a = std::sin(PI * h * pulseWidth) / h; break;
        case SHAPE_TRIANGLE: a = (h % 2) ? ((h % 4 == 1) ? 1.0 : -1.0) / (h * h) : 0.0; break;
        case SHAPE_ORGAN: a = (h == 1) ? 1.0 : (h == 2) ? 0.6 : (h == 3) ? 0.35 : (h == 4) ? 0.2 : (h == 6) ? 0.1 : 0.0; break;
        case SHAPE_SINE: a = (h == 1) ? 1.0 : (h == 2) ? 0.12 : (h == 3) ? 0.05 : 0.0; break;
        }
        a /= 1.0 + std::pow(h / brightness, 4.0);
        for (int k = 0; k < n; k++) w[k] += a * std::sin(2.0 * PI * h * k / n);
    }
    double peak = 0.0;
    for (double v : w) peak = std::max(peak, std::fabs(v));
    if (peak > 0.0)
        for (double& v : w) v /= peak;
    return w;
}

struct PitchedRecipe {
    int cycle;
    Shape shape;
    double pulseWidth;
    double brightStart, brightEnd;   // harmonics let through at the attack and in the sustain
    int attackCycles, headCycles, loopCycles;
    double sustain;                  // level of the looped part
    int volume;
};

signed char toByte(double v)
{
    long s = std::lround(v * 127.0);
    return (signed char)std::max(-127L, std::min(127L, s));
}

SongInstrument makePitched(const char* name, const PitchedRecipe& r)
{
    SongInstrument ins;
    ins.name = name;
    ins.volume = r.volume;
    const int decayCycles = std::max(1, r.headCycles - r.attackCycles);
    for (int c = 0; c < r.headCycles + r.loopCycles; c++) {
        double along = std::min(1.0, (double)std::max(0, c - r.attackCycles) / decayCycles);
        double fall = std::exp(-4.0 * along);
        double bright = r.brightEnd + (r.brightStart - r.brightEnd) * fall;
        double amp = r.sustain + (1.0 - r.sustain) * fall;
        if (c < r.attackCycles) amp *= (double)(c + 1) / (r.attackCycles + 1);
        std::vector<double> w = oneCycle(r.cycle, r.shape, bright, r.pulseWidth);
        for (double v : w) ins.data.push_back(toByte(0.96 * amp * v));
    }
    ins.loopStart = (size_t)r.headCycles * r.cycle;
    ins.loopLength = (size_t)r.loopCycles * r.cycle;
    return ins;
}

SongInstrument makeDrum(const char* name, int volume, double seconds, NoiseSource& noise,
                        double toneStart, double toneEnd, double toneGlide, double toneDecay, double toneLevel,
                        double noiseDecay, double noiseLevel, double noiseBright)
{
    SongInstrument ins;
    ins.name = name;
    ins.volume = volume;
    const int n = ((int)(seconds * DRUM_RATE)) & ~1;
    ins.data.assign(2, 0);   // a one-shot sample begins with two silent bytes
    double phase = 0.0, low = 0.0, prev = 0.0;
    std::vector<double> v;
    for (int i = 0; i < n; i++) {
        double t = (double)i / DRUM_RATE;
        double f = toneEnd + (toneStart - toneEnd) * std::exp(-t / toneGlide);
        phase += 2.0 * PI * f / DRUM_RATE;
        double tone = toneLevel * std::sin(phase) * std::exp(-t / toneDecay);
        double white = noise.White();
        low += noiseBright * (white - low);             // brightness 1: white; lower: darker
        double hiss = noiseBright > 0.99 ? white - prev : low;
        prev = white;
        double s = tone + noiseLevel * hiss * std::exp(-t / noiseDecay);
        v.push_back(std::tanh(1.4 * s));
    }
    double peak = 0.0;
    for (double x : v) peak = std::max(peak, std::fabs(x));
    for (double x : v) ins.data.push_back(toByte(peak > 0 ? 0.97 * x / peak : 0.0));
    if (ins.data.size() % 2) ins.data.push_back(0);
    return ins;
}

std::vector<SongInstrument> makeInstruments(const MoodRecipe& mood, NoiseSource& rng)
{
    std::vector<SongInstrument> ins;
    NoiseSource noise(rng.Next());
    double punch = 0.8 + 0.4 * rng.Unit();
    ins.push_back(makeDrum("kick", 64, 0.32, noise, 150.0 * punch, 44.0, 0.03, 0.16, 1.0, 0.01, 0.4, 0.3));
    ins.push_back(makeDrum("snare", 52, 0.24, noise, 200.0, 170.0, 0.02, 0.05, 0.6, 0.10 + 0.05 * rng.Unit(), 1.0, 0.6));
    ins.push_back(makeDrum("hat", 30, 0.07, noise, 0.0, 0.0, 1.0, 1.0, 0.0, 0.018, 1.0, 1.0));
    ins.push_back(makeDrum("open hat", 28, 0.30, noise, 0.0, 0.0, 1.0, 1.0, 0.0, 0.11, 1.0, 1.0));

    const PitchedRecipe bassRecipes[] = {
        {LOW_CYCLE, SHAPE_SAW, 0.5, 14.0, 4.0, 1, 60, 4, 0.55, 58},
        {LOW_CYCLE, SHAPE_SQUARE, 0.5, 10.0, 3.0, 1, 40, 4, 0.6, 50},
        {LOW_CYCLE, SHAPE_PULSE, 0.3, 18.0, 3.5, 1, 80, 4, 0.5, 56},
    };
    ins.push_back(makePitched("bass", bassRecipes[rng.Below(3)]));

    const PitchedRecipe chordRecipes[] = {
        {LOW_CYCLE, SHAPE_ORGAN, 0.5, 8.0, 8.0, 6, 24, 4, 0.8, 26},
        {LOW_CYCLE, SHAPE_PULSE, 0.25, 9.0, 5.0, 3, 60, 4, 0.5, 24},
        {LOW_CYCLE, SHAPE_TRIANGLE, 0.5, 12.0, 12.0, 4, 20, 4, 0.85, 30},
    };
    int chord = mood.chordRhythm == 0 ? (rng.Below(2) ? 0 : 2) : 1;
    ins.push_back(makePitched("chords", chordRecipes[chord]));

    PitchedRecipe lead;
    switch (mood.lead) {
    case LEAD_PULSE: lead = {TREBLE_CYCLE, SHAPE_PULSE, 0.2 + 0.1 * rng.Unit(), 12.0, 6.0, 2, 48, 8, 0.7, 40}; break;
    case LEAD_SAW: lead = {TREBLE_CYCLE, SHAPE_SAW, 0.5, 14.0, 6.0, 2, 64, 8, 0.65, 38}; break;
    case LEAD_SQUARE: lead = {TREBLE_CYCLE, SHAPE_SQUARE, 0.5, 12.0, 5.0, 1, 40, 8, 0.6, 36}; break;
    case LEAD_SOFT: lead = {TREBLE_CYCLE, SHAPE_TRIANGLE, 0.5, 8.0, 8.0, 6, 40, 8, 0.8, 46}; break;
    default: lead = {TREBLE_CYCLE, SHAPE_SINE, 0.5, 4.0, 4.0, 8, 30, 8, 0.85, 48}; break;
    }
    ins.push_back(makePitched("lead", lead));
    ins.push_back(makePitched("bell", {TREBLE_CYCLE, SHAPE_SINE, 0.5, 6.0, 3.0, 0, 160, 8, 0.12, 40}));
    return ins;
}

// ---- harmony and melody ----

int floorDiv(int a, int b)
{
    return (a >= 0) ? a / b : -((-a + b - 1) / b);
}

struct Harmony {
    const int* scale;
    int key;
    int semis(int degree) const { return 12 * floorDiv(degree, 7) + scale[degree - 7 * floorDiv(degree, 7)]; }
    bool inChord(int degree, int chordDegree) const
    {
        int d = ((degree - chordDegree) % 7 + 7) % 7;
        return d == 0 || d == 2 || d == 4;
    }
};

struct MelodyNote {
    int onset;      // row within the bar
    int length;     // rows
    int degree;     // scale degree from the key's tonic in the melody octave
};
typedef std::vector<MelodyNote> Bar;

Bar rhythmOf(const char* pattern)
{
    Bar bar;
    for (int r = 0; r < BAR_ROWS; r++) {
        if (pattern[r] != 'x') continue;
        int len = 1;
        while (r + len < BAR_ROWS && pattern[r + len] == '-') len++;
        bar.push_back({r, len, 0});
    }
    return bar;
}

int nearestChordTone(const Harmony& h, int degree, int chordDegree, int lo, int hi)
{
    for (int d = 0; d < 4; d++) {
        if (degree - d >= lo && h.inChord(degree - d, chordDegree)) return degree - d;
        if (degree + d <= hi && h.inChord(degree + d, chordDegree)) return degree + d;
    }
    return degree;
}

struct MelodyRange {
    int lo, hi, centre;
};

void fillPitches(Bar& bar, const Harmony& h, int chordDegree, int& previous, const MelodyRange& range, NoiseSource& rng)
{
    for (MelodyNote& n : bar) {
        int step;
        int r = rng.Below(100);
        if (r < 30) step = 1;
        else if (r < 58) step = -1;
        else if (r < 68) step = 2;
        else if (r < 78) step = -2;
        else if (r < 86) step = 0;
        else step = rng.Below(2) ? 3 : -4;
        // Drift back towards the middle of the range.
        if (previous > range.centre + 3 && step > 0) step = -step;
        if (previous < range.centre - 3 && step < 0) step = -step;
        int d = previous + step;
        if (d > range.hi) d = range.hi - (d - range.hi);
        if (d < range.lo) d = range.lo + (range.lo - d);
        bool strong = n.onset % 8 == 0 || n.length >= 6;
        if (strong) {
            d = nearestChordTone(h, d, chordDegree, range.lo, range.hi);
            // A melody that lands on the same chord tone again and again
            // stalls; move on to the next one in the direction of travel.
            if (d == previous && rng.Below(10) < 7) {
                int dir = step < 0 ? -1 : 1;
                int e = nearestChordTone(h, d + 2 * dir, chordDegree, range.lo, range.hi);
                if (e >= range.lo && e <= range.hi) d = e;
            }
        }
        n.degree = d;
        previous = d;
    }
}

// The same rhythm and contour over another chord: strong notes move to the
// nearest tone of the new chord.
Bar refit(const Bar& bar, const Harmony& h, int chordDegree, const MelodyRange& range)
{
    Bar out = bar;
    for (MelodyNote& n : out) {
        bool strong = n.onset % 8 == 0 || n.length >= 6;
        if (strong) n.degree = nearestChordTone(h, n.degree, chordDegree, range.lo, range.hi);
    }
    return out;
}

Bar cadence(const char* pattern, const Harmony& h, int chordDegree, bool home, int& previous, const MelodyRange& range, NoiseSource& rng)
{
    Bar bar = rhythmOf(pattern);
    fillPitches(bar, h, chordDegree, previous, range, rng);
    if (!bar.empty()) {
        int target = home ? (std::abs(previous - 7) < std::abs(previous) ? 7 : 0) : nearestChordTone(h, previous, chordDegree, range.lo, range.hi);
        if (home && !h.inChord(target, chordDegree)) target = nearestChordTone(h, target, chordDegree, range.lo, range.hi);
        bar.back().degree = target;
        previous = target;
    }
    return bar;
}

struct Section {
    const int* chords;        // four scale degrees
    std::vector<Bar> melody;  // four bars (a bar may be empty)
    int melodyInstrument = INS_LEAD;
    int groove = 0;
    bool fillAtEnd = false;
    bool sparseChords = false;
    bool heldBass = false;
    bool firstOfSong = false;
};

struct Writer {
    const Harmony& h;
    int melodyBase;           // 0-based note index of degree 0 in the melody
    int ticks, bpm;
    int bassFigure, chordRhythm;

    static void put(SongCell& c, int note0, int instrument, int effect = 0, int param = 0)
    {
        if (note0 >= 0) {
            // Fold into the format's three octaves rather than flatten the line.
            while (note0 >= SONG_NOTES) note0 -= 12;
            c.note = (unsigned char)(note0 + 1);
        }
        c.instrument = (unsigned char)instrument;
        c.effect = (unsigned char)effect;
        c.param = (unsigned char)param;
    }
    static void effect(SongCell& c, int effect, int param)
    {
        c.effect = (unsigned char)effect;
        c.param = (unsigned char)param;
    }

    int chordRoot(int degree) const { return ((h.key + h.semis(degree)) % 12 + 12) % 12; }

    void drums(SongPattern& p, const Section& s, int fill) const
    {
        for (int bar = 0; bar < BARS; bar++) {
            const char* g = (s.fillAtEnd && bar == BARS - 1) ? FILLS[fill] : GROOVES[s.groove];
            for (int r = 0; r < BAR_ROWS; r++) {
                SongCell& c = p.cells[bar * BAR_ROWS + r][0];
                bool late = bar == BARS - 1 && r >= 8;
                switch (g[r]) {
                case 'K': put(c, DRUM_NOTE, INS_KICK); break;
                case 'S': put(c, DRUM_NOTE, INS_SNARE, FX_VOLUME, (s.fillAtEnd && late) ? 40 + 3 * (r - 8) : 52); break;
                case 's': put(c, DRUM_NOTE, INS_SNARE, FX_VOLUME, 18); break;
                case 'h': put(c, DRUM_NOTE, INS_HAT, FX_VOLUME, (r % 4 == 0) ? 34 : 24); break;
                case 'o': put(c, DRUM_NOTE, INS_OPEN_HAT); break;
                default: break;
                }
            }
        }
    }

    void bass(SongPattern& p, const Section& s) const
    {
        for (int bar = 0; bar < BARS; bar++) {
            int root = chordRoot(s.chords[bar]);
            int third = (h.semis(s.chords[bar] + 2) - h.semis(s.chords[bar]) + 24) % 12;
            int fifth = (h.semis(s.chords[bar] + 4) - h.semis(s.chords[bar]) + 24) % 12;
            int next = chordRoot(s.chords[(bar + 1) % BARS]);
            const char* fig = s.heldBass ? BASS_FIGURES[1] : BASS_FIGURES[bassFigure];
            for (int r = 0; r < BAR_ROWS; r++) {
                SongCell& c = p.cells[bar * BAR_ROWS + r][1];
                int note = -1;
                switch (fig[r]) {
                case 'R': note = root; break;
                case 'F': note = root + fifth; break;
                case 'O': note = root + 12; break;
                case 'T': note = root + third; break;
                case 'A': note = (next > root ? next - 1 : next + 11); break;
                case '.': if (r == 0 || fig[r - 1] != '.') effect(c, FX_VOLUME, 0); break;
                default: break;
                }
                if (note >= 0) put(c, note, INS_BASS);
            }
        }
    }

    void chords(SongPattern& p, const Section& s) const
    {
        const char* rhythm = s.sparseChords ? CHORD_RHYTHMS[0] : CHORD_RHYTHMS[chordRhythm];
        for (int bar = 0; bar < BARS; bar++) {
            int deg = s.chords[bar];
            int third = h.semis(deg + 2) - h.semis(deg);
            int fifth = h.semis(deg + 4) - h.semis(deg);
            int arp = (third << 4) | fifth;
            int root = 12 + chordRoot(deg);
            for (int r = 0; r < BAR_ROWS; r++) {
                SongCell& c = p.cells[bar * BAR_ROWS + r][2];
                if (rhythm[r] == 'x') put(c, root, INS_CHORD, FX_ARPEGGIO, arp);
                else if (rhythm[r] == '-') effect(c, FX_ARPEGGIO, arp);
                else if (r == 0 || rhythm[r - 1] != '.') effect(c, FX_VOLUME, 0);
            }
        }
    }

    void melody(SongPattern& p, const Section& s) const
    {
        for (int bar = 0; bar < BARS; bar++) {
            const Bar& notes = s.melody[bar];
            int base = bar * BAR_ROWS;
            for (size_t i = 0; i < notes.size(); i++) {
                const MelodyNote& n = notes[i];
                int row = base + n.onset;
                put(p.cells[row][3], melodyBase + h.semis(n.degree), s.melodyInstrument);
                // Long notes sing with vibrato once they have settled.
                for (int k = 2; k < n.length; k++) effect(p.cells[row + k][3], FX_VIBRATO, 0x42);
                int end = row + n.length;
                int nextOnset = (i + 1 < notes.size()) ? base + notes[i + 1].onset : base + BAR_ROWS;
                if (end < nextOnset && end < SONG_ROWS) effect(p.cells[end][3], FX_VOLUME, 0);
            }
            if (notes.empty() && bar == 0) effect(p.cells[base][3], FX_VOLUME, 0);
        }
    }

    SongPattern pattern(const Section& s, int fill) const
    {
        SongPattern p;
        drums(p, s, fill);
        bass(p, s);
        chords(p, s);
        melody(p, s);
        if (s.firstOfSong) {
            // The speed and tempo go on the first row so that every loop
            // of the song starts at the right pace.
            effect(p.cells[0][0], FX_SPEED, ticks);
            effect(p.cells[0][1], FX_SPEED, bpm);
        }
        return p;
    }
};

}

Song Composer::Compose(const SongStyle& style)
{
    NoiseSource rng(style.seed * 2654435761u + 12345u);
    const MoodRecipe& mood = RECIPES[style.mood];
    Song song;
    song.title = style.title.substr(0, 20);
    song.instruments = makeInstruments(mood, rng);

    Harmony h{SCALES[mood.scale], ((style.key % 12) + 12) % 12};
    const int ticks = mood.ticks;
    const int bpm = std::max(32, std::min(255, (int)std::lround(style.tempo * ticks / 6.0)));

    // Keep the melody inside the three octaves of the format.
    int melodyBase = h.key <= 5 ? 12 + h.key : h.key;
    MelodyRange verseRange{-2, 9, 3};
    MelodyRange chorusRange{0, 11, 6};

    const int* verse = VERSE_PROGRESSIONS[rng.Below(8)];
    const int* chorus = CHORUS_PROGRESSIONS[rng.Below(6)];
    const int* bridge = BRIDGE_PROGRESSIONS[rng.Below(4)];

    // A small vocabulary of rhythms per song gives it a recognisable gait.
    int pool = 12;
    int r1 = rng.Below(pool), r2 = rng.Below(pool), r3 = rng.Below(pool);
    if (mood.density == 0) { r1 = 2 + 9 * rng.Below(2); r2 = 4; }
    if (mood.density == 2) { r2 = 10; }
    const char* cad1 = CADENCES[rng.Below(4)];
    const char* cad2 = CADENCES[rng.Below(4)];

    auto phrase = [&](const int* chords, const MelodyRange& range, int startDegree, const char* ra, const char* rb,
                      const char* cad, bool home, std::vector<Bar>* reuse) {
        std::vector<Bar> m;
        int prev = startDegree;
        if (reuse) {
            m.assign(reuse->begin(), reuse->begin() + 3);
            prev = m[2].empty() ? startDegree : m[2].back().degree;
        } else {
            Bar a = rhythmOf(ra);
            fillPitches(a, h, chords[0], prev, range, rng);
            Bar b = rhythmOf(rb);
            fillPitches(b, h, chords[1], prev, range, rng);
            m.push_back(a);
            m.push_back(b);
            m.push_back(refit(a, h, chords[2], range));
            prev = m[2].empty() ? prev : m[2].back().degree;
        }
        m.push_back(cadence(cad, h, chords[3], home, prev, range, rng));
        return m;
    };

    Section intro, a1, a2, b1, b2, c1, c2;
    intro.chords = verse;
    intro.groove = mood.groove;
    intro.fillAtEnd = true;
    intro.firstOfSong = true;
    intro.melodyInstrument = INS_BELL;
    intro.melody.resize(BARS);
    {
        // A bell pick-up over the last two bars: chord tones rising.
        int deg = verse[2];
        Bar up = rhythmOf("x-x-x-x-x-x-x-x-");
        for (size_t i = 0; i < up.size(); i++) up[i].degree = deg + 2 * (int)(i % 3) + 7 * (int)(i / 3 % 2);
        intro.melody[2] = up;
        int d4 = verse[3];
        Bar up2 = rhythmOf("x-x-x-x-x-------");
        for (size_t i = 0; i < up2.size(); i++) up2[i].degree = d4 + 2 * (int)(i % 3) + (i >= 3 ? 7 : 0);
        intro.melody[3] = up2;
    }

    a1.chords = verse;
    a1.groove = mood.groove;
    a1.melody = phrase(verse, verseRange, 2, RHYTHMS[r1], RHYTHMS[r2], cad1, false, nullptr);
    a2 = a1;
    a2.fillAtEnd = true;
    a2.melody = phrase(verse, verseRange, 2, nullptr, nullptr, cad2, true, &a1.melody);

    b1.chords = chorus;
    b1.groove = mood.groove;
    b1.melody = phrase(chorus, chorusRange, 7, RHYTHMS[r3], RHYTHMS[(r3 + 5) % pool], cad2, false, nullptr);
    b2 = b1;
    b2.fillAtEnd = true;
    b2.melody = phrase(chorus, chorusRange, 7, nullptr, nullptr, cad1, false, &b1.melody);

    c1.chords = bridge;
    c1.groove = 2;
    c1.sparseChords = true;
    c1.heldBass = true;
    c1.melodyInstrument = INS_BELL;
    c1.melody = phrase(bridge, verseRange, 4, RHYTHMS[2], RHYTHMS[11], CADENCES[2], false, nullptr);
    c2 = c1;
    c2.fillAtEnd = true;
    c2.groove = mood.groove;
    c2.sparseChords = false;
    c2.heldBass = false;
    c2.melodyInstrument = INS_LEAD;
    c2.melody = phrase(bridge, verseRange, 4, nullptr, nullptr, CADENCES[0], false, &c1.melody);

    Writer w{h, melodyBase, ticks, bpm, mood.bassFigure, mood.chordRhythm};
    int fill = rng.Below(3);
    const Section* sections[] = {&intro, &a1, &a2, &b1, &b2, &c1, &c2};
    for (const Section* s : sections) song.patterns.push_back(w.pattern(*s, fill));
    enum { P_INTRO, P_A1, P_A2, P_B1, P_B2, P_C1, P_C2 };

    // Intro, then verse-chorus blocks with a bridge in every third block from
    // the second on; the song always ends on a finished chorus, which leads
    // back to the intro.
    double patternSeconds = 960.0 / style.tempo;
    int wanted = std::max(9, (int)std::lround(style.seconds / patternSeconds));
    song.order.push_back(P_INTRO);
    for (int block = 0; (int)song.order.size() < wanted && (int)song.order.size() + 4 <= MAX_ORDERS; block++) {
        if (block % 3 == 1) {
            song.order.push_back(P_C1);
            song.order.push_back(P_C2);
        } else {
            song.order.push_back(P_A1);
            song.order.push_back(P_A2);
        }
        song.order.push_back(P_B1);
        song.order.push_back(P_B2);
    }
    Balance(song);
    return song;
}

namespace {

// The loudest volume channel c asks for: the default volumes of the
// instruments it plays and its volume commands.
int loudestVolume(const Song& song, int c)
{
    int loudest = 0;
    for (const SongPattern& p : song.patterns) {
        for (int r = 0; r < SONG_ROWS; r++) {
            const SongCell& cell = p.cells[r][c];
            if (cell.instrument >= 1 && cell.instrument <= (int)song.instruments.size())
                loudest = std::max(loudest, song.instruments[cell.instrument - 1].volume);
            if (cell.effect == FX_VOLUME) loudest = std::max(loudest, (int)cell.param);
        }
    }
    return loudest;
}

// Gains for the channels a and b that bring their summed power to want,
// by one factor for both where the caps allow; the power they reach.
double reachPair(const double power[], const double cap[], int a, int b, double want, double gain[])
{
    double sum = power[a] + power[b];
    if (sum <= 0.0) return 0.0;
    double ga = std::sqrt(want / sum), gb = ga;
    if (ga > cap[a]) {
        ga = cap[a];
        gb = power[b] > 0.0 ? std::sqrt(std::max(0.0, want - ga * ga * power[a]) / power[b]) : 0.0;
    }
    if (gb > cap[b]) {
        gb = cap[b];
        ga = power[a] > 0.0 ? std::min(cap[a], std::sqrt(std::max(0.0, want - gb * gb * power[b]) / power[a])) : 0.0;
    }
    gain[a] = ga;
    gain[b] = gb;
    return ga * ga * power[a] + gb * gb * power[b];
}

unsigned char scaledVolume(int volume, double gain)
{
    return (unsigned char)std::min<long>(MAX_VOLUME, std::lround(volume * gain));
}

}

// The player leans channels 1 and 4 to one side and 2 and 3 to the other,
// so drums and melody sit on one side and bass and chords on the other, and
// how loud each part is differs from song to song. Each side is brought to
// the same power, and every song to the same loudness, by turning its
// channels' volumes up or down; where one side cannot reach the loudness
// the other comes down to it. Each instrument plays on one channel only, so
// a channel's gain goes onto the volumes of its instruments and of its
// volume commands.
void Composer::Balance(Song& song)
{
    double power[SONG_CHANNELS];
    SongRenderer::ChannelPower(song, MEASURE_RATE, power);
    double cap[SONG_CHANNELS];
    for (int c = 0; c < SONG_CHANNELS; c++) {
        int loudest = loudestVolume(song, c);
        cap[c] = loudest > 0 ? std::min(MAX_BOOST, (double)MAX_VOLUME / loudest) : 1.0;
    }
    double gain[SONG_CHANNELS];
    // With both pairs at power x, each side of the player's output carries
    // (near gain squared + far gain squared) times x.
    double want = std::pow(10.0, TARGET_LOUDNESS_DB / 10.0) /
                  (PLAYER_NEAR_GAIN * PLAYER_NEAR_GAIN + PLAYER_FAR_GAIN * PLAYER_FAR_GAIN);
    want = std::min(want, reachPair(power, cap, LEFT_A, LEFT_B, want, gain));
    want = std::min(want, reachPair(power, cap, RIGHT_A, RIGHT_B, want, gain));
    if (want <= 0.0) return;   // one side is silent: nothing to weigh it against
    reachPair(power, cap, LEFT_A, LEFT_B, want, gain);
    reachPair(power, cap, RIGHT_A, RIGHT_B, want, gain);

    std::vector<int> channelOf(song.instruments.size(), -1);
    for (SongPattern& p : song.patterns) {
        for (int r = 0; r < SONG_ROWS; r++) {
            for (int c = 0; c < SONG_CHANNELS; c++) {
                SongCell& cell = p.cells[r][c];
                if (cell.instrument >= 1 && cell.instrument <= (int)song.instruments.size())
                    channelOf[cell.instrument - 1] = c;
                if (cell.effect == FX_VOLUME) cell.param = scaledVolume(cell.param, gain[c]);
            }
        }
    }
    for (size_t i = 0; i < song.instruments.size(); i++)
        if (channelOf[i] >= 0) song.instruments[i].volume = scaledVolume(song.instruments[i].volume, gain[channelOf[i]]);
}

double Composer::PassSeconds(const Song& song)
{
    int ticks = 6, bpm = 125;
    double seconds = 0.0;
    for (int o : song.order) {
        if (o < 0 || o >= (int)song.patterns.size()) continue;
        const SongPattern& p = song.patterns[o];
        for (int r = 0; r < SONG_ROWS; r++) {
            for (int c = 0; c < SONG_CHANNELS; c++) {
                if (p.cells[r][c].effect != FX_SPEED || p.cells[r][c].param == 0) continue;
                if (p.cells[r][c].param < 32) ticks = p.cells[r][c].param;
                else bpm = p.cells[r][c].param;
            }
            seconds += ticks * 2.5 / bpm;
        }
    }
    return seconds;
}
