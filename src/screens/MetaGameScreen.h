// Common base of the game screens: pressed arrow keys and 't' turned into panel
// and inspect commands, the game's cursor as the pointer, and the number of
// display frames a game screen waits between two game steps.
#ifndef SCREENS_METAGAMESCREEN_H
#define SCREENS_METAGAMESCREEN_H

#include "screens/MenuItem.h"

class MetaGameScreen : public MenuItem {
public:
    bool leftKeyDown;    // left arrow pressed, its command not yet applied
    bool rightKeyDown;   // right arrow pressed, its command not yet applied
    bool inspectKeyDown; // 't' pressed, its command not yet applied
    int frameDelay;      // display frames skipped between two game steps: 2 normal, 0 fast

    explicit MetaGameScreen(MenuItem* previousScreen);
    MetaGameScreen(MenuItem* previousScreen, int width, int height); // the root form
    ~MetaGameScreen() override;

    void KeyUp(int key) override;
    void KeyDown(int key) override;
    void DrawMousePointer(SDL_Surface* screen) override;

    // Applies the first pending key command, at most one per call.
    void DoKeyPresses();
    void SuperSpeed();
    void SetNormalSpeed();
    void Setup();
};

#endif
