// Level source to binary level file, through the writer library.
#include "levels/LevelCompile.h"

#include "data/world/TerrainThemes.h"
#include "levels/ShapeRaster.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>

// The file's y counts 8 hidden rows above the visible level.
const int HIDDEN_ROWS = 8;
const char* const SOURCE_SUFFIX = ".lvl.txt";
// The game starts the view with its left edge at the camera x less half the
// window's view plus 16, and does not keep it inside the level; a camera x
// from these bounds does for the widest layout's view (400 level pixels in
// the 800 layout), and so for the 640 layout's 320 too.
const int WIDEST_VIEW = 400;                                  // level pixels
const int START_VIEW_LEFT_OF_CAMERA = WIDEST_VIEW / 2 - 16;  // level pixels
const int START_VIEW_RIGHT_OF_CAMERA = WIDEST_VIEW / 2 + 16; // level pixels

namespace {

unsigned short ToColour(unsigned int rgb) {
    unsigned short c = WriterColour((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    // Black is empty terrain: a solid colour must never round down to it.
    if ((c & 0x7fff) == 0) c = WriterColour5(1, 1, 1);
    return c;
}

void Items(const std::vector<SourcePiece>& pieces, unsigned int* kinds, int kindCapacity,
           std::vector<LevelWriterItem>* out) {
    std::vector<int> pictures;
    for (size_t i = 0; i < pieces.size(); ++i) {
        size_t k = std::find(pictures.begin(), pictures.end(), pieces[i].picture) - pictures.begin();
        if (k == pictures.size()) pictures.push_back(pieces[i].picture);
        if ((int)k >= kindCapacity) continue; // refused by the checks already
        kinds[k] = (unsigned int)pieces[i].picture;
        out->push_back(LevelWriterItem((unsigned int)k, pieces[i].x, pieces[i].y + HIDDEN_ROWS));
    }
}

unsigned int ShapeFlags(const SourceShape& s) {
    unsigned int flags = 0;
    if (s.erase) flags |= OBJECT_ERASE;
    if (s.condition == 1) flags |= OBJECT_CONDITIONAL | OBJECT_ONTO_EMPTY;
    if (s.condition == 2) flags |= OBJECT_CONDITIONAL;
    if (s.textured && s.transposed) flags |= OBJECT_TRANSPOSED;
    return flags;
}

// A textured object over x1..x2, y1..y2 (visible rows) whose texture lines
// up with the shape's box at (boxX, boxY): strips of one shape join without
// a seam.
LevelWriterObject TexturePiece(const SourceShape& s, int x1, int y1, int x2, int y2, int boxX, int boxY) {
    LevelWriterObject o = LevelWriterObject::Textured(true, (unsigned int)s.texture, x1, y1 + HIDDEN_ROWS, x2,
                                                      y2 + HIDDEN_ROWS, ShapeFlags(s));
    o.uStep = s.uStep;
    o.vStep = s.vStep;
    // Transposed, u follows the rows and v the columns.
    int across = x1 - boxX, down = y1 - boxY;
    o.uStart = s.uStart + (s.transposed ? down : across) * s.uStep;
    o.vStart = s.vStart + (s.transposed ? across : down) * s.vStep;
    // Texel v paints entry shade - 1 + v, so shade 1 is the theme's own map
    // for ramp A and 16 for ramp B; value 0 paints too, so a texture always
    // fills its whole shape solid.
    o.colourMap[0] = (unsigned char)s.shade;
    for (int v = 1; v < 16; ++v) o.colourMap[v] = (unsigned char)(s.shade - 1 + v);
    return o;
}

} // namespace

void LevelSourceToWriter(const LevelSource& source, LevelWriter* out) {
    *out = LevelWriter();
    out->name = source.name;
    out->rating = source.rating;
    out->trundletCount = (unsigned int)source.trundlets;
    out->toSave = (unsigned int)source.save;
    out->releaseRate = source.rate;
    out->minutes = source.minutes;
    // By default the view starts on the first entrance, as near as it can
    // while showing nothing beyond the level's edges.
    int camera = source.entrances.empty() ? 0 : source.entrances[0].x;
    camera = std::max(START_VIEW_LEFT_OF_CAMERA, std::min(SOURCE_LEVEL_WIDTH - START_VIEW_RIGHT_OF_CAMERA, camera));
    out->cameraX = source.camera >= 0 ? source.camera : camera;
    for (int i = 0; i < SOURCE_SKILLS; ++i) out->tools[i] = (unsigned char)source.skills[i];
    // The theme's palette is the one its archive's textures are drawn for,
    // and its world dresses the objects; a source only names the colours it
    // changes.
    int theme = TerrainThemes::Find(source.theme.c_str());
    TerrainThemes::Palette(theme >= 0 ? theme : 0, out->terrainPalette);
    TerrainThemes::ObjectPalette(theme >= 0 ? theme : 0, out->objectPalette);
    for (size_t i = 0; i < source.colours.size(); ++i)
        out->terrainPalette[source.colours[i].first] = ToColour(source.colours[i].second);
    for (size_t i = 0; i < source.objectColours.size() && i < 15; ++i)
        if (source.objectColours[i] <= 0xffffff) out->objectPalette[i + 1] = ToColour(source.objectColours[i]);
    out->entranceId = (unsigned int)source.entrancePicture;
    for (size_t i = 0; i < source.entrances.size(); ++i)
        out->entrances.push_back(LevelWriterPoint(source.entrances[i].x, source.entrances[i].y + HIDDEN_ROWS));
    out->exitId = (unsigned int)source.exitPicture;
    for (size_t i = 0; i < source.exits.size(); ++i)
        out->exits.push_back(LevelWriterPoint(source.exits[i].x, source.exits[i].y + HIDDEN_ROWS));
    Items(source.traps, out->trapKinds, 16, &out->traps);
    Items(source.hazards, out->hazardKinds, 8, &out->hazards);
    Items(source.decor, out->uninteractiveKinds, 26, &out->uninteractives);
    out->waterId = (unsigned int)source.waterPicture;
    for (size_t i = 0; i < source.water.size(); ++i) {
        const SourceWater& w = source.water[i];
        out->water.push_back(LevelWriterWater(w.x1, w.x2, w.y + HIDDEN_ROWS, (unsigned int)w.layer));
    }
    for (size_t i = 0; i < source.steel.size(); ++i) {
        const SourceArea& a = source.steel[i];
        out->steel.push_back(LevelWriterArea(a.x1, a.y1 + HIDDEN_ROWS, a.x2, a.y2 + HIDDEN_ROWS, 0));
    }
    for (size_t i = 0; i < source.oneWays.size(); ++i) {
        const SourceArea& a = source.oneWays[i];
        out->oneWays.push_back(LevelWriterArea(a.x1, a.y1 + HIDDEN_ROWS, a.x2, a.y2 + HIDDEN_ROWS,
                                               (unsigned int)a.rightward));
    }
    out->archiveName = source.theme;
    out->showArrows = source.arrows ? 1 : 0;
    for (size_t i = 0; i < source.shapes.size(); ++i) {
        const SourceShape& s = source.shapes[i];
        if (s.kind == SHAPE_RECT) {
            out->objects.push_back(LevelWriterObject::Rectangle(s.x1, s.y1 + HIDDEN_ROWS, s.x2, s.y2 + HIDDEN_ROWS,
                                                                (unsigned int)s.colour, ShapeFlags(s)));
        } else if (s.kind == SHAPE_TEXTURE) {
            out->objects.push_back(TexturePiece(s, s.x1, s.y1, s.x2, s.y2, s.x1, s.y1));
        } else {
            std::vector<ShapeStrip> strips;
            ShapeStrips(s, &strips);
            for (size_t k = 0; k < strips.size(); ++k) {
                const ShapeStrip& p = strips[k];
                if (s.textured)
                    out->objects.push_back(TexturePiece(s, p.x1, p.y1, p.x2, p.y2, s.x1, s.y1));
                else
                    out->objects.push_back(LevelWriterObject::Rectangle(p.x1, p.y1 + HIDDEN_ROWS, p.x2,
                                                                        p.y2 + HIDDEN_ROWS, (unsigned int)s.colour,
                                                                        ShapeFlags(s)));
            }
        }
    }
}

bool CompileLevelFile(const std::string& sourcePath, const std::string& outPath, bool twoPlayer,
                      std::vector<std::string>* errors) {
    LevelSource source;
    if (!ParseLevelSource(sourcePath, &source, errors)) return false;
    if (!CheckLevelSource(source, twoPlayer, errors)) return false;
    LevelWriter writer;
    LevelSourceToWriter(source, &writer);
    if (!writer.WriteFile(outPath)) {
        errors->push_back(outPath + ": cannot be written");
        return false;
    }
    return true;
}

std::string CompiledLevelName(const std::string& sourceName) {
    size_t n = strlen(SOURCE_SUFFIX);
    if (sourceName.size() <= n || sourceName.compare(sourceName.size() - n, n, SOURCE_SUFFIX) != 0)
        return "";
    return sourceName.substr(0, sourceName.size() - 4); // drop ".txt"
}

std::vector<std::string> ListLevelSources(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (struct dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (!CompiledLevelName(name).empty()) names.push_back(folder + "/" + name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end()); // std::string compares bytes as unsigned char
    return names;
}
