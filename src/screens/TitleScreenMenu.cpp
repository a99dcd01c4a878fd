// The title screen: its pictures and buttons, the level-set and sound-mode
// choices, the menu tune and the release-notes scroller.
#include "screens/TitleScreenMenu.h"

#include <SDL_mixer.h>
#include <stdio.h>

#include "catalogue/Configuration.h"
#include "play/Game.h"
#include "presentation/FontRenderer.h"
#include "screens/OnePlayerLevelSelect.h"
#include "twoplayer/TwoPlayerSetupScreen.h"
#include "world/GraphicsUtility.h"

namespace {

// This goes to the Game together with half the window size, so a 640 by 400 window makes a 320 by
// 200 game.
const int GAME_FRAME_RATE = 25;  // display frames a second the game's clock is based on
const int GAME_ZOOM = 2;         // terrain pixels per level pixel
const int LOGO_ZOOM = 2;

// One icon slot is filled per set, 0 to 14, and NextLevelSet stops at the last slot, so this count
// is also the upper bound on the set choice.
const int LEVEL_SET_COUNT = 15;
const int SOUND_MODE_COUNT = 2;
// The setting steps 0, 1 and then wraps to 0; it also indexes soundModeIcons, loaded as the music
// picture first and the effects picture second.
const int SOUND_MUSIC = 0;
const int SOUND_EFFECTS_ONLY = 1;
const int MUSIC_FADE_MS = 1000;
const int LOOP_FOR_EVER = -1;

const int SCROLL_HEIGHT = 32;        // window pixels
const int SCROLL_WINDOW = 55;        // characters drawn at once
// At 250 the text moves 2.5 pixels a frame; the 26th step reaches 6500, passes the jump point, and
// the offset drops to 0 as the window moves 4 characters, close to the 62 pixels already scrolled.
const int SCROLL_SPEED = 250;        // hundredths of a pixel per display frame
const int SCROLL_JUMP_AT = 6399;     // hundredths of a pixel: past this the window moves on
const int SCROLL_JUMP = 4;           // characters: 64 pixels of the 16-pixel font
const int SUBPIXELS = 100;

// Five buttons 130 apart span 520 pixels plus the last button's width from buttonX.
const int BUTTON_STEP = 130;         // window pixels
const int BUTTON_ROW_WIDTH = 650;    // window pixels
const int BUTTON_INDENT = 8;         // window pixels
const int WIDE_SCREEN = 800;         // window pixels: the width that gets its own row offset
// With the offset, the button row sits at 245 and the logo at 47 on an 800-wide window, and at 220
// and 22 otherwise.
const int WIDE_ROW_OFFSET = 25;      // window pixels
const int BUTTON_ROW_Y = 220;        // window pixels
const int ICON_INDENT_X = 4;         // window pixels inside the button
const int ICON_INDENT_Y = 39;
const int LOGO_Y = 22;               // window pixels below the row offset
const int PACK_LOGO_DX = 95;         // window pixels right of the main logo's left edge
const int PACK_LOGO_Y = 33;
const int FIRST_PACK_WITH_LOGO = 4;  // the bonus sets carry the second logo

// These are indices into the buttons array in the constructor (0 one player, 1 two players, 2
// designer, 3 sound, 4 level set); HandleMouse and DrawSelf find the buttons by them, so
// reordering that array needs these changed too.
const int SOUND_BUTTON = 3;          // index of the sound-mode button in the row
const int LEVEL_SET_BUTTON = 4;

// The designer's press region: fixed numbers, whatever the window size.
const int DESIGNER_LEFT = 279, DESIGNER_RIGHT = 324;
const int DESIGNER_TOP = 245, DESIGNER_BOTTOM = 369;

const int KEY_RETURN = 13;
const int KEY_ONE = 49;
const int KEY_TWO = 50;
const int KEY_M = 109;
const int KEY_UP = 273;
const int KEY_DOWN = 274;

const char* const PACK_LOGO = "data/graphics/packlogo.png";
const char* const TITLE_PICTURE = "data/graphics/title_screen.png";
const char* const ONE_PLAYER_PICTURE = "data/graphics/1Player.png";
const char* const TWO_PLAYER_PICTURE = "data/graphics/2Player.png";
const char* const MUSIC_PICTURE = "data/graphics/music.png";
const char* const SOUND_BUTTON_PICTURE = "data/graphics/musicIcon.png";
const char* const LEVEL_SET_PICTURE = "data/graphics/levelset.png";
const char* const LOGO_PICTURE = "data/graphics/logo.png";
const char* const DESIGNER_PICTURE = "data/graphics/newlevel.png";
const char* const LEVEL_ICON_PATTERN = "data/graphics/levelIcon%d.png";
const char* const EFFECTS_PICTURE = "data/graphics/FX.png";

// A missing picture measures nothing: its button cannot be hit and takes no room.
int WidthOf(SDL_Surface* picture) { return picture ? picture->w : 0; }
int HeightOf(SDL_Surface* picture) { return picture ? picture->h : 0; }

// The pointer is taken by reference so the caller's member is nulled, which makes a second Free on
// it do nothing.
void Free(SDL_Surface*& picture) {
    if (picture) SDL_FreeSurface(picture);
    picture = nullptr;
}

// The game's release notes, as the scroller shows them.
const char* const SCROLL_TEXT =
    "                                          Welcome to Trundlets SDL! Guide the trundlets home, one sk"
    "ill at a time. Keys on this screen: 1 one player, 2 two players, up and down choose the level set, m"
    " switches between music and sound effects, Escape saves your progress and quits.  ***  Release notes"
    "  ***  Version 0.1: the first walking trundlet. It fell off the edge of the world, walked back in fr"
    "om the other side and fell off again. We kept it.  Version 0.2: terrain that can be dug. Diggers, ba"
    "shers and miners learned their trades, and steel learned to say no with a little chink.  Version 0.3"
    ": builders lay twelve bricks a stair and shrug when the stock runs out. Blockers stand firm and turn"
    " everybody around, friend or foe.  Version 0.4: climbers and floaters. A climber scales any wall it "
    "meets; a floater opens its umbrella after a short drop and lands softly wherever the wind does not t"
    "ake it.  Version 0.5: bombers count down from five and leave a round hole behind them, plus a shower"
    " of bright bits that the level keeps for a moment. The nuke asks twice before it goes off, because w"
    "e asked it to.  Version 0.6: traps, fire, water and one-way walls. Arrows on a wall tell a basher wh"
    "ich way it may go; the others it must go around.  Version 0.7: the status panel, with counters for e"
    "very skill, the release rate buttons, pause, the nuke and an overview map of the whole level that sh"
    "ows where everybody is.  Version 0.8: fifteen level sets, from the gentle meadow to the top of the v"
    "olcano, thirty levels each. The level page shows the level before you play it and stamps the ones yo"
    "u have already won.  Version 0.9: two players on two machines. One hosts, one joins by address; blue"
    " trundlets for the host, green for the guest, and each player's own exit counts for them. The machin"
    "es agree on every step, so nobody can cheat by having a faster computer.  Version 1.0: the title scr"
    "een you are looking at now, with this scroller, new music for the menus and the levels, sound effect"
    "s for every skill, and your progress kept between runs in a small file in your home folder.  Version"
    " 1.1: fast mode. Press s during a level to run the clock at full tilt; press it again to slow down. "
    "One level of the canyon set runs fast all by itself and will not be talked out of it. Good luck.  Ve"
    "rsion 1.2: mended a builder that kept building after it ran into the ceiling, a floater that opened "
    "its umbrella under water, and a blocker that could be bashed through from behind.  Version 1.3: the "
    "game now starts in a window of 640 by 400 and switches to full screen with f or F11. Wider windows o"
    "f 800 pixels get their own panel and a little more room at the top.  Version 1.4: the menu tune no l"
    "onger starts twice when you come back to the title, and the sound button remembers what you chose fo"
    "r the whole run.  Version 1.5: level sets can run past their last level into the next set, so a good"
    " player never has to stop. Up and down on the level page jump ten levels at a time.  Version 1.6: th"
    "e level designer found its way onto the title screen. It is not finished yet: for now you can stamp "
    "lumps of soil on a black page and admire them. Saving a design will come later, we promise.  Version"
    " 1.7: many small fixes to the two player game. A round that ends with a nuke counts properly, a gues"
    "t that asks for a level the host does not have is told so, and a lost connection no longer takes the"
    " whole program with it.  Version 1.8: the result page now tells you how many you needed and how many"
    " you rescued, and has a word or two to say about it.  Version 1.9: thanks to everybody who played th"
    "e early versions and sent in levels, drawings, tunes and long lists of things that were wrong. Most "
    "of them are right now.  Hints: a blocker near the entrance buys time to think. Builders cross gaps, "
    "bashers cross hills, miners and diggers go down. A floater never dies from a fall. Watch the clock a"
    "nd the release rate, and do not forget that the nuke is there for the levels that have gone wrong.  "
    "That is all from us for now. Go and save some trundlets!  Made with SDL, SDL image, SDL mixer and SD"
    "L net.  The scroller will now start again from the beginning...                          ";

} // namespace

