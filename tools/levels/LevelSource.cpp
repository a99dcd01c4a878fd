// Parser and checks of the readable level text form.
#include "levels/LevelSource.h"

#include "data/world/TerrainThemes.h"
#include "levels/ShapeRaster.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// A skill's position here is its index, 0-7, in skills[] and in plan and replay actions.
const char* const SOURCE_SKILL_NAMES[SOURCE_SKILLS] = {
    "climber", "floater", "bomber", "blocker", "builder", "basher", "miner", "digger"};

// A release rate outside this range is no rate the panel can show.
const int MIN_RATE = 1;
const int MAX_RATE = 99;
// More than this many slots do not exist in the game.
const int MAX_TRUNDLETS = 160;
const int MAX_SKILL_STOCK = 255;
const int MAX_MINUTES = 99;
// Texture and one-way shapes may start off the level (the renderer clips),
// but not absurdly far: such a number is a typing slip.
const int COORD_SLACK = 400;

// Exact, case-sensitive match; -1 when the name is unknown.
int SourceSkillIndex(const std::string& name) {
    for (int i = 0; i < SOURCE_SKILLS; ++i)
        if (name == SOURCE_SKILL_NAMES[i]) return i;
    return -1;
}

// A camera of -1 means unset, and LevelSourceToWriter then centres the view on the first entrance.
// The rate and minutes defaults only fill the fields, because ParseLevelText still requires those
// keywords.
LevelSource::LevelSource()
    : trundlets(0), save(0), rate(50), minutes(5), camera(-1), theme(""), entrancePicture(0),
      exitPicture(0), waterPicture(0), arrows(true) {
    for (int i = 0; i < SOURCE_SKILLS; ++i) skills[i] = 0;
}

namespace {

// Carries the file path and current line number. Fail records a "path:line: what" message and
// clears ok, yet parsing continues, so one run reports every bad line.
struct LineReader {
    std::string path;
    int line;
    std::vector<std::string>* errors;
    bool ok;

    void Fail(const std::string& what) {
        char buffer[32];
        snprintf(buffer, sizeof buffer, ":%d: ", line);
        errors->push_back(path + buffer + what);
        ok = false;
    }
};

// Base 0 accepts hex and octal forms: "0x20" is 32 and "010" is 8. Values beyond one million
// either way are refused, which keeps the cast to int exact.
bool ToInt(const std::string& word, int* out) {
    if (word.empty()) return false;
    char* end = 0;
    long value = strtol(word.c_str(), &end, 0);
    if (*end != 0) return false;
    if (value < -1000000 || value > 1000000) return false;
    *out = (int)value;
    return true;
}

bool InRangeOf(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Needs '#' plus exactly six characters, and the whole tail must parse as hex.
bool ToColour(const std::string& word, unsigned int* out) {
    if (word.size() != 7 || word[0] != '#') return false;
    char* end = 0;
    unsigned long value = strtoul(word.c_str() + 1, &end, 16);
    if (*end != 0) return false;
    *out = (unsigned int)value;
    return true;
}

// The rest of the line after the keyword, spaces trimmed at both ends.
std::string RestOfLine(const std::string& line, const std::string& keyword) {
    // Takes the first occurrence of the keyword. Because callers pass words[0], that is the
    // keyword itself. Example: "  name  Big Dig  " gives "Big Dig". A trailing \r is trimmed as
    // well.
    size_t at = line.find(keyword);
    std::string rest = line.substr(at + keyword.size());
    size_t first = rest.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = rest.find_last_not_of(" \t\r");
    return rest.substr(first, last - first + 1);
}

// Reads count numbers from words[from], or fails with a single message. Any extra words are left
// for the caller to judge.
bool Ints(LineReader* r, const std::vector<std::string>& words, size_t from, int count, int* out) {
    if (words.size() < from + count) {
        r->Fail("'" + words[0] + "' needs " + std::to_string(count) + " numbers");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!ToInt(words[from + i], &out[i])) {
            r->Fail("'" + words[from + i] + "' is not a number");
            return false;
        }
    }
    return true;
}

// Words after the numbers of a shape: erase, onto-empty, onto-filled and,
// for textures, shade/step/start/transposed.
bool ShapeOptions(LineReader* r, const std::vector<std::string>& words, size_t from,
                  SourceShape* shape) {
    // Options may come in any order, and a later one overrides an earlier one. A texture-only word
    // on an untextured shape, or "shade", "step" or "start" without enough numbers after it, falls
    // through to "unknown shape option".
    for (size_t i = from; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "erase") {
            shape->erase = true;
        } else if (w == "onto-empty") {
            shape->condition = 1;
        } else if (w == "onto-filled") {
            shape->condition = 2;
        } else if (shape->textured && w == "transposed") {
            shape->transposed = true;
        } else if (shape->textured && w == "shade" && i + 1 < words.size()) {
            if (!ToInt(words[++i], &shape->shade)) { r->Fail("bad shade"); return false; }
        } else if (shape->textured && (w == "step" || w == "start") &&
                   i + 2 < words.size()) {
            int pair[2];
            if (!ToInt(words[i + 1], &pair[0]) || !ToInt(words[i + 2], &pair[1])) {
                r->Fail("bad " + w);
                return false;
            }
            if (w == "step") { shape->uStep = pair[0]; shape->vStep = pair[1]; }
            else { shape->uStart = pair[0]; shape->vStart = pair[1]; }
            i += 2;
        } else {
            r->Fail("unknown shape option '" + w + "'");
            return false;
        }
    }
    return true;
}

