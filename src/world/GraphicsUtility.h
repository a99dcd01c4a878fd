// Shared drawing helpers over SDL 1.2 surfaces: raw pixel access, plain and
// zoomed blits, terrain-removal masks, picture loading and outline boxes.
#ifndef WORLD_GRAPHICSUTILITY_H
#define WORLD_GRAPHICSUTILITY_H

#include <SDL.h>
#include <string>
#include <vector>

// Where a blit lands: its first source pixel and the destination area.
struct BlitPlacement {
    int sourceX, sourceY; // source pixels
    int x, y, w, h;       // destination pixels
};

class GraphicsUtility {
public:
    static GraphicsUtility* pinstance; // the single instance, null until Instance() is first called
    static GraphicsUtility* Instance();

    SDL_Rect pixelRect; // 1 by 1 fill rectangle moved by SetPixel and CopyArea
    std::vector<Uint32> zoomRow; // one widened source row of a zoomed blit
    // The last 8-bit palette mapped for a 32-bit destination, and its map.
    std::vector<SDL_Color> mappedColours;
    Uint32 mappedFormat[3];      // the destination's red, green and blue masks
    std::vector<Uint32> paletteMap;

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
    // True when a colour-keyed blit of source onto destination is written
    // directly (32-bit pixels of one layout, no alpha, nothing to lock).
    bool DirectKeyedBlit(SDL_Surface* source, SDL_Surface* destination);
    // Where a blit to (x, y) through clip lands, clipped as SDL clips it;
    // false when nothing lands.
    bool PlaceBlit(int sourceW, int sourceH, SDL_Rect* clip, SDL_Surface* destination, int x, int y,
                   BlitPlacement* placed);
    // The fill of `fill` with `colour` followed by apply_surface(x, y, ...),
    // in one pass; only where DirectKeyedBlit holds (false, nothing drawn,
    // otherwise). `placed` gets where the source landed (w 0 for nowhere).
    bool FillUnderKeyedBlit(SDL_Rect fill, unsigned int colour, int x, int y, SDL_Surface* source,
                            SDL_Surface* destination, SDL_Rect* clip, BlitPlacement* placed);
    // True when the source pixel a placed keyed blit wrote at (x, y) is not
    // its key, so that the source covers that destination pixel.
    bool Covers(SDL_Surface* source, const BlitPlacement& placed, int x, int y);
    // Maps the source's 256-colour palette into the destination's format
    // (kept while palette and format stay); false for other palettes.
    bool PaletteMap(SDL_Surface* source, SDL_Surface* destination);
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
