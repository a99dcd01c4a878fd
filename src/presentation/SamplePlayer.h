// The game's thirteen sound effects, played one at a time on a single mixer
// channel so that a new effect cuts off the one still sounding.
#ifndef PRESENTATION_SAMPLEPLAYER_H
#define PRESENTATION_SAMPLEPLAYER_H

#include <SDL_mixer.h>

enum Sample : int {
    SFX_MOUSEPRE = 0,
    SFX_CHANGEOP = 1,
    SFX_BOING = 2,
    SFX_SPLAT = 3,
    SFX_YIKES = 4,
    SFX_TING = 5,
    SFX_EXPLODE = 6,
    SFX_LETSGO = 7,
    SFX_SPLASH = 8,
    SFX_DOOR = 9,
    SFX_DIE = 10,
    SFX_CHINK = 11,
    SFX_FIRE = 12
};

class SamplePlayer {
public:
    static constexpr int SAMPLE_COUNT = 13;
    static const char* const FILES[SAMPLE_COUNT]; // indexed by Sample

    bool enabled;                     // sound on; while false nothing is loaded or played
    Mix_Chunk* samples[SAMPLE_COUNT]; // indexed by Sample; null when its file failed to load

    explicit SamplePlayer(bool enabled);
    ~SamplePlayer();

    void PlaySample(Sample s);
    void DisableSamples();
    void EnableSamples();
};

#endif