// A step of 256 with starts of 0 is the default texture mapping. Shade 1 selects the theme's own
// map, as TexturePiece explains.
SourceShape NewShape(SourceShapeKind kind) {
    SourceShape s;
    s.kind = kind;
    s.x1 = s.y1 = s.x2 = s.y2 = 0;
    s.colour = 0;
    s.texture = 0;
    s.shade = 1;
    s.uStep = 256;
    s.vStep = 256;
    s.uStart = 0;
    s.vStart = 0;
    s.erase = false;
    s.condition = 0;
    s.transposed = false;
    s.textured = false;
    s.width = 0;
    s.height = 0;
    return s;
}

// A drawn shape: polygon|ellipse|line, its paint (colour N, texture N or
// erase), its numbers, then the shape options. Fills the shape and its
// bounding box; false after one message.
bool DrawnShape(LineReader* r, const std::vector<std::string>& words, SourceShape* s) {
    // The paint word comes first. Erase sets colour 1 so the check on untextured colours in
    // CheckLevelSource still passes.
    const std::string& key = words[0];
    size_t at = 1;
    int paint = 0;
    if (words.size() > 1 && words[1] == "erase") {
        s->erase = true;
        s->colour = 1;
        at = 2;
    } else if (words.size() > 2 && (words[1] == "colour" || words[1] == "texture")) {
        if (!ToInt(words[2], &paint)) { r->Fail("'" + words[2] + "' is not a number"); return false; }
        if (words[1] == "colour") s->colour = paint;
        else { s->texture = paint; s->textured = true; }
        at = 3;
    } else {
        r->Fail("'" + key + "' needs its paint first: colour N, texture N or erase");
        return false;
    }
    std::vector<int> numbers;
    int n;
    // Numbers are taken greedily up to the first word that is not one, and that word begins the
    // options.
    while (at < words.size() && ToInt(words[at], &n)) { numbers.push_back(n); ++at; }
    if (key == "polygon") {
        if (numbers.size() % 2 != 0) { r->Fail("a polygon's corners come in pairs of x and y"); return false; }
        if (numbers.size() < 6) { r->Fail("a polygon needs at least three corners"); return false; }
    } else if (key == "ellipse") {
        if (numbers.size() != 4) { r->Fail("'ellipse' takes centre x and y, then the two radii"); return false; }
        // For an ellipse, width and height hold the radii, and only the centre remains as the
        // shape's single point.
        if (!InRangeOf(numbers[2], 1, SOURCE_MAX_RADIUS) || !InRangeOf(numbers[3], 1, SOURCE_MAX_RADIUS)) {
            r->Fail("an ellipse's radii must be 1-800");
            return false;
        }
        s->width = numbers[2];
        s->height = numbers[3];
        numbers.resize(2);
    } else {
        // A width plus x,y pairs makes an odd count of at least 5: "line colour 3 4 0 0 10 10"
        // gives width 4 and points (0,0) and (10,10).
        if (numbers.size() < 5 || numbers.size() % 2 != 1) {
            r->Fail("'line' takes a width, then at least two points of x and y");
            return false;
        }
        s->width = numbers[0];
        if (!InRangeOf(s->width, 1, SOURCE_MAX_LINE_WIDTH)) { r->Fail("a line's width must be 1-64"); return false; }
        numbers.erase(numbers.begin());
    }
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        SourcePoint p = {numbers[i], numbers[i + 1]};
        s->points.push_back(p);
    }
    if (!ShapeOptions(r, words, at, s)) return false;
    // The box is computed only after the points are complete, and CheckLevelSource tests that box.
    ShapeBounds(*s, &s->x1, &s->y1, &s->x2, &s->y2);
    return true;
}

} // namespace

