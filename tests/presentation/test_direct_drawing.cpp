// The drawing utility writes some 32-bit blits and fills itself instead of
// leaving them to SDL. Each is compared here with SDL doing the same work,
// over many random surfaces, keys, clip rectangles and positions (off every
// edge, and far enough off to wrap SDL's 16-bit rectangle fields): the
// results must agree pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "world/GraphicsUtility.h"

namespace {

// Each test runs this many random cases and prints the failing case number, so with the fixed seed
// that number names one reproducible case.
const int CASES = 3000;

// A small fixed generator, so that a failing case number always means the same case.
struct Random {
    // The whole generator state; each Next call advances it, so the order of draws in a test
    // decides every later value.
    Uint32 state;
    explicit Random(Uint32 seed) : state(seed) {}
    Uint32 Next()
    {
        // Multiply-add on a Uint32 wraps modulo 2^32; returning state >> 8 drops the low bits,
        // which in such a generator repeat with short periods, so Next yields 0 to 2^24 - 1.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // Inclusive on both ends and requires high >= low: Between(-8, 44) takes Next() % 53 and adds
    // -8, giving -8 to 44.
    int Between(int low, int high) { return low + (int)(Next() % (Uint32)(high - low + 1)); }
};

// The masks put red, green and blue in the low three bytes with no alpha, so the top byte of each
// 32-bit pixel belongs to no colour.
SDL_Surface* Surface32(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
}

// Random pixels, with many equal to `key` and some with bits outside the colours.
void Scatter(SDL_Surface* s, Random& r, Uint32 key)
{
    // Of every ten picks, three set the pixel to the key and one sets the top byte, so each test
    // meets many keyed pixels and values that differ from a colour only outside the masks; rows
    // are addressed through pitch in case they are padded.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = r.Next() & 0xFFFFFF;
            int pick = r.Between(0, 9);
            if (pick < 3) v = key;
            else if (pick == 3) v |= 0xFF000000u;
            ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] = v;
        }
}

// Both surfaces come from Surface32 with the same size, so their pitches agree and one memcpy of h
// * pitch bytes copies every row; the clip is copied too, so SDL is limited exactly as the utility
// is.
SDL_Surface* Copy(SDL_Surface* s)
{
    SDL_Surface* c = Surface32(s->w, s->h);
    memcpy(c->pixels, s->pixels, (size_t)s->h * s->pitch);
    SDL_SetClipRect(c, &s->clip_rect);
    return c;
}

// Returns y * w + x for the first differing pixel in row order, or -1 when all match; both
// surfaces must share a size, and the whole 32 bits are compared, top byte included.
int FirstDifference(SDL_Surface* a, SDL_Surface* b)
{
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (((Uint32*)((Uint8*)a->pixels + y * a->pitch))[x] != ((Uint32*)((Uint8*)b->pixels + y * b->pitch))[x])
                return y * a->w + x;
    return -1;
}

// A position usually near the destination, now and then far off it.
int Position(Random& r, int size)
{
    // One time in twenty the position is anywhere in ±70000; one in twenty it sits near ±32767,
    // where the Sint16 casts in the tests wrap (32800 becomes -32736); otherwise it lies between
    // -size and 1.5 × size.
    int pick = r.Between(0, 19);
    if (pick == 0) return r.Between(-70000, 70000);
    if (pick == 1) return r.Between(32700, 32800) * (r.Between(0, 1) ? 1 : -1);
    return r.Between(-size, size + size / 2);
}

SDL_Rect RandomRect(Random& r, int w, int h)
{
    // x runs from 8 before the left edge to 4 past the right one, and the width can reach 12 past
    // the surface, so rectangles start off an edge, spill over one, or have zero size.
    SDL_Rect c;
    c.x = (Sint16)r.Between(-8, w + 4);
    c.y = (Sint16)r.Between(-8, h + 4);
    c.w = (Uint16)r.Between(0, w + 12);
    c.h = (Uint16)r.Between(0, h + 12);
    return c;
}

