// Sound effects on one mixer channel. Opening the audio device is the
// application's job; a sample that fails to load is simply left silent.
#include "presentation/SamplePlayer.h"

#include <stdio.h>
#include <string.h>

#include <vector>

namespace {

// Every effect shares this channel, so two effects never sound together.
const int EFFECT_CHANNEL = 1;
const int NO_LOOPS = 0;
const int NO_TIME_LIMIT = -1;

// The setting in force before DisableSamples, restored by EnableSamples.
bool oldSoundSet = false;

// RIFF WAVE layout: the 12-byte file header, then chunks of an 8-byte header
// and an even-padded body; the format chunk holds the channels at byte 2 of
// its body and the rate at byte 4.
const size_t RIFF_HEADER = 12;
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

// SDL_mixer crashes converting a WAV of no channels or no rate, so such a
// file is looked at before it is handed over. Anything that is not a RIFF
// WAVE is left for SDL_mixer to judge.
bool ConvertibleWav(const std::vector<unsigned char>& b, const char* file)
{
    if (b.size() < RIFF_HEADER || memcmp(&b[0], "RIFF", 4) != 0 || memcmp(&b[8], "WAVE", 4) != 0) return true;
    size_t at = RIFF_HEADER;
    while (at + CHUNK_HEADER <= b.size()) {
        size_t body = ReadLE(&b[at + 4], 4);
        if (memcmp(&b[at], "fmt ", 4) == 0) {
            if (body < FORMAT_MIN_BODY || at + CHUNK_HEADER + FORMAT_MIN_BODY > b.size()) break;
            const unsigned char* f = &b[at + CHUNK_HEADER];
            unsigned channels = ReadLE(f + FORMAT_CHANNELS_AT, 2);
            unsigned rate = ReadLE(f + FORMAT_RATE_AT, 4);
            if (channels > 0 && rate > 0) return true;
            printf("(SamplePlayer) %s has %u channels at %u Hz; left silent\n", file, channels, rate);
            return false;
        }
        if (body > b.size() - at - CHUNK_HEADER) break;
        at += CHUNK_HEADER + body + (body & 1);
    }
    printf("(SamplePlayer) %s has no readable format chunk; left silent\n", file);
    return false;
}

Mix_Chunk* LoadSample(const char* file)
{
    FILE* f = fopen(file, "rb");
    if (!f) return 0;
    std::vector<unsigned char> bytes;
    unsigned char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    if (bytes.empty() || !ConvertibleWav(bytes, file)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(&bytes[0], (int)bytes.size());
    return rw ? Mix_LoadWAV_RW(rw, 1) : 0;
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
