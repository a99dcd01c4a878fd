// The presentation loaders against the generated data/ of the build folder:
// every picture and sample loads in the form its reader needs, and the sheet
// holds a picture for each of the frame tables. Skipped where the
// data has not been made.
#include "presentation/FontRenderer.h"
#include "presentation/PictureFixtures.h"
#include "presentation/SamplePlayer.h"
#include "presentation/SpriteStore.h"
#include "presentation/StatusPanel.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

using namespace fixtures;

namespace {

// Both generated pictures must exist relative to the working directory; each test below skips on
// its own when either is missing, so the tests pass unchanged in a tree where data/ was never
// made.
bool HaveData()
{
    struct stat st;
    return stat("data/graphics/sprites.png", &st) == 0 && stat("data/graphics/trundlets_font.png", &st) == 0;
}

// Opens SDL video and a 640 by 400, 32-bit software screen once, before the first test runs; a
// failing assertion here is reported from the environment's setup.
class Video : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
        ASSERT_TRUE(SDL_SetVideoMode(640, 400, 32, SDL_SWSURFACE) != 0);
    }
};

testing::Environment* const video = testing::AddGlobalTestEnvironment(new Video);

// Counts the pixels of r whose value equals v when equal is true, or differs from v when it is
// false; with v 0 and equal false it counts every pixel using a non-zero value, the inked pixels
// of a glyph or frame.
int CountValue(SDL_Surface* s, const SDL_Rect& r, Uint32 v, bool equal)
{
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if ((Px(s, x, y) == v) == equal) ++n;
    return n;
}

} // namespace

TEST(PresentationData, FontAndDigitPictures)
{
    if (!HaveData()) GTEST_SKIP() << "no generated data/";
    FontRenderer* f = FontRenderer::Instance();
    ASSERT_TRUE(f->fontImage != 0);
    EXPECT_EQ(8, f->fontImage->format->BitsPerPixel);
    ASSERT_TRUE(f->fontImage->format->palette != 0);
    EXPECT_GE(f->fontImage->w, 794);
    EXPECT_GE(f->fontImage->h, 104);
    ASSERT_TRUE(f->digitImage != 0);
    EXPECT_GE(f->digitImage->w, 100);
    EXPECT_GE(f->digitImage->h, 32);
    // Glyphs use palette indices 1 to 15 only, and every glyph but the blank has some.
    for (int k = 0; k < FontRenderer::GLYPH_COUNT; ++k) {
        // Index 0 is taken as the background, so a glyph with no other index in its rectangle
        // would draw as blank.
        int used = CountValue(f->fontImage, f->glyphs[k], 0, false);
        EXPECT_GT(used, 0) << "glyph " << (char)(33 + k);
        for (int y = f->glyphs[k].y; y < f->glyphs[k].y + f->glyphs[k].h; ++y)
            for (int x = f->glyphs[k].x; x < f->glyphs[k].x + f->glyphs[k].w; ++x)
                ASSERT_LT(Px(f->fontImage, x, y), 16u) << x << "," << y;
    }
}

TEST(PresentationData, SpriteSheetHoldsEveryFrameAndMask)
{
    if (!HaveData()) GTEST_SKIP() << "no generated data/";
    SpriteStore s;
    EXPECT_GE(s.sheet->w, SpriteStore::MIN_SHEET_W);
    EXPECT_GE(s.sheet->h, SpriteStore::MIN_SHEET_H);
    EXPECT_GE(s.cursorImage->w, 28);
    EXPECT_GE(s.cursorImage->h, 58);
    // A frame may be empty on purpose (a splat fading out), a whole table not.
    for (size_t t = 0; t < s.animations.size(); ++t) {
        int drawn = 0;
        for (int k = 0; k < s.animationLengths[t]; ++k)
            if (CountValue(s.sheet, s.animations[t][k].sheetRect, 0, false) > 0) ++drawn;
        EXPECT_GT(drawn, 0) << "table " << t;
    }
    // The mask colour is first converted to the sheet's own pixel format so raw pixel values can
    // be compared; the explosion mask and every dig mask must each hold at least one such pixel.
    Uint32 mask = Rgb(s.sheet, SpriteStore::MASK_R, SpriteStore::MASK_G, SpriteStore::MASK_B);
    EXPECT_GT(CountValue(s.sheet, s.explosionMask.sheetRect, mask, true), 0);
    for (int i = 0; i < SpriteStore::DIG_MASKS; ++i) {
        EXPECT_GT(CountValue(s.sheet, s.digMaskLeft[i].sheetRect, mask, true), 0) << "left " << i;
        EXPECT_GT(CountValue(s.sheet, s.digMaskRight[i].sheetRect, mask, true), 0) << "right " << i;
    }
    Uint32 blue = Rgb(s.sheet, SpriteStore::BLUE_R, SpriteStore::BLUE_G, SpriteStore::BLUE_B);
    SDL_Rect all = {0, 0, (Uint16)s.sheet->w, (Uint16)s.sheet->h};
    EXPECT_GT(CountValue(s.sheet, all, blue, true), 0);
}

TEST(PresentationData, PanelPicturesInBothLayouts)
{
    if (!HaveData()) GTEST_SKIP() << "no generated data/";
    // Both view widths build a panel with otherwise the same arguments, and in each the icon
    // picture must reach at least to the skill column's right edge plus one icon.
    for (int viewWidth : {320, 400}) {
        StatusPanel p(viewWidth, 160, 0, 320, 0, 2);
        ASSERT_TRUE(p.icons && p.iconsSwapped);
        EXPECT_GE(p.icons->w, p.skillsRight + p.iconWidth) << viewWidth;
        EXPECT_TRUE(p.totalsImage != 0);
    }
}

TEST(PresentationData, EverySampleLoads)
{
    if (!HaveData()) GTEST_SKIP() << "no generated data/";
    // Audio is opened only in this test; the inner block ends the player before Mix_CloseAudio
    // runs.
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO));
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024)) << Mix_GetError();
    {
        SamplePlayer p(true);
        for (int i = 0; i < SamplePlayer::SAMPLE_COUNT; ++i) EXPECT_TRUE(p.samples[i] != 0) << SamplePlayer::FILES[i];
    }
    Mix_CloseAudio();
}
