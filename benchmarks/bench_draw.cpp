// One game frame drawn at 640 by 400 (tests/play/DrawScene.h): sky, objects,
// terrain, one-way arrows, the panel with its map, and 160 trundlets in view.
// The frame is measured against one full-window 32-bit SDL_BlitSurface
// timed in the same run: the counter "vs_blit" is the ratio of the two.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <chrono>

#include "play/DrawScene.h"
#include "play/Game.h"
#include "play/PlayFixture.h"

namespace {

const int BLIT_SAMPLES = 2000;  // full-window blits timed for the reference
const int FRAME_SAMPLES = 500;  // frames timed beside them for the ratio

typedef std::chrono::steady_clock Clock;

// A full-window picture in the screen's own 32-bit format, no colour key.
SDL_Surface* WindowPicture(SDL_Surface* screen)
{
    SDL_PixelFormat* f = screen->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, f->Rmask, f->Gmask,
                                          f->Bmask, f->Amask);
    if (s != NULL)
        SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 10, 80, 160));
    return s;
}

// Seconds per call of `work`, the best of a few rounds of `samples` calls:
// the least disturbed figure of a shared machine.
template <class Work>
double SecondsPerCall(int samples, Work work)
{
    double best = 1e9;
    for (int round = 0; round < 5; round++) {
        Clock::time_point start = Clock::now();
        for (int i = 0; i < samples; i++)
            work();
        double each = std::chrono::duration<double>(Clock::now() - start).count() / samples;
        if (each < best)
            best = each;
    }
    return best;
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
    double blit = SecondsPerCall(BLIT_SAMPLES, [&]() {
        SDL_BlitSurface(picture, NULL, screen, NULL);
        benchmark::ClobberMemory();
    });
    double frame = SecondsPerCall(FRAME_SAMPLES, [&]() {
        game->Draw(screen);
        game->DrawCursor(screen);
        benchmark::ClobberMemory();
    });
    SDL_FreeSurface(picture);
    state.counters["blit_us"] = blit * 1e6;
    state.counters["frame_us"] = frame * 1e6;
    state.counters["vs_blit"] = frame / blit;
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
    for (auto _ : state) {
        SDL_BlitSurface(picture, NULL, screen, NULL);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_FullWindowBlit)->Unit(benchmark::kMicrosecond);

} // namespace
