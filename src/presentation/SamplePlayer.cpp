// Sound effects on one mixer channel. Opening the audio device is the
// application's job; a sample that fails to load is left silent, with one
// line saying why unless its file is missing.
#include "presentation/SamplePlayer.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "world/FileBytes.h"

namespace {

// Every effect shares this channel, so two effects never sound together.
const int EFFECT_CHANNEL = 1;
const int NO_LOOPS = 0;
const int NO_TIME_LIMIT = -1;

// The setting in force before DisableSamples, restored by EnableSamples.
bool oldSoundSet = false;

// RIFF WAVE layout: the 12-byte file header (whose size field counts the
// bytes after its first 8), then chunks of an 8-byte header and an
// even-padded body; the format chunk holds the channels at byte 2 of its body,
// the rate at byte 4 and the bits per sample at byte 14.
const size_t RIFF_HEADER = 12;
const size_t RIFF_SIZE_COUNTS_FROM = 8;
const size_t CHUNK_HEADER = 8;
const size_t FORMAT_CHANNELS_AT = 2;
const size_t FORMAT_RATE_AT = 4;
const size_t FORMAT_MIN_BODY = 8;

unsigned ReadLE(const unsigned char* p, int bytes)
{
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A damaged sample is told apart by what its RIFF WAVE header says against
// the bytes there (SDL_mixer crashes converting a WAV of no channels or no
// rate, and takes a cut one without a word). Anything that is not a RIFF WAVE
// is left for SDL_mixer to judge. Returns false with the fault.
bool SoundWav(const std::vector<unsigned char>& b, std::string* fault)
{
    if (b.size() < RIFF_HEADER || memcmp(&b[0], "RIFF", 4) != 0 || memcmp(&b[8], "WAVE", 4) != 0) return true;
    char line[160];
    const unsigned char* format = 0;
    bool data = false;
    size_t at = RIFF_HEADER;
    while (at + CHUNK_HEADER <= b.size()) {
        size_t body = ReadLE(&b[at + 4], 4);
        size_t there = b.size() - at - CHUNK_HEADER;
        if (body > there) {
            snprintf(line, sizeof line, "%.4s chunk says %lu bytes, file has %lu", (const char*)&b[at],
                     (unsigned long)body, (unsigned long)there);
            *fault = line;
            return false;
        }
        if (memcmp(&b[at], "fmt ", 4) == 0 && !format) {
            if (body < FORMAT_MIN_BODY) {
                snprintf(line, sizeof line, "format chunk of %lu bytes, below %lu", (unsigned long)body,
                         (unsigned long)FORMAT_MIN_BODY);
                *fault = line;
                return false;
            }
            format = &b[at + CHUNK_HEADER];
        }
        if (memcmp(&b[at], "data", 4) == 0) {
            if (body == 0) {
                *fault = "data chunk holds no samples";
                return false;
            }
            data = true;
        }
        at += CHUNK_HEADER + body + (body & 1);
    }
    size_t riff = (size_t)ReadLE(&b[4], 4) + RIFF_SIZE_COUNTS_FROM;
    if (riff > b.size()) {
        snprintf(line, sizeof line, "RIFF header says %lu bytes, file has %lu", (unsigned long)riff,
                 (unsigned long)b.size());
        *fault = line;
        return false;
    }
    if (!format) {
        *fault = "no format chunk";
        return false;
    }
    unsigned channels = ReadLE(format + FORMAT_CHANNELS_AT, 2);
    unsigned rate = ReadLE(format + FORMAT_RATE_AT, 4);
    if (channels == 0 || rate == 0) {
        snprintf(line, sizeof line, "%u channels at %u Hz", channels, rate);
        *fault = line;
        return false;
    }
    if (!data) {
        *fault = "no data chunk";
        return false;
    }
    return true;
}

Mix_Chunk* LoadSample(const char* file)
{
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(file, &bytes)) return 0;
    std::string fault = "empty file";
    Mix_Chunk* chunk = 0;
    if (!bytes.empty() && SoundWav(bytes, &fault)) {
        SDL_RWops* rw = SDL_RWFromConstMem(&bytes[0], (int)bytes.size());
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : 0;
        if (!chunk) fault = Mix_GetError();
    }
    if (!chunk) printf("(SamplePlayer) %s: %s; left silent\n", file, fault.c_str());
    return chunk;
}

} // namespace

const char* const SamplePlayer::FILES[SamplePlayer::SAMPLE_COUNT] = {
    "data/sfx/MousePre.wav", "data/sfx/ChangeOp.wav", "data/sfx/Boing.wav", "data/sfx/Splat.wav",
    "data/sfx/Yikes.wav",    "data/sfx/Ting.wav",     "data/sfx/Explode.wav", "data/sfx/LetsGo.wav",
    "data/sfx/Splash.wav",   "data/sfx/Door.wav",     "data/sfx/Die.wav",    "data/sfx/Chink.wav",
    "data/sfx/Fire.wav",
};

SamplePlayer::SamplePlayer(bool enabled_)
    : enabled(enabled_)
{
    // Samples were loaded only with sound on, so the flag alone must not
    // decide what the destructor frees: the entries stay null otherwise.
    for (int i = 0; i < SAMPLE_COUNT; ++i) samples[i] = 0;
    if (!enabled) return;
    for (int i = 0; i < SAMPLE_COUNT; ++i) samples[i] = LoadSample(FILES[i]);
}

SamplePlayer::~SamplePlayer()
{
    for (int i = 0; i < SAMPLE_COUNT; ++i)
        if (samples[i]) Mix_FreeChunk(samples[i]);
}

void SamplePlayer::PlaySample(Sample s)
{
    if (!enabled) return;
    if ((int)s < 0 || (int)s >= SAMPLE_COUNT || !samples[s]) return;
    Mix_PlayChannelTimed(EFFECT_CHANNEL, samples[s], NO_LOOPS, NO_TIME_LIMIT);
}

void SamplePlayer::DisableSamples()
{
    oldSoundSet = enabled;
    enabled = false;
}

void SamplePlayer::EnableSamples()
{
    enabled = oldSoundSet;
}
