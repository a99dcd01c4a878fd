// Base of every screen: the parent screen that Escape returns to, click
// areas, the screen's own pointer and background, the frame routine the main
// loop drives, the screen switch with its fades, and the objects all screens
// share.
#ifndef SCREENS_MENUITEM_H
#define SCREENS_MENUITEM_H

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

class GraphicsUtility;
class FontRenderer;
class LevelLoader;
class Configuration;
class Game;

class MenuItem {
public:
    // A click action: a member of MenuItem taking and giving nothing. Naming a
    // virtual member runs the override of the screen's own class.
    typedef void (MenuItem::*Action)();

    class ClickArea {
    public:
        SDL_Rect rect;      // window pixels
        bool mouseOver;     // pointer strictly inside rect at the last SetMouse
        std::string label;  // drawn at the corner; may be empty
        Action onClick;     // null when the area switches to target
        MenuItem* target;   // screen a click switches to when there is no onClick; may be null
        SDL_Surface* image; // drawn at the corner over the label; may be null; not owned
    };

    bool drawPointer;                  // DrawMousePointer draws the hand or sleep picture
    MenuItem* previous;                // the screen Escape returns to; null on the root
    bool userQuit;                     // Escape on the root screen
    int fadeStep;                      // fade counter units per display frame
    int fadeLength;                    // length of a fade in counter units
    std::vector<ClickArea> clickAreas; // in the order they were added
    bool useBackgroundImage;           // TileBackground lays background (true) or brown_tile
    bool showFocusBox;                 // a hovered area gets a yellow outline
    MenuItem* next;                    // what SetMouse returns: this, or the hand-over target

    static GraphicsUtility* utility;
    static FontRenderer* fontRenderer;
    static LevelLoader* levelLoader;
    static Configuration* config;
    static Game* game;
    static SDL_Surface* hand;
    static SDL_Surface* sleepIcon;
    static SDL_Surface* background;
    static SDL_Surface* brown_tile;
    static SDL_Surface* tempScreen;   // every screen's DrawSelf draws here
    static SDL_Surface* temp;         // black overlay of the fades
    static Mix_Music* Mix;            // the menu tune
    static int currentLevelSet;       // title screen's chosen pack
    static int currentSoundSetting;   // title screen's chosen sound mode
    static bool leftclick;            // left button went down this frame while idle
    static bool leftButtonDown;       // left button seen held in the previous frame
    static MenuItem* home;            // the root screen
    static MenuItem* plevelSelect;    // the one-player level information page
    static MenuItem* nextMenuItemObject; // target of the running switch; null once handed over
    static int fadingOut;             // fade-out counter, below the fade length while darkening
    static int fadingIn;              // fade-in counter, above 0 while brightening
    static bool forceRedraw;          // static pages repaint on their next DrawSelf
    static int mouse_x;               // window pixels
    static int mouse_y;               // window pixels
    static std::string ipaddress;     // address the guest connects to
    static bool sleeping;             // busy: areas hidden (still acting), sleep pointer
    static bool playingMusic;         // the menu tune is wanted
    static int screen_width;          // window pixels
    static int screen_height;         // window pixels
    static int game_frame_mult;       // display frames a game screen waits between steps
    static bool sound_enabled;
    static bool showMousePointer;     // pointers and focus outlines are drawn

    MenuItem(MenuItem* previousScreen, int width, int height); // the root screen
    explicit MenuItem(MenuItem* previousScreen);
    virtual ~MenuItem();

    virtual void KeyUp(int key);
    virtual void KeyDown(int key);
    virtual void Init();
    virtual MenuItem* SendEscape();
    virtual void PreviousLevel();
    virtual void NextLevel();
    virtual void DrawSelf(SDL_Surface* screen) = 0;
    virtual void HandleKey(int key) = 0;
    virtual void HandleMouse(int x, int y, long left, long right) = 0;
    virtual void DrawMousePointer(SDL_Surface* screen);
    virtual void OnGoForward();

    // Frame routine of the current screen.
    MenuItem* SetMouse(int x, int y, int left, int right);
    void Draw(SDL_Surface* display);
    int SetKey(int key);
    bool HasUserQuit();

    void AddClickArea(int x, int y, int w, int h, std::string label, Action action, MenuItem* target,
                      SDL_Surface* image);
    void AddClickArea(int x, int y, int w, int h, std::string label, MenuItem* target);
    void AddClickArea(int x, int y, int w, int h, std::string label, Action action);
    void AddClickArea(int x, int y, int w, int h, std::string label, MenuItem* target, SDL_Surface* image);
    void RenderClickArea(SDL_Surface* display, ClickArea* area);
    bool CheckClickArea(int x, int y, ClickArea* area);

    // Click actions.
    void GoBack();
    void GoForward();

    MenuItem* Reset();
    void TileBackground(SDL_Surface* surface);
    void DrawLevelPreview(SDL_Surface* surface);
    static void FreeMusic();
    // The menu tune at path, with one line when the file ends before what it
    // declares (the part that is there still plays) or does not load at all.
    static Mix_Music* LoadTune(const char* path);

    bool scrlock();
    MenuItem* SetCurrentScreen(MenuItem* target);

private:
    void InitFields(MenuItem* previousScreen);
    void MakeSharedObjects();
    void FadePass();
    void LayOverlay(int alpha);
};

#endif
