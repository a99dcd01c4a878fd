// The screen framework: click areas, the pointer and background, the frame
// routine, the shared objects, and the screen switch with its two fades.
#include "screens/MenuItem.h"

#include <stdio.h>

#include <string>
#include <vector>

#include "catalogue/Configuration.h"
#include "catalogue/LevelLoader.h"
#include "catalogue/LevelPacks.h"
#include "play/Game.h"
#include "presentation/FontRenderer.h"
#include "presentation/Mp3Stream.h"
#include "world/FileBytes.h"
#include "world/GraphicsUtility.h"

namespace {

// With these defaults a fade-out lays the overlay at 0, 25, up to 150 over seven frames and ends
// when the counter reaches 175; the fade-in then lays 171, 146, down to 46 over six frames and
// ends once 21 is left, no more than the step.
const int FADE_LENGTH = 172;      // counter units
const int FADE_STEP = 25;         // counter units per display frame
const int SWITCH_MUSIC_FADE = 1000; // ms
const int GAME_FRAME_MULT = 2;
const int START_WIDTH = 320;      // window pixels, until the root sets its own
const int START_HEIGHT = 200;
const int BACKGROUND_ZOOM = 2;
const Uint8 KEY_R = 255, KEY_G = 0, KEY_B = 255; // magenta: see-through
const int LABEL_INDENT = 5;       // window pixels from the area's left edge
const int FOCUS_BOX_DROP = 5;     // the outline's reference point below the area's top
const int PREVIEW_TOP = 25;       // window pixels
const int PREVIEW_BAND_EXTRA = 40; // band height beyond the preview's own
const Uint8 PREVIEW_BAND_R = 0, PREVIEW_BAND_G = 0, PREVIEW_BAND_B = 51;
const int ALPHA_MASK = 255;

const char* const BACKGROUND_PICTURE = "data/graphics/trundlets_background_fs.png";
const char* const BROWN_TILE_PICTURE = "data/graphics/tile_brown.png";
const char* const HAND_PICTURE = "data/graphics/hand.png";
const char* const SLEEP_PICTURE = "data/graphics/sleep.png";

void KeyMagenta(SDL_Surface* picture) {
    if (picture) SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, KEY_R, KEY_G, KEY_B));
}

} // namespace

// Taken during static initialisation; the other shared objects start null and are made by
// MakeSharedObjects, which only the root constructor calls.
GraphicsUtility* MenuItem::utility = GraphicsUtility::Instance();
FontRenderer* MenuItem::fontRenderer = nullptr;
LevelLoader* MenuItem::levelLoader = nullptr;
Configuration* MenuItem::config = nullptr;
Game* MenuItem::game = nullptr;
SDL_Surface* MenuItem::hand = nullptr;
SDL_Surface* MenuItem::sleepIcon = nullptr;
SDL_Surface* MenuItem::background = nullptr;
SDL_Surface* MenuItem::brown_tile = nullptr;
SDL_Surface* MenuItem::tempScreen = nullptr;
SDL_Surface* MenuItem::temp = nullptr;
Mix_Music* MenuItem::Mix = nullptr;
int MenuItem::currentLevelSet = 0;
int MenuItem::currentSoundSetting = 0;
bool MenuItem::leftclick = false;
bool MenuItem::leftButtonDown = false;
MenuItem* MenuItem::home = nullptr;
MenuItem* MenuItem::plevelSelect = nullptr;
MenuItem* MenuItem::nextMenuItemObject = nullptr;
// Every constructor overwrites these, so the starting zeros only hold until the first screen is
// built.
int MenuItem::fadingOut = 0;
int MenuItem::fadingIn = 0;
bool MenuItem::forceRedraw = false;
int MenuItem::mouse_x = 0;
int MenuItem::mouse_y = 0;
std::string MenuItem::ipaddress;
bool MenuItem::sleeping = false;
bool MenuItem::playingMusic = true;
int MenuItem::screen_width = START_WIDTH;
int MenuItem::screen_height = START_HEIGHT;
int MenuItem::game_frame_mult = GAME_FRAME_MULT;
bool MenuItem::sound_enabled = true;
bool MenuItem::showMousePointer = true;

