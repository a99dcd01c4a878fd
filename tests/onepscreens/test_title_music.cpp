// The menu tune with a real (dummy) audio device. The mixer cannot load
// level music again once its device has been closed, so this runs in a
// process of its own.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "catalogue/LevelPacks.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/Game.h"
#include "screens/TitleScreenMenu.h"
#include "world/FileBytes.h"

using namespace onep;

namespace {

// The fade out is 1 s of the mixer's own time; a loaded machine may stretch
// it, so the test waits for its end up to this long, looking this often.
const Uint32 FADE_END_LIMIT_MS = 20000;
const Uint32 FADE_POLL_MS = 10;

// Waits until the mixer has stopped the tune; false when it still plays at the limit.
bool MusicStops() {
    Uint32 start = SDL_GetTicks();
    while (Mix_PlayingMusic()) {
        if (SDL_GetTicks() - start > FADE_END_LIMIT_MS) return false;
        SDL_Delay(FADE_POLL_MS);
    }
    return true;
}

TEST(TitleMusic, MenuTuneFadesOutAndComesBackFromItsStart) {
    SDL_Surface* display = Window(640, 400);
    ASSERT_NE(nullptr, display);
    FreshProfile("music");
    ResetScreenStatics();
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) GTEST_SKIP() << "no audio device: " << Mix_GetError();
    LevelLoader* loader = new LevelLoader();
    loader->Setup();
    MenuItem::levelLoader = loader;
    TitleScreenMenu* title = new TitleScreenMenu(nullptr, 640, 400, true, 4);
    if (!MenuItem::Mix) {
        delete title;
        GTEST_SKIP() << "the menu tune does not load: " << Mix_GetError();
    }
    MenuItem::fadingOut = IDLE_FADE_OUT;
    MenuItem::fadingIn = 0;
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(MIX_NO_FADING, Mix_FadingMusic());

    title->SetKey(KEY_M);
    EXPECT_EQ(1, MenuItem::currentSoundSetting);
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic());
    EXPECT_FALSE(MenuItem::playingMusic);
    EXPECT_TRUE(MenuItem::game->musicOff);
    // Effects only: coming back to the title stays silent.
    EXPECT_TRUE(MusicStops());
    title->Init();
    EXPECT_FALSE(Mix_PlayingMusic());

    title->SetKey(KEY_M);
    EXPECT_EQ(0, MenuItem::currentSoundSetting);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(MIX_NO_FADING, Mix_FadingMusic());
    EXPECT_TRUE(MenuItem::playingMusic);
    EXPECT_FALSE(MenuItem::game->musicOff);

    // A switch fades the tune out; the return to the title starts it again.
    title->SetKey(KEY_ONE);
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic());
    EXPECT_FALSE(MenuItem::playingMusic);
    title->Init();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(MIX_NO_FADING, Mix_FadingMusic());
    EXPECT_TRUE(MenuItem::playingMusic);

    // The designer press fades it out and leaves the title where it is.
    MenuItem::fadingOut = IDLE_FADE_OUT;
    MenuItem::fadingIn = 0;
    MenuItem::nextMenuItemObject = nullptr;
    title->SetMouse(300, 300, 1, 0);
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic());
    EXPECT_EQ(nullptr, MenuItem::nextMenuItemObject);
    Mix_HaltMusic();
    delete title;
}

} // namespace

namespace {

void WriteWhole(const std::string& path, const std::vector<unsigned char>& b, size_t keep)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != nullptr) << path;
    fwrite(b.data(), 1, keep, f);
    fclose(f);
}

} // namespace

// The menu tune cut to a tenth, as the game's own tools make it (no tag, no
// Xing header): its last frame ends past the end of the file, so the load
// says so in one line and the part that is there still plays. Garbage and
// an empty file, which the mixer takes as well, are named for not starting as
// an MP3 and for being empty.
TEST(TitleMusic, ADamagedMenuTuneIsNamedInOneLine) {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) && Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0)
        GTEST_SKIP() << "no audio device: " << Mix_GetError();
    std::vector<unsigned char> tune;
    ReadFileBytes(LevelPacks::MENU_TUNE, &tune);
    ASSERT_GT(tune.size(), 10000u) << LevelPacks::MENU_TUNE;
    const std::string cut = "/tmp/trundlets_cut_menu_tune_" + std::to_string(getpid()) + ".mp3";

    WriteWhole(cut, tune, tune.size());
    testing::internal::CaptureStdout();
    Mix_Music* whole = MenuItem::LoadTune(cut.c_str());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_NE(nullptr, whole) << Mix_GetError();
    Mix_FreeMusic(whole);

    WriteWhole(cut, tune, tune.size() / 10);
    testing::internal::CaptureStdout();
    Mix_Music* tenth = MenuItem::LoadTune(cut.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, out.find("(MenuItem) " + cut + ": frame at byte ")) << out;
    unsigned long at = 0, says = 0, has = 0;
    std::string line = "(MenuItem) " + cut + ": frame at byte %lu says %lu bytes, file has %lu";
    ASSERT_EQ(3, sscanf(out.c_str(), line.c_str(), &at, &says, &has)) << out;
    EXPECT_EQ(tune.size() / 10, at + has) << "the last frame runs to the cut: " << out;
    EXPECT_LT(has, says) << out;
    EXPECT_EQ(1, (int)std::count(out.begin(), out.end(), '\n')) << out;
    ASSERT_NE(nullptr, tenth) << "the part that is there still plays";
    EXPECT_EQ(0, Mix_PlayMusic(tenth, 0)) << Mix_GetError();
    Mix_HaltMusic();
    Mix_FreeMusic(tenth);

    std::vector<unsigned char> garbage(20000);
    Uint32 x = 12345;
    for (unsigned char& c : garbage) {
        x = x * 1103515245u + 12345u;
        c = (unsigned char)(x >> 24);
    }
    WriteWhole(cut, garbage, garbage.size());
    testing::internal::CaptureStdout();
    Mix_Music* none = MenuItem::LoadTune(cut.c_str());
    out = testing::internal::GetCapturedStdout();
    if (none) Mix_FreeMusic(none);
    EXPECT_EQ(1, (int)std::count(out.begin(), out.end(), '\n')) << out;
    EXPECT_EQ(0u, out.find("(MenuItem) " + cut + ": no ID3 tag or MPEG audio frame at its start")) << out;

    WriteWhole(cut, garbage, 0);
    testing::internal::CaptureStdout();
    Mix_Music* empty = MenuItem::LoadTune(cut.c_str());
    out = testing::internal::GetCapturedStdout();
    if (empty) Mix_FreeMusic(empty);
    EXPECT_EQ("(MenuItem) " + cut + ": empty file\n", out);
    remove(cut.c_str());
}
