// Shared drawing helpers over SDL 1.2 surfaces. Pixel values stay in each
// surface's own raw format: nothing here converts between formats except SDL's
// own blits.
#include "world/GraphicsUtility.h"

#include <SDL_image.h>
#include <cstdio>

namespace {

// Pictures mark their see-through parts in magenta.
const Uint8 KEY_RED = 255;
const Uint8 KEY_GREEN = 0;
const Uint8 KEY_BLUE = 255;

// Outline colour of the fixed-colour boxes (selected skill, focus box).
const Uint8 BOX_RED = 200;
const Uint8 BOX_GREEN = 200;
const Uint8 BOX_BLUE = 0;

// The rectangle form of DrawBox frames a label whose baseline sits this far
// below the given corner.
const int BOX_RECT_RAISE = 8;

// Zoomed blits and masks treat this raw value as see-through.
const Uint32 TRANSPARENT_VALUE = 0;

// Answer for points off a surface: off the terrain counts as solid.
const unsigned int OFF_SURFACE = 1;

// Raw read with no bounds test; the caller has checked the point.
inline Uint32 readRaw(const SDL_Surface* s, int x, int y)
{
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *(const Uint16*)p;
    case 3: return (Uint32)p[0] | ((Uint32)p[1] << 8) | ((Uint32)p[2] << 16);
    case 4: return *(const Uint32*)p;
    default: return 0;
    }
}

// Cuts a clip rectangle down to the part that lies on the source, so that the
// copy loops can never read outside its pixel buffer. Returns false when
// nothing is left; dx and dy give how far the kept part starts inside the clip.
bool clipToSource(const SDL_Surface* source, const SDL_Rect* clip, int& cx, int& cy, int& cw, int& ch,
                  int& dx, int& dy)
{
    int x0 = clip->x, y0 = clip->y;
    int x1 = x0 + (int)clip->w, y1 = y0 + (int)clip->h;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > source->w) x1 = source->w;
    if (y1 > source->h) y1 = source->h;
    if (x1 <= x0 || y1 <= y0) return false;
    cx = x0;
    cy = y0;
    cw = x1 - x0;
    ch = y1 - y0;
    dx = x0 - clip->x;
    dy = y0 - clip->y;
    return true;
}

void copyPalette(SDL_Surface* from, SDL_Surface* to)
{
    if (from->format->palette && to->format->palette)
        SDL_SetColors(to, from->format->palette->colors, 0, from->format->palette->ncolors);
}

} // namespace

GraphicsUtility* GraphicsUtility::pinstance = 0;

GraphicsUtility* GraphicsUtility::Instance()
{
    if (!pinstance) pinstance = new GraphicsUtility();
    return pinstance;
}

GraphicsUtility::GraphicsUtility()
{
    pixelRect.x = 0;
    pixelRect.y = 0;
    pixelRect.w = 1;
    pixelRect.h = 1;
}

GraphicsUtility::~GraphicsUtility()
{
}

unsigned int GraphicsUtility::getpixel(SDL_Surface* surface, int x, int y)
{
    if (!surface) return OFF_SURFACE;
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return OFF_SURFACE;
    return readRaw(surface, x, y);
}

void GraphicsUtility::SetPixel(SDL_Surface* surface, int x, int y, unsigned int colour)
{
    if (!surface) return;
    // Test in int first: SDL_Rect holds 16-bit positions, and a far-off point
    // must not wrap round onto the surface.
    const SDL_Rect& c = surface->clip_rect;
    if (x < c.x || y < c.y || x >= c.x + (int)c.w || y >= c.y + (int)c.h) return;
    pixelRect.x = (Sint16)x;
    pixelRect.y = (Sint16)y;
    pixelRect.w = 1;
    pixelRect.h = 1;
    SDL_FillRect(surface, &pixelRect, colour);
}

void GraphicsUtility::apply_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip)
{
    if (!source || !destination) return;
    SDL_Rect offset;
    offset.x = (Sint16)x;
    offset.y = (Sint16)y;
    offset.w = 0;
    offset.h = 0;
    SDL_UpperBlit(source, clip, destination, &offset);
}

