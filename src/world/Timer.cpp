// Stopwatch that can be paused; readings in milliseconds.
#include "world/Timer.h"

#include <SDL.h>

Timer::Timer() : start_ticks(0), paused_ticks(0), paused_flag(false), started_flag(false) {}

void Timer::start()
{
    started_flag = true;
    paused_flag = false;
    start_ticks = (int)SDL_GetTicks();
}

void Timer::stop()
{
    started_flag = false;
    paused_flag = false;
}

void Timer::pause()
{
    // A second pause, or one before start, is ignored, so the elapsed time frozen by the first
    // pause is not overwritten.
    if (started_flag && !paused_flag) {
        paused_flag = true;
        paused_ticks = (int)SDL_GetTicks() - start_ticks;
    }
}

void Timer::unpause()
{
    if (paused_flag) {
        paused_flag = false;
        // Shifts the start forward by the paused span. If the timer froze at 500 ms and resumes at
        // tick 2000, start_ticks becomes 1500, so get_ticks reads 500 again at once.
        start_ticks = (int)SDL_GetTicks() - paused_ticks;
        paused_ticks = 0;
    }
}

int Timer::get_ticks()
{
    if (!started_flag)
        return 0;
    if (paused_flag)
        return paused_ticks;
    return (int)SDL_GetTicks() - start_ticks;
}

bool Timer::is_started() { return started_flag; }

bool Timer::is_paused() { return paused_flag; }
