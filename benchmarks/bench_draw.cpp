// One game frame drawn at 640 by 400 (tests/play/DrawScene.h): sky, objects,
// terrain, one-way arrows, the panel with its map, and 160 trundlets in view.
// The frame is measured against one full-window 32-bit SDL_BlitSurface
// timed in turn with it: "vs_blit" is the ratio of the two (fastest round of
// each), "vs_blit_median" that of their median rounds, "drawn" the trundlet
// sprites in the frame.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <vector>

#include "play/DrawScene.h"
#include "play/Game.h"
#include "play/PlayFixture.h"

namespace {

const int PAIRED_ROUNDS = 7;      // rounds of blits and frames timed in turn for the ratio
const int CALLS_PER_ROUND = 500; // blits, then frames, in one round

typedef std::chrono::steady_clock Clock;

// A full-window picture in the screen's own 32-bit format, no colour key,
// every pixel written (pages never written would all read as one zero page).
SDL_Surface* WindowPicture(SDL_Surface* screen)
{
    SDL_PixelFormat* f = screen->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, f->Rmask, f->Gmask,
                                          f->Bmask, f->Amask);
    if (s == NULL)
        return NULL;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] =
                SDL_MapRGB(s->format, (Uint8)(x * 7), (Uint8)(y * 5), (Uint8)(x + y));
    return s;
}

// Blits and frames timed in turn, a block of each per round, so that both
// are measured in the same minutes of a shared machine, each in its own
// warm loop. Per call: the fastest round of each (the least disturbed) and
// the median round.
struct Pairing {
    double blitMin, frameMin, blitMedian, frameMedian; // seconds
};

template <class Work>
double SecondsPerCall(int calls, Work work)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < calls; i++)
        work();
    return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

template <class Blit, class Frame>
Pairing TimeInTurn(int rounds, int calls, Blit blit, Frame frame)
{
    std::vector<double> blits, frames;
    for (int i = 0; i < rounds; i++) {
        blits.push_back(SecondsPerCall(calls, blit));
        frames.push_back(SecondsPerCall(calls, frame));
    }
    std::sort(blits.begin(), blits.end());
    std::sort(frames.begin(), frames.end());
    Pairing p = {blits[0], frames[0], blits[blits.size() / 2], frames[frames.size() / 2]};
    return p;
}

void BM_DrawFrame160(benchmark::State& state)
{
    Game* game = DrawSceneSetUp();
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (game == NULL) {
        state.SkipWithError("no game or screen");
        return;
    }
    for (auto _ : state) {
        game->Draw(screen);
        game->DrawCursor(screen);
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = game->drawnCount;

    SDL_Surface* picture = WindowPicture(screen);
    if (picture == NULL)
        return;
    Pairing p = TimeInTurn(
        PAIRED_ROUNDS, CALLS_PER_ROUND,
        [&]() {
            SDL_BlitSurface(picture, NULL, screen, NULL);
            benchmark::ClobberMemory();
        },
        [&]() {
            game->Draw(screen);
            game->DrawCursor(screen);
            benchmark::ClobberMemory();
        });
    SDL_FreeSurface(picture);
    state.counters["blit_us"] = p.blitMin * 1e6;
    state.counters["frame_us"] = p.frameMin * 1e6;
    state.counters["vs_blit"] = p.frameMin / p.blitMin;
    state.counters["vs_blit_median"] = p.frameMedian / p.blitMedian;
}
BENCHMARK(BM_DrawFrame160)->Unit(benchmark::kMicrosecond);

// The reference on its own: one full-window 32-bit blit, same format.
void BM_FullWindowBlit(benchmark::State& state)
{
    if (PlayFixtureGame() == NULL || SDL_GetVideoSurface() == NULL) {
        state.SkipWithError("no screen");
        return;
    }
    SDL_Surface* screen = SDL_GetVideoSurface();
    SDL_Surface* picture = WindowPicture(screen);
    if (picture == NULL) {
        state.SkipWithError("no picture");
        return;
    }
    for (auto _ : state) {
        SDL_BlitSurface(picture, NULL, screen, NULL);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_FullWindowBlit)->Unit(benchmark::kMicrosecond);

} // namespace
