// The colours our generated objects, water and textures are drawn for; see
// the header for the layout of a terrain palette.
#include "TerrainThemes.h"

#include <cstring>

namespace {

const TerrainTheme THEMES[] = {
    {"soil", "brown earth in strata, green turf, pale stones",
     {{34, 20, 12}, {112, 72, 40}, {196, 148, 96}},
     {{18, 48, 14}, {70, 140, 40}, {176, 226, 112}},
     {{52, 46, 40}, {124, 114, 102}, {206, 196, 180}}, 2},
    {"stone", "grey rock, ochre lichen, blue slate",
     {{30, 30, 36}, {104, 104, 112}, {196, 196, 206}},
     {{60, 44, 10}, {160, 124, 40}, {236, 210, 120}},
     {{24, 32, 48}, {78, 96, 124}, {166, 184, 210}}, 2},
    {"brick", "red brick, sandy mortar, dark flagstones",
     {{58, 18, 14}, {150, 58, 38}, {226, 140, 100}},
     {{92, 84, 70}, {172, 160, 136}, {234, 224, 200}},
     {{26, 24, 28}, {80, 76, 84}, {150, 146, 152}}, 3},
    {"ice", "blue ice, drifted snow, frozen rock",
     {{18, 40, 84}, {84, 148, 210}, {222, 246, 255}},
     {{120, 132, 150}, {200, 210, 224}, {255, 255, 255}},
     {{30, 34, 46}, {90, 96, 116}, {168, 176, 196}}, 2},
    {"crystal", "violet cave rock, magenta and teal crystals",
     {{22, 14, 34}, {78, 58, 102}, {150, 128, 172}},
     {{70, 0, 96}, {188, 70, 224}, {255, 214, 255}},
     {{0, 50, 60}, {30, 160, 170}, {200, 255, 250}}, 1},
    {"volcanic", "black basalt, glowing magma, grey ash",
     {{18, 14, 14}, {70, 56, 52}, {134, 114, 104}},
     {{96, 8, 0}, {224, 92, 10}, {255, 232, 120}},
     {{40, 38, 38}, {110, 106, 102}, {190, 186, 180}}, 2},
    {"forest", "dark bark, leaves, moss",
     {{36, 22, 10}, {98, 62, 30}, {170, 120, 70}},
     {{10, 40, 12}, {50, 120, 36}, {150, 210, 80}},
     {{30, 44, 20}, {90, 110, 50}, {180, 196, 120}}, 2},
};
const int THEME_COUNT = sizeof THEMES / sizeof THEMES[0];

const unsigned char STEEL[3][3] = {{32, 36, 46}, {112, 122, 138}, {222, 228, 238}};
const unsigned char WATER[3][3] = {{8, 26, 90}, {36, 104, 200}, {176, 228, 255}};
const unsigned char LAVA[3][3] = {{130, 0, 0}, {240, 110, 0}, {255, 240, 140}};

const unsigned char OBJECT_RGB[16][3] = {
    {0, 0, 0},        // never drawn
    {20, 16, 24},     // outline
    {66, 66, 74},     // dark grey
    {124, 124, 132},  // grey
    {196, 196, 204},  // light grey
    {92, 52, 24},     // dark wood
    {164, 108, 56},   // wood
    {140, 20, 20},    // dark red
    {240, 120, 20},   // orange
    {252, 220, 60},   // yellow
    {20, 100, 30},    // dark green
    {70, 200, 60},    // green
    {24, 40, 140},    // dark blue
    {60, 120, 240},   // blue
    {150, 220, 250},  // cyan
    {252, 252, 244},  // white
};

unsigned short colour(int r, int g, int b)
{
    // 5-bit channels, rounded to the nearest step: red bits 0-4, green 5-9, blue 10-14.
    auto to5 = [](int v) { return (v * 31 + 127) / 255; };
    return (unsigned short)(to5(r) | (to5(g) << 5) | (to5(b) << 10));
}

// A ramp through dark, middle and light, `steps` long.
void ramp(unsigned short* out, int steps, const unsigned char (*stops)[3])
{
    for (int i = 0; i < steps; i++) {
        double t = steps > 1 ? (double)i / (steps - 1) : 0.0;
        const unsigned char* a = t < 0.5 ? stops[0] : stops[1];
        const unsigned char* b = t < 0.5 ? stops[1] : stops[2];
        double u = t < 0.5 ? t * 2.0 : (t - 0.5) * 2.0;
        int c[3];
        for (int k = 0; k < 3; k++) c[k] = (int)(a[k] + (b[k] - a[k]) * u + 0.5);
        out[i] = colour(c[0], c[1], c[2]);
    }
}

}

int TerrainThemes::Count()
{
    return THEME_COUNT;
}

const TerrainTheme& TerrainThemes::Get(int theme)
{
    if (theme < 0 || theme >= THEME_COUNT) theme = 0;
    return THEMES[theme];
}

int TerrainThemes::Find(const char* archive)
{
    for (int i = 0; i < THEME_COUNT; i++)
        if (strcmp(THEMES[i].archive, archive) == 0) return i;
    return -1;
}

void TerrainThemes::Palette(int theme, unsigned short palette[256])
{
    const TerrainTheme& t = Get(theme);
    palette[0] = 0;
    ramp(palette + THEME_RAMP_A16, 15, t.rampA);
    ramp(palette + THEME_RAMP_B16, 16, t.rampB);
    ramp(palette + THEME_STEEL16, 16, STEEL);
    ramp(palette + THEME_WATER, 8, WATER);
    ramp(palette + THEME_LAVA, 8, LAVA);
    ramp(palette + THEME_RAMP_A256, 64, t.rampA);
    ramp(palette + THEME_RAMP_B256, 64, t.rampB);
    ramp(palette + THEME_RAMP_C256, 64, t.rampC);
    // Index 0 of the ramps must never be black: black terrain is empty terrain.
    for (int i = 1; i < 256; i++)
        if (palette[i] == 0) palette[i] = colour(8, 8, 8);
}

void TerrainThemes::ObjectPalette(unsigned short palette[16])
{
    for (int i = 0; i < 16; i++) palette[i] = colour(OBJECT_RGB[i][0], OBJECT_RGB[i][1], OBJECT_RGB[i][2]);
}

void TerrainThemes::ColourMap16(int first, unsigned char map[16])
{
    map[0] = 0;
    for (int v = 1; v < 16; v++) map[v] = (unsigned char)(first + v - 1);
}

void TerrainThemes::ColourMap256(unsigned char map[256])
{
    for (int v = 0; v < 256; v++) map[v] = (unsigned char)v;
}

void TerrainThemes::ToRGB(unsigned short c, unsigned char rgb[3])
{
    rgb[0] = (unsigned char)((c & 31) * 255 / 31);
    rgb[1] = (unsigned char)(((c >> 5) & 31) * 255 / 31);
    rgb[2] = (unsigned char)(((c >> 10) & 31) * 255 / 31);
}
