// Window, audio and the main loop: events, mouse, the current screen's turn,
// drawing and pacing to the frame budget.
#include "screens/MainForm.h"

#include <SDL_mixer.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "catalogue/Configuration.h"
#include "play/Game.h"
#include "screens/MenuItem.h"
#include "screens/TitleScreenMenu.h"
#include "world/Timer.h"

static const int kFrameBudgetMs = 40;
static const int kAudioRate = 44100;       // Hz
static const int kAudioChannels = 2;
static const int kAudioChunk = 1024;       // samples per mixer chunk
static const int kMusicVolume = 50;        // of MIX_MAX_VOLUME (128)
static const int kSampleChannel = 1;       // every sample plays on this mixer channel
static const int kSampleVolume = 50;
static const int kKeyEscape = 27;
static const int kKeyFullScreen = 102;     // 'f'
static const int kKeyF11 = 292;
static const int kThreadLoops = 9999;
static const Uint32 kWindowedToggleFlags = SDL_DOUBLEBUF | SDL_HWSURFACE;
static const Uint32 kFullToggleFlags = SDL_FULLSCREEN | SDL_DOUBLEBUF | SDL_HWSURFACE;
static const int kLeftButton = SDL_BUTTON(SDL_BUTTON_LEFT);
static const int kRightButton = SDL_BUTTON(SDL_BUTTON_RIGHT);
static const int kLastMaskedButton = 8;    // the highest button a Uint8 mask holds

// SDL's drivers that draw with letters in the terminal. SDL falls back on them
// when it finds no X display; they are no window to play in.
static const char* const kTextDrivers[] = {"caca", "aalib"};
static const int kDriverNameLength = 32;   // bytes, enough for any SDL driver's name
static const int kErrorTextLength = 256;   // bytes of SDL's error text kept across the audio start

// A logout, a shutdown, Ctrl-C or a closed terminal: the loop saves and ends
// at its next turn. Signals may come in pairs (a logout sends SIGTERM and
// SIGHUP together); the first one is kept.
static volatile sig_atomic_t closeSignal = 0;
#ifdef _WIN32
static const int kCloseSignals[] = {SIGTERM, SIGINT};
#else
static const int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};
#endif

static void OnCloseSignal(int number)
{
    if (!closeSignal)
        closeSignal = number;
}

