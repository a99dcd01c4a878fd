// Millisecond stopwatch over SDL_GetTicks; the main loop paces its frames with it.
#ifndef WORLD_TIMER_H
#define WORLD_TIMER_H

class Timer {
public:
    int start_ticks;  // ms: SDL_GetTicks at the start, shifted by pauses
    int paused_ticks; // ms: elapsed time frozen at the last pause
    bool paused_flag;
    bool started_flag;

    Timer();
    void start();
    void stop();
    void pause();
    void unpause();
    int get_ticks();
    bool is_started();
    bool is_paused();
};

#endif