const char* TitleScreenMenu::ScrollerText() { return SCROLL_TEXT; }

// sound and buffer reach a Game only when none exists yet, but sound_enabled is set either way.
TitleScreenMenu::TitleScreenMenu(MenuItem* previousScreen, int width, int height, bool sound, int buffer)
    : MenuItem(previousScreen, width, height), scrollRect(nullptr), titleImage(nullptr), packLogo(nullptr),
      onePlayerButton(nullptr), twoPlayerButton(nullptr), musicImage(nullptr), musicButton(nullptr),
      levelSetButton(nullptr), logo(nullptr), designerButton(nullptr), scrollCharPos(0), scrollSubPixel(0),
      buttonStep(BUTTON_STEP), buttonX(0), rowOffset(0), buttonY(BUTTON_ROW_Y), onePlayerScreen(nullptr),
      twoPlayerScreen(nullptr), designerScreen(nullptr) {
    sound_enabled = sound;
    if (!game) {
        game = new Game(width / 2, height / 2, GAME_FRAME_RATE, GAME_ZOOM, sound_enabled, buffer);
        puts("created a new game");
    }

    packLogo = utility->load_image(PACK_LOGO, true);
    titleImage = utility->load_image(TITLE_PICTURE, true);
    onePlayerButton = utility->load_image(ONE_PLAYER_PICTURE, true);
    twoPlayerButton = utility->load_image(TWO_PLAYER_PICTURE, true);
    musicImage = utility->load_image(MUSIC_PICTURE, true);
    musicButton = utility->load_image(SOUND_BUTTON_PICTURE, true);
    levelSetButton = utility->load_image(LEVEL_SET_PICTURE, true);
    logo = utility->load_image_zoomed(LOGO_PICTURE, LOGO_ZOOM, true);
    designerButton = utility->load_image(DESIGNER_PICTURE, true);
    // Icon i comes from the numbered file i and is recorded with set i, so levelIcons[i] belongs
    // to set i; a missing file still takes its slot with a null picture.
    for (int i = 0; i < LEVEL_SET_COUNT; i++) {
        char path[64];
        snprintf(path, sizeof path, LEVEL_ICON_PATTERN, i);
        filllevelIcon(utility->load_image(path, true), (LevelLoader::LevelSet)i);
    }
    // These are loaded again rather than shared with musicImage, so the destructor frees each
    // pointer exactly once.
    soundModeIcons.push_back(utility->load_image(MUSIC_PICTURE, true));
    soundModeIcons.push_back(utility->load_image(EFFECTS_PICTURE, true));

    // A full-width strip 32 pixels high along the bottom, cleared to black every frame before the
    // text is drawn.
    scrollRect = new SDL_Rect;
    scrollRect->x = 0;
    scrollRect->y = (Sint16)(height - SCROLL_HEIGHT);
    scrollRect->w = (Uint16)width;
    scrollRect->h = SCROLL_HEIGHT;
    scrollText = SCROLL_TEXT;
    scrollCharPos = 0;
    scrollSubPixel = 0;

    currentLevelSet = 0;
    if (levelLoader) levelLoader->GotoNextIncomplete(config);

    // The level page hands this menu on to its game screen, so escaping a game comes back here.
    onePlayerScreen = new OnePlayerLevelSelect(this);
    twoPlayerScreen = new TwoPlayerSetupScreen(this);
    designerScreen = nullptr;
    if (!plevelSelect) plevelSelect = onePlayerScreen;

    // playmusic plays only when sound is on and playingMusic is true, so with sound off nothing
    // starts here.
    playingMusic = sound_enabled;
    Mix_HookMusicFinished(&MenuItem::FreeMusic);
    playmusic();

    buttonStep = BUTTON_STEP;
    rowOffset = screen_width == WIDE_SCREEN ? WIDE_ROW_OFFSET : 0;
    buttonY = BUTTON_ROW_Y + rowOffset;
    // Worked example: a 640 window gives (640 - 650) / 2 + 8 = 3, and an 800 window gives 83.
    buttonX = (width - BUTTON_ROW_WIDTH) / 2 + BUTTON_INDENT;

    // The last three buttons get no target screen; presses on the sound and level-set buttons are
    // handled by position in HandleMouse.
    SDL_Surface* buttons[5] = {onePlayerButton, twoPlayerButton, designerButton, musicButton, levelSetButton};
    MenuItem* targets[5] = {onePlayerScreen, twoPlayerScreen, nullptr, nullptr, nullptr};
    for (int i = 0; i < 5; i++)
        AddClickArea(buttonX + i * buttonStep, buttonY, WidthOf(buttons[i]), HeightOf(buttons[i]), "", targets[i],
                     buttons[i]);

    useBackgroundImage = false;
}

