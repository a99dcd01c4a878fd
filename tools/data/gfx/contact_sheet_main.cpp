// Contact sheet of the generated pictures, to look at them all at once:
// every animation frame of the sprite sheet enlarged (with its anchor
// marked, and in the second player's colours), mock-ups of the title page,
// the level page and the game panel at their real sizes, every other menu
// picture, and the font in all six palettes.
//   trundlets_contact_sheet DATA_FOLDER OUT.png [x y w h [zoom]]
// The optional rectangle crops (and enlarges) the result, for a close look.
#include "Canvas.h"
#include "FontPictures.h"
#include "GlyphRaster.h"
#include "MenuPictures.h"
#include "PngFile.h"
#include "SpriteSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Background of the whole contact sheet; the final trim and the crop fill with it too.
const Rgb BACK{36, 36, 44};
// Backing colour for each enlarged frame cell and for the small pictures set on it.
const Rgb CELL{16, 16, 20};
const Rgb TEXT{230, 230, 230};
// Colour key: Put skips pixels of this colour, and a failed Load yields a one-pixel canvas of it,
// so a missing picture draws nothing.
const Rgb KEY{255, 0, 255};

// The game's six text palettes (entries 1, 2, 9, 10, 11, 14, 15; the rest black).
const Rgb PALETTES[6][7] = {
    {{48, 0, 0}, {113, 0, 0}, {146, 32, 32}, {162, 65, 65}, {195, 113, 113}, {211, 178, 178}, {243, 243, 243}},
    {{0, 48, 0}, {0, 113, 0}, {32, 146, 32}, {65, 162, 65}, {113, 195, 113}, {178, 211, 178}, {243, 243, 243}},
    {{0, 0, 48}, {0, 0, 113}, {32, 32, 146}, {65, 65, 162}, {113, 113, 195}, {178, 178, 211}, {243, 243, 243}},
    {{0, 48, 48}, {0, 113, 113}, {32, 146, 146}, {65, 162, 162}, {113, 195, 195}, {178, 211, 211}, {243, 243, 243}},
    {{48, 0, 48}, {113, 0, 113}, {146, 32, 146}, {162, 65, 162}, {195, 113, 195}, {211, 178, 211}, {243, 243, 243}},
    {{48, 25, 0}, {114, 59, 0}, {146, 91, 32}, {163, 116, 65}, {195, 155, 113}, {211, 196, 179}, {243, 243, 243}},
};

// Maps a font index to its colour: SLOT sends 1→0, 2→1, 9→2, 10→3, 11→4, 14→5, 15→6 within a
// PALETTES row, and every other index to black. Only the low four bits are used, so index 17 reads
// as 1. Palette is not range-checked; callers pass 0 to 5.
Rgb PaletteColour(int palette, int index)
{
    static const int SLOT[16] = {-1, 0, 1, -1, -1, -1, -1, -1, -1, 2, 3, 4, -1, -1, 5, 6};
    int s = SLOT[index & 15];
    return s < 0 ? Rgb{0, 0, 0} : PALETTES[palette][s];
}

bool LoadCanvas(const std::string& path, Canvas& out)
{
    // IMG_Load accepts any format it supports; the next lines convert it before reading pixels.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        printf("Cannot load %s\n", path.c_str());
        return false;
    }
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_BlitSurface(s, nullptr, rgb, nullptr);
    // The output is sized only after the load succeeds, so on failure the caller's canvas is
    // untouched.
    out = Canvas(s->w, s->h, Rgb{0, 0, 0});
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are addressed by pitch, not width, because surface rows may be padded.
            Uint32 p = ((Uint32*)((Uint8*)rgb->pixels + y * rgb->pitch))[x];
            out.Set(x, y, Rgb{(uint8_t)(p >> 16), (uint8_t)(p >> 8), (uint8_t)p});
        }
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
    return true;
}

