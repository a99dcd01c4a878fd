// Sound effects on one mixer channel. Opening the audio device is the
// application's job; a sample that fails to load is simply left silent.
#include "presentation/SamplePlayer.h"

namespace {

// Every effect shares this channel, so two effects never sound together.
const int EFFECT_CHANNEL = 1;
const int NO_LOOPS = 0;
const int NO_TIME_LIMIT = -1;

// The setting in force before DisableSamples, restored by EnableSamples.
bool oldSoundSet = false;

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
    for (int i = 0; i < SAMPLE_COUNT; ++i) {
        SDL_RWops* rw = SDL_RWFromFile(FILES[i], "rb");
        samples[i] = rw ? Mix_LoadWAV_RW(rw, 1) : 0;
    }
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
