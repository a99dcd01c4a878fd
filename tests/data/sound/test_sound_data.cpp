// The generated effects and music: they load in SDL_mixer, have the shape
// the game needs (short effects at a sensible level, modules in the classic
// four-channel layout that loop at the right pace, a menu tune of about a
// minute) and come out byte for byte the same from another run of the tools.
#include "SoundTestSupport.h"
#include "catalogue/LevelPacks.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

struct EffectCase {
    const char* file;
    double minSeconds, maxSeconds;
};

// What each effect accompanies fixes how long it may ring: a click longer
// than a frame or two would smear the panel's feedback.
const EffectCase EFFECTS[] = {
    {"data/sfx/MousePre.wav", 0.01, 0.08},
    {"data/sfx/ChangeOp.wav", 0.01, 0.08},
    {"data/sfx/Boing.wav", 0.2, 1.0},
    {"data/sfx/Splat.wav", 0.1, 0.8},
    {"data/sfx/Yikes.wav", 0.15, 1.2},
    {"data/sfx/Ting.wav", 0.2, 1.5},
    {"data/sfx/Explode.wav", 0.4, 2.0},
    {"data/sfx/LetsGo.wav", 0.2, 1.5},
    {"data/sfx/Splash.wav", 0.2, 1.5},
    {"data/sfx/Door.wav", 0.3, 1.5},
    {"data/sfx/Die.wav", 0.2, 1.5},
    {"data/sfx/Chink.wav", 0.05, 0.6},
    {"data/sfx/Fire.wav", 0.2, 1.5},
};

std::vector<unsigned char> readFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    return bytes;
}

unsigned le16(const std::vector<unsigned char>& b, size_t o) { return b[o] | (b[o + 1] << 8); }
unsigned le32(const std::vector<unsigned char>& b, size_t o) { return le16(b, o) | (le16(b, o + 2) << 16); }
unsigned be16(const std::vector<unsigned char>& b, size_t o) { return (b[o] << 8) | b[o + 1]; }

class SoundData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024)) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(SoundData, EveryEffectLoadsAndIsShortMonoAndAudible)
{
    for (const EffectCase& e : EFFECTS) {
        SCOPED_TRACE(e.file);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(e.file, "rb"), 1);
        ASSERT_NE(nullptr, chunk) << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);

        std::vector<unsigned char> b = readFile(e.file);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(0, memcmp(b.data(), "RIFF", 4));
        EXPECT_EQ(b.size() - 8, le32(b, 4));
        EXPECT_EQ(1u, le16(b, 22)) << "mono";
        unsigned rate = le32(b, 24);
        EXPECT_EQ(22050u, rate);
        EXPECT_EQ(16u, le16(b, 34));
        unsigned dataBytes = le32(b, 40);
        ASSERT_EQ(b.size() - 44, dataBytes);
        double seconds = dataBytes / 2.0 / rate;
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        int peak = 0;
        for (size_t i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs((int)(short)le16(b, i)));
        // Loud enough to hear over the music, with headroom so it never clips.
        EXPECT_GT(peak, 32767 * 0.3);
        EXPECT_LT(peak, 32767 * 0.95);
        // No effect starts with a jump.
        EXPECT_LT(std::abs((int)(short)le16(b, 44)), 2000);
    }
}

// Seconds one pass of a module's order takes, read from its own speed and
// tempo commands as a player would.
double moduleSeconds(const std::vector<unsigned char>& b, int patterns)
{
    int orders = b[950];
    int ticks = 6, bpm = 125;
    double seconds = 0.0;
    for (int o = 0; o < orders; o++) {
        int p = b[952 + o];
        if (p >= patterns) return -1.0;
        for (int r = 0; r < 64; r++) {
            for (int c = 0; c < 4; c++) {
                size_t at = 1084 + (size_t)p * 1024 + r * 16 + c * 4;
                int effect = b[at + 2] & 15, param = b[at + 3];
                if (effect == 0xF && param) {
                    if (param < 32) ticks = param;
                    else bpm = param;
                }
            }
            seconds += ticks * 2.5 / bpm;
        }
    }
    return seconds;
}

