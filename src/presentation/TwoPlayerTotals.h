// A stand-alone display of the two home totals as bars; the status panel's
// own home columns do this job in the game.
#ifndef PRESENTATION_TWOPLAYERTOTALS_H
#define PRESENTATION_TWOPLAYERTOTALS_H

#include <SDL.h>

class GraphicsUtility;

class TwoPlayerTotals {
public:
    GraphicsUtility* utility;
    SDL_Surface* image; // "data/graphics/TwoplayerTotals.png"; null when missing
    int blues;          // trundlets, height of the blue bar in screen pixels
    int greens;         // trundlets, height of the green bar in screen pixels

    TwoPlayerTotals();
    virtual ~TwoPlayerTotals();

    void SetBlues(int n);
    void SetGreens(int n);
    void Draw(SDL_Surface* surface);
};

#endif
