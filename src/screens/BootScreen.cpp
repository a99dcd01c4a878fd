// A plain page: a dark background with a framed band and a square pointer.
#include "screens/BootScreen.h"

static const int kPointerSize = 6; // window pixels

BootScreen::BootScreen(MenuItem* previousScreen, int w, int h, bool sound, int buf)
    : MenuItem(previousScreen), width(w), height(h), soundOn(sound), buffer(buf),
      mouseX(0), mouseY(0), framesDrawn(0)
{
}

void BootScreen::DrawSelf(SDL_Surface* screen)
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 16, 24, 48));
    SDL_Rect band = {0, (Sint16)(height / 2 - 20), (Uint16)width, 40};
    SDL_FillRect(screen, &band, SDL_MapRGB(screen->format, 60, 90, 160));
    framesDrawn++;
}

void BootScreen::HandleKey(int) {}

void BootScreen::HandleMouse(int x, int y, long, long)
{
    mouseX = x;
    mouseY = y;
}

void BootScreen::DrawMousePointer(SDL_Surface* screen)
{
    SDL_Rect r = {(Sint16)mouseX, (Sint16)mouseY, kPointerSize, kPointerSize};
    SDL_FillRect(screen, &r, SDL_MapRGB(screen->format, 255, 255, 255));
}