void GraphicsUtility::apply_surface_zoomed(int x, int y, SDL_Surface* source, SDL_Surface* destination,
                                           SDL_Rect* clip, int zoom)
{
    if (!source || !destination) return;
    int srcBits = source->format->BitsPerPixel;
    if (srcBits != 32 && srcBits != 16) {
        printf("GraphicsUtility::apply_surface_zoomed(): expected 32-bit surface, got %d-bit, aborting (destiantion: %d) \n",
               srcBits, destination->format->BitsPerPixel);
        return;
    }
    if (zoom <= 0) return;
    SDL_Rect whole;
    if (!clip) {
        whole.x = 0;
        whole.y = 0;
        whole.w = (Uint16)source->w;
        whole.h = (Uint16)source->h;
        clip = &whole;
    }
    int cx, cy, cw, ch, dx, dy;
    if (!clipToSource(source, clip, cx, cy, cw, ch, dx, dy)) return;

    // The temporary surface takes the destination's format when the depths
    // agree (the blit is then a straight copy); otherwise the source's, so the
    // raw copy below always fits its rows and SDL converts on the blit.
    SDL_PixelFormat* fmt = destination->format;
    if (fmt->BytesPerPixel != source->format->BytesPerPixel) fmt = source->format;
    SDL_Surface* temp = SDL_CreateRGBSurface(SDL_SWSURFACE, cw * zoom, ch * zoom, fmt->BitsPerPixel,
                                             fmt->Rmask, fmt->Gmask, fmt->Bmask, fmt->Amask);
    if (!temp) return;
    SDL_SetColorKey(temp, SDL_SRCCOLORKEY, TRANSPARENT_VALUE);

    bool locked = SDL_MUSTLOCK(source) && SDL_LockSurface(source) == 0;
    Uint8* out = (Uint8*)temp->pixels;
    if (srcBits == 32) {
        for (int row = 0; row < ch * zoom; ++row) {
            const Uint32* in = (const Uint32*)((const Uint8*)source->pixels + (cy + row / zoom) * source->pitch) + cx;
            Uint32* o = (Uint32*)(out + row * temp->pitch);
            for (int col = 0; col < cw; ++col)
                for (int k = 0; k < zoom; ++k) *o++ = in[col];
        }
    } else {
        for (int row = 0; row < ch * zoom; ++row) {
            const Uint16* in = (const Uint16*)((const Uint8*)source->pixels + (cy + row / zoom) * source->pitch) + cx;
            Uint16* o = (Uint16*)(out + row * temp->pitch);
            for (int col = 0; col < cw; ++col)
                for (int k = 0; k < zoom; ++k) *o++ = in[col];
        }
    }
    if (locked) SDL_UnlockSurface(source);

    SDL_Rect offset;
    offset.x = (Sint16)(x + dx * zoom);
    offset.y = (Sint16)(y + dy * zoom);
    offset.w = 0;
    offset.h = 0;
    SDL_UpperBlit(temp, 0, destination, &offset);
    SDL_FreeSurface(temp);
}

void GraphicsUtility::apply_mask(int x, int y, SDL_Surface* source, SDL_Surface* destination,
                                 SDL_Rect* clip, unsigned int colour, int zoom)
{
    if (!source || !destination || !clip || zoom <= 0) return;
    int cx, cy, cw, ch, dx, dy;
    if (!clipToSource(source, clip, cx, cy, cw, ch, dx, dy)) return;

    SDL_Surface* temp = SDL_CreateRGBSurface(SDL_SWSURFACE, cw * zoom, ch * zoom, 8, 0, 0, 0, 0);
    if (!temp) return;
    // Every index shows black, so a marked block lands on the terrain as the
    // empty value whatever the destination's format.
    SDL_Color black[2];
    for (int i = 0; i < 2; ++i) {
        black[i].r = black[i].g = black[i].b = 0;
        black[i].unused = 0;
    }
    SDL_SetColors(temp, black, 0, 2);
    SDL_FillRect(temp, 0, 0);
    SDL_SetColorKey(temp, SDL_SRCCOLORKEY, TRANSPARENT_VALUE);

    int srcBits = source->format->BitsPerPixel;
    if (srcBits == 32 || srcBits == 16) {
        bool locked = SDL_MUSTLOCK(source) && SDL_LockSurface(source) == 0;
        for (int row = 0; row < ch; ++row) {
            const Uint8* line = (const Uint8*)source->pixels + (cy + row) * source->pitch;
            for (int col = 0; col < cw; ++col) {
                Uint32 v = srcBits == 32 ? ((const Uint32*)line)[cx + col] : ((const Uint16*)line)[cx + col];
                if (v != colour) continue;
                for (int j = 0; j < zoom; ++j) {
                    Uint8* o = (Uint8*)temp->pixels + (row * zoom + j) * temp->pitch + col * zoom;
                    for (int k = 0; k < zoom; ++k) o[k] = 1;
                }
            }
        }
        if (locked) SDL_UnlockSurface(source);
    }

    SDL_Rect offset;
    offset.x = (Sint16)(x + dx * zoom);
    offset.y = (Sint16)(y + dy * zoom);
    offset.w = 0;
    offset.h = 0;
    SDL_UpperBlit(temp, 0, destination, &offset);
    SDL_FreeSurface(temp);
}

SDL_Surface* GraphicsUtility::load_image(std::string path, bool displayFormat)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        printf("Failed To Load: %s\n", path.c_str());
        return 0;
    }
    if (displayFormat) {
        // Without a video mode there is no display format; the picture is
        // then kept as loaded rather than lost.
        SDL_Surface* converted = SDL_DisplayFormat(loaded);
        if (converted) {
            SDL_FreeSurface(loaded);
            loaded = converted;
        }
    }
    SDL_SetColorKey(loaded, SDL_SRCCOLORKEY, SDL_MapRGB(loaded->format, KEY_RED, KEY_GREEN, KEY_BLUE));
    return loaded;
}

