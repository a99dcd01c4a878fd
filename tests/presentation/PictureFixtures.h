// Fixtures shared by the presentation tests: a headless 32-bit video mode, a
// scratch working folder with its own data/ tree, and small pictures and
// samples written there so the real loaders read them back.
#ifndef TESTS_PRESENTATION_PICTUREFIXTURES_H
#define TESTS_PRESENTATION_PICTUREFIXTURES_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fixtures {

inline SDL_Surface* MakeSurface(int w, int h, int bits = 32)
{
    Uint32 r = 0, g = 0, b = 0;
    if (bits == 32 || bits == 24) { r = 0xFF0000; g = 0x00FF00; b = 0x0000FF; }
    if (bits == 16) { r = 0xF800; g = 0x07E0; b = 0x001F; }
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0);
}

// Raw pixel access written independently of the code under test.
inline Uint32 Px(SDL_Surface* s, int x, int y)
{
    Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *(Uint16*)p;
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    default: return *(Uint32*)p;
    }
}

inline void Put(SDL_Surface* s, int x, int y, Uint32 v)
{
    Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: *p = (Uint8)v; break;
    case 2: *(Uint16*)p = (Uint16)v; break;
    case 3: p[0] = (Uint8)v; p[1] = (Uint8)(v >> 8); p[2] = (Uint8)(v >> 16); break;
    default: *(Uint32*)p = v; break;
    }
}

inline void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint32 v)
{
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(s, &r, v);
}

inline Uint32 Rgb(SDL_Surface* s, int r, int g, int b)
{
    return SDL_MapRGB(s->format, (Uint8)r, (Uint8)g, (Uint8)b);
}

inline bool IsRgb(SDL_Surface* s, int x, int y, int r, int g, int b)
{
    Uint8 rr, gg, bb;
    SDL_GetRGB(Px(s, x, y), s->format, &rr, &gg, &bb);
    return rr == r && gg == g && bb == b;
}

inline void Save(SDL_Surface* s, const std::string& path)
{
    ASSERT_EQ(0, SDL_SaveBMP(s, path.c_str())) << path;
}

// ---- Font picture ---------------------------------------------------------
// Each glyph cell carries, in palette index 15 (near-white in every colour):
// a position mark at its (0, 0), and its glyph number k coded as a dot at
// column 1, row 1 + k % 16 and column 2, row 1 + k / 16. Row 30 holds indices
// 1 to 15 at columns 2 to 16, to read a whole palette back.
const int MARK_INDEX = 15;
const int PALETTE_ROW = 30;
const int WHITE = 243; // entry 15 of every text palette

inline void WriteFontPicture(const std::string& path)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 794, 104, 8, 0, 0, 0, 0);
    SDL_Color grey[16];
    for (int i = 0; i < 16; ++i) grey[i].r = grey[i].g = grey[i].b = (Uint8)(i * 16), grey[i].unused = 0;
    SDL_SetColors(s, grey, 0, 16);
    SDL_FillRect(s, 0, 0);
    for (int k = 0; k < 94; ++k) {
        int x = 2 + 18 * (k % 44), y = 36 * (k / 44);
        Put(s, x, y, MARK_INDEX);
        Put(s, x + 1, y + 1 + k % 16, MARK_INDEX);
        Put(s, x + 2, y + 1 + k / 16, MARK_INDEX);
        for (int i = 1; i <= 15; ++i) Put(s, x + 1 + i, y + PALETTE_ROW, (Uint32)i);
    }
    Save(s, path);
    SDL_FreeSurface(s);
}

// Reads back the characters drawn at x0, x0 + 16, ... on row y: ' ' where no
// glyph was drawn, '?' where a mark is there but its number cannot be read.
inline std::string ReadText(SDL_Surface* s, int x0, int y, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        int x = x0 + 16 * i;
        if (x < 0 || x + 2 >= s->w || !IsRgb(s, x, y, WHITE, WHITE, WHITE)) {
            text += ' ';
            continue;
        }
        int lo = -1, hi = -1;
        for (int r = 0; r < 16; ++r) {
            if (IsRgb(s, x + 1, y + 1 + r, WHITE, WHITE, WHITE)) lo = r;
            if (IsRgb(s, x + 2, y + 1 + r, WHITE, WHITE, WHITE) && r < 6) hi = r;
        }
        text += (lo < 0 || hi < 0) ? '?' : (char)(33 + hi * 16 + lo);
    }
    return text;
}

// ---- Digit picture ---------------------------------------------------------
// Digit d is a single dot of its own colour at its cell's (0, 0); the rest is
// magenta, the transparent colour.
inline void DigitColour(int d, int& r, int& g, int& b)
{
    r = 20 + 20 * d;
    g = 200;
    b = 100;
}

inline void WriteDigitPicture(const std::string& path)
{
    SDL_Surface* s = MakeSurface(100, 32);
    SDL_FillRect(s, 0, Rgb(s, 255, 0, 255));
    for (int d = 0; d < 10; ++d) {
        int r, g, b;
        DigitColour(d, r, g, b);
        Put(s, 10 * d, 0, Rgb(s, r, g, b));
    }
    Save(s, path);
    SDL_FreeSurface(s);
}