void MenuItem::InitFields(MenuItem* previousScreen) {
    drawPointer = true;
    previous = previousScreen;
    userQuit = false;
    fadeStep = FADE_STEP;
    fadeLength = FADE_LENGTH;
    useBackgroundImage = true;
    showFocusBox = false;
    // A fresh screen reports itself from SetMouse until a switch hands over.
    next = this;
    if (!home) home = this;
    // Since leftclick is shared, a screen built inside a click action also stops the remaining
    // areas of that SetMouse pass from taking the same click.
    leftclick = false;
    // Every screen built re-arms the start-up fade-in, so the title screen
    // brightens once the whole graph exists.
    fadingOut = fadeLength;
    // FadePass leaves the same pair at the dark end of a switch: fade-out done and fade-in
    // starting at 171, with scrlock false until it ends.
    fadingIn = fadeLength - 1;
}

MenuItem::MenuItem(MenuItem* previousScreen, int width, int height) {
    InitFields(previousScreen);
    leftButtonDown = false;
    screen_width = width;
    screen_height = height;
    MakeSharedObjects();
}

MenuItem::MenuItem(MenuItem* previousScreen) { InitFields(previousScreen); }

Mix_Music* MenuItem::LoadTune(const char* path) {
    std::vector<unsigned char> bytes;
    std::string fault;
    // When the file cannot be read no line is printed here and Mix_LoadMUS alone decides;
    // otherwise the bytes are checked first and the tune is still loaded after a fault.
    if (ReadFileBytes(path, &bytes)) {
        // The mixer takes an empty file without a word.
        if (bytes.empty()) fault = "empty file";
        else Mp3StreamWhole(&bytes[0], bytes.size(), &fault);
    }
    if (!fault.empty()) printf("(MenuItem) %s: %s\n", path, fault.c_str());
    Mix_Music* tune = Mix_LoadMUS(path);
    if (!tune) printf("(MenuItem) cannot load the menu tune %s: %s\n", path, Mix_GetError());
    return tune;
}

// Each object is made only while its pointer is null, so later calls reuse it; background, hand
// and config, which the root destructor frees and clears, are made afresh by the next root.
void MenuItem::MakeSharedObjects() {
    if (!config) {
        config = new Configuration();
        config->Load();
    }
    // Loaded with or without an audio device; without one it only fails to play.
    if (!Mix) Mix = LoadTune(LevelPacks::MENU_TUNE);
    if (!background) background = utility->load_image_zoomed(BACKGROUND_PICTURE, BACKGROUND_ZOOM, false);
    if (!brown_tile) brown_tile = utility->load_image_zoomed(BROWN_TILE_PICTURE, BACKGROUND_ZOOM, false);
    if (!hand) {
        hand = utility->load_image(HAND_PICTURE, true);
        KeyMagenta(hand);
    }
    if (!sleepIcon) {
        sleepIcon = utility->load_image(SLEEP_PICTURE, true);
        KeyMagenta(sleepIcon);
    }
    if (!levelLoader) {
        levelLoader = new LevelLoader();
        levelLoader->Setup();
    }
    if (!fontRenderer) fontRenderer = FontRenderer::Instance();
}

MenuItem::~MenuItem() {
    if (!previous) {
        // The root takes the shared pictures and the progress with it; the
        // statics are cleared so nothing reaches the freed objects.
        SDL_FreeSurface(background);
        background = nullptr;
        SDL_FreeSurface(hand);
        hand = nullptr;
        delete config;
        config = nullptr;
    }
    if (home == this) home = nullptr;
    // A switch still pending towards a deleted screen is dropped: FadePass then finds no target
    // and the current screen stays.
    if (nextMenuItemObject == this) nextMenuItemObject = nullptr;
}

void MenuItem::KeyUp(int) {}

void MenuItem::KeyDown(int) {}

// Run on the target as a switch begins, by Reset and after a level change.
void MenuItem::Init() {
    forceRedraw = true;
    sleeping = false;
}

MenuItem* MenuItem::SendEscape() {
    // Every path returns this; a change of screen travels through next when the fade-out ends, and
    // on the root the quit is read through HasUserQuit.
    if (!scrlock()) return this;
    if (previous) {
        SetCurrentScreen(previous);
        return this;
    }
    if (config) config->Save();
    userQuit = true;
    return this;
}

void MenuItem::PreviousLevel() {
    // Stops at the pack's first level, levelInPack 0; both level moves rerun Init so the page
    // repaints.
    if (!levelLoader || levelLoader->levelInPack <= 0) return;
    levelLoader->PreviousLevel();
    Init();
}

void MenuItem::NextLevel() {
    if (!levelLoader) return;
    levelLoader->NextLevel();
    Init();
}