SDL_Surface* GraphicsUtility::load_image_swap(std::string path, unsigned int a, unsigned int b)
{
    SDL_Surface* loaded = load_image(path, true);
    if (!loaded) return 0;
    SDL_PixelFormat* f = loaded->format;
    SDL_Surface* swapped = SDL_CreateRGBSurface(loaded->flags & SDL_HWSURFACE, loaded->w, loaded->h,
                                                f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!swapped) {
        SDL_FreeSurface(loaded);
        return 0;
    }
    copyPalette(loaded, swapped);
    SDL_Rect dot;
    dot.w = 1;
    dot.h = 1;
    for (int i = 0; i < loaded->w; ++i) {
        for (int j = 0; j < loaded->h; ++j) {
            unsigned int v = getpixel(loaded, i, j);
            if (v == 0) continue;
            if (v == a) v = b;
            else if (v == b) v = a;
            dot.x = (Sint16)i;
            dot.y = (Sint16)j;
            dot.w = 1;
            dot.h = 1;
            SDL_FillRect(swapped, &dot, v);
        }
    }
    SDL_FreeSurface(loaded);
    return swapped;
}

SDL_Surface* GraphicsUtility::load_image_zoomed(std::string path, int zoom, bool)
{
    SDL_Surface* picture = load_image(path, true);
    if (!picture) return 0;
    if (zoom <= 0) zoom = 1;
    SDL_PixelFormat* f = picture->format;
    SDL_Surface* zoomed = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w * zoom, picture->h * zoom,
                                               f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!zoomed) {
        SDL_FreeSurface(picture);
        return 0;
    }
    copyPalette(picture, zoomed);
    SDL_Rect whole;
    whole.x = 0;
    whole.y = 0;
    whole.w = (Uint16)picture->w;
    whole.h = (Uint16)picture->h;
    apply_surface_zoomed(0, 0, picture, zoomed, &whole, zoom);
    SDL_FreeSurface(picture);
    SDL_SetColorKey(zoomed, SDL_SRCCOLORKEY, SDL_MapRGB(zoomed->format, KEY_RED, KEY_GREEN, KEY_BLUE));
    return zoomed;
}

void GraphicsUtility::DrawBox(SDL_Surface* surface, int x, int y, int w, int h, unsigned int colour)
{
    if (!surface) return;
    SDL_Rect r;
    r.x = (Sint16)x; r.y = (Sint16)y; r.w = (Uint16)w; r.h = 1;
    SDL_FillRect(surface, &r, colour);
    r.x = (Sint16)x; r.y = (Sint16)y; r.w = 1; r.h = (Uint16)h;
    SDL_FillRect(surface, &r, colour);
    r.x = (Sint16)x; r.y = (Sint16)(y + h); r.w = (Uint16)w; r.h = 1;
    SDL_FillRect(surface, &r, colour);
    r.x = (Sint16)(x + w); r.y = (Sint16)y; r.w = 1; r.h = (Uint16)(h + 1);
    SDL_FillRect(surface, &r, colour);
}

void GraphicsUtility::DrawBox(SDL_Surface* surface, int x, int y, int w, int h)
{
    if (!surface) return;
    DrawBox(surface, x, y, w, h, SDL_MapRGB(surface->format, BOX_RED, BOX_GREEN, BOX_BLUE));
}

void GraphicsUtility::DrawBox(SDL_Surface* surface, SDL_Rect* rect, int x, int y)
{
    if (!surface || !rect) return;
    DrawBox(surface, x, y - BOX_RECT_RAISE, rect->w, rect->h);
}

int GraphicsUtility::StoreArea(SDL_Surface* source, SDL_Surface* store, SDL_Surface* mask, SDL_Rect* rect, int x, int y)
{
    if (!rect) return x;
    if (!source || !store || !mask) return x + rect->w;
    SDL_Rect dot;
    for (int i = x; i < x + (int)rect->w; ++i) {
        for (int j = y; j < y + (int)rect->h; ++j) {
            int mx = i + rect->x - x;
            int my = j + rect->y - y;
            bool cleared = false;
            if (mx >= 0 && my >= 0 && mx < mask->w && my < mask->h) {
                int bpp = mask->format->BytesPerPixel;
                cleared = bpp < 1 || bpp > 4 || readRaw(mask, mx, my) == 0;
            }
            int sx = i - x, sy = j - y;
            if (sx >= store->w || sy >= store->h) continue;
            dot.x = (Sint16)sx;
            dot.y = (Sint16)sy;
            dot.w = 1;
            dot.h = 1;
            SDL_FillRect(store, &dot, cleared ? 0 : getpixel(source, i, j));
        }
    }
    return x + rect->w;
}

void GraphicsUtility::CopyArea(SDL_Surface* source, SDL_Surface* destination, int x, int y)
{
    if (!source || !destination) return;
    int w = destination->clip_rect.w, h = destination->clip_rect.h;
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            pixelRect.x = (Sint16)i;
            pixelRect.y = (Sint16)j;
            pixelRect.w = 1;
            pixelRect.h = 1;
            SDL_FillRect(destination, &pixelRect, getpixel(source, x + i, y + j));
        }
    }
}
