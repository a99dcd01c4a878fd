// Two bars, one per home, standing on a common baseline over the totals picture.
#include "presentation/TwoPlayerTotals.h"

#include "world/GraphicsUtility.h"

namespace {

const char* const TOTALS_FILE = "data/graphics/TwoplayerTotals.png";
const int IMAGE_Y = 5;
const int BAR_BOTTOM = 305; // screen y just below the bars
const int BLUE_BAR_X = 14;
const int GREEN_BAR_X = 30;
const int BAR_W = 15;

} // namespace

TwoPlayerTotals::TwoPlayerTotals()
    : blues(0), greens(0)
{
    utility = GraphicsUtility::Instance();
    image = utility->load_image(TOTALS_FILE, true);
}

TwoPlayerTotals::~TwoPlayerTotals()
{
    if (image) SDL_FreeSurface(image);
}

void TwoPlayerTotals::SetBlues(int n)
{
    blues = n;
}

void TwoPlayerTotals::SetGreens(int n)
{
    greens = n;
}

void TwoPlayerTotals::Draw(SDL_Surface* surface)
{
    if (!surface) return;
    if (image) {
        SDL_Rect back = {0, 0, (Uint16)image->w, (Uint16)image->h};
        SDL_FillRect(surface, &back, 0);
        utility->apply_surface(0, IMAGE_Y, image, surface, 0);
    }
    int counts[2] = {blues, greens};
    int xs[2] = {BLUE_BAR_X, GREEN_BAR_X};
    Uint32 colours[2] = {SDL_MapRGB(surface->format, 85, 51, 254), SDL_MapRGB(surface->format, 0, 186, 0)};
    for (int i = 0; i < 2; ++i) {
        int h = counts[i];
        if (h <= 0) continue;
        if (h > BAR_BOTTOM) h = BAR_BOTTOM; // a bar never reaches above the surface's top
        SDL_Rect bar = {(Sint16)xs[i], (Sint16)(BAR_BOTTOM - h), (Uint16)BAR_W, (Uint16)h};
        SDL_FillRect(surface, &bar, colours[i]);
    }
}