TEST_F(SoundData, EveryLevelSongIsAFourChannelModuleOfOneToThreeMinutes)
{
    std::vector<std::string> paths = soundtest::ModulePaths();
    ASSERT_EQ(25u, paths.size()) << "18 + 5 + 2 distinct songs";
    std::set<std::vector<unsigned char>> contents;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(nullptr, music) << Mix_GetError();
        Mix_FreeMusic(music);

        std::vector<unsigned char> b = readFile(path);
        ASSERT_GT(b.size(), 1084u);
        EXPECT_EQ(0, memcmp(b.data() + 1080, "M.K.", 4));
        int orders = b[950];
        ASSERT_GE(orders, 1);
        ASSERT_LE(orders, 128);
        int patterns = 0;
        for (int i = 0; i < 128; i++) patterns = std::max(patterns, b[952 + i] + 1);
        size_t sampleBytes = 0;
        int instruments = 0;
        for (int s = 0; s < 31; s++) {
            size_t h = 20 + s * 30;
            size_t len = be16(b, h + 22) * 2u;
            sampleBytes += len;
            if (len) instruments++;
            EXPECT_LE(b[h + 25], 64) << "volume of sample " << s;
            size_t loopStart = be16(b, h + 26) * 2u, loopLen = be16(b, h + 28) * 2u;
            if (loopLen > 2) {
                EXPECT_LE(loopStart + loopLen, len) << "loop of sample " << s;
            }
        }
        EXPECT_GE(instruments, 5) << "drums, bass, chords and lead";
        EXPECT_EQ(b.size(), 1084 + (size_t)patterns * 1024 + sampleBytes);
        // The first row sets both speed and tempo, so every loop of the song
        // restarts at its own pace.
        bool speed = false, tempo = false;
        for (int c = 0; c < 4; c++) {
            size_t at = 1084 + (size_t)b[952] * 1024 + c * 4;
            if ((b[at + 2] & 15) == 0xF && b[at + 3] > 0 && b[at + 3] < 32) speed = true;
            if ((b[at + 2] & 15) == 0xF && b[at + 3] >= 32) tempo = true;
        }
        EXPECT_TRUE(speed);
        EXPECT_TRUE(tempo);
        double seconds = moduleSeconds(b, patterns);
        EXPECT_GE(seconds, 60.0);
        EXPECT_LE(seconds, 180.0);
        EXPECT_TRUE(contents.insert(b).second) << "every song is its own";
    }
}

TEST_F(SoundData, MenuTuneIsAnMp3OfAboutAMinute)
{
    Mix_Music* music = Mix_LoadMUS(LevelPacks::MENU_TUNE);
    ASSERT_NE(nullptr, music) << Mix_GetError();
    Mix_FreeMusic(music);

    // Walk the MPEG-1 layer III frames and count their samples.
    static const int KBPS[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int RATES[] = {44100, 48000, 32000, 0};
    std::vector<unsigned char> b = readFile(LevelPacks::MENU_TUNE);
    ASSERT_GT(b.size(), 4u);
    size_t at = 0;
    long frames = 0;
    int rate = 0;
    while (at + 4 <= b.size()) {
        ASSERT_EQ(0xFF, b[at]) << "frame sync at " << at;
        ASSERT_EQ(0xFA, b[at + 1] & 0xFE) << "MPEG-1 layer III at " << at;
        int kbps = KBPS[b[at + 2] >> 4];
        rate = RATES[(b[at + 2] >> 2) & 3];
        ASSERT_GT(kbps, 0);
        ASSERT_GT(rate, 0);
        at += 144 * kbps * 1000 / rate + ((b[at + 2] >> 1) & 1);
        frames++;
    }
    EXPECT_EQ(b.size(), at) << "the file ends on a whole frame";
    double seconds = frames * 1152.0 / rate;
    EXPECT_GE(seconds, 45.0);
    EXPECT_LE(seconds, 100.0);
}

// A second run of each tool, into a scratch folder, must give the very
// bytes the build put into data/.
std::string scratchFolder(const char* name)
{
    std::string folder = std::string("test_scratch_") + name;
    std::string cmd = "rm -rf '" + folder + "' && mkdir -p '" + folder + "/data/sfx'";
    EXPECT_EQ(0, system(cmd.c_str()));
    return folder;
}

TEST(SoundTools, EffectsComeOutTheSameOnEveryRun)
{
    // A home folder never used before, as on a freshly set-up machine: the
    // speech library's sound-server probe behaves differently there.
    std::string folder = scratchFolder("sfx");
    ASSERT_EQ(0, system(("mkdir -p '" + folder + "/home'").c_str()));
    std::string cmd = "HOME=\"$PWD/" + folder + "/home\" '" + TRUNDLETS_SFXGEN + "' '" + folder + "/data/sfx' > /dev/null";
    ASSERT_EQ(0, system(cmd.c_str()));
    // The probe leaves a runtime folder in /tmp, named in the home folder by
    // a link; it goes with the scratch folder.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/home/.config/pulse", ignored)) {
        std::filesystem::path target = std::filesystem::read_symlink(entry.path(), ignored);
        if (!ignored && target.string().rfind("/tmp/pulse-", 0) == 0) std::filesystem::remove_all(target, ignored);
    }
    for (const EffectCase& e : EFFECTS) {
        std::vector<unsigned char> built = readFile(e.file);
        ASSERT_FALSE(built.empty()) << e.file;
        EXPECT_TRUE(built == readFile(folder + "/" + e.file)) << e.file;
    }
    system(("rm -rf '" + folder + "'").c_str());
}

TEST(SoundTools, MusicComesOutTheSameOnEveryRun)
{
    std::string folder = scratchFolder("music");
    std::string cmd = std::string("'") + TRUNDLETS_MUSICGEN + "' '" + folder + "' > /dev/null";
    ASSERT_EQ(0, system(cmd.c_str()));
    std::vector<std::string> paths = soundtest::ModulePaths();
    paths.push_back(LevelPacks::MENU_TUNE);
    for (const std::string& p : paths) {
        std::vector<unsigned char> built = readFile(p);
        ASSERT_FALSE(built.empty()) << p;
        EXPECT_TRUE(built == readFile(folder + "/" + p)) << p;
    }
    system(("rm -rf '" + folder + "'").c_str());
}

}
