// A plain page over the shared background, with the shared pointer (or a
// square when the pointer picture is missing).
#include "screens/BootScreen.h"

#include "play/Game.h"

static const int kPointerSize = 6;   // window pixels
static const int kGameFrameRate = 25; // the clock runs one second per 18 steps from this
static const int kGameZoom = 2;       // terrain pixels per level pixel

BootScreen::BootScreen(MenuItem* previousScreen, int w, int h, bool sound, int buf)
    : MenuItem(previousScreen, w, h), width(w), height(h), soundOn(sound), buffer(buf),
      mouseX(0), mouseY(0), framesDrawn(0)
{
    sound_enabled = sound;
    // The one Game of the run; the root owns it.
    if (!game)
        game = new Game(screen_width / 2, screen_height / 2, kGameFrameRate, kGameZoom, sound, buf);

    // This page has nothing to fade in from; it takes Escape from the first
    // frame so a quick start and quit works.
    fadingIn = 0;
    fadingOut = fadeLength;
    forceRedraw = true;
}

BootScreen::~BootScreen()
{
    delete game;
    game = nullptr;
}

void BootScreen::DrawSelf(SDL_Surface* screen)
{
    framesDrawn++;
    if (!forceRedraw)
        return;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 16, 24, 48));
    TileBackground(screen);
    SDL_Rect band = {0, (Sint16)(height / 2 - 20), (Uint16)width, 40};
    SDL_FillRect(screen, &band, SDL_MapRGB(screen->format, 60, 90, 160));
    forceRedraw = false;
}

void BootScreen::HandleKey(int) {}

void BootScreen::HandleMouse(int x, int y, long, long)
{
    mouseX = x;
    mouseY = y;
}

void BootScreen::DrawMousePointer(SDL_Surface* screen)
{
    if (hand) {
        MenuItem::DrawMousePointer(screen);
        return;
    }
    SDL_Rect r = {(Sint16)mouseX, (Sint16)mouseY, kPointerSize, kPointerSize};
    SDL_FillRect(screen, &r, SDL_MapRGB(screen->format, 255, 255, 255));
}