// This form loads nothing and creates no game, pages or pictures; every pointer starts null.
TitleScreenMenu::TitleScreenMenu(MenuItem* previousScreen)
    : MenuItem(previousScreen), scrollRect(nullptr), titleImage(nullptr), packLogo(nullptr),
      onePlayerButton(nullptr), twoPlayerButton(nullptr), musicImage(nullptr), musicButton(nullptr),
      levelSetButton(nullptr), logo(nullptr), designerButton(nullptr), scrollCharPos(0), scrollSubPixel(0),
      buttonStep(BUTTON_STEP), buttonX(0), rowOffset(0), buttonY(BUTTON_ROW_Y), onePlayerScreen(nullptr),
      twoPlayerScreen(nullptr), designerScreen(nullptr) {}

TitleScreenMenu::~TitleScreenMenu() {
    puts("Desctructor for TitleScreenMenu");
    // Nothing may reach the pages through the statics once they are gone.
    if (plevelSelect == onePlayerScreen) plevelSelect = nullptr;
    // The level page's destructor deletes its game screen, which in turn deletes its result page.
    delete onePlayerScreen;
    onePlayerScreen = nullptr;
    delete twoPlayerScreen;
    twoPlayerScreen = nullptr;
    delete scrollRect;
    scrollRect = nullptr;
    Free(packLogo);
    Free(titleImage);
    Free(onePlayerButton);
    Free(twoPlayerButton);
    Free(musicImage);
    Free(musicButton);
    Free(levelSetButton);
    Free(logo);
    Free(designerButton);
    // Each record's picture is freed before the record itself is deleted.
    for (size_t i = 0; i < levelIcons.size(); i++) {
        Free(levelIcons[i]->icon);
        delete levelIcons[i];
    }
    levelIcons.clear();
    for (size_t i = 0; i < soundModeIcons.size(); i++) Free(soundModeIcons[i]);
    soundModeIcons.clear();
    delete game;
    game = nullptr;
}

