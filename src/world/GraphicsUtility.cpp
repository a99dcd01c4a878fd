// Shared drawing helpers over SDL 1.2 surfaces. Pixel values stay in each
// surface's own raw format: nothing here converts between formats except SDL's
// own blits.
#include "world/GraphicsUtility.h"

#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Entries of an 8-bit palette.
const int PALETTE_ENTRIES = 256;

// The game's zoom, which has a blit of its own.
const int DOUBLE_ZOOM = 2;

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

// The colour-keyed blits that SDL does one pixel at a time through its
// generic converter are done directly when both surfaces hold 32-bit pixels
// with the same 8-bit colour channels and no alpha: a pixel equal to the key
// is left out, any other is written with only its colour bits, exactly as
// SDL writes it.
bool plainKeyedLayout(const SDL_Surface* source, const SDL_Surface* destination)
{
    const SDL_PixelFormat* a = source->format;
    const SDL_PixelFormat* b = destination->format;
    return source != destination && a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Amask == 0 &&
           b->Amask == 0 && a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask &&
           a->Rloss == 0 && a->Gloss == 0 && a->Bloss == 0 && b->Rloss == 0 && b->Gloss == 0 &&
           b->Bloss == 0 && !SDL_MUSTLOCK(source) && !SDL_MUSTLOCK(destination) && !source->locked &&
           !destination->locked;
}

// One axis of a source rectangle cut to the source surface; a part cut
// off before 0 moves the destination on by as much.
void clipSourceAxis(int* start, int* length, int size, Sint16* to)
{
    if (*start < 0) {
        *length += *start;
        *to = (Sint16)(*to - *start);
        *start = 0;
    }
    if (size - *start < *length) *length = size - *start;
}

// One axis of the destination cut to its clip rectangle, moving the source
// with it (in 16-bit destination arithmetic, as SDL does).
void clipDestinationAxis(int* source, int* length, Sint16* to, int clipStart, int clipLength)
{
    int d = clipStart - *to;
    if (d > 0) {
        *length -= d;
        *to = (Sint16)(*to + d);
        *source += d;
    }
    d = *to + *length - clipStart - clipLength;
    if (d > 0) *length -= d;
}

// The part of a blit that lands, clipped as SDL_UpperBlit clips it (its
// 16-bit destination arithmetic included). False when nothing lands.
bool clipLikeSDL(int sourceW, int sourceH, const SDL_Rect* clip, const SDL_Surface* destination, Sint16 toX,
                 Sint16 toY, BlitPlacement* area)
{
    int srcx = 0, srcy = 0, w = sourceW, h = sourceH;
    if (clip) {
        srcx = clip->x;
        w = clip->w;
        clipSourceAxis(&srcx, &w, sourceW, &toX);
        srcy = clip->y;
        h = clip->h;
        clipSourceAxis(&srcy, &h, sourceH, &toY);
    }
    const SDL_Rect& c = destination->clip_rect;
    clipDestinationAxis(&srcx, &w, &toX, c.x, c.w);
    clipDestinationAxis(&srcy, &h, &toY, c.y, c.h);
    if (w <= 0 || h <= 0) return false;
    area->sourceX = srcx;
    area->sourceY = srcy;
    area->x = toX;
    area->y = toY;
    area->w = w;
    area->h = h;
    return true;
}

Uint32 colourBits(const SDL_PixelFormat* f)
{
    return f->Rmask | f->Gmask | f->Bmask;
}

// One row of a keyed copy: source pixels other than the key, colour bits only.
void keyedRow(Uint32* out, const Uint32* in, int n, Uint32 key, Uint32 bits)
{
    int i = 0;
#if defined(__SSE2__)
    __m128i keys = _mm_set1_epi32((int)key), mask = _mm_set1_epi32((int)bits);
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128((const __m128i*)(in + i));
        __m128i old = _mm_loadu_si128((const __m128i*)(out + i));
        __m128i skip = _mm_cmpeq_epi32(v, keys);
        __m128i result = _mm_or_si128(_mm_and_si128(skip, old), _mm_andnot_si128(skip, _mm_and_si128(v, mask)));
        _mm_storeu_si128((__m128i*)(out + i), result);
    }
