// Draws every standard object frame and every texture of every archive onto
// one PNG, in the colours the game will show them with, to look the data
// over at a glance. Each object row starts with a guide copy of its first
// frame showing the handle (magenta) and trigger box (red). Each theme's
// row of textures (ramp A, steel, then the 256-colour ones) is followed by
// its 16-colour textures in ramp B and its world's dress: entrances, exits,
// water and decorations in its object palette.
// Usage: trundlets_world_sheet_tool <build folder> <png>
#include "PngFile.h"
#include "TerrainThemes.h"
#include "writer/WriterCommon.h"

#include <algorithm>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int OBJECT_ZOOM = 3;
const int TEXTURE_ZOOM = 2;
const int GAP = 6;
const int SHEET_WIDTH = 2700;
const int SHEET_HEIGHT = 12000;   // cut to what is drawn
const int DRESS_ZOOM = 2;         // a world's objects beside its textures
const Rgb BACKDROP = {54, 58, 72};

std::vector<unsigned char> readFile(const std::string& path)
{
    std::vector<unsigned char> b;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return b;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    fclose(f);
    return b;
}

// One zoomed picture pixel.
void block(Canvas& sheet, int x, int y, int zoom, const unsigned char c[3])
{
    sheet.FillRect(x, y, zoom, zoom, Rgb{c[0], c[1], c[2]});
}

std::string picturePath(const std::string& root, const char* category, int n)
{
    return root + "data/standard_graphical_objects/" + category + "_" + std::to_string(n) + ".tgo";
}

// Frame `frame` of a picture file's bytes, its top-left at (x, y); water
// values index the terrain palette, the rest the object palette. Returns
// the width drawn, 0 for a file too short to be a picture.
int drawFrame(Canvas& sheet, const std::vector<unsigned char>& b, int frame, int x, int y, int zoom,
              bool water, const unsigned short* objectPalette, const unsigned short* terrainPalette)
{
    if (b.size() < 0x70) return 0;
    int w = (int)WriterGetU32(b, 0x0C), h = (int)WriterGetU32(b, 0x10);
    size_t at = 8 + (size_t)WriterGetU32(b, 0x70 + 4 * frame);
    for (int py = 0; py < h; py++)
        for (int px = 0; px < w; px++) {
            size_t i = at + (size_t)py * w + px;
            if (i >= b.size() || !b[i]) continue;
            unsigned char rgb[3];
            TerrainThemes::ToRGB(water ? terrainPalette[b[i]] : objectPalette[b[i] & 15], rgb);
            block(sheet, x + px * zoom, y + py * zoom, zoom, rgb);
        }
    return w * zoom;
}

