// The sample player: nothing loads or plays with sound off, a missing sample
// is left out, and every effect shares one mixer channel.
#include "presentation/PictureFixtures.h"
#include "presentation/SamplePlayer.h"
#include "world/FileBytes.h"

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

namespace {

void WriteBytes(const std::string& path, const std::vector<unsigned char>& b)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != 0) << path;
    if (!b.empty()) fwrite(&b[0], 1, b.size(), f);
    fclose(f);
}

void PutU32(std::vector<unsigned char>* b, size_t at, Uint32 v)
{
    for (int i = 0; i < 4; ++i) (*b)[at + i] = (unsigned char)(v >> (8 * i));
}

// Byte offsets in the 44-byte header that WriteWav writes.
const size_t WAV_RIFF_SIZE = 4;
const size_t WAV_DATA_ID = 36;
const size_t WAV_DATA_SIZE = 40;
const size_t WAV_HEADER = 44;

// Drops the last bytes and makes the RIFF size say so.
void CutKeepingRiffSize(std::vector<unsigned char>* b, size_t bytes)
{
    b->resize(b->size() - bytes);
    PutU32(b, WAV_RIFF_SIZE, (Uint32)b->size() - 8);
}

struct WavDamage {
    const char* what;
    void (*damage)(std::vector<unsigned char>* bytes);
    const char* reason; // what the line says after the file name; empty: SDL_mixer's own words
};

// A 100 ms sample: 4410 bytes of data after the header.
const WavDamage WAV_DAMAGES[] = {
    {"cut to its header", [](std::vector<unsigned char>* b) { b->resize(WAV_HEADER); },
     "data chunk says 4410 bytes, file has 0"},
    {"cut inside its data", [](std::vector<unsigned char>* b) { b->resize(WAV_HEADER + 1000); },
     "data chunk says 4410 bytes, file has 1000"},
    // Cuts no longer than a chunk header, with a RIFF size that fits them:
    // only the data chunk's own count shows them.
    {"a byte short, its RIFF size fitting",
     [](std::vector<unsigned char>* b) { CutKeepingRiffSize(b, 1); },
     "data chunk says 4410 bytes, file has 4409"},
    {"eight bytes short, its RIFF size fitting",
     [](std::vector<unsigned char>* b) { CutKeepingRiffSize(b, 8); },
     "data chunk says 4410 bytes, file has 4402"},
    {"no samples at all",
     [](std::vector<unsigned char>* b) {
         b->resize(WAV_HEADER);
         PutU32(b, WAV_DATA_SIZE, 0);
         PutU32(b, WAV_RIFF_SIZE, WAV_HEADER - 8);
     },
     "data chunk holds no samples"},
    {"a RIFF size past the end", [](std::vector<unsigned char>* b) { PutU32(b, WAV_RIFF_SIZE, 9000); },
     "RIFF header says 9008 bytes, file has 4454"},
    {"no data chunk", [](std::vector<unsigned char>* b) { memcpy(&(*b)[WAV_DATA_ID], "junk", 4); },
     "no data chunk"},
    {"garbage",
     [](std::vector<unsigned char>* b) {
         Uint32 x = 12345;
         for (size_t i = 0; i < b->size(); ++i) {
             x = x * 1103515245u + 12345u;
             (*b)[i] = (unsigned char)(x >> 24);
         }
     },
     ""},
};

} // namespace

// A damaged sample is left silent with one line naming its file and what is
// wrong; every other sample loads and plays as before.
TEST(SamplePlayer, ADamagedWavIsLeftSilentWithOneLineSayingWhy)
{
    const std::string file = SamplePlayer::FILES[SFX_SPLAT];
    for (const WavDamage& c : WAV_DAMAGES) {
        Mix_HaltChannel(-1);
        WriteWav(file, 100);
        std::vector<unsigned char> bytes;
        ReadFileBytes(file.c_str(), &bytes);
        ASSERT_EQ(WAV_HEADER + 4410, bytes.size());
        c.damage(&bytes);
        WriteBytes(file, bytes);
        testing::internal::CaptureStdout();
        SamplePlayer* p = new SamplePlayer(true);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(p->samples[SFX_SPLAT] == 0) << c.what;
        std::string start = "(SamplePlayer) " + file + ": ";
        if (*c.reason) EXPECT_EQ(start + c.reason + "; left silent\n", out) << c.what;
        else {
            EXPECT_EQ(0u, out.find(start)) << c.what << ": " << out;
            EXPECT_GT(out.size(), start.size() + std::string("; left silent\n").size()) << out;
            EXPECT_EQ(1, (int)std::count(out.begin(), out.end(), '\n')) << out;
        }
        p->PlaySample(SFX_SPLAT);
        EXPECT_EQ(0, Mix_Playing(-1)) << c.what;
        p->PlaySample(SFX_BOING);
        EXPECT_EQ(p->samples[SFX_BOING], Mix_GetChunk(1)) << c.what;
        EXPECT_TRUE(p->samples[SFX_BOING] != 0) << c.what;
        delete p;
    }
    Mix_HaltChannel(-1);
    WriteWav(file, 3000);
}