// Asked by a wait on the link, which holds up the loop: a signal, or the
// window's close button still in the queue (peeked, not taken, so that the
// loop's own event handling closes as it does on any screen).
static bool CloseAsked()
{
    if (closeSignal)
        return true;
    SDL_PumpEvents();
    SDL_Event pending;
    return SDL_PeepEvents(&pending, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0;
}

MainForm::MainForm(int, int, bool, bool sound, int)
    : soundOn(sound), quit(false), fullScreen(false), bpp(0), screen(nullptr),
      currentScreen(nullptr), width(0), height(0), closeRequested(false), pressedInQueue(0)
{
}

MainForm::~MainForm() {}

bool MainForm::StopsWithoutDisplay(const char* driverName, bool driverAsked)
{
    // A driver named in SDL_VIDEODRIVER is what the player or a test wanted.
    if (driverAsked || !driverName)
        return false;
    for (const char* text : kTextDrivers) {
        if (strcmp(driverName, text) == 0)
            return true;
    }
    return false;
}

bool MainForm::Init(int w, int h, int depth, bool full, int buffer)
{
    bpp = depth;
    height = h;
    width = w;
    fullScreen = full;
    puts("Initilising MainForm now");
    if (SDL_Init(SDL_INIT_VIDEO) == -1) {
        printf("SDL failed to initilise :-( %s\n", SDL_GetError());
        return false;
    }
    char driver[kDriverNameLength] = "";
    SDL_VideoDriverName(driver, sizeof driver);
    if (StopsWithoutDisplay(driver, getenv("SDL_VIDEODRIVER") != nullptr)) {
        // The text driver has taken over the terminal: it is given back
        // first, or the line would be drawn on a screen that is then wiped.
        SDL_Quit();
        printf("(MainForm) no X display found (SDL offered only its text driver %s):"
               " start the game on a desktop, or set DISPLAY to your X display\n",
               driver);
        return false;
    }
    // After SDL_Init, whose own handlers only queue a quit request for
    // two of the three.
    CatchCloseSignals();
    screen = SDL_SetVideoMode(width, height, bpp, fullScreen ? SDL_FULLSCREEN : 0);
    // Kept now: opening the audio device below sets SDL's error text again,
    // and the line must name what kept the window shut.
    char screenError[kErrorTextLength] = "";
    if (!screen)
        snprintf(screenError, sizeof screenError, "%s", SDL_GetError());
    if (soundOn) {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        puts("enabling sound");
        if (Mix_OpenAudio(kAudioRate, AUDIO_S16LSB, kAudioChannels, kAudioChunk) != 0) {
            puts("Unable to open audio!");
            soundOn = false;
        } else {
            Mix_VolumeMusic(kMusicVolume);
            Mix_Volume(kSampleChannel, kSampleVolume);
        }
    } else {
        puts("not initing sound");
    }
    SDL_ShowCursor(SDL_DISABLE);
    if (!screen) {
        printf("looks like there was an error setting up the screen. %s\n", screenError);
        // Nothing runs after a failed start: what was opened is closed again.
        if (soundOn)
            Mix_CloseAudio();
        SDL_Quit();
        return false;
    }
    SDL_WM_SetCaption("Trundlets SDL", nullptr);
    puts("initilising menu");
    currentScreen = new TitleScreenMenu(nullptr, width, height, soundOn, buffer);
    puts("menu has been initilised");
    return true;
}

int MainForm::MainLoop()
{
    Timer fps;
    quit = false;
    fps.start();
    puts("I'm really going to start mainloop now");
    if (!currentScreen)
        puts("strange, gameMennu is NULL?");
    while (!quit && currentScreen) {
        handle_sdl_events();
        if (closeSignal && !closeRequested) {
            printf("(MainForm) signal %d: closing\n", (int)closeSignal);
            SaveAndQuit();
        }
        if (closeRequested)
            break;
        if (!currentScreen) {
            quit = true;
            break;
        }
        int x = 0;
        int y = 0;
        // A press released again before this read still counts as held in
        // this frame, so a tap is never lost.
        Uint8 buttons = SDL_GetMouseState(&x, &y) | pressedInQueue;
        // The screens get the position as read; the warp only brings the
        // pointer back for the next frame.
        if (x > width)
            SDL_WarpMouse((Uint16)width, (Uint16)y);
        if (y > height)
            SDL_WarpMouse((Uint16)x, (Uint16)height);
        currentScreen = currentScreen->SetMouse(x, y, buttons & kLeftButton, buttons & kRightButton);
        currentScreen->Draw(screen);
        SDL_Flip(screen);
        // Restarting before the sleep makes each reading include the previous
        // sleep: frames alternate between sleeping and not.
        int elapsed = fps.get_ticks();
        fps.start();
        if (kFrameBudgetMs - elapsed > 0)
            SDL_Delay(kFrameBudgetMs - elapsed);
    }
    puts("we're out of the loop now");
    // The root owns the screen graph; a close request may come on any screen.
    MenuItem* root = currentScreen;
    while (root && root->previous)
        root = root->previous;
    delete root;
    currentScreen = nullptr;
    if (soundOn) {
        puts("trying to close audio");
        Mix_CloseAudio();
    } else {
        puts("Not closing audio");
    }
    SDL_Quit();
    // No window any more to ask about closing.
    DataBuffer::stopWaiting = nullptr;
    return 1;
}

void MainForm::ToggleFullScreen()
{
    fullScreen = !fullScreen;
    SDL_Surface* changed = SDL_SetVideoMode(width, height, bpp, fullScreen ? kFullToggleFlags : kWindowedToggleFlags);
    if (changed) {
        screen = changed;
    } else {
        // The old surface stays valid when the mode change is refused; keep drawing to it.
        printf("(MainForm) could not switch display mode: %s\n", SDL_GetError());
        fullScreen = !fullScreen;
    }
    SDL_WarpMouse((Uint16)(width / 4), (Uint16)(height / 4));
}

void MainForm::CatchCloseSignals()
{
#ifdef _WIN32
    for (int number : kCloseSignals)
        signal(number, OnCloseSignal);
#else
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a call blocked on the link returns, and the link's
    // wait asks CloseAsked before it waits on, so the loop gets its turn
    // to close.
    action.sa_flags = 0;
    for (int number : kCloseSignals)
        sigaction(number, &action, nullptr);
#endif
    DataBuffer::stopWaiting = &CloseAsked;
}

void MainForm::SaveAndQuit()
{
    if (closeRequested)
        return;
    closeRequested = true;
    quit = true;
    if (MenuItem::game)
        MenuItem::game->CloseConnection();
    if (MenuItem::config)
        MenuItem::config->Save();
}

void MainForm::handle_sdl_events()
{
    pressedInQueue = 0;
    while (currentScreen && !closeRequested && SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_QUIT) {
            puts("(MainForm) the window was closed");
            SaveAndQuit();
        } else if (event.type == SDL_MOUSEBUTTONDOWN) {
            int button = event.button.button;
            if (button >= SDL_BUTTON_LEFT && button <= kLastMaskedButton)
                pressedInQueue |= (Uint8)SDL_BUTTON(button);
        } else if (event.type == SDL_MOUSEBUTTONUP) {
            // A release seen makes the next press a new click, even one
            // that comes in this same frame.
            if (event.button.button == SDL_BUTTON_LEFT)
                MenuItem::leftButtonDown = false;
        } else if (event.type == SDL_KEYDOWN) {
            int key = (int)event.key.keysym.sym;
            currentScreen->SetKey(key);
            currentScreen->KeyDown(key);
            if (key == kKeyEscape) {
                currentScreen = currentScreen->SendEscape();
                if (currentScreen)
                    quit = currentScreen->HasUserQuit();
            } else if (key == kKeyFullScreen || key == kKeyF11) {
                ToggleFullScreen();
            }
        } else if (event.type == SDL_KEYUP) {
            currentScreen->KeyUp((int)event.key.keysym.sym);
        }
        // Everything else is dropped; the pointer's position is read once a frame.
    }
}

void MainForm::runThread()
{
    SDL_CreateThread(&MainForm::StaticThreadProcMy_thread, this);
}

int MainForm::my_thread()
{
    Timer t;
    for (int i = 0; i < kThreadLoops; i++) {
        t.start();
        t.get_ticks();
    }
    return 0;
}

int MainForm::StaticThreadProcMy_thread(void* form)
{
    return static_cast<MainForm*>(form)->my_thread();
}