void TitleScreenMenu::filllevelIcon(SDL_Surface* icon, LevelLoader::LevelSet set) {
    LevelIcon* record = new LevelIcon;
    record->set = set;
    record->icon = icon;
    levelIcons.push_back(record);
}

// currentSoundSetting is set to music only on the path that plays; a failed Mix_PlayMusic is
// printed, and the setting stays music.
void TitleScreenMenu::playmusic() {
    if (!sound_enabled) {
        puts("not playing music");
        return;
    }
    if (playingMusic) {
        currentSoundSetting = SOUND_MUSIC;
        if (Mix_PlayMusic(Mix, LOOP_FOR_EVER) == -1) printf("Mix_PlayMusic: %s\n", SDL_GetError());
    }
}

// This runs on each return to the title: with sound on and music chosen the tune restarts, and
// with effects chosen nothing plays.
void TitleScreenMenu::Init() {
    if (!sound_enabled) {
        puts("not playing music");
    } else if (currentSoundSetting == SOUND_MUSIC) {
        // The switch that led here faded the previous music out; the menu
        // tune starts again from its beginning.
        playingMusic = true;
        if (Mix_PlayMusic(Mix, LOOP_FOR_EVER) == -1) printf("Mix_PlayMusic: %s\n", SDL_GetError());
    }
    // The scroller goes on where it stood, from a whole character.
    scrollSubPixel = 0;
    MenuItem::Init();
}

