// The colours our generated objects, water and textures are drawn for: the
// one object palette every level shares, and per terrain theme a terrain
// palette laid out so that every archive's textures, the steel plates and
// the water pictures find their colours at fixed indexes. Level tools write
// these palettes into their levels; the contact sheet shows the data with them.
//
// Terrain palette layout (indexes), the same in every theme:
//     1 -  15  ramp A, dark to light: the theme's main ground (16-colour textures, colour map v -> v)
//    16 -  31  ramp B, dark to light: the theme's accent (16-colour textures, colour map v -> 15 + v)
//    32 -  47  steel, dark to light (16-colour steel plate, colour map v -> 31 + v); shared by all themes
//    48 -  55  water, dark to light (water pictures 0 and 1); a world may tint it
//    56 -  63  lava, dark to light; shared (water picture 2)
//    64 - 127  ramp A in 64 fine steps (256-colour textures, identity colour map)
//   128 - 191  ramp B in 64 fine steps
//   192 - 255  ramp C (a third material: stone, mortar, ash) in 64 fine steps
#ifndef TRUNDLETS_TOOLS_TERRAINTHEMES_H
#define TRUNDLETS_TOOLS_TERRAINTHEMES_H

const int THEME_RAMP_A16 = 1;
const int THEME_RAMP_B16 = 16;
const int THEME_STEEL16 = 32;
const int THEME_WATER = 48;
const int THEME_LAVA = 56;
const int THEME_RAMP_A256 = 64;
const int THEME_RAMP_B256 = 128;
const int THEME_RAMP_C256 = 192;

// Object palette values (pixel values 1 to 15 of entrances, exits, traps,
// hazards and decorations).
enum ObjectColour {
    OC_CLEAR = 0, OC_OUTLINE, OC_DARK_GREY, OC_GREY, OC_LIGHT_GREY, OC_DARK_WOOD, OC_WOOD,
    OC_DARK_RED, OC_ORANGE, OC_YELLOW, OC_DARK_GREEN, OC_GREEN, OC_DARK_BLUE, OC_BLUE,
    OC_CYAN, OC_WHITE
};

// Index of each texture in every archive, so a level can change its theme by
// its archive name alone.
enum ArchiveTexture16 {
    TEX16_STRATA, TEX16_GRAIN, TEX16_BRICKS, TEX16_CRACKS, TEX16_PEBBLES, TEX16_CRYSTALS, TEX16_STEEL,
    TEX16_COUNT
};
enum ArchiveTexture256 {
    TEX256_STRATA, TEX256_CRACKS, TEX256_BRICKS, TEX256_CRYSTALS, TEX256_MOTTLED, TEX256_STEEL,
    TEX256_COUNT
};

// A theme changes colours and the grain of its textures, never which texels
// are solid: every texture value is non-zero in every theme, so a level keeps
// its terrain shape whatever theme it names.
struct TerrainTheme {
    const char* archive;       // archive name, as a level's archive-name field gives it
    const char* looks;         // a few words for the reader
    unsigned char rampA[3][3]; // dark, middle, light (8-bit red, green, blue)
    unsigned char rampB[3][3];
    unsigned char rampC[3][3];
    int featureScale;          // 1 fine to 3 coarse: sizes of strata, bricks and crystals
    // The rest may be left out (zero): the first themes leave it out and
    // keep the bytes their levels were recorded with.
    int strataWander;          // percent of the usual wander of the strata; 0 the usual
    int contrast;              // percent of the usual spread of shades; 0 the usual
    unsigned char water[3][3]; // the world's water, dark to light; all 0 the shared blue
    const unsigned char (*objects)[3];   // its object palette (16 colours); null the shared one
};

class TerrainThemes {
public:
    static int Count();
    static const TerrainTheme& Get(int theme);
    // Index of the theme of that archive name, or -1.
    static int Find(const char* archive);
    // The 256 16-bit level colours of a theme (index 0 black).
    static void Palette(int theme, unsigned short palette[256]);
    // The 16 16-bit colours of the shared object palette (value 0 black, never drawn).
    static void ObjectPalette(unsigned short palette[16]);
    // The object palette a level of that theme starts from: its world's own,
    // or the shared one.
    static void ObjectPalette(int theme, unsigned short palette[16]);
    // The colour map that sends a 16-colour texture's values 1..15 onto a
    // 15-step ramp starting at `first` (THEME_RAMP_A16, THEME_RAMP_B16 or
    // THEME_STEEL16); value 0 maps to 0 and leaves the terrain untouched.
    static void ColourMap16(int first, unsigned char map[16]);
    // The identity map for 256-colour textures.
    static void ColourMap256(unsigned char map[256]);
    // 8-bit channels of a palette entry as the game shows it.
    static void ToRGB(unsigned short colour, unsigned char rgb[3]);
};

#endif
