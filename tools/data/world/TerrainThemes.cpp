// The colours our generated objects, water and textures are drawn for; see
// the header for the layout of a terrain palette.
#include "TerrainThemes.h"

#include <cstring>

namespace {

// Object palettes of the pack worlds, in the order of ObjectColour:
// clear, outline, three greys, two woods, dark red, orange, yellow, two
// greens, two blues, cyan, white. The greens and blues stay green and blue
// in every world: they tell the two players' flags apart.
const unsigned char OBJECTS_MEADOW[16][3] = {
    {0, 0, 0}, {22, 18, 12}, {74, 70, 64}, {136, 130, 118}, {210, 204, 190}, {100, 58, 26}, {178, 122, 62},
    {150, 24, 20}, {244, 130, 24}, {252, 226, 70}, {24, 104, 30}, {84, 206, 64}, {24, 40, 140}, {60, 120, 240},
    {150, 220, 250}, {252, 252, 240}};
// Each world's object palette keeps the slot order of OBJECT_RGB, so the same object pixels take
// that world's colours. A palette is used only by a theme whose `objects` points to it.
const unsigned char OBJECTS_BURROW[16][3] = {
    {0, 0, 0}, {16, 10, 6}, {62, 48, 38}, {112, 94, 76}, {180, 160, 134}, {64, 36, 18}, {124, 80, 44},
    {120, 30, 18}, {214, 120, 40}, {236, 200, 90}, {30, 84, 26}, {86, 170, 56}, {24, 40, 130}, {60, 116, 220},
    {150, 210, 236}, {240, 228, 204}};
const unsigned char OBJECTS_THICKET[16][3] = {
    {0, 0, 0}, {10, 18, 8}, {52, 64, 44}, {98, 114, 80}, {166, 184, 134}, {56, 34, 16}, {112, 76, 38},
    {110, 20, 50}, {200, 80, 110}, {236, 210, 120}, {14, 80, 22}, {60, 170, 50}, {24, 40, 140}, {60, 120, 230},
    {150, 220, 240}, {236, 240, 220}};
const unsigned char OBJECTS_QUARRY[16][3] = {
    {0, 0, 0}, {24, 22, 20}, {96, 92, 84}, {164, 158, 144}, {226, 222, 208}, {110, 82, 50}, {186, 150, 100},
    {150, 40, 24}, {236, 150, 40}, {250, 220, 90}, {30, 100, 34}, {80, 190, 70}, {30, 48, 140}, {70, 130, 230},
    {160, 220, 240}, {252, 250, 240}};
const unsigned char OBJECTS_HARBOUR[16][3] = {
    {0, 0, 0}, {12, 16, 22}, {52, 62, 72}, {104, 120, 132}, {176, 192, 200}, {46, 32, 22}, {110, 80, 52},
    {150, 50, 30}, {200, 104, 50}, {220, 180, 80}, {20, 90, 60}, {60, 180, 110}, {20, 40, 110}, {50, 110, 200},
    {140, 210, 230}, {244, 248, 248}};
const unsigned char OBJECTS_GLACIER[16][3] = {
    {0, 0, 0}, {10, 20, 44}, {60, 86, 124}, {120, 156, 196}, {196, 224, 248}, {40, 90, 160}, {110, 176, 230},
    {130, 20, 40}, {236, 120, 40}, {250, 226, 110}, {20, 100, 60}, {70, 200, 120}, {20, 40, 150}, {60, 120, 240},
    {170, 236, 255}, {250, 254, 255}};
const unsigned char OBJECTS_CANYON[16][3] = {
    {0, 0, 0}, {30, 12, 6}, {96, 50, 32}, {160, 96, 60}, {226, 176, 128}, {100, 44, 20}, {176, 96, 44},
    {150, 24, 10}, {246, 128, 30}, {252, 214, 90}, {40, 96, 30}, {100, 180, 60}, {26, 40, 130}, {64, 120, 230},
    {150, 214, 240}, {252, 240, 220}};
const unsigned char OBJECTS_MARSH[16][3] = {
    {0, 0, 0}, {12, 14, 6}, {56, 60, 42}, {102, 108, 80}, {166, 170, 136}, {54, 46, 20}, {116, 100, 50},
    {110, 34, 20}, {196, 120, 40}, {222, 206, 100}, {34, 70, 20}, {100, 150, 50}, {24, 44, 110}, {60, 110, 190},
    {140, 190, 200}, {224, 228, 206}};
const unsigned char OBJECTS_ORCHARD[16][3] = {
    {0, 0, 0}, {24, 14, 8}, {84, 70, 58}, {146, 128, 110}, {214, 200, 176}, {110, 56, 26}, {186, 120, 60},
    {184, 24, 26}, {246, 140, 30}, {252, 226, 80}, {30, 110, 26}, {110, 210, 50}, {24, 40, 140}, {60, 120, 240},
    {150, 220, 250}, {254, 250, 236}};
const unsigned char OBJECTS_FOUNDRY[16][3] = {
    {0, 0, 0}, {14, 12, 12}, {50, 48, 50}, {96, 92, 94}, {160, 156, 150}, {90, 40, 20}, {160, 100, 40},
    {160, 30, 10}, {255, 120, 0}, {255, 220, 60}, {30, 90, 40}, {80, 180, 70}, {24, 40, 130}, {60, 116, 220},
    {150, 210, 236}, {255, 250, 220}};
const unsigned char OBJECTS_LAGOON[16][3] = {
    {0, 0, 0}, {10, 30, 40}, {110, 120, 116}, {180, 186, 172}, {236, 234, 214}, {120, 90, 56}, {204, 170, 120},
    {200, 60, 90}, {250, 140, 110}, {252, 230, 120}, {10, 120, 80}, {40, 210, 140}, {10, 60, 150}, {30, 150, 230},
    {110, 240, 230}, {255, 255, 250}};
const unsigned char OBJECTS_SUMMIT[16][3] = {
    {0, 0, 0}, {16, 16, 24}, {70, 68, 82}, {132, 130, 146}, {204, 204, 218}, {80, 50, 34}, {150, 108, 70},
    {150, 30, 30}, {236, 120, 30}, {250, 216, 70}, {24, 96, 44}, {76, 190, 80}, {24, 40, 140}, {60, 120, 240},
    {170, 224, 255}, {255, 255, 255}};
const unsigned char OBJECTS_CAVERN[16][3] = {
    {0, 0, 0}, {8, 8, 18}, {44, 44, 70}, {86, 86, 120}, {150, 150, 186}, {60, 40, 70}, {110, 80, 120},
    {130, 20, 60}, {230, 110, 40}, {250, 220, 100}, {10, 100, 70}, {40, 210, 150}, {30, 30, 140}, {70, 110, 240},
    {120, 250, 230}, {240, 240, 255}};
const unsigned char OBJECTS_TUNDRA[16][3] = {
    {0, 0, 0}, {26, 30, 38}, {104, 112, 124}, {170, 178, 190}, {230, 236, 244}, {84, 70, 60}, {148, 130, 112},
    {150, 30, 30}, {230, 130, 50}, {246, 220, 110}, {30, 100, 50}, {80, 190, 100}, {24, 44, 140}, {64, 124, 236},
    {176, 226, 250}, {255, 255, 255}};
const unsigned char OBJECTS_VOLCANO[16][3] = {
    {0, 0, 0}, {8, 4, 4}, {34, 28, 28}, {70, 60, 58}, {128, 116, 110}, {44, 26, 20}, {90, 56, 40},
    {170, 20, 0}, {255, 110, 0}, {255, 224, 60}, {24, 90, 30}, {70, 180, 60}, {24, 40, 140}, {60, 120, 240},
    {150, 210, 240}, {255, 240, 200}};

// A theme's number is its position here, so adding themes at the end keeps existing numbers. Get
// falls back to entry 0, and Find returns the first entry with an equal archive name. The first
// seven entries leave water as {} and objects null, so Palette and ObjectPalette give them the
// shared water ramp and object palette.
const TerrainTheme THEMES[] = {
    {"soil", "brown earth in strata, green turf, pale stones",
     {{34, 20, 12}, {112, 72, 40}, {196, 148, 96}},
     {{18, 48, 14}, {70, 140, 40}, {176, 226, 112}},
     {{52, 46, 40}, {124, 114, 102}, {206, 196, 180}}, 2, 0, 0, {}, nullptr},
    {"stone", "grey rock, ochre lichen, blue slate",
     {{30, 30, 36}, {104, 104, 112}, {196, 196, 206}},
     {{60, 44, 10}, {160, 124, 40}, {236, 210, 120}},
     {{24, 32, 48}, {78, 96, 124}, {166, 184, 210}}, 2, 0, 0, {}, nullptr},
    {"brick", "red brick, sandy mortar, dark flagstones",
     {{58, 18, 14}, {150, 58, 38}, {226, 140, 100}},
     {{92, 84, 70}, {172, 160, 136}, {234, 224, 200}},
     {{26, 24, 28}, {80, 76, 84}, {150, 146, 152}}, 3, 0, 0, {}, nullptr},
    {"ice", "blue ice, drifted snow, frozen rock",
     {{18, 40, 84}, {84, 148, 210}, {222, 246, 255}},
     {{120, 132, 150}, {200, 210, 224}, {255, 255, 255}},
     {{30, 34, 46}, {90, 96, 116}, {168, 176, 196}}, 2, 0, 0, {}, nullptr},
    {"crystal", "violet cave rock, magenta and teal crystals",
     {{22, 14, 34}, {78, 58, 102}, {150, 128, 172}},
     {{70, 0, 96}, {188, 70, 224}, {255, 214, 255}},
     {{0, 50, 60}, {30, 160, 170}, {200, 255, 250}}, 1, 0, 0, {}, nullptr},
    {"volcanic", "black basalt, glowing magma, grey ash",
     {{18, 14, 14}, {70, 56, 52}, {134, 114, 104}},
     {{96, 8, 0}, {224, 92, 10}, {255, 232, 120}},
     {{40, 38, 38}, {110, 106, 102}, {190, 186, 180}}, 2, 0, 0, {}, nullptr},
    {"forest", "dark bark, leaves, moss",
     {{36, 22, 10}, {98, 62, 30}, {170, 120, 70}},
     {{10, 40, 12}, {50, 120, 36}, {150, 210, 80}},
     {{30, 44, 20}, {90, 110, 50}, {180, 196, 120}}, 2, 0, 0, {}, nullptr},
    // The pack worlds, one a pack in pack order, each named after its
    // pack's folder. Their ramps keep apart in hue or in lightness, so no
    // two packs look alike.
    {"meadow", "fresh spring grass over warm brown loam, pale chalk",
     {{26, 70, 16}, {88, 168, 46}, {196, 240, 124}},
     {{46, 28, 12}, {136, 92, 46}, {214, 172, 110}},
     {{70, 66, 56}, {156, 150, 132}, {236, 232, 214}}, 2, 0, 0,
     {{10, 40, 110}, {46, 126, 220}, {186, 236, 255}}, OBJECTS_MEADOW},
    {"burrow", "dark peaty earth threaded with roots, sandy clay, flint",
     {{24, 14, 8}, {84, 52, 28}, {156, 108, 64}},
     {{66, 46, 24}, {156, 116, 70}, {226, 196, 146}},
     {{30, 30, 34}, {86, 84, 90}, {160, 158, 162}}, 1, 0, 0,
     {{14, 24, 40}, {50, 80, 110}, {150, 180, 200}}, OBJECTS_BURROW},
    {"thicket", "dense dark-green bramble, knotted bark, berries",
     {{8, 28, 10}, {34, 92, 34}, {112, 170, 64}},
     {{34, 20, 10}, {96, 60, 30}, {164, 118, 70}},
     {{40, 8, 32}, {126, 36, 90}, {214, 130, 186}}, 1, 0, 115,
     {{6, 30, 30}, {30, 90, 80}, {130, 190, 170}}, OBJECTS_THICKET},
    {"quarry", "pale grey cut limestone in big blocks, yellow sandstone, granite",
     {{56, 58, 60}, {146, 148, 146}, {228, 230, 228}},
     {{100, 70, 26}, {200, 160, 86}, {248, 226, 166}},
     {{34, 36, 40}, {96, 100, 108}, {170, 174, 182}}, 3, 0, 90,
     {{20, 50, 70}, {60, 130, 150}, {170, 220, 230}}, OBJECTS_QUARRY},
    {"harbour", "sea-worn green-grey quay stone, tarred timber, weed",
     {{18, 38, 38}, {72, 112, 106}, {158, 196, 186}},
     {{32, 22, 14}, {96, 68, 42}, {170, 132, 90}},
     {{24, 44, 22}, {70, 110, 44}, {150, 180, 90}}, 2, 0, 0,
     {{6, 30, 62}, {26, 90, 150}, {150, 214, 236}}, OBJECTS_HARBOUR},
    {"glacier", "deep blue ice cut by turquoise crevasses, grey moraine",
     {{8, 26, 82}, {46, 116, 210}, {190, 232, 255}},
     {{0, 56, 84}, {30, 170, 204}, {196, 252, 255}},
     {{36, 40, 48}, {100, 106, 118}, {176, 182, 194}}, 2, 170, 0,
     {{0, 40, 90}, {30, 150, 210}, {200, 250, 255}}, OBJECTS_GLACIER},
    {"canyon", "red sandstone walls in level bands, ochre, desert varnish",
     {{72, 22, 10}, {182, 78, 36}, {244, 170, 108}},
     {{104, 62, 18}, {214, 150, 66}, {252, 222, 150}},
     {{32, 18, 12}, {90, 56, 38}, {160, 118, 90}}, 3, 25, 0,
     {{20, 50, 60}, {60, 120, 120}, {170, 210, 200}}, OBJECTS_CANYON},
    {"marsh", "black peat and olive moss, grey mud, brown bog water",
     {{18, 16, 8}, {64, 56, 30}, {124, 112, 70}},
     {{30, 42, 10}, {96, 124, 36}, {176, 192, 98}},
     {{40, 40, 38}, {100, 100, 94}, {170, 168, 158}}, 2, 60, 0,
     {{18, 26, 12}, {62, 78, 38}, {150, 160, 104}}, OBJECTS_MARSH},
    {"orchard", "golden sun-baked earth, leafy hedges, red apple-wood",
     {{70, 48, 12}, {178, 136, 54}, {242, 216, 132}},
     {{20, 62, 18}, {72, 146, 38}, {176, 226, 86}},
     {{70, 18, 14}, {170, 58, 40}, {242, 152, 112}}, 2, 0, 0,
     {{10, 50, 100}, {50, 140, 220}, {190, 236, 255}}, OBJECTS_ORCHARD},
    {"foundry", "sooty maroon brick, hot brass and copper, iron",
     {{40, 12, 20}, {112, 36, 50}, {190, 102, 114}},
     {{72, 40, 8}, {186, 124, 36}, {252, 224, 130}},
     {{28, 30, 34}, {88, 92, 100}, {168, 172, 180}}, 3, 0, 0,
     {{40, 40, 40}, {90, 96, 100}, {180, 186, 186}}, OBJECTS_FOUNDRY},
    {"lagoon", "white coral sand, turquoise reef, pink coral",
     {{96, 86, 64}, {204, 190, 152}, {252, 246, 224}},
     {{0, 70, 80}, {20, 172, 172}, {160, 252, 232}},
     {{104, 30, 52}, {222, 100, 122}, {255, 206, 206}}, 1, 0, 0,
     {{0, 70, 100}, {20, 180, 196}, {180, 255, 244}}, OBJECTS_LAGOON},
    {"summit", "dark grey granite under caps of snow, orange lichen",
     {{30, 30, 38}, {100, 98, 112}, {180, 178, 192}},
     {{150, 160, 182}, {222, 228, 242}, {255, 255, 255}},
     {{72, 48, 18}, {164, 118, 46}, {234, 200, 120}}, 3, 130, 0,
     {{10, 30, 80}, {50, 110, 190}, {190, 226, 255}}, OBJECTS_SUMMIT},
    {"cavern", "blue-black cave rock, glowing green crystal, amethyst",
     {{12, 12, 24}, {50, 50, 80}, {116, 116, 150}},
     {{0, 56, 40}, {30, 196, 136}, {196, 255, 220}},
     {{48, 10, 70}, {136, 60, 190}, {230, 182, 255}}, 1, 0, 0,
     {{4, 16, 40}, {20, 70, 120}, {110, 180, 220}}, OBJECTS_CAVERN},
    {"tundra", "wind-packed white snow, grey-green lichen, frozen earth",
     {{132, 142, 162}, {206, 214, 228}, {252, 254, 255}},
     {{74, 84, 74}, {140, 152, 132}, {212, 216, 200}},
     {{40, 36, 34}, {90, 84, 80}, {152, 146, 140}}, 2, 45, 55,
     {{40, 70, 100}, {110, 150, 180}, {220, 240, 250}}, OBJECTS_TUNDRA},
    {"volcano", "black basalt split by glowing lava, grey ash",
     {{6, 4, 6}, {32, 27, 29}, {78, 66, 62}},
     {{110, 8, 0}, {232, 90, 8}, {255, 232, 110}},
     {{44, 40, 40}, {112, 106, 100}, {190, 184, 176}}, 2, 0, 110,
     {{130, 10, 0}, {240, 110, 0}, {255, 236, 130}}, OBJECTS_VOLCANO},
};
// Counted from the array itself, so Count, Get and Find follow any entry added to THEMES.
const int THEME_COUNT = sizeof THEMES / sizeof THEMES[0];

// Three-stop ramps (dark, middle, light) that Palette writes into every theme: steel and lava
// always, and water unless the theme has its own.
const unsigned char STEEL[3][3] = {{32, 36, 46}, {112, 122, 138}, {222, 228, 238}};
const unsigned char WATER[3][3] = {{8, 26, 90}, {36, 104, 200}, {176, 228, 255}};
const unsigned char LAVA[3][3] = {{130, 0, 0}, {240, 110, 0}, {255, 240, 140}};

// The shared object palette, used by ObjectPalette() and by any theme whose `objects` is null. Its
// slot order follows ObjectColour.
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

// For example, to5(255) = (7905 + 127) / 255 = 31 and to5(128) = 16, so colour(255, 128, 0) is 31
// | 16 << 5 = 543.
unsigned short colour(int r, int g, int b)
{
    // 5-bit channels, rounded to the nearest step: red bits 0-4, green 5-9, blue 10-14.
    auto to5 = [](int v) { return (v * 31 + 127) / 255; };
    return (unsigned short)(to5(r) | (to5(g) << 5) | (to5(b) << 10));
}

// A ramp through dark, middle and light, `steps` long.
void ramp(unsigned short* out, int steps, const unsigned char (*stops)[3])
{
    // Each step takes an evenly spaced t from 0 to 1. The first half blends dark to middle and the
    // second half middle to light, so the ends are exactly the dark and light stops. With 15
    // steps, i = 7 gives t = 0.5 and lands on the middle stop. A single step avoids dividing by
    // zero and gives dark only.
    for (int i = 0; i < steps; i++) {
        double t = steps > 1 ? (double)i / (steps - 1) : 0.0;
        const unsigned char* a = t < 0.5 ? stops[0] : stops[1];
        const unsigned char* b = t < 0.5 ? stops[1] : stops[2];
        // u rescales each half back to 0..1; e.g. t = 0.75 is u = 0.5, halfway from middle to
        // light.
        double u = t < 0.5 ? t * 2.0 : (t - 0.5) * 2.0;
        int c[3];
        // Adding 0.5 before truncating rounds to the nearest 8-bit value, since every blend of
        // channels in 0..255 is non-negative.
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
    // Any number out of range, negative ones included, quietly selects theme 0 instead of failing.
    if (theme < 0 || theme >= THEME_COUNT) theme = 0;
    return THEMES[theme];
}

int TerrainThemes::Find(const char* archive)
{
    // Exact, case-sensitive comparison. A name that matches no entry gives -1; if that is passed
    // on, Get turns it into theme 0.
    for (int i = 0; i < THEME_COUNT; i++)
        if (strcmp(THEMES[i].archive, archive) == 0) return i;
    return -1;
}

void TerrainThemes::Palette(int theme, unsigned short palette[256])
{
    // The theme is fetched through Get, so an out-of-range theme builds theme 0's palette.
    const TerrainTheme& t = Get(theme);
    // Index 0 stays black because the final fix-up loop starts at 1, so it is the only black
    // entry. Any other entry that packs to 0, such as one built from a stop of {0, 0, 0}, becomes
    // colour(8, 8, 8), which packs to 1 | 1 << 5 | 1 << 10 = 1057.
    palette[0] = 0;
    // Fifteen steps fill indexes 1..15 exactly, matching ColourMap16's values 1..15, so ramp B can
    // start at 16 without overlap.
    ramp(palette + THEME_RAMP_A16, 15, t.rampA);
    // Ramp B and steel are written 16 long, which fills 16..31 and 32..47 right up to the start of
    // the next block.
    ramp(palette + THEME_RAMP_B16, 16, t.rampB);
    ramp(palette + THEME_STEEL16, 16, STEEL);
    bool ownWater = false;
    // A single non-zero channel in any of the three stops counts as the world's own water. Only
    // all nine channels at zero, as in the first themes, falls back to the shared blue.
    for (int k = 0; k < 3; k++) ownWater = ownWater || t.water[k][0] || t.water[k][1] || t.water[k][2];
    ramp(palette + THEME_WATER, 8, ownWater ? t.water : WATER);
    ramp(palette + THEME_LAVA, 8, LAVA);
    // The 256-colour blocks use the same stops as the short ramps, in 64 finer steps, so both
    // kinds of texture in a theme share its colours. Ramp C appears only here.
    ramp(palette + THEME_RAMP_A256, 64, t.rampA);
    ramp(palette + THEME_RAMP_B256, 64, t.rampB);
    ramp(palette + THEME_RAMP_C256, 64, t.rampC);
    // Index 0 of the ramps must never be black: black terrain is empty terrain.
    for (int i = 1; i < 256; i++)
        if (palette[i] == 0) palette[i] = colour(8, 8, 8);
}

void TerrainThemes::ObjectPalette(unsigned short palette[16])
{
    // The same palette is returned whatever the theme. Entry 0 packs to 0 and is never drawn.
    for (int i = 0; i < 16; i++) palette[i] = colour(OBJECT_RGB[i][0], OBJECT_RGB[i][1], OBJECT_RGB[i][2]);
}

void TerrainThemes::ObjectPalette(int theme, unsigned short palette[16])
{
    // A theme without its own object palette gets OBJECT_RGB. So does any out-of-range number,
    // because Get falls back to theme 0, whose pointer is null.
    const unsigned char (*rgb)[3] = Get(theme).objects ? Get(theme).objects : OBJECT_RGB;
    for (int i = 0; i < 16; i++) palette[i] = colour(rgb[i][0], rgb[i][1], rgb[i][2]);
}

void TerrainThemes::ColourMap16(int first, unsigned char map[16])
{
    // Value 0 stays 0, so clear texels leave terrain untouched. Value v goes to first + v - 1;
    // e.g. first = THEME_RAMP_B16 sends 1 to 16 and 15 to 30.
    map[0] = 0;
    for (int v = 1; v < 16; v++) map[v] = (unsigned char)(first + v - 1);
}

void TerrainThemes::ColourMap256(unsigned char map[256])
{
    // 256-colour textures already hold palette indexes, so each value maps to itself.
    for (int v = 0; v < 256; v++) map[v] = (unsigned char)v;
}

void TerrainThemes::ToRGB(unsigned short c, unsigned char rgb[3])
{
    // Each 5-bit channel is scaled back to 0..255 with truncation: 31 gives 255 and 16 gives 4080
    // / 31 = 131. A round trip through colour() is therefore close but not exact; 128 comes back
    // as 131.
    rgb[0] = (unsigned char)((c & 31) * 255 / 31);
    rgb[1] = (unsigned char)(((c >> 5) & 31) * 255 / 31);
    rgb[2] = (unsigned char)(((c >> 10) & 31) * 255 / 31);
}