#endif
    for (; i < n; ++i)
        if (in[i] != key) out[i] = in[i] & bits;
}

// One row of a fill: `n` pixels of `colour`.
void fillRow(Uint32* out, int n, Uint32 colour)
{
    int i = 0;
#if defined(__SSE2__)
    __m128i four = _mm_set1_epi32((int)colour);
    for (; i + 4 <= n; i += 4) _mm_storeu_si128((__m128i*)(out + i), four);
#endif
    for (; i < n; ++i) out[i] = colour;
}

// One row of a keyed copy over a fill: the source's colour bits where it is
// not the key, the fill colour where it is.
void keyedOverFillRow(Uint32* out, const Uint32* in, int n, Uint32 key, Uint32 bits, Uint32 colour)
{
    int i = 0;
#if defined(__SSE2__)
    __m128i keys = _mm_set1_epi32((int)key), mask = _mm_set1_epi32((int)bits), under = _mm_set1_epi32((int)colour);
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128((const __m128i*)(in + i));
        __m128i skip = _mm_cmpeq_epi32(v, keys);
        __m128i result = _mm_or_si128(_mm_and_si128(skip, under), _mm_andnot_si128(skip, _mm_and_si128(v, mask)));
        _mm_storeu_si128((__m128i*)(out + i), result);
    }
#endif
    for (; i < n; ++i) out[i] = in[i] != key ? in[i] & bits : colour;
}

// One row of a blit at zoom 2 straight from the source row: every source
// pixel covers two destination pixels, the first of them `phase` (0 or 1)
// pixels back; see-through source pixels leave the destination alone.
void doubledKeyedRow(Uint32* out, const Uint32* in, int n, int phase, Uint32 bits)
{
    int col = 0;
    if (phase == 1 && n > 0) {
        if (*in != TRANSPARENT_VALUE) out[0] = *in & bits;
        ++in;
        col = 1;
    }
#if defined(__SSE2__)
    __m128i none = _mm_setzero_si128(), mask = _mm_set1_epi32((int)bits);
    for (; col + 8 <= n; col += 8, in += 4) {
        __m128i v = _mm_loadu_si128((const __m128i*)in);
        __m128i halves[2] = {_mm_unpacklo_epi32(v, v), _mm_unpackhi_epi32(v, v)};
        for (int h = 0; h < 2; ++h) {
            __m128i* o = (__m128i*)(out + col + 4 * h);
            __m128i skip = _mm_cmpeq_epi32(halves[h], none);
            __m128i kept = _mm_and_si128(skip, _mm_loadu_si128(o));
            _mm_storeu_si128(o, _mm_or_si128(kept, _mm_andnot_si128(skip, _mm_and_si128(halves[h], mask))));
        }
    }
    if (col + 4 <= n) {
        __m128i v = _mm_loadl_epi64((const __m128i*)in);
        __m128i pair = _mm_unpacklo_epi32(v, v);
        __m128i* o = (__m128i*)(out + col);
        __m128i skip = _mm_cmpeq_epi32(pair, none);
        __m128i kept = _mm_and_si128(skip, _mm_loadu_si128(o));
        _mm_storeu_si128(o, _mm_or_si128(kept, _mm_andnot_si128(skip, _mm_and_si128(pair, mask))));
        col += 4;
        in += 2;
    }
#endif
    for (; col < n; ++col) {
        if (*in != TRANSPARENT_VALUE) out[col] = *in & bits;
        if ((col + phase) % DOUBLE_ZOOM == 1) ++in;
    }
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
    mappedFormat[0] = mappedFormat[1] = mappedFormat[2] = 0;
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
    if (surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface)) {
        ((Uint32*)((Uint8*)surface->pixels + (size_t)y * surface->pitch))[x] = colour;
        return;
    }
    SDL_FillRect(surface, &pixelRect, colour);
}

