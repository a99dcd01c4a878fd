// The level's tune as Game::LoadLevel loads it: read whole into memory and
// handed to the mixer from there. A tune written here (a one-note module)
// must load and play, its bytes must be kept exactly as long as the music,
// and a missing, empty or broken file must leave the level without music.
// Without sound no tune is read at all.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "play/PlayFixture.h"
#include "runner/Runner.h"

namespace {

const int AUDIO_RATE = 22050;
const int AUDIO_CHANNELS = 2;
const int AUDIO_CHUNK = 1024;

// The four-channel module layout: title, 31 sample headers, the order list
// and its tag, then one pattern of 64 rows of 4 notes of 4 bytes.
const size_t MOD_TITLE = 20;
const size_t MOD_SAMPLE_HEADER = 30;
const size_t MOD_SAMPLES = 31;
const size_t MOD_ORDERS = 128;
const size_t MOD_PATTERN = 64 * 4 * 4;
const size_t MOD_WAVE = 32; // bytes of the one sample, a square wave
const unsigned char NOT_A_TUNE[] = "hello, world";

std::vector<unsigned char> OneNoteModule()
{
    std::vector<unsigned char> m(MOD_TITLE + MOD_SAMPLES * MOD_SAMPLE_HEADER, 0);
    unsigned char* first = &m[MOD_TITLE];
    first[22] = 0;
    first[23] = (unsigned char)(MOD_WAVE / 2); // length in words
    first[25] = 64;                            // volume
    first[29] = 1;                             // no loop
    m.push_back(1);                            // song length
    m.push_back(0);                            // restart
    m.insert(m.end(), MOD_ORDERS, 0);
    const char tag[] = "M.K.";
    m.insert(m.end(), tag, tag + 4);
    std::vector<unsigned char> pattern(MOD_PATTERN, 0);
    pattern[0] = 0x01; // sample 1, period 428
    pattern[1] = 0xAC;
    pattern[2] = 0x10;
    m.insert(m.end(), pattern.begin(), pattern.end());
    for (size_t i = 0; i < MOD_WAVE; i++)
        m.push_back(i < MOD_WAVE / 2 ? 0x60 : 0xA0);
    return m;
}

std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes)
{
    FILE* f = fopen(name.c_str(), "wb");
    if (f == NULL)
        return std::string();
    if (!bytes.empty())
        fwrite(&bytes[0], 1, bytes.size(), f);
    fclose(f);
    return name;
}

class LevelMusicTest : public ::testing::Test {
protected:
    Game* game = nullptr;
    std::string level;

    void SetUp() override
    {
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
        game->soundEnabled = true;
        ASSERT_EQ(0, Mix_OpenAudio(AUDIO_RATE, AUDIO_S16SYS, AUDIO_CHANNELS, AUDIO_CHUNK)) << Mix_GetError();
        level = PlayFixtureWrite(PlayFixtureFlatLevel(1), "music");
    }
    void TearDown() override
    {
        Mix_HaltMusic();
        game->FreeMusic();
        game->soundEnabled = false; // as the shared game was made
        Mix_CloseAudio();
    }

    // Loads the fixture level as the game does, with `song` as its tune.
    void LoadWithSong(const std::string& song)
    {
        LevelLoader loader;
        RunnerOneLevelCatalogue(level, &loader);
        loader.songsA.assign(1, song);
        game->LoadLevel(&loader);
    }
};

TEST_F(LevelMusicTest, ATuneLoadsFromItsBytesAndPlays)
{
    std::vector<unsigned char> tune = OneNoteModule();
    struct Case {
        const char* name;
    } cases[] = {{"tune.mod"}, {"TUNE.MOD"}, {"tune"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWithSong(WriteBytes(c.name, tune));
        ASSERT_TRUE(game->music != NULL) << Mix_GetError();
        ASSERT_EQ(tune.size(), game->musicFileSize);
        EXPECT_EQ(0, memcmp(&tune[0], game->musicFile, tune.size()));
        EXPECT_EQ(0, Mix_PlayMusic(game->music, 0)) << Mix_GetError();
        SDL_Delay(30); // the mixer's thread reads the tune while it plays
        Mix_HaltMusic();
    }
}

TEST_F(LevelMusicTest, WithoutATuneTheLevelHasNoMusicAndKeepsNoBytes)
{
    LoadWithSong(WriteBytes("kept.mod", OneNoteModule()));
    ASSERT_TRUE(game->music != NULL);
    struct Case {
        const char* what;
        std::string song;
    } cases[] = {{"missing", "no/such/tune.mod"},
                 {"empty", WriteBytes("empty.mod", std::vector<unsigned char>())},
                 {"not a tune", WriteBytes("text.mod", std::vector<unsigned char>(NOT_A_TUNE, NOT_A_TUNE + 12))},
                 {"no name", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadWithSong(c.song);
        EXPECT_TRUE(game->music == NULL);
        EXPECT_TRUE(game->musicFile == NULL && game->musicFileSize == 0);
        // The last level's music went with it, and freeing again is harmless.
        game->FreeMusic();
        LoadWithSong(WriteBytes("kept.mod", OneNoteModule()));
        ASSERT_TRUE(game->music != NULL);
    }
}

// One line for a tune that cannot be played, and none at all without sound:
// the game then never opens the mixer, so no tune is read, good or bad. (The
// mixer stays open here; one closed after use cannot read modules safely.)
TEST_F(LevelMusicTest, OnlyATuneThatSoundCannotPlayIsReported)
{
    std::string good = WriteBytes("good.mod", OneNoteModule());
    std::string broken = WriteBytes("broken.mod", std::vector<unsigned char>(NOT_A_TUNE, NOT_A_TUNE + 12));
    struct Case {
        const char* name;
        bool sound;
        std::string song;
        bool loaded;
        const char* line; // the start of the one line about the music, or null for none
    } cases[] = {
        {"sound on, a good tune", true, good, true, nullptr},
        {"sound on, a broken tune", true, broken, false, "(Game) cannot play the level music \"broken.mod\": "},
        {"sound off, a good tune", false, good, false, nullptr},
        {"sound off, a broken tune", false, broken, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->soundEnabled = c.sound;
        testing::internal::CaptureStdout();
        LoadWithSong(c.song);
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.loaded, game->music != NULL);
        EXPECT_EQ(c.loaded, game->musicFile != NULL);
        size_t at = printed.find("level music");
        if (c.line == nullptr) {
            EXPECT_EQ(std::string::npos, at) << printed;
        } else {
            size_t start = printed.find(c.line);
            EXPECT_NE(std::string::npos, start) << printed;
            EXPECT_EQ(printed.rfind("level music"), at) << printed;
        }
        game->FreeMusic();
    }
}

} // namespace