// Resets out, then for each line strips any comment, splits it into words and dispatches on the
// first word. seen[] records the eight required keywords in the order of needed[] below.
bool ParseLevelText(const std::string& text, const std::string& path, LevelSource* out,
                    std::vector<std::string>* errors) {
    *out = LevelSource();
    out->path = path;
    LineReader r;
    r.path = path;
    r.line = 0;
    r.errors = errors;
    r.ok = true;
    bool seen[8] = {false, false, false, false, false, false, false, false};
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++r.line;
        std::string line = raw;
        size_t hash = line.find('#');
        // A colour word (#rrggbb) is not a comment: a comment starts a word.
        while (hash != std::string::npos) {
            bool startsWord = hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t';
            bool colourWord = hash + 7 <= line.size() &&
                              (hash + 7 == line.size() || line[hash + 7] == ' ' ||
                               line[hash + 7] == '\t' || line[hash + 7] == '\r') &&
                              line.find_first_not_of("0123456789abcdefABCDEF", hash + 1) >= hash + 7;
            if (startsWord && !colourWord) { line = line.substr(0, hash); break; }
            hash = line.find('#', hash + 1);
        }
        std::istringstream words_in(line);
        std::vector<std::string> words;
        std::string w;
        while (words_in >> w) words.push_back(w);
        if (words.empty()) continue;
        const std::string& key = words[0];
        // Large enough for the five numbers of rect or texture, the most any keyword reads.
        int v[6];
        if (key == "name") {
            // The rest of the line is taken, so a name keeps its inner spaces.
            out->name = RestOfLine(line, "name");
            seen[0] = true;
        } else if (key == "rating") {
            out->rating = RestOfLine(line, "rating");
        } else if (key == "trundlets") {
            if (Ints(&r, words, 1, 1, v)) { out->trundlets = v[0]; seen[1] = true; }
        } else if (key == "save") {
            if (Ints(&r, words, 1, 1, v)) { out->save = v[0]; seen[2] = true; }
        } else if (key == "rate") {
            if (Ints(&r, words, 1, 1, v)) { out->rate = v[0]; seen[3] = true; }
        } else if (key == "minutes") {
            if (Ints(&r, words, 1, 1, v)) { out->minutes = v[0]; seen[4] = true; }
        } else if (key == "camera") {
            // Optional, so it is not recorded in seen.
            if (Ints(&r, words, 1, 1, v)) out->camera = v[0];
        } else if (key == "theme") {
            if (words.size() != 2) r.Fail("'theme' takes one archive name");
            else { out->theme = words[1]; seen[5] = true; }
        } else if (key == "skills") {
            // An odd word count is the keyword plus whole pairs of skill and count.
            if (words.size() % 2 != 1) { r.Fail("'skills' takes pairs of skill and count"); continue; }
            for (size_t i = 1; i + 1 < words.size(); i += 2) {
                int skill = SourceSkillIndex(words[i]);
                int count;
                // A bad pair fails the parse, but the remaining pairs are still read.
                if (skill < 0) r.Fail("unknown skill '" + words[i] + "'");
                else if (!ToInt(words[i + 1], &count)) r.Fail("bad count '" + words[i + 1] + "'");
                else out->skills[skill] = count;
            }
        } else if (key == "colour" || key == "object-colour") {
            unsigned int rgb;
            if (words.size() != 3 || !ToInt(words[1], &v[0]) || !ToColour(words[2], &rgb)) {
                r.Fail("'" + key + "' takes an index and #rrggbb");
                continue;
            }
            if (key == "colour") {
                if (v[0] < 1 || v[0] > 255) r.Fail("palette index must be 1-255");
                else out->colours.push_back(std::make_pair(v[0], rgb));
            } else {
                if (v[0] < 1 || v[0] > 15) r.Fail("object palette index must be 1-15");
                else {
                    // Gaps are filled with 0x1000000, which is above any #rrggbb.
                    // LevelSourceToWriter skips values above 0xffffff, so an index never set keeps
                    // the theme's colour.
                    if ((int)out->objectColours.size() < v[0]) out->objectColours.resize(v[0], 0x1000000u);
                    out->objectColours[v[0] - 1] = rgb;
                }
            }
        } else if (key == "entrance-picture" || key == "exit-picture" || key == "water-picture") {
            if (!Ints(&r, words, 1, 1, v)) continue;
            if (v[0] < 0) { r.Fail("picture numbers are 0 or more"); continue; }
            if (key == "entrance-picture") out->entrancePicture = v[0];
            else if (key == "exit-picture") out->exitPicture = v[0];
            else out->waterPicture = v[0];
        } else if (key == "arrows") {
            if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) r.Fail("'arrows' takes on or off");
            else out->arrows = words[1] == "on";
        } else if (key == "entrance" || key == "exit") {
            // The numbers are checked before the word count, so "entrance 5" gets the "needs 2
            // numbers" message.
            if (!Ints(&r, words, 1, 2, v)) continue;
            if (words.size() != 3) { r.Fail("'" + key + "' takes x and y"); continue; }
            SourcePoint p = {v[0], v[1]};
            (key == "entrance" ? out->entrances : out->exits).push_back(p);
            (key == "entrance" ? out->entranceLines : out->exitLines).push_back(r.line);
            if (key == "entrance") seen[6] = true; else seen[7] = true;
        } else if (key == "trap" || key == "hazard" || key == "decor") {
            if (!Ints(&r, words, 1, 3, v)) continue;
            if (words.size() != 4) { r.Fail("'" + key + "' takes picture, x and y"); continue; }
            if (v[0] < 0) { r.Fail("picture numbers are 0 or more"); continue; }
            SourcePiece p = {v[0], v[1], v[2], r.line};
            if (key == "trap") out->traps.push_back(p);
            else if (key == "hazard") out->hazards.push_back(p);
            else out->decor.push_back(p);
        } else if (key == "water") {
            if (!Ints(&r, words, 1, 3, v)) continue;
            SourceWater water = {v[0], v[1], v[2], 0};
            // Four words, or five when the fifth is "front", which sets layer 1.
            if (words.size() == 5 && words[4] == "front") water.layer = 1;
            else if (words.size() != 4) { r.Fail("'water' takes x1 x2 y [front]"); continue; }
            out->water.push_back(water);
        } else if (key == "steel" || key == "oneway") {
            if (!Ints(&r, words, 1, 4, v)) continue;
            SourceArea area = {v[0], v[1], v[2], v[3], 0};
            if (key == "oneway") {
                if (words.size() != 6 || (words[5] != "left" && words[5] != "right")) {
                    r.Fail("'oneway' takes x1 y1 x2 y2 left|right");
                    continue;
                }
                area.rightward = words[5] == "right" ? 1 : 0;
                out->oneWays.push_back(area);
            } else {
                if (words.size() != 5) { r.Fail("'steel' takes x1 y1 x2 y2"); continue; }
                out->steel.push_back(area);
            }
        } else if (key == "rect" || key == "erase") {
            SourceShape s = NewShape(SHAPE_RECT);
            bool erase = key == "erase";
            // A rect takes x1 y1 x2 y2 and a colour, an erase takes the four corners only, and the
            // options begin right after the numbers.
            if (!Ints(&r, words, 1, erase ? 4 : 5, v)) continue;
            s.x1 = v[0]; s.y1 = v[1]; s.x2 = v[2]; s.y2 = v[3];
            // Erase is given colour 1 so the colour check passes for it too.
            s.colour = erase ? 1 : v[4];
            s.erase = erase;
            if (!ShapeOptions(&r, words, erase ? 5 : 6, &s)) continue;
            out->shapes.push_back(s);
        } else if (key == "texture") {
            SourceShape s = NewShape(SHAPE_TEXTURE);
            s.textured = true;
            if (!Ints(&r, words, 1, 5, v)) continue;
            s.texture = v[0];
            s.x1 = v[1]; s.y1 = v[2]; s.x2 = v[3]; s.y2 = v[4];
            if (!ShapeOptions(&r, words, 6, &s)) continue;
            out->shapes.push_back(s);
        } else if (key == "polygon" || key == "ellipse" || key == "line") {
            SourceShape s = NewShape(key == "polygon" ? SHAPE_POLYGON : key == "ellipse" ? SHAPE_ELLIPSE : SHAPE_LINE);
            if (DrawnShape(&r, words, &s)) out->shapes.push_back(s);
        } else if (key == "plan") {
            // Stored as raw text with no check here.
            out->plans.push_back(RestOfLine(line, "plan"));
        } else {
            r.Fail("unknown keyword '" + key + "'");
        }
    }
    const char* needed[8] = {"name", "trundlets", "save", "rate", "minutes", "theme", "entrance", "exit"};
    for (int i = 0; i < 8; ++i) {
        if (!seen[i]) {
            r.line = 0;
            r.Fail(std::string("missing '") + needed[i] + "'");
        }
    }
    return r.ok;
}