void GraphicsUtility::FillRect(SDL_Surface* surface, SDL_Rect rect, unsigned int colour)
{
    if (!surface) return;
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
        SDL_FillRect(surface, &rect, colour);
        return;
    }
    // SDL_IntersectRect's clipping, in int; then SDL's fill, a word at a time
    // there, four here.
    const SDL_Rect& c = surface->clip_rect;
    int x0 = rect.x > c.x ? rect.x : c.x;
    int y0 = rect.y > c.y ? rect.y : c.y;
    int x1 = rect.x + rect.w < c.x + c.w ? rect.x + rect.w : c.x + c.w;
    int y1 = rect.y + rect.h < c.y + c.h ? rect.y + rect.h : c.y + c.h;
    for (int y = y0; y < y1 && x0 < x1; ++y)
        fillRow((Uint32*)((Uint8*)surface->pixels + (size_t)y * surface->pitch) + x0, x1 - x0, colour);
}

bool GraphicsUtility::DirectKeyedBlit(SDL_Surface* source, SDL_Surface* destination)
{
    return source && destination &&
           (source->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) == SDL_SRCCOLORKEY &&
           plainKeyedLayout(source, destination);
}

bool GraphicsUtility::PlaceBlit(int sourceW, int sourceH, SDL_Rect* clip, SDL_Surface* destination, int x, int y,
                                BlitPlacement* placed)
{
    if (!destination) return false;
    return clipLikeSDL(sourceW, sourceH, clip, destination, (Sint16)x, (Sint16)y, placed);
}

bool GraphicsUtility::Covers(SDL_Surface* source, const BlitPlacement& placed, int x, int y)
{
    if (x < placed.x || y < placed.y || x >= placed.x + placed.w || y >= placed.y + placed.h) return false;
    const Uint32* row = (const Uint32*)((const Uint8*)source->pixels +
                                        (size_t)(placed.sourceY + y - placed.y) * source->pitch);
    return row[placed.sourceX + x - placed.x] != source->format->colorkey;
}

bool GraphicsUtility::FillUnderKeyedBlit(SDL_Rect fill, unsigned int colour, int x, int y, SDL_Surface* source,
                                         SDL_Surface* destination, SDL_Rect* clip, BlitPlacement* placed)
{
    if (!DirectKeyedBlit(source, destination)) return false;
    BlitPlacement a;
    if (!clipLikeSDL(source->w, source->h, clip, destination, (Sint16)x, (Sint16)y, &a)) {
        a.x = a.y = a.w = a.h = a.sourceX = a.sourceY = 0;
        *placed = a;
        FillRect(destination, fill, colour);
        return true;
    }
    *placed = a;
    // The fill as SDL_IntersectRect clips it.
    const SDL_Rect& c = destination->clip_rect;
    int fx0 = fill.x > c.x ? fill.x : c.x;
    int fy0 = fill.y > c.y ? fill.y : c.y;
    int fx1 = fill.x + fill.w < c.x + c.w ? fill.x + fill.w : c.x + c.w;
    int fy1 = fill.y + fill.h < c.y + c.h ? fill.y + fill.h : c.y + c.h;
    if (fx1 <= fx0 || fy1 <= fy0) fy1 = fy0; // no fill at all
    Uint32 key = source->format->colorkey, bits = colourBits(destination->format);
    int top = fy0 < a.y ? fy0 : a.y;
    int bottom = fy1 > a.y + a.h ? fy1 : a.y + a.h;
    for (int row = top; row < bottom; ++row) {
        Uint32* out = (Uint32*)((Uint8*)destination->pixels + (size_t)row * destination->pitch);
        bool filled = row >= fy0 && row < fy1;
        if (row < a.y || row >= a.y + a.h) {
            if (filled) fillRow(out + fx0, fx1 - fx0, colour);
            continue;
        }
        const Uint32* in = (const Uint32*)((const Uint8*)source->pixels + (size_t)(a.sourceY + row - a.y) * source->pitch) +
                           a.sourceX - a.x;
        int bx0 = a.x, bx1 = a.x + a.w;
        if (!filled) {
            keyedRow(out + bx0, in + bx0, bx1 - bx0, key, bits);
            continue;
        }
        // Fill left and right of the blit, the blit over the fill between.
        int m0 = fx0 > bx0 ? fx0 : bx0, m1 = fx1 < bx1 ? fx1 : bx1;
        if (m1 < m0) m1 = m0 = bx0;
        if (fx0 < bx0) fillRow(out + fx0, (fx1 < bx0 ? fx1 : bx0) - fx0, colour);
        if (fx1 > bx1) fillRow(out + (fx0 > bx1 ? fx0 : bx1), fx1 - (fx0 > bx1 ? fx0 : bx1), colour);
        keyedRow(out + bx0, in + bx0, m0 - bx0, key, bits);
        keyedOverFillRow(out + m0, in + m0, m1 - m0, key, bits, colour);
        keyedRow(out + m1, in + m1, bx1 - m1, key, bits);
    }
    return true;
}

