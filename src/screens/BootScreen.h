// Stand-in root screen until the title screen exists: a plain page that
// builds the shared objects and quits (saving the progress) on Escape.
#ifndef SCREENS_BOOTSCREEN_H
#define SCREENS_BOOTSCREEN_H

#include "screens/MenuItem.h"

class BootScreen : public MenuItem {
public:
    int width;       // window pixels
    int height;      // window pixels
    bool soundOn;
    int buffer;      // network buffer from the command line, unused
    int mouseX;      // window pixels
    int mouseY;      // window pixels
    int framesDrawn; // display frames

    BootScreen(MenuItem* previousScreen, int width, int height, bool soundOn, int buffer);
    ~BootScreen() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;
    void DrawMousePointer(SDL_Surface* screen) override;
};

#endif