// The font's palette indexes, read straight from the 8-bit picture.
bool LoadIndexes(const std::string& path, int& w, int& h, std::vector<uint8_t>& idx)
{
    // The raw bytes are wanted as palette indexes, so only an 8-bit picture is accepted; anything
    // else fails rather than being converted.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s || s->format->BitsPerPixel != 8) {
        printf("Cannot load %s as an 8-bit picture\n", path.c_str());
        if (s)
            SDL_FreeSurface(s);
        return false;
    }
    w = s->w;
    h = s->h;
    idx.resize((size_t)w * h);
    for (int y = 0; y < h; ++y)
        memcpy(&idx[(size_t)y * w], (Uint8*)s->pixels + y * s->pitch, w);
    SDL_FreeSurface(s);
    return true;
}

// The drawing target for the whole program: one large canvas, a label font, the data folder and a
// success flag that every Load can clear.
class Sheet {
public:
    Canvas out;
    GlyphRaster label;
    std::string data;
    // Latches false on the first failed Load and never returns to true; main checks it after the
    // sprite and digit loads and again before writing.
    bool ok = true;

    // The canvas starts filled with BACK, so undrawn areas show the background.
    Sheet(int w, int h, const std::string& dataDir) : out(w, h, BACK), data(dataDir)
    {
        label.Open(std::string(TRUNDLETS_FONT_DIR) + "/DejaVuSans.ttf", 11);
    }

    // Labels are drawn in TEXT by default, one pixel per lit bitmap pixel, with no background
    // behind them.
    void Write(const std::string& text, int x, int y, Rgb col = TEXT)
    {
        Bitmap b = label.Text(text, 0, 0);
        for (int j = 0; j < b.height; ++j)
            for (int i = 0; i < b.width; ++i)
                if (b.At(i, j))
                    out.Set(x + i, y + j, col);
    }

    // Failure does not stop the program: the one-pixel KEY canvas is returned, so width and height
    // read as 1 and Put draws nothing.
    Canvas Load(const std::string& name)
    {
        Canvas c(1, 1, KEY);
        if (!LoadCanvas(data + "/" + name, c))
            ok = false;
        return c;
    }

    // Blit with the colour key left out, as the game does.
    void Put(const Canvas& c, int x, int y, int zoom = 1)
    {
        // Each output pixel (i, j) reads source pixel (i / zoom, j / zoom), so every source pixel
        // becomes a zoom-by-zoom block; an 8-wide picture at zoom 2 covers 16 columns.
        for (int j = 0; j < c.height * zoom; ++j)
            for (int i = 0; i < c.width * zoom; ++i) {
                Rgb p = c.Get(i / zoom, j / zoom);
                if (p != KEY)
                    out.Set(x + i, y + j, p);
            }
    }

    // Fills a w by h area by repeating t, each texel enlarged zoom times; the modulo wraps the
    // pattern. Unlike Put, no pixel is skipped as key.
    void Tile(const Canvas& t, int x, int y, int w, int h, int zoom)
    {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                // Example: t 32 wide, zoom 2: output column 70 reads texel 35 % 32 = 3.
                Rgb p = t.Get((i / zoom) % t.width, (j / zoom) % t.height);
                out.Set(x + i, y + j, p);
            }
    }
};

// Text in the game's own font picture, at 16 pixels a character.
void FontText(Sheet& s, int fw, const std::vector<uint8_t>& idx, const std::string& text, int x, int y, int palette)
{
    // The x position comes from n, so skipped characters still take their 16 pixels: the space in
    // "IN 00%" leaves a 16-pixel gap.
    for (size_t n = 0; n < text.size(); ++n) {
        int ch = (unsigned char)text[n];
        // Space, control characters and anything past '~' have no glyph; the font covers 33 to 126
        // only.
        if (ch <= 32 || ch > 126)
            continue;
        int gx, gy;
        // FontCell gives the top-left of glyph number ch - 33 in the font picture.
        FontCell(ch - 33, gx, gy);
        for (int j = 0; j < FONT_CELL_H; ++j)
            for (int i = 0; i < FONT_CELL_W; ++i) {
                int v = idx[(size_t)(gy + j) * fw + gx + i];
                // Index 0 is left undrawn, so the glyph's empty pixels keep what is already on the
                // canvas.
                if (v)
                    s.out.Set(x + 16 * (int)n + i, y + j, PaletteColour(palette, v));
            }
    }
}