void MenuItem::DrawMousePointer(SDL_Surface* screen) {
    if (!drawPointer) return;
    utility->apply_surface(mouse_x, mouse_y, sleeping ? sleepIcon : hand, screen, nullptr);
}

void MenuItem::OnGoForward() {}

MenuItem* MenuItem::SetMouse(int x, int y, int left, int right) {
    leftclick = false;
    mouse_x = x;
    mouse_y = y;
    // A click is the idle frame where the button goes down: held for three frames, it clicks on
    // the first only. A fade clears leftButtonDown, so a button still held as it ends clicks on
    // the first idle frame.
    if (left && scrlock()) {
        if (!leftButtonDown) {
            leftButtonDown = true;
            leftclick = true;
        }
    } else {
        leftButtonDown = false;
    }
    // An action may add areas, so the count is read again each time round.
    for (size_t i = 0; i < clickAreas.size(); i++) CheckClickArea(x, y, &clickAreas[i]);
    HandleMouse(x, y, left, right);
    return next;
}

void MenuItem::LayOverlay(int alpha) {
    // Without the off-screen surfaces the counters still run, so a fade
    // always ends.
    if (!temp || !tempScreen) return;
    SDL_SetAlpha(temp, SDL_SRCALPHA, (Uint8)(alpha & ALPHA_MASK));
    SDL_BlitSurface(temp, nullptr, tempScreen, nullptr);
}

void MenuItem::FadePass() {
    int length = fadeLength, step = fadeStep;
    if (fadingOut < length) {
        forceRedraw = true;
        LayOverlay(fadingOut);
        fadingOut += step;
        if (fadingOut >= length - 1) {
            fadingOut = length;
            fadingIn = length - 1;
            // The hand-over happens at the darkest point; the counters are shared, so whichever
            // screen draws next carries the fade-in on.
            if (nextMenuItemObject) {
                next = nextMenuItemObject;
                nextMenuItemObject = nullptr;
                forceRedraw = true;
            }
        }
    } else if (fadingIn > 0) {
        forceRedraw = true;
        LayOverlay(fadingIn);
        fadingIn -= step;
        // With the defaults the last overlay is the one at 46; then fadingIn is negative and
        // fadingOut full, the idle pair scrlock looks for.
        if (step >= fadingIn) {
            fadingIn = -step;
            fadingOut = length;
            forceRedraw = true;
        }
    }
}

void MenuItem::Draw(SDL_Surface* display) {
    if (!display) return;
    // Made once, at the first Draw, in the display's size and format, and shared by every screen.
    if (!temp && !tempScreen) {
        SDL_PixelFormat* f = display->format;
        temp = SDL_CreateRGBSurface(display->flags, display->w, display->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                    f->Bmask, f->Amask);
        tempScreen = SDL_CreateRGBSurface(display->flags, display->w, display->h, f->BitsPerPixel, f->Rmask,
                                          f->Gmask, f->Bmask, f->Amask);
    }
    if (tempScreen) {
        DrawSelf(tempScreen);
        FadePass();
        SDL_BlitSurface(tempScreen, nullptr, display, nullptr);
    } else {
        // No memory for the off-screen page: draw straight on, unfaded.
        DrawSelf(display);
        FadePass();
    }
    // Areas and pointer go on after the copy, so a fade leaves them undimmed; while sleeping the
    // areas are hidden but SetMouse still checks them.
    if (!sleeping)
        for (size_t i = 0; i < clickAreas.size(); i++) RenderClickArea(display, &clickAreas[i]);
    if (showMousePointer) DrawMousePointer(display);
}

int MenuItem::SetKey(int key) {
    if (scrlock()) HandleKey(key);
    return 1;
}

bool MenuItem::HasUserQuit() { return userQuit; }

void MenuItem::AddClickArea(int x, int y, int w, int h, std::string label, Action action, MenuItem* target,
                            SDL_Surface* image) {
    ClickArea area;
    area.rect.x = (Sint16)x;
    area.rect.y = (Sint16)y;
    area.rect.w = (Uint16)w;
    area.rect.h = (Uint16)h;
    area.mouseOver = false;
    area.label = label;
    area.onClick = action;
    area.target = target;
    area.image = image;
    clickAreas.push_back(area);
}

void MenuItem::AddClickArea(int x, int y, int w, int h, std::string label, MenuItem* target) {
    AddClickArea(x, y, w, h, label, nullptr, target, nullptr);
}

