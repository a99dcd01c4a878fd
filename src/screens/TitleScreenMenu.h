// The title screen, root of the screen graph: the logo, the row of five
// picture buttons, the chosen level set and sound mode, the scrolling release
// notes along the bottom, and the menu tune. Escape here saves and quits.
#ifndef SCREENS_TITLESCREENMENU_H
#define SCREENS_TITLESCREENMENU_H

#include <stdint.h>

#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "screens/MenuItem.h"

class OnePlayerLevelSelect;
class TwoPlayerSetupScreen;

class TitleScreenMenu : public MenuItem {
public:
    struct LevelIcon {
        LevelLoader::LevelSet set;
        SDL_Surface* icon;
    };

    SDL_Rect* scrollRect;                   // owned; the scroller strip, window pixels
    SDL_Surface* titleImage;                // loaded, not drawn
    SDL_Surface* packLogo;                  // second logo, for level sets 4 to 14
    SDL_Surface* onePlayerButton;
    SDL_Surface* twoPlayerButton;
    SDL_Surface* musicImage;                // loaded, not drawn
    SDL_Surface* musicButton;               // the sound-mode button
    SDL_Surface* levelSetButton;
    SDL_Surface* logo;                      // at twice the picture's size
    SDL_Surface* designerButton;
    std::vector<LevelIcon*> levelIcons;     // entry i is level set i
    std::vector<SDL_Surface*> soundModeIcons; // 0 music, 1 effects only
    std::string scrollText;
    uint32_t scrollCharPos;                 // characters: first one of the scroller window
    int32_t scrollSubPixel;                 // hundredths of a pixel leftward, 0 to 6399
    int buttonStep;                         // window pixels between two buttons' left edges
    int buttonX;                            // window pixels: the first button's left edge
    int rowOffset;                          // window pixels: 25 at exactly 800 wide, else 0
    int buttonY;                            // window pixels: top of the button row
    OnePlayerLevelSelect* onePlayerScreen;  // owned
    TwoPlayerSetupScreen* twoPlayerScreen;  // owned; the host-or-guest choice
    MenuItem* designerScreen;               // always null: the designer is not offered

    TitleScreenMenu(MenuItem* previousScreen, int width, int height, bool sound, int buffer);
    explicit TitleScreenMenu(MenuItem* previousScreen);
    ~TitleScreenMenu() override;

    void Init() override;
    void DrawSelf(SDL_Surface* surface) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;

    void playmusic();
    void filllevelIcon(SDL_Surface* icon, LevelLoader::LevelSet set);

    // The steps the keys and buttons share.
    void StepSoundMode();
    void NextLevelSet();
    void PreviousLevelSetByKey();
    void PreviousLevelSetByMouse();

    // The full text of the release-notes scroller.
    static const char* ScrollerText();

private:
    // Makes set current (clamped at 0) and picks its level: the first one,
    // or the first not yet won.
    void ChooseLevelSet(int set, bool firstLevel);
};

#endif
