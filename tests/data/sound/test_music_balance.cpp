// How the generated music comes out of the mixer the game plays it through:
// every level module, played once through by SDL_mixer, sits in the middle
// (left against right within 1 dB) and about as loud as the menu tune
// (within 2 dB), measured on the mixer's own output of the whole pass. And
// the composer's balancing of a song, on small songs made here.
#include "SoundTestSupport.h"
#include "catalogue/LevelPacks.h"
#include "data/sound/Composer.h"
#include "data/sound/SongRenderer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The device the game opens (screens/MainForm.cpp).
const int MIX_RATE = 44100;          // Hz
const int MIX_CHUNK = 1024;          // samples per mixer chunk
const double MAX_LEAN_DB = 1.0;
const double MAX_LOUDNESS_GAP_DB = 2.0;
const double MIN_MODULE_SECONDS = 60.0;   // shorter means the pass was cut off
const double MIN_MENU_SECONDS = 45.0;

// Power of each side over everything the mixer put out while a tune played.
struct Capture {
    double left = 0.0, right = 0.0;   // sums of squares, full scale 1
    long frames = 0;

    double seconds() const { return (double)frames / MIX_RATE; }
    double leanDb() const { return 10.0 * std::log10(right / left); }   // positive: leans right
    double loudnessDb() const { return 10.0 * std::log10((left + right) / (2.0 * frames)); }
};

void capture(void* data, Uint8* stream, int len)
{
    Capture* c = (Capture*)data;
    const Sint16* s = (const Sint16*)stream;
    for (int i = 0; i + 1 < len / 2; i += 2) {
        double l = s[i] / 32768.0, r = s[i + 1] / 32768.0;
        c->left += l * l;
        c->right += r * r;
        c->frames++;
    }
}

// Plays the tune once at full music volume and adds up the mixer's output.
// The disk driver with no delay runs the mixer as fast as it can, so a
// two-minute module takes a second or two.
bool measure(const std::string& path, Capture& out)
{
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        printf("%s: %s\n", path.c_str(), Mix_GetError());
        return false;
    }
    Capture c;
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    Mix_SetPostMix(capture, &c);
    bool played = Mix_PlayMusic(music, 1) == 0;
    while (played && Mix_PlayingMusic()) SDL_Delay(2);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    out = c;
    return played && c.frames > 0 && c.left > 0.0 && c.right > 0.0;
}

class MusicBalance : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
        ASSERT_EQ(0, Mix_OpenAudio(MIX_RATE, AUDIO_S16SYS, 2, MIX_CHUNK)) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(MusicBalance, LevelTunesSitInTheMiddleAndMatchTheMenuTune)
{
    Capture menu;
    ASSERT_TRUE(measure(LevelPacks::MENU_TUNE, menu));
    printf("%-44s %6.1f s  lean %+5.2f dB  loudness %6.2f dBFS\n", LevelPacks::MENU_TUNE, menu.seconds(),
           menu.leanDb(), menu.loudnessDb());
    EXPECT_GE(menu.seconds(), MIN_MENU_SECONDS);
    EXPECT_LE(std::fabs(menu.leanDb()), MAX_LEAN_DB);

    std::vector<std::string> paths = soundtest::ModulePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Capture c;
        ASSERT_TRUE(measure(path, c));
        double gap = c.loudnessDb() - menu.loudnessDb();
        printf("%-44s %6.1f s  lean %+5.2f dB  loudness %+5.2f dB against the menu tune\n", path.c_str(),
               c.seconds(), c.leanDb(), gap);
        EXPECT_GE(c.seconds(), MIN_MODULE_SECONDS);
        EXPECT_LE(std::fabs(c.leanDb()), MAX_LEAN_DB);
        EXPECT_LE(std::fabs(gap), MAX_LOUDNESS_GAP_DB);
    }
}

// A song of one full-scale square on a left channel and a square of the
// given amplitude (of 127), at its own volume and a volume command, on a
// right channel (or nothing there).
Song squares(int rightAmplitude, int rightVolume, int rightCommand, bool rightPlays)
{
    Song song;
    song.title = "squares";
    const int amplitudes[] = {127, rightAmplitude};
    const int volumes[] = {64, rightVolume};
    for (int i = 0; i < 2; i++) {
        SongInstrument ins;
        ins.name = "square";
        ins.volume = volumes[i];
        for (int k = 0; k < 64; k++) ins.data.push_back((signed char)(k < 32 ? amplitudes[i] : -amplitudes[i]));
        ins.loopLength = ins.data.size();
        song.instruments.push_back(ins);
    }
    SongPattern p;
    p.cells[0][0] = {13, 1, 0, 0};
    if (rightPlays) p.cells[0][1] = {13, 2, FX_VOLUME, (unsigned char)rightCommand};
    song.patterns.push_back(p);
    song.order = {0, 0};
    return song;
}

struct BalanceCase {
    const char* what;
    int rightAmplitude, rightVolume, rightCommand;
    bool rightPlays;
};

const BalanceCase BALANCE_CASES[] = {
    {"the quiet side is turned up", 127, 16, 12, true},
    {"the quiet side cannot reach the loud one, which comes down to it", 127, 16, 4, true},
    {"a volume command louder than its instrument sets how far it may go up", 30, 10, 40, true},
};

TEST(SongBalance, BothPairsOfChannelsEndAtTheSamePowerWithinTheVolumeRange)
{
    const int RATE = 11025;
    for (const BalanceCase& c : BALANCE_CASES) {
        SCOPED_TRACE(c.what);
        Song song = squares(c.rightAmplitude, c.rightVolume, c.rightCommand, c.rightPlays);
        Composer::Balance(song);
        double power[SONG_CHANNELS];
        SongRenderer::ChannelPower(song, RATE, power);
        double left = power[0] + power[3], right = power[1] + power[2];
        ASSERT_GT(left, 0.0);
        ASSERT_GT(right, 0.0);
        EXPECT_NEAR(0.0, 10.0 * std::log10(right / left), 0.5);
        for (const SongInstrument& ins : song.instruments) EXPECT_LE(ins.volume, 64);
        EXPECT_LE(song.patterns[0].cells[0][1].param, 64);
        EXPECT_GT(song.patterns[0].cells[0][1].param, 0) << "a quiet note stays a note";
    }
}

TEST(SongBalance, ASongWithOneSideSilentIsLeftAsItIs)
{
    Song song = squares(127, 16, 12, false);
    Composer::Balance(song);
    EXPECT_EQ(64, song.instruments[0].volume);
    EXPECT_EQ(16, song.instruments[1].volume);
}

}
