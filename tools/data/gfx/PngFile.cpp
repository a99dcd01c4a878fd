// Writers for the generated pictures (libpng for PNG, SDL for BMP).
#include "PngFile.h"

#include <SDL.h>
#include <png.h>
#include <cstdio>

namespace {

const int PNG_LEVEL = 9; // fixed: the output bytes depend on it

// Writes height rows of width * bytesPerPixel bytes each, packed with no padding; the palette is
// passed only for indexed output. An open failure and any libpng error both print a message and
// return false.
bool WritePng(const std::string& path, int width, int height, int colourType, const std::vector<uint8_t>& rows,
              int bytesPerPixel, const std::vector<Rgb>* palette)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        printf("Cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng jumps back to this setjmp on any later error, including ones inside png_write_row or
    // png_write_end, so this one branch frees the structures and closes the file for every failure
    // after creation.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        printf("libpng failed on %s\n", path.c_str());
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, PNG_LEVEL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> plte;
    if (palette) {
        for (const Rgb& c : *palette)
            plte.push_back(png_color{c.r, c.g, c.b});
        png_set_PLTE(png, info, plte.data(), (int)plte.size());
    }
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, (png_const_bytep)&rows[(size_t)y * width * bytesPerPixel]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // The fclose result counts, so a failed flush of buffered bytes still reports failure.
    return fclose(f) == 0;
}

} // namespace

bool WritePngRgb(const std::string& path, const Canvas& picture)
{
    std::vector<uint8_t> rows;
    rows.reserve(picture.pixels.size() * 3);
    // Packs the pixels in stored order, which WritePng reads as consecutive rows, so pixels must
    // hold width * height entries row by row.
    for (const Rgb& c : picture.pixels) {
        rows.push_back(c.r);
        rows.push_back(c.g);
        rows.push_back(c.b);
    }
    return WritePng(path, picture.width, picture.height, PNG_COLOR_TYPE_RGB, rows, 3, nullptr);
}

bool WritePngIndexed(const std::string& path, int width, int height, const std::vector<uint8_t>& indexes,
                     const std::vector<Rgb>& palette)
{
    return WritePng(path, width, height, PNG_COLOR_TYPE_PALETTE, indexes, 1, &palette);
}

bool WriteBmp24(const std::string& path, const Canvas& picture)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, picture.width, picture.height, 24, 0xFF0000, 0x00FF00,
                                          0x0000FF, 0);
    if (!s)
        return false;
    // Every byte of the surface is written, row padding included, so the file
    // never carries leftover memory.
    SDL_memset(s->pixels, 0, (size_t)s->pitch * s->h);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Uses the surface pitch rather than width * 3, because SDL may pad each row beyond
            // the picture's bytes.
            Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * 3;
            Rgb c = picture.Get(x, y);
            p[0] = c.b; // blue first: the file's own byte order, so SDL saves it as is
            p[1] = c.g;
            p[2] = c.r;
        }
    int rc = SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    // Only a save failure prints a message; a failed surface creation returns false without one.
    if (rc != 0)
        printf("Cannot write %s\n", path.c_str());
    return rc == 0;
}
