// Makes every picture of the game's data/ folder, in a fixed order.
#include "GfxGenerator.h"

#include "PngFile.h"
#include "FontPictures.h"
#include "MenuPictures.h"
#include "PanelPictures.h"
#include "SpriteSheet.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

// Makes the folder and every parent above it, one slash-ended prefix at a time, and then the whole
// path. A failed mkdir is accepted when the path already exists as a folder, so a second run over
// the same tree succeeds. The loop starts at index 1 so the leading slash of an absolute path
// never yields an empty prefix. For example, "out/graphics/" tries "out", then "out/graphics", and
// finally "out/graphics/" itself, which by then exists.
bool MakeDir(const std::string& path)
{
    // Each level of the path in turn, so a fresh build folder works.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0) {
                struct stat st;
                if (stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                    printf("Cannot make folder %s\n", part.c_str());
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

std::vector<std::string> GeneratedGraphicsFiles()
{
    // The seven fixed entries must match the files GenerateGraphics writes before the menus.
    std::vector<std::string> files = {
        "graphics/sprites.png", "graphics/cursors.png", "graphics/panelIcons.png", "graphics/panelIcons_800.png",
        "graphics/TwoplayerTotals.png", "graphics/trundlets_font.png", "graphics/numbers_fullSize.bmp"};
    // The menu names come from running MakeMenuPictures on a black canvas of sheet size, so the
    // list stays in step with what is written. If the fonts in TRUNDLETS_FONT_DIR cannot be
    // opened, the call returns nothing and only the seven fixed files are listed.
    for (const auto& m : MakeMenuPictures(Canvas(SHEET_WIDTH, SHEET_HEIGHT, Rgb{0, 0, 0}), TRUNDLETS_FONT_DIR))
        files.push_back(m.first);
    return files;
}

bool GenerateGraphics(const std::string& dataDir, const std::string& fontDir)
{
    std::string g = dataDir + "/graphics/";
    // The Soil folder is made up front because some menu entries are written below
    // designer_terrain_images/Soil.
    if (!MakeDir(g) || !MakeDir(dataDir + "/designer_terrain_images/Soil"))
        return false;
    std::string mono = fontDir + "/DejaVuSansMono-Bold.ttf";
    bool ok = true;
    Canvas sheet = MakeSpriteSheet();
    // The write comes before "&& ok", so it always runs: one failed file does not stop the later
    // ones, and ok records that something failed.
    ok = WritePngRgb(g + "sprites.png", sheet) && ok;
    ok = WritePngRgb(g + "cursors.png", MakeCursors()) && ok;
    ok = WritePngRgb(g + "panelIcons.png", MakePanelIcons(sheet, 32)) && ok;
    ok = WritePngRgb(g + "panelIcons_800.png", MakePanelIcons(sheet, 40)) && ok;
    ok = WritePngRgb(g + "TwoplayerTotals.png", MakeTwoPlayerTotals()) && ok;
    // A zero width is how MakeFontPicture reports that the font would not open; the glyph loop is
    // never reached then.
    IndexedPicture font = MakeFontPicture(mono);
    if (font.width == 0) {
        printf("Cannot make the font from %s\n", mono.c_str());
        return false;
    }
    ok = WritePngIndexed(g + "trundlets_font.png", font.width, font.height, font.indexes, font.palette) && ok;
    Canvas digits = MakeDigitPicture(mono);
    // MakeDigitPicture signals failure with a 0 by 0 canvas; GlyphRaster::Open has already printed
    // why.
    if (digits.width == 0)
        return false;
    ok = WriteBmp24(g + "numbers_fullSize.bmp", digits) && ok;
    std::vector<std::pair<std::string, Canvas>> menus = MakeMenuPictures(sheet, fontDir);
    if (menus.empty()) {
        printf("Cannot make the menu pictures from the fonts in %s\n", fontDir.c_str());
        return false;
    }
    for (const auto& m : menus)
        ok = WritePngRgb(dataDir + "/" + m.first, m.second) && ok;
    return ok;
}
