// The menu tune with a real (dummy) audio device. The mixer cannot load
// level music again once its device has been closed, so this runs in a
// process of its own.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "catalogue/LevelLoader.h"
#include "onepscreens/OnePScreensSupport.h"
#include "play/Game.h"
#include "screens/TitleScreenMenu.h"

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
