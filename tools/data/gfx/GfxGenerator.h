// Makes every picture of the game's data/ folder.
#ifndef GFX_GFXGENERATOR_H
#define GFX_GFXGENERATOR_H

#include <string>
#include <vector>

// Writes data/graphics/ and data/designer_terrain_images/ below dataDir,
// taking letter shapes from the fonts in fontDir. Returns false (after a
// line saying what failed) when a file could not be made.
bool GenerateGraphics(const std::string& dataDir, const std::string& fontDir);

// The files GenerateGraphics writes, relative to dataDir.
std::vector<std::string> GeneratedGraphicsFiles();

#endif
