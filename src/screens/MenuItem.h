// Base of every screen. This is the small core that the main loop drives; the
// full framework (click areas, fades, shared objects) builds on it.
#ifndef SCREENS_MENUITEM_H
#define SCREENS_MENUITEM_H

#include <SDL.h>

class MenuItem {
public:
    MenuItem* previous; // the screen that Escape returns to; null for the root
    bool userQuit;      // set by Escape on the root screen

    explicit MenuItem(MenuItem* previousScreen);
    virtual ~MenuItem();
    virtual void KeyUp(int key);
    virtual void KeyDown(int key);
    virtual void Init();
    virtual MenuItem* SendEscape();
    virtual void PreviousLevel();
    virtual void NextLevel();
    virtual void DrawSelf(SDL_Surface* screen) = 0;
    virtual void HandleKey(int key) = 0;
    virtual void HandleMouse(int x, int y, long left, long right) = 0;
    virtual void DrawMousePointer(SDL_Surface* screen);
    virtual void OnGoForward();

    void SetKey(int key);
    bool HasUserQuit();
    MenuItem* SetMouse(int x, int y, int left, int right);
    void Draw(SDL_Surface* screen);
};

#endif