void RandomClip(SDL_Surface* s, Random& r)
{
    // One time in three the clip is removed so the whole surface is open; otherwise
    // SDL_SetClipRect cuts the random rectangle to the surface.
    if (r.Between(0, 2) == 0) {
        SDL_SetClipRect(s, NULL);
        return;
    }
    SDL_Rect c = RandomRect(r, s->w, s->h);
    SDL_SetClipRect(s, &c);
}

// Two equal destinations with random pixels and clip rectangle: one drawn
// on by the utility, the other by SDL.
struct Destinations {
    // Drawn on by the utility; built first, so its width, height, pixels and clip consume the
    // random draws in that order.
    SDL_Surface* ours;
    SDL_Surface* theirs;
    Destinations(Random& r, int maxW, int maxH)
    {
        ours = Surface32(r.Between(1, maxW), r.Between(1, maxH));
        Scatter(ours, r, 0);
        RandomClip(ours, r);
        // Copied after the clip is set, so both surfaces start identical in pixels and clip.
        theirs = Copy(ours);
    }
    // Frees both surfaces, so a test must never free ours or theirs itself.
    ~Destinations()
    {
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    int Difference() { return FirstDifference(ours, theirs); }
};

// The zoomed blit as SDL does it: the clipped part copied into a colour-keyed
// surface of the destination's format, `zoom` times larger, then blitted.
void ZoomedThroughSDL(int x, int y, SDL_Surface* source, SDL_Surface* destination, const SDL_Rect& clip, int zoom)
{
    // The clip is first cut to the source; an empty result draws nothing, as with SDL.
    int x0 = clip.x < 0 ? 0 : clip.x, y0 = clip.y < 0 ? 0 : clip.y;
    int x1 = clip.x + clip.w > source->w ? source->w : clip.x + clip.w;
    int y1 = clip.y + clip.h > source->h ? source->h : clip.y + clip.h;
    if (x1 <= x0 || y1 <= y0) return;
    SDL_PixelFormat* f = destination->format;
    SDL_Surface* temp = SDL_CreateRGBSurface(SDL_SWSURFACE, (x1 - x0) * zoom, (y1 - y0) * zoom, 32, f->Rmask,
                                             f->Gmask, f->Bmask, f->Amask);
    // Key 0 on the enlarged copy makes zero source pixels leave the destination unchanged.
    SDL_SetColorKey(temp, SDL_SRCCOLORKEY, 0);
    // Each temp pixel (col, row) takes source pixel (x0 + col / zoom, y0 + row / zoom), so every
    // source pixel becomes a zoom × zoom block.
    for (int row = 0; row < temp->h; ++row)
        for (int col = 0; col < temp->w; ++col)
            ((Uint32*)((Uint8*)temp->pixels + row * temp->pitch))[col] =
                ((Uint32*)((Uint8*)source->pixels + (y0 + row / zoom) * source->pitch))[x0 + col / zoom];
    // The part cut from the clip's left or top shifts the drawing: with clip.x -3 and zoom 2, x0
    // is 0 and the copy starts 6 pixels right of x; the cast to Sint16 wraps just as the other
    // tests' do.
    SDL_Rect at = {(Sint16)(x + (x0 - clip.x) * zoom), (Sint16)(y + (y0 - clip.y) * zoom), 0, 0};
    SDL_UpperBlit(temp, NULL, destination, &at);
    SDL_FreeSurface(temp);
}

TEST(DirectDrawing, KeyedAndPlainBlitsMatchSDL)
{
    Random r(17);
    for (int n = 0; n < CASES; ++n) {
        SDL_Surface* source = Surface32(r.Between(1, 40), r.Between(1, 30));
        // The key is 0 in one case of four and a random 24-bit colour otherwise.
        Uint32 key = r.Between(0, 3) == 0 ? 0 : r.Next() & 0xFFFFFF;
        Scatter(source, r, key);
        // One case in four is a plain copy, with no key.
        if (n % 4 != 3)
            SDL_SetColorKey(source, SDL_SRCCOLORKEY, key);
        Destinations d(r, 50, 40);
        SDL_Surface* ours = d.ours;
        SDL_Surface* theirs = d.theirs;
        SDL_Rect clip = RandomRect(r, source->w, source->h);
        // One case in five passes a NULL clip so the whole source is drawn.
        bool whole = r.Between(0, 4) == 0;
        int x = Position(r, ours->w), y = Position(r, ours->h);

        // The utility takes x and y as ints while SDL gets them cut to Sint16, so far-off
        // positions test whether both wrap alike.
        GraphicsUtility::Instance()->apply_surface(x, y, source, ours, whole ? NULL : &clip);
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_UpperBlit(source, whole ? NULL : &clip, theirs, &at);
        ASSERT_EQ(-1, d.Difference()) << "case " << n;
        SDL_FreeSurface(source);
    }
}

TEST(DirectDrawing, PalettedKeyedBlitMatchesSDL)
{
    Random r(23);
    for (int n = 0; n < CASES; ++n) {
        // Depth 8 gives a paletted source, so the utility must turn indices into the destination's
        // 32-bit colours.
        SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, r.Between(1, 40), r.Between(1, 30), 8, 0, 0, 0, 0);
        SDL_Color colours[256];
        // All 256 colours are drawn in every case, whether or not they are applied, so later
        // random draws do not depend on n.
        for (int i = 0; i < 256; ++i) {
            colours[i].r = (Uint8)r.Next();
            colours[i].g = (Uint8)r.Next();
            colours[i].b = (Uint8)r.Next();
            colours[i].unused = 0;
        }
        // Now and then the palette of the last case, so that a kept map is used.
        if (n % 3 != 1)
            SDL_SetPalette(source, SDL_LOGPAL, colours, 0, 256);
        // One pixel in three gets this index, and it becomes the key.
        Uint8 key = (Uint8)r.Between(0, 255);
        for (int y = 0; y < source->h; ++y)
            for (int x = 0; x < source->w; ++x)
                ((Uint8*)source->pixels)[y * source->pitch + x] = r.Between(0, 2) == 0 ? key : (Uint8)r.Next();
        SDL_SetColorKey(source, SDL_SRCCOLORKEY, key);
        Destinations d(r, 50, 40);
        SDL_Surface* ours = d.ours;
        SDL_Surface* theirs = d.theirs;
        SDL_Rect clip = RandomRect(r, source->w, source->h);
        int x = Position(r, ours->w), y = Position(r, ours->h);

        GraphicsUtility::Instance()->apply_surface(x, y, source, ours, &clip);
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_UpperBlit(source, &clip, theirs, &at);
        ASSERT_EQ(-1, d.Difference()) << "case " << n;
        SDL_FreeSurface(source);
    }
}