// Trace: from 0 the setting becomes 1, the game's music is turned off and the tune fades over one
// second; from 1 it becomes 2, wraps to 0, and music comes back. With two modes, only one of the
// two branches acts in any call.
void TitleScreenMenu::StepSoundMode() {
    currentSoundSetting++;
    if (currentSoundSetting == SOUND_EFFECTS_ONLY) {
        playingMusic = false;
        if (game) game->SetMusicOff();
        Mix_FadeOutMusic(MUSIC_FADE_MS);
    }
    if (currentSoundSetting >= SOUND_MODE_COUNT) {
        currentSoundSetting = SOUND_MUSIC;
        playingMusic = true;
        if (game) game->SetMusicOn();
        playmusic();
    }
    forceRedraw = true;
}

// Negative sets are clamped to 0, but there is no upper clamp here; NextLevelSet applies that.
// firstLevel picks level 0 of the set, otherwise the loader moves to its next incomplete level.
void TitleScreenMenu::ChooseLevelSet(int set, bool firstLevel) {
    currentLevelSet = set < 0 ? 0 : set;
    if (levelLoader) {
        levelLoader->SetLevelSet(currentLevelSet);
        if (firstLevel)
            levelLoader->SetLevel(0);
        else
            levelLoader->GotoNextIncomplete(config);
    }
    forceRedraw = true;
}

void TitleScreenMenu::NextLevelSet() {
    // With 15 icons last is 14, so Up at set 14 stays there but still resets the level choice and
    // redraws; with no icons last is -1, which ChooseLevelSet turns into 0.
    int last = (int)levelIcons.size() - 1;
    ChooseLevelSet(currentLevelSet + 1 > last ? last : currentLevelSet + 1, false);
}

// At set 0 this asks for -1, which clamps back to 0.
void TitleScreenMenu::PreviousLevelSetByKey() { ChooseLevelSet(currentLevelSet - 1, false); }

// The mouse goes to the set's first level, won or not.
void TitleScreenMenu::PreviousLevelSetByMouse() { ChooseLevelSet(currentLevelSet - 1, true); }

void TitleScreenMenu::HandleKey(int key) {
    switch (key) {
    case KEY_ONE:
        SetCurrentScreen(onePlayerScreen);
        break;
    case KEY_TWO:
        SetCurrentScreen(twoPlayerScreen);
        break;
    case KEY_UP:
        NextLevelSet();
        break;
    case KEY_DOWN:
        PreviousLevelSetByKey();
        break;
    // Return reapplies the current set to the loader before opening the level page, unlike the 1
    // key.
    case KEY_RETURN:
        if (levelLoader) levelLoader->SetLevelSet(currentLevelSet);
        SetCurrentScreen(onePlayerScreen);
        forceRedraw = true;
        break;
    case KEY_M:
        StepSoundMode();
        break;
    default:
        break;
    }
}