// Each character selects a 10 by 32 strip of the digits picture at x 10 * d; '5' takes x 50 to 59.
// Callers pass only digit strings, and digits are placed 10 pixels apart.
void Digits(Sheet& s, const Canvas& digits, const std::string& text, int x, int y)
{
    for (size_t n = 0; n < text.size(); ++n) {
        int d = text[n] - '0';
        // The strip goes into a KEY-filled canvas first so Put can drop its key pixels.
        Canvas one(10, 32, KEY);
        one.Blit(digits, 10 * d, 0, 10, 32, 0, 0);
        s.Put(one, x + 10 * (int)n, y);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Accepts the two required paths alone, with a crop rectangle, or with a rectangle and zoom.
    if (argc != 3 && argc != 7 && argc != 8) {
        puts("usage: trundlets_contact_sheet DATA_FOLDER OUT.png [x y w h [zoom]]");
        return 2;
    }
    // A canvas tall enough for every section; the unused bottom is trimmed before writing.
    Sheet s(1700, 5700, argv[1]);
    Canvas sprites = s.Load("graphics/sprites.png");
    int fw = 0, fh = 0;
    std::vector<uint8_t> font;
    // The font load returns at once, unlike Load, which only clears ok.
    if (!LoadIndexes(std::string(argv[1]) + "/graphics/trundlets_font.png", fw, fh, font))
        return 1;
    Canvas digits = s.Load("graphics/numbers_fullSize.bmp");
    if (!s.ok)
        return 1;

    // 1. Every frame, enlarged four times, one table to a row; the cross is
    //    the trundlet's position, the dot its feet.
    const int Z = 4;
    // y is the running top of the next section; each section advances it past what it drew.
    int y = 8;
    s.Write("Sprite sheet: every frame at 4x (red cross: the trundlet's position by the anchor; yellow tick: its foot row)", 8, y);
    y += 18;
    // An empty table name means no row has been started yet, which also suppresses the 6-pixel gap
    // before the first row.
    std::string table;
    int x = 0, rowH = 0;
    // A copy of the sheet with two colours exchanged; the three Replace calls swap them through
    // {1, 2, 3}, so any pixel already of that colour would end up as the second colour.
    Canvas swapped = sprites;
    swapped.Replace(Rgb{68, 68, 237}, Rgb{1, 2, 3});
    swapped.Replace(Rgb{0, 179, 0}, Rgb{68, 68, 237});
    swapped.Replace(Rgb{1, 2, 3}, Rgb{0, 179, 0});
    for (int i = 0; i < SheetRectCount(); ++i) {
        SheetRect r = SheetRectAt(i);
        // A new row starts when the table changes or when the next cell plus its border would pass
        // x 1690; a wrapped row of the same table gets a 4-pixel gap and no name.
        if (table != r.table || x + r.w * Z + 4 > 1690) {
            if (table != r.table) {
                y += rowH + (table.empty() ? 0 : 6);
                rowH = 0;
                s.Write(r.table, 8, y + 2);
                x = 110;
            } else {
                y += rowH + 4;
                rowH = 0;
                x = 110;
            }
            table = r.table;
        }
        // A one-pixel grey border around the cell, then the cell itself, both sized to the frame
        // at Z times.
        s.out.FillRect(x - 1, y - 1, r.w * Z + 2, r.h * Z + 2, Rgb{70, 70, 84});
        s.out.FillRect(x, y, r.w * Z, r.h * Z, CELL);
        s.out.BlitScaled(sprites, r.x, r.y, r.w, r.h, x, y, Z, true);
        if (!r.mask && std::string(r.table) != "explosionImage") {
            // The trundlet's position (its box's top-left corner) and, on
            // the left edge, its foot row: where the game puts this frame.
            int px = x - r.offX * Z, py = y - r.offY * Z;
            s.out.FillRect(px - 3, py, 7, 1, Rgb{255, 60, 60});
            s.out.FillRect(px, py - 3, 1, 7, Rgb{255, 60, 60});
            // The tick sits at the middle of sheet row 9 - offY; for offY 0 and Z 4 that is y + 36
            // + 2 = y + 38.
            s.out.FillRect(x - 3, y + (9 - r.offY) * Z + Z / 2, 3, 1, Rgb{255, 200, 60});
        }
        x += r.w * Z + 6;
        // rowH holds the tallest cell in the row, border included, so the next row clears it.
        rowH = r.h * Z + 2 > rowH ? r.h * Z + 2 : rowH;
    }
    y += rowH + 10;
    s.Write("Second player's colours (walk, build, float)", 8, y);
    y += 16;
    x = 110;
    // Eight 7 by 10 frames taken along sheet row 0 at x 20, 36, ..., 132.
    for (int k = 0; k < 8; ++k) {
        s.out.FillRect(x, y, 7 * Z, 10 * Z, CELL);
        s.out.BlitScaled(swapped, 20 + 16 * k, 0, 7, 10, x, y, Z, true);
        x += 7 * Z + 6;
    }
    // Every second 9 by 13 frame from sheet row 195, four in all.
    for (int k = 0; k < 8; k += 2) {
        s.out.FillRect(x, y, 9 * Z, 13 * Z, CELL);
        s.out.BlitScaled(swapped, 20 + 16 * k, 195, 9, 13, x, y, Z, true);
        x += 9 * Z + 6;
    }
    // Four 16 by 16 frames from x 83 at sheet row 96.
    for (int k = 0; k < 4; ++k) {
        s.out.FillRect(x, y, 16 * Z, 16 * Z, CELL);
        s.out.BlitScaled(swapped, 83 + 16 * k, 96, 16, 16, x, y, Z, true);
        x += 16 * Z + 6;
    }
    y += 16 * Z + 12;
    s.Write("The whole sheet at 2x", 110, y);
    y += 16;
    // Black backing so the sheet's own background is not confused with BACK.
    s.out.FillRect(110, y, SHEET_WIDTH * 2, SHEET_HEIGHT * 2, Rgb{0, 0, 0});
    s.out.BlitScaled(sprites, 0, 0, SHEET_WIDTH, SHEET_HEIGHT, 110, y, 2, false);
    // Section 2 is drawn to the right of the sheet, so the bottom is kept to resume below both.
    int sheetBottom = y + SHEET_HEIGHT * 2;

    // 2. Cursors, pointers and the two-player columns beside the sheet.
    int sx = 110 + SHEET_WIDTH * 2 + 30;
    s.Write("Cursors (hot spot marked), pointers, home columns", sx, y);
    Canvas cursors = s.Load("graphics/cursors.png");
    s.out.FillRect(sx, y + 16, cursors.width * 3, cursors.height * 3, Rgb{60, 110, 60});
    s.Put(cursors, sx, y + 16, 3);
    // Red 3 by 3 marks at cursor-picture pixels (16, 16) and (16, 47), scaled by 3 like the
    // picture.
    for (int n = 0; n < 2; ++n)
        s.out.Frame(sx + 16 * 3, y + 16 + (31 * n + 16) * 3, 3, 3, Rgb{255, 0, 0});
    s.out.FillRect(sx + 100, y + 16, 80, 60, Rgb{60, 110, 60});
    s.Put(s.Load("graphics/hand.png"), sx + 110, y + 24, 2);
    s.Put(s.Load("graphics/sleep.png"), sx + 145, y + 24, 2);
    Canvas totals = s.Load("graphics/TwoplayerTotals.png");
    s.out.FillRect(sx + 200, y + 16, totals.width, totals.height + 1, Rgb{0, 0, 0});
    s.Put(totals, sx + 200, y + 17);
    // A few arrivals, as the game stacks them.
    for (int k = 0; k < 30; ++k) {
        // Two-pixel bars stacked upward from row 301: 30 in the first column with every fourth in
        // the other colour, 18 in the second with every fifth.
        s.out.FillRect(sx + 200 + 14, y + 16 + 301 - 2 * k, 15, 2, k % 4 == 3 ? Rgb{0, 186, 0} : Rgb{85, 51, 254});
        if (k < 18)
            s.out.FillRect(sx + 200 + 30, y + 16 + 301 - 2 * k, 15, 2, k % 5 == 4 ? Rgb{85, 51, 254} : Rgb{0, 186, 0});
    }
    s.Write("Designer theme (Soil)", sx, y + 340);
    const char* SOIL[] = {"soil_block", "soil_brick", "soil_ledge", "soil_pillar", "soil_slope_up", "soil_slope_down",
                          "soil_mound"};
    int px = sx;
    for (const char* name : SOIL) {
        Canvas c = s.Load(std::string("designer_terrain_images/Soil/") + name + ".png");
        s.Put(c, px, y + 360, 2);
        px += c.width * 2 + 8;
        // Stops placing terrain pictures once the row passes x 1600.
        if (px > 1600)
            break;
    }
    // Continues below the 2x sheet, which is taller than the column drawn beside it.
    y = sheetBottom + 20;

    // 3. The title page at 640 by 400 as the game lays it out.
    s.Write("Title page, 640 x 400 (level set 5: pack banner shown)", 8, y);
    y += 16;
    int tx = 8, ty = y;
    Canvas brown = s.Load("graphics/tile_brown.png");
    // The brown tile is repeated at twice its size across the full 640 by 400 page.
    s.Tile(brown, tx, ty, 640, 400, 2);
    Canvas logo = s.Load("graphics/logo.png");
    // The logo is drawn at 2x, so it is centred on its doubled width: a 200-wide logo gives (640 -
    // 400) / 2 = 120.
    int logoX = (640 - logo.width * 2) / 2;
    s.Put(logo, tx + logoX, ty + 22, 2);
    s.Put(s.Load("graphics/packlogo.png"), tx + logoX + 95, ty + 33);
    s.Put(s.Load("graphics/levelIcon4.png"), tx + 3 + 524, ty + 220 + 39);
    s.Put(s.Load("graphics/music.png"), tx + 3 + 394, ty + 220 + 39);
    // Reused in section 7 to draw the same five buttons again.
    const char* BUTTONS[5] = {"1Player", "2Player", "newlevel", "musicIcon", "levelset"};
    for (int i = 0; i < 5; ++i)
        s.Put(s.Load(std::string("graphics/") + BUTTONS[i] + ".png"), tx + 3 + 130 * i, ty + 220);
    // A black strip along the page's bottom 32 rows behind the welcome line.
    s.out.FillRect(tx, ty + 368, 640, 32, Rgb{0, 0, 0});
    FontText(s, fw, font, "Welcome to Trundlets! Guide them home...", tx - 10, ty + 368, 1);

    // 4. The level page at 640 by 400 beside it.
    int lx = 660;
    // y has already moved past the title-page label, so this label goes back up 16 to sit on the
    // same line.
    s.Write("Level page, 640 x 400, completed stamp", lx, y - 16);
    Canvas back = s.Load("graphics/trundlets_background_fs.png");
    s.Tile(back, lx, ty, 640, 400, 2);
    s.out.FillRect(lx, ty, 640, 120, Rgb{0, 0, 51});
    s.out.FillRect(lx + 120, ty + 25, 400, 80, Rgb{30, 60, 30});
    Canvas stamp = s.Load("graphics/completed.png");
    // Centred on the page's middle (320) by half the stamp's width, then moved 4 pixels right.
    s.Put(stamp, lx + 320 - stamp.width / 2 + 4, ty + 40);
    FontText(s, fw, font, "Level 1", lx + 1, ty + 148, 0);
    FontText(s, fw, font, "Just dig!", lx + 150, ty + 148, 0);
    FontText(s, fw, font, "Number of Trundlets 10", lx + 150, ty + 180, 2);
    FontText(s, fw, font, "10% To Be Saved", lx + 150, ty + 212, 1);
    FontText(s, fw, font, "Release Rate 50", lx + 150, ty + 244, 5);
    FontText(s, fw, font, "Time  5 Minutes", lx + 150, ty + 276, 3);
    FontText(s, fw, font, "Rating  Fun", lx + 150, ty + 308, 4);
    FontText(s, fw, font, "Click here to continue", lx + 144, ty + 356, 2);
    FontText(s, fw, font, "<<", lx + 15, ty + 360, 1);
    y = ty + 420;

    // 4b. A game frame at 640 by 400: terrain and trundlets at twice their
    //     size as the game draws them, the cursor, the panel below.
    {
        s.Write("Game view, 640 x 400: terrain and trundlets at 2x, cursor, panel", 8, y);
        y += 16;
        // gx, gy are the view's top-left; all positions inside are offsets from them.
        int gx = 8, gy = y;
        s.out.FillRect(gx, gy, 640, 400, Rgb{0, 0, 0});
        Canvas block = s.Load("designer_terrain_images/Soil/soil_block.png");
        Canvas ledge = s.Load("designer_terrain_images/Soil/soil_ledge.png");
        Canvas slope = s.Load("designer_terrain_images/Soil/soil_slope_up.png");
        Canvas pillar = s.Load("designer_terrain_images/Soil/soil_pillar.png");
        // Ground along the bottom of the view (level row 160 is screen 320).
        for (int x = 0; x < 320; x += block.width)
            s.Put(block, gx + 2 * x, gy + 320 - 2 * 40, 2);
        // The terrain offsets are doubled to match the pictures' 2x drawing.
        s.Put(ledge, gx + 2 * 150, gy + 2 * 80, 2);
        s.Put(slope, gx + 2 * 20, gy + 320 - 2 * 88, 2);
        s.Put(pillar, gx + 2 * 262, gy + 320 - 2 * 110, 2);
        // Trundlets: (table rect, anchor, position in terrain pixels).
        struct Shown {
            int x, y, w, h, ox, oy, px, py;
        };
        // Each entry: sheet rectangle, anchor, then where it goes in the view.
        const Shown SHOWN[] = {
            {20 + 16 * 2, 0, 7, 10, -3, 0, 200, 222},         // walker
            {132 - 16 * 5, 10, 7, 10, -3, 0, 260, 222},       // walker, the other way
            {20 + 16 * 6, 195, 9, 13, -5, -3, 340, 222},      // builder
            {20, 148, 10, 10, -5, 0, 420, 222},               // blocker
            {83 + 16 * 2, 96, 16, 16, -6, -6, 120, 60},       // floater
            {16 + 16 * 5, 247, 16, 13, -8, -2, 480, 226},     // digger, sunk in a little
            {18 + 16 * 4, 261, 16, 10, -8, 0, 500, 142},      // basher on the ledge
            {17 + 16 * 3, 40, 15, 12, -6, -1, 510, 150},      // climber on the pillar
            {20 + 16 * 10, 128, 8, 10, -4, 0, 380, 142},      // bomber about to go
        };
        for (const Shown& t : SHOWN)
            s.out.BlitScaled(sprites, t.x, t.y, t.w, t.h, gx + t.px + 2 * t.ox, gy + t.py + 2 * t.oy, 2, true);
        // The bomber's count over its head, and an explosion further on.
        s.out.BlitScaled(sprites, 217 + 16 * 3, 32, 5, 5, gx + 380 - 4, gy + 142 - 12, 2, true);
        // A 32 by 32 sheet piece drawn at 2x, so 64 by 64 on screen.
        s.out.BlitScaled(sprites, 248, 90, 32, 32, gx + 580 - 32, gy + 222 - 20, 2, true);
        // The selection cursor on the blocker.
        Canvas cur = s.Load("graphics/cursors.png");
        // A 28 by 27 piece of the cursor picture from row 31, copied into a KEY-filled canvas so
        // Put drops its key pixels.
        Canvas sel(28, 27, KEY);
        sel.Blit(cur, 0, 31, 28, 27, 0, 0);
        s.Put(sel, gx + 420 - 16 + 4, gy + 222 - 16 + 10);
        // Panel.
        Canvas icons = s.Load("graphics/panelIcons.png");
        s.Put(icons, gx, gy + 352);
        FontText(s, fw, font, "BLOCKER", gx + 1, gy + 320, 1);
        FontText(s, fw, font, "OUT 9", gx + 200, gy + 320, 1);
        FontText(s, fw, font, "IN 00%", gx + 335, gy + 320, 1);
        FontText(s, fw, font, "TIME 4-37", gx + 490, gy + 320, 1);
        // Eight two-digit counts, one per 32-pixel slot starting at x 69.
        const char* COUNTS[8] = {"05", "05", "03", "02", "10", "04", "03", "06"};
        for (int i = 0; i < 8; ++i)
            Digits(s, digits, COUNTS[i], gx + 69 + i * 32, gy + 354);
        Digits(s, digits, "50", gx + 37, gy + 354);
        Digits(s, digits, "50", gx + 8, gy + 354);
        // Two nested one-pixel frames give a two-pixel highlight.
        s.out.Frame(gx + 161, gy + 352, 33, 45, Rgb{200, 200, 0});
        s.out.Frame(gx + 162, gy + 353, 31, 44, Rgb{200, 200, 0});
        // The overview map: the terrain in dark green, the view framed.
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 196; ++i)
                if (j > 28 || (i > 8 && i < 14 && j > 24) || (i > 45 && i < 58 && j > 20 && j < 23))
                    s.out.Set(gx + 414 + i, gy + 354 + j, Rgb{0, 100, 0});
        // A 41 by 41 box at the map's left edge.
        s.out.Frame(gx + 414, gy + 354, 41, 41, Rgb{0, 187, 0});
        y = gy + 420;
    }

    // 5. The game panel in both layouts, with counts, texts and the frame.
    for (int layout = 0; layout < 2; ++layout) {
        bool wide = layout == 1;
        // The 800 layout widens both the panel and each slot: 800 and 40 against 640 and 32.
        int W = wide ? 800 : 640, slot = wide ? 40 : 32;
        s.Write(wide ? "Game panel, 800 layout" : "Game panel, 640 layout (and the guest's colours below)", 8, y);
        y += 16;
        // Only the 640 layout is shown a second time in the guest's colours.
        for (int guest = 0; guest < (wide ? 1 : 2); ++guest) {
            // Reloaded on each pass because Replace changes the canvas in place, so the guest pass
            // must not see the colours already swapped.
            Canvas icons = s.Load(wide ? "graphics/panelIcons_800.png" : "graphics/panelIcons.png");
            if (guest) {
                icons.Replace(Rgb{85, 51, 254}, Rgb{1, 2, 3});
                icons.Replace(Rgb{0, 186, 0}, Rgb{85, 51, 254});
                icons.Replace(Rgb{1, 2, 3}, Rgb{0, 186, 0});
            }
            int py = y;
            s.out.FillRect(8, py, W, 32 + icons.height, Rgb{0, 0, 0});
            s.Put(icons, 8, py + 32);
            FontText(s, fw, font, "WALKER", 8 + 1, py, 1);
            FontText(s, fw, font, "OUT 12", 8 + 200, py, 1);
            FontText(s, fw, font, "IN 07%", 8 + 335, py, 1);
            FontText(s, fw, font, "TIME 2-05", 8 + W - 150, py, 1);
            // ov pushes the digits below the icon strip's top; first is the x of the first count
            // slot.
            int ov = wide ? 3 : 2, first = wide ? 90 : 69;
            const char* COUNTS[8] = {"10", "05", "12", "03", "20", "08", "01", "99"};
            for (int i = 0; i < 8; ++i)
                Digits(s, digits, COUNTS[i], 8 + first + i * slot, py + 32 + ov);
            Digits(s, digits, "50", 8 + (wide ? 50 : 37), py + 32 + ov);
            Digits(s, digits, "01", 8 + 8, py + 32 + ov);
            int mx = wide ? 80 : 64, mh = wide ? 55 : 44;
            // The highlight covers the third slot: in the 640 layout x is 8 + 64 + 64 = 136, 33
            // wide and 45 high.
            s.out.Frame(8 + mx + 2 * slot, py + 32, slot + 1, mh + 1, Rgb{200, 200, 0});
            s.out.Frame(8 + mx + 2 * slot + 1, py + 33, slot - 1, mh, Rgb{200, 200, 0});
            // Each panel takes its 32-pixel text line, the icons and a 6-pixel gap.
            y += 32 + icons.height + 6;
        }
        y += 6;
    }

    // 6. The font, all 94 glyphs in each palette.
    s.Write("Font: all glyphs in the six palettes (red, green, blue, light blue, purple, brown)", 8, y);
    y += 16;
    std::string all;
    // Characters 33 to 126: 94 glyphs, split 47 and 47 over two lines below.
    for (int c = 33; c <= 126; ++c)
        all += (char)c;
    for (int p = 0; p < 6; ++p) {
        // Alternate black and brown bands so each palette is seen on both backgrounds.
        s.out.FillRect(8, y, 1680, 70, p % 2 ? Rgb{90, 70, 50} : Rgb{0, 0, 0});
        FontText(s, fw, font, all.substr(0, 47), 10, y + 2, p);
        FontText(s, fw, font, all.substr(47), 10, y + 36, p);
        FontText(s, fw, font, "The quick brown fox", 770, y + 2, p);
        FontText(s, fw, font, "IN 100% TIME 0-59", 770, y + 36, p);
        y += 72;
    }
    y += 8;

    // 7. The remaining menu pictures at the size the game draws them.
    s.Write("Level-set icons, sound icons, buttons, logo (2x) and pack banner, title picture", 8, y);
    y += 16;
    // Level-set icons in rows of eight, 120 pixels apart across and 80 down.
    for (int i = 0; i < LEVEL_SET_COUNT; ++i) {
        Canvas c = s.Load("graphics/levelIcon" + std::to_string(i) + ".png");
        s.Put(c, 8 + (i % 8) * 120, y + (i / 8) * 80);
    }
    s.Put(s.Load("graphics/music.png"), 8 + 7 * 120, y + 80);
    s.Put(s.Load("graphics/FX.png"), 8 + 8 * 120, y + 80);
    s.Put(s.Load("graphics/title_screen.png"), 1100, y, 1);
    y += 170;
    for (int i = 0; i < 5; ++i)
        s.Put(s.Load(std::string("graphics/") + BUTTONS[i] + ".png"), 8 + 130 * i, y);
    s.Put(logo, 680, y, 2);
    s.Put(s.Load("graphics/packlogo.png"), 680, y + logo.height * 2 + 8);
    s.Put(s.Load("graphics/trundlets_background_fs.png"), 1320, y + logo.height * 2 + 8);
    y += 160;

    // The trim is applied only if the content ended above the canvas bottom; 8 rows of BACK are
    // kept below it.
    Canvas out = s.out;
    if (y < out.height) {
        Canvas trimmed(out.width, y + 8, BACK);
        trimmed.Blit(out, 0, 0, out.width, y + 8, 0, 0);
        out = trimmed;
    }
    if (argc >= 7) {
        int cx = atoi(argv[3]), cy = atoi(argv[4]), cw = atoi(argv[5]), ch = atoi(argv[6]);
        int zoom = argc == 8 ? atoi(argv[7]) : 1;
        // Zoom is clamped to 1 to 8, and the crop grows with it: "0 0 200 100 3" gives a 600 by
        // 300 picture.
        zoom = zoom < 1 ? 1 : (zoom > 8 ? 8 : zoom);
        Canvas crop(cw * zoom, ch * zoom, BACK);
        crop.BlitScaled(out, cx, cy, cw, ch, 0, 0, zoom, false);
        out = crop;
    }
    // If any picture failed to load, the && skips WritePngRgb, so no file is written and the exit
    // status is 1.
    return (s.ok && WritePngRgb(argv[2], out)) ? 0 : 1;
}