TEST(DirectDrawing, FillUnderKeyedBlitIsTheFillThenTheBlit)
{
    Random r(37);
    for (int n = 0; n < CASES; ++n) {
        SDL_Surface* source = Surface32(r.Between(1, 60), r.Between(1, 40));
        // The key is 0 in half the cases and a random 24-bit colour otherwise.
        Uint32 key = r.Between(0, 1) ? 0 : r.Next() & 0xFFFFFF;
        Scatter(source, r, key);
        SDL_SetColorKey(source, SDL_SRCCOLORKEY, key);
        Destinations d(r, 50, 40);
        SDL_Surface* ours = d.ours;
        SDL_Surface* theirs = d.theirs;
        SDL_Rect clip = RandomRect(r, source->w, source->h);
        SDL_Rect fill = RandomRect(r, ours->w, ours->h);
        Uint32 colour = r.Next() & 0xFFFFFF;
        int x = Position(r, ours->w), y = Position(r, ours->h);

        // Filled in by FillUnderKeyedBlit with where the source landed in the destination and
        // which source pixel lies at its corner.
        BlitPlacement placed;
        ASSERT_TRUE(GraphicsUtility::Instance()->FillUnderKeyedBlit(fill, colour, x, y, source, ours, &clip, &placed));
        // The reference is SDL filling first and blitting second into the same clipped
        // destination.
        SDL_FillRect(theirs, &fill, colour);
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_UpperBlit(source, &clip, theirs, &at);
        ASSERT_EQ(-1, d.Difference()) << "case " << n;
        // What the source covers is what it changed from the fill alone.
        for (int py = 0; py < ours->h; ++py)
            for (int px = 0; px < ours->w; ++px) {
                // A destination pixel is covered when it lies in the placed rectangle and the
                // source pixel under it is not the key: with placed.x 5 and sourceX 2, column 7
                // reads source column 4; the comparison uses all 32 bits.
                bool inside = px >= placed.x && py >= placed.y && px < placed.x + placed.w && py < placed.y + placed.h;
                bool keyed = inside && ((Uint32*)((Uint8*)source->pixels + (placed.sourceY + py - placed.y) * source->pitch))
                                               [placed.sourceX + px - placed.x] == key;
                ASSERT_EQ(inside && !keyed, GraphicsUtility::Instance()->Covers(source, placed, px, py)) << "case " << n;
            }
        SDL_FreeSurface(source);
    }
}