void TitleScreenMenu::HandleMouse(int x, int y, long, long) {
    if (!leftclick) return;
    if (DESIGNER_LEFT <= x && x <= DESIGNER_RIGHT && DESIGNER_TOP <= y && y <= DESIGNER_BOTTOM) {
        // The designer is not offered: the switch to nowhere only fades the
        // menu tune out, which the next return to the title undoes.
        SetCurrentScreen(designerScreen);
        forceRedraw = true;
    }
    // The button is split at half its height: the upper half goes to the next set, the lower half
    // to the previous set's first level. Vertical edges are exclusive, so with a 60-pixel button
    // at y 220, presses at 220, 250 and 280 hit nothing.
    int setLeft = buttonX + LEVEL_SET_BUTTON * buttonStep;
    if (setLeft <= x && x < setLeft + WidthOf(levelSetButton)) {
        int h = HeightOf(levelSetButton);
        int half = h / 2;
        if (buttonY < y && y < buttonY + half)
            NextLevelSet();
        else if (buttonY + half < y && y < buttonY + h)
            PreviousLevelSetByMouse();
    }
    // As with the set button, the left edge is inclusive and the others exclusive; a missing
    // picture makes the range empty.
    int soundLeft = buttonX + SOUND_BUTTON * buttonStep;
    if (soundLeft <= x && x < soundLeft + WidthOf(musicButton) && buttonY < y && y < buttonY + HeightOf(musicButton))
        StepSoundMode();
}

// The still picture is painted only when forceRedraw is set; the scroller strip is cleared and
// drawn over it on every frame.
void TitleScreenMenu::DrawSelf(SDL_Surface* surface) {
    if (!surface) return;
    int w = surface->w, h = surface->h;
    if (forceRedraw) {
        TileBackground(surface);
        int logoX = (w - WidthOf(logo)) / 2;
        utility->apply_surface(logoX, rowOffset + LOGO_Y, logo, surface, nullptr);
        if (currentLevelSet >= FIRST_PACK_WITH_LOGO)
            utility->apply_surface(logoX + PACK_LOGO_DX, rowOffset + PACK_LOGO_Y, packLogo, surface, nullptr);
        // The set and sound icons sit 4 right and 39 down inside their buttons, and are drawn only
        // for indices within their vectors.
        if (currentLevelSet >= 0 && currentLevelSet < (int)levelIcons.size())
            utility->apply_surface(buttonX + LEVEL_SET_BUTTON * buttonStep + ICON_INDENT_X, buttonY + ICON_INDENT_Y,
                                   levelIcons[currentLevelSet]->icon, surface, nullptr);
        if (currentSoundSetting >= 0 && currentSoundSetting < (int)soundModeIcons.size())
            utility->apply_surface(buttonX + SOUND_BUTTON * buttonStep + ICON_INDENT_X, buttonY + ICON_INDENT_Y,
                                   soundModeIcons[currentSoundSetting], surface, nullptr);
        forceRedraw = false;
    }

    if (scrollRect) SDL_FillRect(surface, scrollRect, SDL_MapRGB(surface->format, 0, 0, 0));
    // Up to 55 characters from scrollCharPos are drawn, shifted left by the whole pixels in
    // scrollSubPixel.
    if (fontRenderer && scrollCharPos < scrollText.size())
        fontRenderer->RenderString(surface, scrollText.substr(scrollCharPos, SCROLL_WINDOW),
                                   -(scrollSubPixel / SUBPIXELS), h - SCROLL_HEIGHT, FONT_GREEN, POS_LEFT);

    // The step comes after drawing, so each frame shows the position reached by the frame before.
    scrollSubPixel += SCROLL_SPEED;
    // The size check runs first so the unsigned subtraction cannot wrap; scrollCharPos never
    // passes size - 55, so the last window still fills the strip.
    if (scrollSubPixel > SCROLL_JUMP_AT) {
        scrollSubPixel = 0;
        scrollCharPos += SCROLL_JUMP;
        // A text no longer than the window simply starts over each time.
        if (scrollText.size() <= (size_t)SCROLL_WINDOW || scrollCharPos > scrollText.size() - SCROLL_WINDOW)
            scrollCharPos = 0;
    }
}