bool ParseLevelSource(const std::string& path, LevelSource* out, std::vector<std::string>* errors) {
    // Binary mode keeps any \r. The word splitting drops it as whitespace, while RestOfLine and
    // the comment scan handle it explicitly.
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in) {
        errors->push_back(path + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseLevelText(text.str(), path, out, errors);
}

namespace {

// Check messages carry the path but no line number.
void Complain(const LevelSource& level, std::vector<std::string>* errors, const std::string& what) {
    errors->push_back(level.path + ": " + what);
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool PointInLevel(int x, int y) {
    return InRange(x, 0, SOURCE_LEVEL_WIDTH - 1) && InRange(y, 0, SOURCE_LEVEL_HEIGHT - 1);
}

// Counts pictures the way Items in LevelCompile assigns kind numbers, by first appearance, so
// passing these limits keeps every kind number inside its table.
int DistinctPictures(const std::vector<SourcePiece>& pieces) {
    std::vector<int> seen;
    for (size_t i = 0; i < pieces.size(); ++i) {
        bool found = false;
        for (size_t j = 0; j < seen.size(); ++j) found = found || seen[j] == pieces[i].picture;
        if (!found) seen.push_back(pieces[i].picture);
    }
    return (int)seen.size();
}

} // namespace

// Reports every problem found rather than stopping at the first. Success means no messages were
// added here; errors already in the vector do not count.
bool CheckLevelSource(const LevelSource& level, bool twoPlayer, std::vector<std::string>* errors) {
    size_t before = errors->size();
    if (level.name.empty()) Complain(level, errors, "the name is empty");
    if ((int)level.name.size() > SOURCE_NAME_LENGTH) Complain(level, errors, "the name is longer than 95 bytes");
    if ((int)level.rating.size() > SOURCE_RATING_LENGTH) Complain(level, errors, "the rating is longer than 15 bytes");
    if ((int)level.theme.size() > SOURCE_ARCHIVE_LENGTH || level.theme.empty())
        Complain(level, errors, "the theme must name an archive of 1 to 31 bytes");
    else if (TerrainThemes::Find(level.theme.c_str()) < 0)
        Complain(level, errors, "unknown theme '" + level.theme + "'");
    if (!InRange(level.trundlets, 1, MAX_TRUNDLETS)) Complain(level, errors, "trundlets must be 1-160");
    // A two-player level may have a save count of 0, so the lower bound drops to 0.
    if (!InRange(level.save, twoPlayer ? 0 : 1, level.trundlets))
        Complain(level, errors, "save must be between 1 and the trundlet count");
    if (!InRange(level.rate, MIN_RATE, MAX_RATE)) Complain(level, errors, "rate must be 1-99");
    if (!InRange(level.minutes, 1, MAX_MINUTES)) Complain(level, errors, "minutes must be 1-99");
    // -1 is the unset value from the constructor.
    if (level.camera != -1 && !InRange(level.camera, 0, SOURCE_LEVEL_WIDTH - 1))
        Complain(level, errors, "camera must lie in the level");
    for (int i = 0; i < SOURCE_SKILLS; ++i)
        if (!InRange(level.skills[i], 0, MAX_SKILL_STOCK))
            Complain(level, errors, std::string("stock of ") + SOURCE_SKILL_NAMES[i] + " must be 0-255");
    if (level.entrances.empty() || (int)level.entrances.size() > SOURCE_MAX_ENTRANCES)
        Complain(level, errors, "a level needs 1 to 16 entrances");
    if (level.exits.empty() || (int)level.exits.size() > SOURCE_MAX_EXITS)
        Complain(level, errors, "a level needs 1 to 16 exits");
    if (twoPlayer && level.exits.size() != 2) Complain(level, errors, "a two-player level has exactly two exits");
    if ((int)level.traps.size() > SOURCE_MAX_TRAPS) Complain(level, errors, "more than 64 traps");
    if ((int)level.hazards.size() > SOURCE_MAX_HAZARDS) Complain(level, errors, "more than 64 hazards");
    if ((int)level.decor.size() > SOURCE_MAX_DECOR) Complain(level, errors, "more than 64 decorations");
    if ((int)level.water.size() > SOURCE_MAX_WATER) Complain(level, errors, "more than 16 water areas");
    if ((int)level.steel.size() > SOURCE_MAX_STEEL) Complain(level, errors, "more than 64 steel areas");
    if ((int)level.oneWays.size() > SOURCE_MAX_ONEWAY) Complain(level, errors, "more than 64 one-way areas");
    if (DistinctPictures(level.traps) > SOURCE_MAX_TRAP_KINDS) Complain(level, errors, "more than 16 kinds of trap");
    if (DistinctPictures(level.hazards) > SOURCE_MAX_HAZARD_KINDS) Complain(level, errors, "more than 8 kinds of hazard");
    if (DistinctPictures(level.decor) > SOURCE_MAX_DECOR_KINDS) Complain(level, errors, "more than 26 kinds of decoration");
    for (size_t i = 0; i < level.entrances.size(); ++i)
        if (!PointInLevel(level.entrances[i].x, level.entrances[i].y)) Complain(level, errors, "an entrance lies outside the level");
    for (size_t i = 0; i < level.exits.size(); ++i)
        if (!PointInLevel(level.exits[i].x, level.exits[i].y)) Complain(level, errors, "an exit lies outside the level");
    const std::vector<SourcePiece>* lists[3] = {&level.traps, &level.hazards, &level.decor};
    for (int l = 0; l < 3; ++l)
        for (size_t i = 0; i < lists[l]->size(); ++i)
            if (!PointInLevel((*lists[l])[i].x, (*lists[l])[i].y)) Complain(level, errors, "an object lies outside the level");
    for (size_t i = 0; i < level.water.size(); ++i) {
        const SourceWater& w = level.water[i];
        // Water lies on one row, so only its two end points need to fall inside the level.
        if (w.x1 > w.x2 || !PointInLevel(w.x1, w.y) || !PointInLevel(w.x2, w.y))
            Complain(level, errors, "a water area lies outside the level or is reversed");
    }
    const std::vector<SourceArea>* areas[2] = {&level.steel, &level.oneWays};
    for (int l = 0; l < 2; ++l)
        for (size_t i = 0; i < areas[l]->size(); ++i) {
            const SourceArea& a = (*areas[l])[i];
            if (a.x1 > a.x2 || a.y1 > a.y2 || !PointInLevel(a.x1, a.y1) || !PointInLevel(a.x2, a.y2))
                Complain(level, errors, "a steel or one-way area lies outside the level or is reversed");
        }
    for (size_t i = 0; i < level.shapes.size(); ++i) {
        const SourceShape& s = level.shapes[i];
        if (s.x1 > s.x2 || s.y1 > s.y2) Complain(level, errors, "a shape has its corners reversed");
        // Coordinates may go up to COORD_SLACK pixels beyond any edge of the level.
        if (!InRange(s.x1, -COORD_SLACK, SOURCE_LEVEL_WIDTH + COORD_SLACK) ||
            !InRange(s.x2, -COORD_SLACK, SOURCE_LEVEL_WIDTH + COORD_SLACK) ||
            !InRange(s.y1, -COORD_SLACK, SOURCE_LEVEL_HEIGHT + COORD_SLACK) ||
            !InRange(s.y2, -COORD_SLACK, SOURCE_LEVEL_HEIGHT + COORD_SLACK))
            Complain(level, errors, "a shape lies far outside the level");
        if (!s.textured && !InRange(s.colour, 1, 255)) Complain(level, errors, "a shape's colour must be 1-255");
        // TexturePiece maps texel v to shade - 1 + v for v up to 15, so shade 241 reaches entry
        // 255, the last one a byte can hold.
        if (s.textured && (s.texture < 0 || !InRange(s.shade, 1, 241)))
            Complain(level, errors, "a texture needs an index of 0 or more and a shade of 1-241");
    }
    return errors->size() == before;
}
