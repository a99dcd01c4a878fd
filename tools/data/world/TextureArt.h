// Procedural terrain textures for one theme: strata, grain, bricks, cracked
// rock, pebbles, crystals and steel plate, all tiling seamlessly, in the
// value layout of TerrainThemes.h.
#ifndef TRUNDLETS_TOOLS_TEXTUREART_H
#define TRUNDLETS_TOOLS_TEXTUREART_H

#include "writer/TxaWriter.h"

class TextureArt {
public:
    // The theme's archive: TEX16_COUNT 16-colour and TEX256_COUNT
    // 256-colour textures in the order of their enums.
    static TxaWriter Archive(int theme);
};

#endif