void MenuItem::AddClickArea(int x, int y, int w, int h, std::string label, Action action) {
    AddClickArea(x, y, w, h, label, action, nullptr, nullptr);
}

void MenuItem::AddClickArea(int x, int y, int w, int h, std::string label, MenuItem* target, SDL_Surface* image) {
    AddClickArea(x, y, w, h, label, nullptr, target, image);
}

void MenuItem::RenderClickArea(SDL_Surface* display, ClickArea* area) {
    if (!area) return;
    // The image is drawn after the label at the same corner, so it covers it; the outline needs
    // hover, showFocusBox and a shown pointer together.
    if (!area->label.empty() && fontRenderer)
        fontRenderer->RenderString(display, area->label, area->rect.x + LABEL_INDENT, area->rect.y, FONT_GREEN,
                                   POS_LEFT);
    if (area->image) utility->apply_surface(area->rect.x, area->rect.y, area->image, display, nullptr);
    if (area->mouseOver && showFocusBox && showMousePointer)
        utility->DrawBox(display, &area->rect, area->rect.x, area->rect.y + FOCUS_BOX_DROP);
}

bool MenuItem::CheckClickArea(int x, int y, ClickArea* area) {
    if (!area) return false;
    int left = area->rect.x, top = area->rect.y;
    // Bounds are strict: an area at x 10 and 40 wide takes x from 11 to 49, not 10 or 50. Each
    // call refreshes mouseOver, so every area's hover follows the pointer each frame.
    area->mouseOver = left < x && x < left + area->rect.w && top < y && y < top + area->rect.h;
    bool over = area->mouseOver;
    if (leftclick && over) {
        // The action may add areas and move the list: nothing of the area is
        // touched after it runs.
        Action action = area->onClick;
        MenuItem* target = area->target;
        // An action wins over target; with neither, the click does nothing.
        if (action)
            (this->*action)();
        else if (target)
            SetCurrentScreen(target);
    }
    return over;
}

void MenuItem::GoBack() { SendEscape(); }

void MenuItem::GoForward() { OnGoForward(); }

MenuItem* MenuItem::Reset() {
    next = this;
    Init();
    return this;
}

void MenuItem::TileBackground(SDL_Surface* surface) {
    SDL_Surface* picture = useBackgroundImage ? background : brown_tile;
    // A picture without size would never advance.
    if (!surface || !picture || picture->w <= 0 || picture->h <= 0) return;
    // Tiles from the top-left corner; the last column and row are cut by the surface edge, so a
    // 640-wide surface under a 300-wide picture gets tiles at 0, 300 and 600.
    for (int x = 0; x < surface->w; x += picture->w)
        for (int y = 0; y < surface->h; y += picture->h) utility->apply_surface(x, y, picture, surface, nullptr);
}

void MenuItem::DrawLevelPreview(SDL_Surface* surface) {
    SDL_Surface* preview = game ? game->GetLevelPreview() : nullptr;
    if (!surface || !preview) return;
    int width = surface->clip_rect.w;
    // The band spans the width and is 40 pixels taller than the preview drawn 25 down, so a
    // 100-high preview leaves 15 pixels below it; a 200-wide preview on a 640-wide surface sits at
    // x 220.
    SDL_Rect band = {0, 0, (Uint16)width, (Uint16)(preview->clip_rect.h + PREVIEW_BAND_EXTRA)};
    SDL_FillRect(surface, &band, SDL_MapRGB(surface->format, PREVIEW_BAND_R, PREVIEW_BAND_G, PREVIEW_BAND_B));
    utility->apply_surface((width - preview->clip_rect.w) / 2, PREVIEW_TOP, preview, surface, nullptr);
}

void MenuItem::FreeMusic() {}

// True only when idle, with both fades over; after construction it stays false until the start-up
// fade-in ends.
bool MenuItem::scrlock() { return fadingOut >= fadeLength && fadingIn <= 0; }

MenuItem* MenuItem::SetCurrentScreen(MenuItem* target) {
    if (!scrlock()) return this;
    // The music fades and playingMusic is cleared even when target is null, in which case no
    // switch starts.
    Mix_FadeOutMusic(SWITCH_MUSIC_FADE);
    playingMusic = false;
    if (!target) return this;
    target->next = target;
    // The target's Init runs now, before the fade-out that still shows this screen.
    target->Init();
    nextMenuItemObject = target;
    // A zero fadingOut starts the fade-out and keeps scrlock false until the whole switch ends.
    fadingOut = 0;
    fadingIn = 0;
    return this;
}