TEST(DirectDrawing, ZoomedBlitMatchesSDL)
{
    Random r(29);
    for (int n = 0; n < CASES; ++n) {
        // Zoom is 1, 2 or 3; 1 checks the plain path of the zoomed blit.
        int zoom = r.Between(1, 3);
        SDL_Surface* source = Surface32(r.Between(1, 30), r.Between(1, 20));
        // Key 0 here matches the key ZoomedThroughSDL puts on its copy.
        Scatter(source, r, 0);
        Destinations d(r, 60, 50);
        SDL_Surface* ours = d.ours;
        SDL_Surface* theirs = d.theirs;
        SDL_Rect clip = RandomRect(r, source->w, source->h);
        int x = Position(r, ours->w), y = Position(r, ours->h);

        // apply_surface_zoomed takes the clip through a pointer; this copy keeps the rectangle the
        // SDL version needs whatever that call does with it.
        SDL_Rect given = clip;
        GraphicsUtility::Instance()->apply_surface_zoomed(x, y, source, ours, &given, zoom);
        ZoomedThroughSDL(x, y, source, theirs, clip, zoom);
        ASSERT_EQ(-1, d.Difference()) << "case " << n << " zoom " << zoom;
        SDL_FreeSurface(source);
    }
}

TEST(DirectDrawing, FillAndPixelMatchSDL)
{
    Random r(41);
    for (int n = 0; n < CASES; ++n) {
        Destinations d(r, 50, 40);
        SDL_Surface* ours = d.ours;
        SDL_Surface* theirs = d.theirs;
        // The colour keeps all 32 bits, so the top byte outside the masks must be written the same
        // way by both.
        Uint32 colour = r.Next();
        SDL_Rect rect = RandomRect(r, ours->w, ours->h);
        // One fill in ten starts at a Position x, which can lie far off or wrap in the Sint16
        // field.
        if (r.Between(0, 9) == 0) rect.x = (Sint16)Position(r, ours->w);
        GraphicsUtility::Instance()->FillRect(ours, rect, colour);
        SDL_FillRect(theirs, &rect, colour);
        ASSERT_EQ(-1, d.Difference()) << "fill, case " << n;

        // The same colour is written as one pixel over the filled surfaces.
        int x = Position(r, ours->w), y = Position(r, ours->h);
        GraphicsUtility::Instance()->SetPixel(ours, x, y, colour);
        const SDL_Rect& c = theirs->clip_rect;
        // SDL is used only where the point lies inside the clip, tested on the unwrapped ints, so
        // a point like 65539 stays off even though a Sint16 would wrap it.
        if (x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h) {
            SDL_Rect dot = {(Sint16)x, (Sint16)y, 1, 1};
            SDL_FillRect(theirs, &dot, colour);
        }
        ASSERT_EQ(-1, d.Difference()) << "pixel, case " << n;
    }
}

} // namespace
