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

// SDL_mixer cannot convert a sample of no channels or no rate, and fails
// inside its own conversion when asked to: such a file is left silent with
// one line naming it, the rest load as before.
TEST(SamplePlayer, AWavOfNoChannelsOrNoRateIsSkippedWithOneLine)
{
    Mix_HaltChannel(-1);
    struct Case {
        Sample sample;
        Uint16 channels;
        Uint32 rate;
    };
    const Case cases[] = {{SFX_YIKES, 0, 22050}, {SFX_DIE, 1, 0}, {SFX_FIRE, 0, 0}};
    for (const Case& c : cases) WriteWav(SamplePlayer::FILES[c.sample], 100, c.channels, c.rate);
    testing::internal::CaptureStdout();
    SamplePlayer* p = new SamplePlayer(true);
    std::string out = testing::internal::GetCapturedStdout();
    for (const Case& c : cases) {
        EXPECT_TRUE(p->samples[c.sample] == 0) << SamplePlayer::FILES[c.sample];
        std::string line = std::string("(SamplePlayer) ") + SamplePlayer::FILES[c.sample];
        size_t at = out.find(line);
        ASSERT_NE(std::string::npos, at) << out;
        EXPECT_EQ(std::string::npos, out.find(line, at + 1)) << "one line each: " << out;
        p->PlaySample(c.sample);
    }
    EXPECT_EQ(0, Mix_Playing(-1));
    EXPECT_EQ(3, (int)std::count(out.begin(), out.end(), '\n')) << out;
    EXPECT_TRUE(p->samples[SFX_BOING] != 0);
    delete p;
    for (const Case& c : cases) WriteWav(SamplePlayer::FILES[c.sample], 3000);
}