// Reads back the digits drawn at x0, x0 + 10, ...: ' ' where none was drawn.
inline std::string ReadDigits(SDL_Surface* s, int x0, int y, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        char c = ' ';
        for (int d = 0; d < 10; ++d) {
            int r, g, b;
            DigitColour(d, r, g, b);
            if (IsRgb(s, x0 + 10 * i, y, r, g, b)) c = (char)('0' + d);
        }
        text += c;
    }
    return text;
}

// ---- Other pictures ----------------------------------------------------------
inline void WritePlain(const std::string& path, int w, int h, int r, int g, int b)
{
    SDL_Surface* s = MakeSurface(w, h);
    SDL_FillRect(s, 0, Rgb(s, r, g, b));
    Save(s, path);
    SDL_FreeSurface(s);
}

// The icon strip: dark grey with a blue dot at (3, 3) and a green one at (5, 3).
inline void WriteIconStrip(const std::string& path, int w, int h)
{
    SDL_Surface* s = MakeSurface(w, h);
    SDL_FillRect(s, 0, Rgb(s, 10, 10, 10));
    Put(s, 3, 3, Rgb(s, 85, 51, 254));
    Put(s, 5, 3, Rgb(s, 0, 186, 0));
    Save(s, path);
    SDL_FreeSurface(s);
}

// The sprite sheet: a pattern of every colour that matters, repeated.
inline void WriteSheet(const std::string& path, int w = 318, int h = 353)
{
    SDL_Surface* s = MakeSurface(w, h);
    const int colours[6][3] = {{0, 0, 0}, {68, 68, 237}, {0, 179, 0}, {95, 99, 255}, {255, 0, 255}, {200, 30, 40}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int* c = colours[(x + 3 * y) % 6];
            Put(s, x, y, Rgb(s, c[0], c[1], c[2]));
        }
    Save(s, path);
    SDL_FreeSurface(s);
}

// A mono 16-bit PCM WAV of the given length in silence.
inline void WriteWav(const std::string& path, int ms, Uint16 channels = 1, Uint32 rate = 22050)
{
    int samples = 22050 * ms / 1000;
    int dataBytes = samples * 2;
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != 0) << path;
    auto u32 = [f](Uint32 v) { for (int i = 0; i < 4; ++i) fputc((v >> (8 * i)) & 0xFF, f); };
    auto u16 = [f](Uint16 v) { fputc(v & 0xFF, f); fputc(v >> 8, f); };
    fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * 2 * channels);
    u16((Uint16)(2 * channels));
    u16(16);
    fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (int i = 0; i < dataBytes; ++i) fputc(0, f);
    fclose(f);
}

// ---- Working folder ----------------------------------------------------------
// The loaders read fixed paths below the working directory, so each test
// program works in a scratch folder of its own and leaves the build's data/ alone.
class ScratchFolder : public ::testing::Environment {
public:
    std::string root;
    std::string previous;

    static ScratchFolder*& Current()
    {
        static ScratchFolder* current = 0;
        return current;
    }

    // An empty folder next to the scratch one, for the missing-file cases.
    std::string EmptyFolder()
    {
        std::string p = root + "/empty";
        std::filesystem::create_directories(p + "/data/graphics");
        std::filesystem::create_directories(p + "/data/sfx");
        return p;
    }

    void SetUp() override
    {
        char buf[4096];
        previous = getcwd(buf, sizeof buf) ? buf : ".";
        char tmpl[] = "/tmp/trundlets-presentation-XXXXXX";
        root = mkdtemp(tmpl);
        RemoveAtExit(root);
        std::filesystem::create_directories(root + "/work/data/graphics");
        std::filesystem::create_directories(root + "/work/data/sfx");
        ASSERT_EQ(0, chdir((root + "/work").c_str()));
        Current() = this;

        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
        ASSERT_TRUE(SDL_SetVideoMode(640, 400, 32, SDL_SWSURFACE) != 0);
        WriteFontPicture("data/graphics/trundlets_font.png");
        WriteDigitPicture("data/graphics/numbers_fullSize.bmp");
        WriteSheet("data/graphics/sprites.png");
        WritePlain("data/graphics/cursors.png", 28, 58, 255, 0, 255);
        WriteIconStrip("data/graphics/panelIcons.png", 400, 48);
        WriteIconStrip("data/graphics/panelIcons_800.png", 500, 60);
        WritePlain("data/graphics/TwoplayerTotals.png", 48, 310, 30, 30, 30);
        ExtraFiles();
    }

    virtual void ExtraFiles() {}

    // A death test's child stops through exit() without tearing down; one
    // that re-ran the program from the start made a scratch folder of its own,
    // which goes with it. A forked child shares its parent's folder and leaves it.
    static void RemoveAtExit(const std::string& path)
    {
        static char saved[4096];
        static pid_t owner = 0;
        snprintf(saved, sizeof saved, "%s", path.c_str());
        owner = getpid();
        static bool registered = false;
        if (registered) return;
        registered = true;
        atexit([] {
            if (getpid() != owner || !saved[0]) return;
            std::error_code ec;
            std::filesystem::remove_all(saved, ec);
        });
    }

    void TearDown() override
    {
        if (chdir(previous.c_str()) != 0) perror("chdir");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

} // namespace fixtures

#endif
