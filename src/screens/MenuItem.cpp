// Core of the screen base class: key forwarding, Escape and the frame hooks.
#include "screens/MenuItem.h"

MenuItem::MenuItem(MenuItem* previousScreen) : previous(previousScreen), userQuit(false) {}

MenuItem::~MenuItem() {}

void MenuItem::KeyUp(int) {}

void MenuItem::KeyDown(int) {}

void MenuItem::Init() {}

MenuItem* MenuItem::SendEscape()
{
    if (previous)
        return previous;
    userQuit = true;
    return this;
}

void MenuItem::PreviousLevel() {}

void MenuItem::NextLevel() {}

void MenuItem::DrawMousePointer(SDL_Surface*) {}

void MenuItem::OnGoForward() {}

void MenuItem::SetKey(int key)
{
    HandleKey(key);
}

bool MenuItem::HasUserQuit()
{
    return userQuit;
}

MenuItem* MenuItem::SetMouse(int x, int y, int left, int right)
{
    HandleMouse(x, y, left, right);
    return this;
}

void MenuItem::Draw(SDL_Surface* screen)
{
    DrawSelf(screen);
    DrawMousePointer(screen);
}
