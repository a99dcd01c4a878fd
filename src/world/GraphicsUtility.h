// Shared drawing helpers over SDL 1.2 surfaces: raw pixel access, plain and
// zoomed blits, terrain-removal masks, picture loading and outline boxes.
#ifndef WORLD_GRAPHICSUTILITY_H
#define WORLD_GRAPHICSUTILITY_H

#include <SDL.h>
#include <string>
#include <vector>

class GraphicsUtility {
public:
    static GraphicsUtility* pinstance; // the single instance, null until Instance() is first called
    static GraphicsUtility* Instance();

    SDL_Rect pixelRect; // 1 by 1 fill rectangle moved by SetPixel and CopyArea
    std::vector<Uint32> zoomRow; // one widened source row of a zoomed blit

    GraphicsUtility();
    ~GraphicsUtility();

    // Raw pixel value in the surface's own format; 1 off the surface so that
    // terrain tests treat the outside as solid.
    unsigned int getpixel(SDL_Surface* surface, int x, int y);
    void SetPixel(SDL_Surface* surface, int x, int y, unsigned int colour);
    // SDL_FillRect's result (the rectangle clipped to the clip rectangle);
    // 32-bit surfaces are filled here, four pixels at a time.
    void FillRect(SDL_Surface* surface, SDL_Rect rect, unsigned int colour);

    void apply_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip);
    void apply_surface_zoomed(int x, int y, SDL_Surface* source, SDL_Surface* destination,
                              SDL_Rect* clip, int zoom);
    void apply_mask(int x, int y, SDL_Surface* source, SDL_Surface* destination,
                    SDL_Rect* clip, unsigned int colour, int zoom);

    SDL_Surface* load_image(std::string path, bool displayFormat);
    SDL_Surface* load_image_swap(std::string path, unsigned int a, unsigned int b);
    SDL_Surface* load_image_zoomed(std::string path, int zoom, bool unused);

    void DrawBox(SDL_Surface* surface, int x, int y, int w, int h, unsigned int colour);
    void DrawBox(SDL_Surface* surface, int x, int y, int w, int h);
    void DrawBox(SDL_Surface* surface, SDL_Rect* rect, int x, int y);

    int StoreArea(SDL_Surface* source, SDL_Surface* store, SDL_Surface* mask, SDL_Rect* rect, int x, int y);
    void CopyArea(SDL_Surface* source, SDL_Surface* destination, int x, int y);
};

#endif