// Draws one 16-colour or 256-colour texture of an archive at (x, y) with
// the colour map that starts at `first` (16-colour only); returns its size.
void drawTexture(Canvas& sheet, const std::vector<unsigned char>& b, int k, int n16, int first,
                 const unsigned short* terrainPalette, int x, int y, int* w, int* h)
{
    size_t at = WriterGetU32(b, 0x210 + 4 * k);
    *w = (int)WriterGetU32(b, at + 4);
    *h = (int)WriterGetU32(b, at + 8);
    bool sixteen = k < n16;
    unsigned char map[16];
    TerrainThemes::ColourMap16(first, map);
    for (int py = 0; py < *h; py++)
        for (int px = 0; px < *w; px++) {
            size_t n = (size_t)px + (size_t)py * *w;
            size_t i = at + 0x20 + (sixteen ? n / 2 : n);
            if (i >= b.size()) continue;
            int v = sixteen ? ((n % 2) ? b[i] >> 4 : b[i] & 15) : b[i];
            if (sixteen) v = map[v];
            unsigned char rgb[3];
            TerrainThemes::ToRGB(terrainPalette[v], rgb);
            block(sheet, x + px * TEXTURE_ZOOM, y + py * TEXTURE_ZOOM, TEXTURE_ZOOM, rgb);
        }
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        puts("usage: trundlets_world_sheet_tool <build folder> <png>");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";
    unsigned short objectPalette[16], terrainPalette[256];
    TerrainThemes::ObjectPalette(objectPalette);
    TerrainThemes::Palette(0, terrainPalette);

    Canvas sheet(SHEET_WIDTH, SHEET_HEIGHT, BACKDROP);
    int y = GAP;
    const char* categories[] = {"entrance", "exit", "trap", "hazard", "uninteractive", "water"};
    for (const char* cat : categories) {
        for (int n = 0;; n++) {
            std::vector<unsigned char> b = readFile(picturePath(root, cat, n));
            if (b.size() < 0x70) break;
            int w = (int)WriterGetU32(b, 0x0C), h = (int)WriterGetU32(b, 0x10), frames = (int)WriterGetU32(b, 0x14);
            int hx = (int)WriterGetU32(b, 0x24), hy = (int)WriterGetU32(b, 0x28);
            int tl = (int)WriterGetU32(b, 0x2C), tt = (int)WriterGetU32(b, 0x30);
            int tr = (int)WriterGetU32(b, 0x34), tb = (int)WriterGetU32(b, 0x38);
            bool water = std::string(cat) == "water";
            int x = GAP;
            for (int f = -1; f < frames; f++) {
                int frame = f < 0 ? 0 : f;
                drawFrame(sheet, b, frame, x, y, OBJECT_ZOOM, water, objectPalette, terrainPalette);
                if (f < 0) {
                    // The guide: trigger box and handle, in picture pixels.
                    const unsigned char red[3] = {255, 40, 40}, magenta[3] = {255, 0, 255};
                    if (tr > tl || tb > tt)
                        for (int py = tt; py <= tb; py++)
                            for (int px = tl; px <= tr; px++)
                                if (py == tt || py == tb || px == tl || px == tr)
                                    block(sheet, x + (hx + px) * OBJECT_ZOOM, y + (hy + py) * OBJECT_ZOOM, OBJECT_ZOOM, red);
                    block(sheet, x + hx * OBJECT_ZOOM - 1, y + hy * OBJECT_ZOOM - 1, OBJECT_ZOOM + 2, magenta);
                    x += (w + 8) * OBJECT_ZOOM;
                } else {
                    x += w * OBJECT_ZOOM + GAP;
                }
            }
            y += h * OBJECT_ZOOM + GAP + 8 * OBJECT_ZOOM / 2;
        }
        y += GAP * 2;
    }
    for (int t = 0; t < TerrainThemes::Count(); t++) {
        TerrainThemes::Palette(t, terrainPalette);
        TerrainThemes::ObjectPalette(t, objectPalette);
        std::vector<unsigned char> b = readFile(root + "data/standard_texture_archives/" + TerrainThemes::Get(t).archive + ".TXA");
        if (b.size() < 0x210) continue;
        int n16 = (int)WriterGetU32(b, 8), n256 = (int)WriterGetU32(b, 12);
        int x = GAP, rowHeight = 0, w = 0, h = 0;
        for (int k = 0; k < n16 + n256; k++) {
            drawTexture(sheet, b, k, n16, k == n16 - 1 ? THEME_STEEL16 : THEME_RAMP_A16, terrainPalette, x, y, &w, &h);
            x += w * TEXTURE_ZOOM + GAP + (k == n16 - 1 ? 3 * GAP : 0);
            rowHeight = std::max(rowHeight, h * TEXTURE_ZOOM);
        }
        y += rowHeight + GAP;
        // Ramp B, then the world's dress standing on one floor line.
        x = GAP;
        for (int k = 0; k + 1 < n16; k++) {
            drawTexture(sheet, b, k, n16, THEME_RAMP_B16, terrainPalette, x, y, &w, &h);
            x += w * TEXTURE_ZOOM + GAP;
        }
        x += 3 * GAP;
        const int floor = y + rowHeight - GAP;
        for (const char* cat : {"entrance", "exit", "water", "uninteractive"}) {
            for (int n = 0;; n++) {
                std::vector<unsigned char> p = readFile(picturePath(root, cat, n));
                if (p.size() < 0x70) break;
                int ph = (int)WriterGetU32(p, 0x10);
                int drawn = drawFrame(sheet, p, 0, x, floor - ph * DRESS_ZOOM, DRESS_ZOOM, std::string(cat) == "water",
                                      objectPalette, terrainPalette);
                x += drawn + GAP;
            }
            x += 2 * GAP;
        }
        y += rowHeight + 2 * GAP;
    }
    sheet.height = std::min(sheet.height, y + GAP);
    sheet.pixels.resize((size_t)sheet.width * sheet.height);
    return WritePngRgb(argv[2], sheet) ? 0 : 1;
}
