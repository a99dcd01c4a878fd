// The sample player: nothing loads or plays with sound off, a missing sample
// is left out, and every effect shares one mixer channel.
#include "presentation/PictureFixtures.h"
#include "presentation/SamplePlayer.h"

#include <SDL_mixer.h>

using namespace fixtures;

namespace {

// Every sample but "Ting.wav", which stays missing.
class SampleFolder : public ScratchFolder {
public:
    void ExtraFiles() override
    {
        for (int i = 0; i < SamplePlayer::SAMPLE_COUNT; ++i)
            if (i != SFX_TING) WriteWav(SamplePlayer::FILES[i], 3000);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO));
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024)) << Mix_GetError();
        Mix_AllocateChannels(8);
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        ScratchFolder::TearDown();
    }
};

testing::Environment* const scratch = testing::AddGlobalTestEnvironment(new SampleFolder);

} // namespace

TEST(SamplePlayer, FileNamesInSampleOrder)
{
    const char* want[13] = {"MousePre", "ChangeOp", "Boing", "Splat", "Yikes", "Ting", "Explode",
                            "LetsGo", "Splash", "Door", "Die", "Chink", "Fire"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(std::string("data/sfx/") + want[i] + ".wav", SamplePlayer::FILES[i]);
}

TEST(SamplePlayer, SoundOffLoadsAndPlaysNothing)
{
    Mix_HaltChannel(-1);
    SamplePlayer p(false);
    for (int i = 0; i < SamplePlayer::SAMPLE_COUNT; ++i) {
        EXPECT_TRUE(p.samples[i] == 0) << i;
        p.PlaySample((Sample)i);
    }
    EXPECT_EQ(0, Mix_Playing(-1));
    p.DisableSamples();
    p.EnableSamples();
    EXPECT_FALSE(p.enabled);
}

TEST(SamplePlayer, MissingFileLeavesItsEntryNullAndPlayingItIsSkipped)
{
    Mix_HaltChannel(-1);
    SamplePlayer p(true);
    for (int i = 0; i < SamplePlayer::SAMPLE_COUNT; ++i) {
        if (i == SFX_TING) EXPECT_TRUE(p.samples[i] == 0);
        else EXPECT_TRUE(p.samples[i] != 0) << i;
    }
    p.PlaySample(SFX_TING);
    EXPECT_EQ(0, Mix_Playing(-1));
    p.PlaySample((Sample)SamplePlayer::SAMPLE_COUNT); // no such sample
    p.PlaySample((Sample)-1);
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST(SamplePlayer, ANewEffectCutsOffTheOneStillPlaying)
{
    Mix_HaltChannel(-1);
    SamplePlayer p(true);
    p.PlaySample(SFX_YIKES);
    EXPECT_EQ(1, Mix_Playing(1));
    EXPECT_EQ(p.samples[SFX_YIKES], Mix_GetChunk(1));
    p.PlaySample(SFX_EXPLODE);
    EXPECT_EQ(p.samples[SFX_EXPLODE], Mix_GetChunk(1));
    EXPECT_EQ(1, Mix_Playing(-1));
    Mix_HaltChannel(-1);
}

TEST(SamplePlayer, DisableThenEnableRestoresTheSetting)
{
    Mix_HaltChannel(-1);
    SamplePlayer p(true);
    p.DisableSamples();
    EXPECT_FALSE(p.enabled);
    p.PlaySample(SFX_BOING);
    EXPECT_EQ(0, Mix_Playing(-1));
    p.EnableSamples();
    EXPECT_TRUE(p.enabled);
    p.PlaySample(SFX_BOING);
    EXPECT_EQ(p.samples[SFX_BOING], Mix_GetChunk(1));
    Mix_HaltChannel(-1);
}
