// The application object: opens video, the window and audio, builds the root
// screen and runs the one display loop of the program.
#ifndef SCREENS_MAINFORM_H
#define SCREENS_MAINFORM_H

#include <SDL.h>

class MenuItem;

class MainForm {
public:
    bool soundOn;           // cleared when the audio device cannot be opened
    bool quit;              // the loop ends
    bool fullScreen;
    int bpp;                // colour depth asked of SDL_SetVideoMode; 0 = the display's own
    SDL_Surface* screen;    // display surface; owned by SDL
    SDL_Event event;
    MenuItem* currentScreen; // owns the screen graph through the root
    int width;              // window pixels
    int height;             // window pixels
    bool closeRequested;    // the window's close button or a signal asked the program to end
    Uint8 pressedInQueue;   // SDL_BUTTON masks of the presses met in this frame's events

    MainForm(int width, int height, bool fullScreen, bool sound, int buffer);
    ~MainForm();
    bool Init(int width, int height, int bpp, bool fullScreen, int buffer);
    int MainLoop();
    void handle_sdl_events();

    // True when SDL, left to choose, took a driver that draws the game with
    // letters in the terminal: no X display was found, and the start stops.
    static bool StopsWithoutDisplay(const char* driverName, bool driverAsked);

    void runThread();
    int my_thread();
    static int StaticThreadProcMy_thread(void* form);

    // Ends the run as leaving the title does, from whatever screen is
    // current: the link is closed and the progress saved.
    void SaveAndQuit();

private:
    void ToggleFullScreen();
    void CatchCloseSignals();
};

#endif