bool GraphicsUtility::PaletteMap(SDL_Surface* source, SDL_Surface* destination)
{
    const SDL_Palette* p = source->format->palette;
    if (!p || p->ncolors != PALETTE_ENTRIES) return false;
    const SDL_PixelFormat* f = destination->format;
    bool same = paletteMap.size() == PALETTE_ENTRIES && mappedFormat[0] == f->Rmask && mappedFormat[1] == f->Gmask &&
                mappedFormat[2] == f->Bmask && memcmp(&mappedColours[0], p->colors, sizeof(SDL_Color) * PALETTE_ENTRIES) == 0;
    if (same) return true;
    paletteMap.resize(PALETTE_ENTRIES);
    mappedColours.assign(p->colors, p->colors + PALETTE_ENTRIES);
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        paletteMap[i] = SDL_MapRGB(destination->format, p->colors[i].r, p->colors[i].g, p->colors[i].b);
    mappedFormat[0] = f->Rmask;
    mappedFormat[1] = f->Gmask;
    mappedFormat[2] = f->Bmask;
    return true;
}

void GraphicsUtility::apply_surface(int x, int y, SDL_Surface* source, SDL_Surface* destination, SDL_Rect* clip)
{
    if (!source || !destination) return;
    // A colour-keyed 8-bit picture (the font) onto a plain 32-bit surface:
    // each index through its palette colour, the key left out.
    if (source->format->BitsPerPixel == 8 && destination->format->BytesPerPixel == 4 &&
        (source->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) == SDL_SRCCOLORKEY &&
        destination->format->Amask == 0 && !SDL_MUSTLOCK(source) && !SDL_MUSTLOCK(destination) &&
        !source->locked && !destination->locked && PaletteMap(source, destination)) {
        BlitPlacement a;
        if (!clipLikeSDL(source->w, source->h, clip, destination, (Sint16)x, (Sint16)y, &a)) return;
        Uint32 key = source->format->colorkey;
        const Uint32* map = &paletteMap[0];
        for (int row = 0; row < a.h; ++row) {
            const Uint8* in = (const Uint8*)source->pixels + (size_t)(a.sourceY + row) * source->pitch + a.sourceX;
            Uint32* out = (Uint32*)((Uint8*)destination->pixels + (size_t)(a.y + row) * destination->pitch) + a.x;
            for (int col = 0; col < a.w; ++col)
                if (in[col] != key) out[col] = map[in[col]];
        }
        return;
    }
    // SDL copies a plain picture of the destination's own format row by row.
    const SDL_PixelFormat* sf = source->format;
    const SDL_PixelFormat* df = destination->format;
    if ((source->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) == 0 && sf->BitsPerPixel == 32 &&
        df->BitsPerPixel == 32 && sf->Rmask == df->Rmask && sf->Gmask == df->Gmask && sf->Bmask == df->Bmask &&
        sf->Amask == df->Amask && source != destination && !SDL_MUSTLOCK(source) && !SDL_MUSTLOCK(destination) &&
        !source->locked && !destination->locked) {
        BlitPlacement a;
        if (!clipLikeSDL(source->w, source->h, clip, destination, (Sint16)x, (Sint16)y, &a)) return;
        for (int row = 0; row < a.h; ++row)
            memcpy((Uint8*)destination->pixels + (size_t)(a.y + row) * destination->pitch + (size_t)a.x * 4,
                   (const Uint8*)source->pixels + (size_t)(a.sourceY + row) * source->pitch + (size_t)a.sourceX * 4,
                   (size_t)a.w * 4);
        return;
    }
    if (DirectKeyedBlit(source, destination)) {
        BlitPlacement a;
        if (!clipLikeSDL(source->w, source->h, clip, destination, (Sint16)x, (Sint16)y, &a)) return;
        Uint32 key = source->format->colorkey, bits = colourBits(destination->format);
        for (int row = 0; row < a.h; ++row) {
            const Uint32* in = (const Uint32*)((const Uint8*)source->pixels + (size_t)(a.sourceY + row) * source->pitch) + a.sourceX;
            Uint32* out = (Uint32*)((Uint8*)destination->pixels + (size_t)(a.y + row) * destination->pitch) + a.x;
            keyedRow(out, in, a.w, key, bits);
        }
        return;
    }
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

    // Straight onto the destination what the temporary surface below would
    // carry there: every pixel but the see-through value, colour bits only.
    if (srcBits == 32 && plainKeyedLayout(source, destination) && cw * zoom * 4 <= 0xFFFF && ch * zoom <= 0xFFFF) {
        BlitPlacement a;
        if (!clipLikeSDL(cw * zoom, ch * zoom, NULL, destination, (Sint16)(x + dx * zoom), (Sint16)(y + dy * zoom), &a))
            return;
        Uint32 bits = colourBits(destination->format);
        int firstColumn = a.sourceX / zoom, firstRepeat = a.sourceX % zoom;
        if (zoom != DOUBLE_ZOOM && zoomRow.size() < (size_t)a.w) zoomRow.resize((size_t)a.w);
        int widened = -1;
        for (int row = 0; row < a.h; ++row) {
            int sourceRow = cy + (a.sourceY + row) / zoom;
            const Uint32* in = (const Uint32*)((const Uint8*)source->pixels + (size_t)sourceRow * source->pitch) + cx + firstColumn;
            Uint32* out = (Uint32*)((Uint8*)destination->pixels + (size_t)(a.y + row) * destination->pitch) + a.x;
            if (zoom == DOUBLE_ZOOM) {
                doubledKeyedRow(out, in, a.w, firstRepeat, bits);
                continue;
            }
            // Other zooms widen each source row once into the row buffer.
            Uint32* wide = &zoomRow[0];
            if (sourceRow != widened) {
                int repeat = firstRepeat;
                for (int col = 0; col < a.w; ++col) {
                    wide[col] = *in;
                    if (++repeat == zoom) {
                        repeat = 0;
                        ++in;
                    }
                }
                widened = sourceRow;
            }
            keyedRow(out, wide, a.w, TRANSPARENT_VALUE, bits);
        }
        return;
    }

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
    FillRect(surface, r, colour);
    r.x = (Sint16)x; r.y = (Sint16)y; r.w = 1; r.h = (Uint16)h;
    FillRect(surface, r, colour);
    r.x = (Sint16)x; r.y = (Sint16)(y + h); r.w = (Uint16)w; r.h = 1;
    FillRect(surface, r, colour);
    r.x = (Sint16)(x + w); r.y = (Sint16)y; r.w = 1; r.h = (Uint16)(h + 1);
    FillRect(surface, r, colour);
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
