// The trundlet sprite tables. They are constants of the program, written once
// here; the game indexes them with a trundlet's frame number.
#include "presentation/SpriteStore.h"

#include "presentation/FontRenderer.h"
#include "world/GraphicsUtility.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The constructor passes this to SetAnimations, and requirePicture ends the program if it does not
// load.
const char* const SHEET_FILE = "data/graphics/sprites.png";
const char* const CURSOR_FILE = "data/graphics/cursors.png";

// Frames sit 16 sheet pixels apart along a row.
const int FRAME_STEP = 16;

// The viewer draws its frame here, and its frame number below it.
const int VIEWER_X = 50;
const int VIEWER_Y = 50;
const int VIEWER_NUMBER_Y = 70;

// The umbrella's swing: four steps out and the same four back.
const int FLOAT_SWING_X[SpriteStore::FLOAT_FRAMES] = {83, 99, 115, 131, 131, 115, 99, 83};

// SDL_Rect keeps 16-bit fields, so each value is cast. Every coordinate SetAnimations passes is
// far inside that range.
void set(SpriteStore::AnimObject& a, int x, int y, int w, int h, int ox, int oy)
{
    a.sheetRect.x = (Sint16)x;
    a.sheetRect.y = (Sint16)y;
    a.sheetRect.w = (Uint16)w;
    a.sheetRect.h = (Uint16)h;
    a.offsetX = ox;
    a.offsetY = oy;
}

// A row of frames: frame k at (x + step * k, y).
void row(SpriteStore::AnimObject* t, int n, int x, int step, int y, int w, int h, int ox, int oy)
{
    // The step may be negative. walkLeft starts at x 132 with step -16, so frame 0 is at 132 and
    // frame 7 at 132 - 16 * 7 = 20. That is walkRight's columns in reverse order.
    for (int k = 0; k < n; ++k) set(t[k], x + step * k, y, w, h, ox, oy);
}

// Two rows of frames: the first `split` on row y1, the rest from x again on row y2.
void twoRows(SpriteStore::AnimObject* t, int n, int split, int x, int y1, int y2, int w, int h, int ox, int oy)
{
    // bashRight has n 32, split 16 and x 18. Frame 15 is at (18 + 240, 261) and frame 16 starts
    // the second row at (18, 271).
    for (int k = 0; k < n; ++k) {
        if (k < split) set(t[k], x + FRAME_STEP * k, y1, w, h, ox, oy);
        else set(t[k], x + FRAME_STEP * (k - split), y2, w, h, ox, oy);
    }
}

// A picture the sprites cannot do without: stop with a line naming it, before
// anything needs its pixel format.
SDL_Surface* requirePicture(SDL_Surface* picture, const char* file)
{
    if (picture) return picture;
    // The line is flushed before exit so it is not lost in a buffer. The function never returns
    // null.
    printf("(SpriteStore) cannot go on without the picture %s\n", file);
    fflush(stdout);
    SDL_Quit();
    exit(1);
}

} // namespace

// The surfaces start null so that SetAnimations' first call frees nothing.
SpriteStore::SpriteStore()
    : sheet(0), sheetSwapped(0), cursorImage(0), viewerOffsetY(0), viewerFrame(0), viewerAnimation(0),
      fontRenderer(0)
{
    // This must come before SetAnimations, which loads through utility.
    utility = GraphicsUtility::Instance();
    SetAnimations(SHEET_FILE);
    cursorImage = requirePicture(utility->load_image(CURSOR_FILE, true), CURSOR_FILE);
    // Magenta pixels of the cursor image become transparent when it is blitted.
    SDL_SetColorKey(cursorImage, SDL_SRCCOLORKEY, SDL_MapRGB(cursorImage->format, 255, 0, 255));
    fontRenderer = FontRenderer::Instance();
    viewerFrame = 0;
    viewerAnimation = 0;
}

SpriteStore::~SpriteStore()
{
    // The store owns all three pictures it loaded.
    if (cursorImage) SDL_FreeSurface(cursorImage);
    if (sheet) SDL_FreeSurface(sheet);
    if (sheetSwapped) SDL_FreeSurface(sheetSwapped);
}

// This may be called again with another sheet. The old surfaces are freed first and every table is
// rebuilt. The tables never depend on which file is given.
void SpriteStore::SetAnimations(const char* sheetFile)
{
    if (sheet) SDL_FreeSurface(sheet);
    if (sheetSwapped) SDL_FreeSurface(sheetSwapped);
    sheet = requirePicture(utility->load_image(sheetFile, true), sheetFile);
    // Frames and terrain masks cut from outside the sheet come out empty: a
    // basher would cut nothing and a winning solution lose, so such a sheet
    // is refused as a missing one is.
    if (sheet->w < MIN_SHEET_W || sheet->h < MIN_SHEET_H) {
        printf("(SpriteStore) %s is %d by %d, smaller than the %d by %d its frames need\n", sheetFile, sheet->w,
               sheet->h, MIN_SHEET_W, MIN_SHEET_H);
        // The sheet is passed on as null so requirePicture stops the program with its usual line.
        // Nothing after this runs with a null sheet.
        SDL_FreeSurface(sheet);
        sheet = 0;
        requirePicture(sheet, sheetFile);
    }
    // Both colours are mapped in the sheet's own format, then handed to load_image_swap to build
    // sheetSwapped.
    Uint32 green = SDL_MapRGB(sheet->format, GREEN_R, GREEN_G, GREEN_B);
    Uint32 blue = SDL_MapRGB(sheet->format, BLUE_R, BLUE_G, BLUE_B);
    sheetSwapped = requirePicture(utility->load_image_swap(sheetFile, blue, green), sheetFile);

    const int S = FRAME_STEP;
    // Eight frames at x 20, 36 … 132 on row 0, each 7 by 10, drawn with offsetX -3.
    row(walkRight, WALK_FRAMES, 20, S, 0, 7, 10, -3, 0);
    row(walkLeft, WALK_FRAMES, 132, -S, 10, 7, 10, -3, 0);
    row(fallRight, FALL_FRAMES, 16, S, 20, 6, 10, -3, 0);
    row(fallLeft, FALL_FRAMES, 64, -S, 30, 6, 10, -3, 0);
    // 16 frames from x 16, so the last ends at 16 + 240 + 16 = 272.
    row(digger, DIG_FRAMES, 16, S, 247, 16, 13, -8, -2);
    twoRows(bashRight, BASH_FRAMES, 16, 18, 261, 271, 16, 10, -8, 0);
    twoRows(bashLeft, BASH_FRAMES, 16, 18, 281, 291, 16, 10, -4, 0);
    row(buildRight, BUILD_FRAMES, 20, S, 195, 9, 13, -5, -3);
    row(buildLeft, BUILD_FRAMES, 19, S, 208, 9, 13, -6, -3);
    row(blocker, BLOCK_FRAMES, 20, S, 148, 10, 10, -5, 0);
    row(bomberWarning, BOMBER_WARNING_FRAMES, 20, S, 128, 8, 10, -4, 0);
    // 24 frames: 12 on row 301, then 12 more from x 16 on row 314.
    twoRows(mineRight, MINE_FRAMES, 12, 16, 301, 314, 16, 13, -8, -2);
    // The second row is at y 340 and 13 high, so it ends at 353. That is exactly MIN_SHEET_H.
    twoRows(mineLeft, MINE_FRAMES, 12, 16, 327, 340, 16, 13, -9, -2);
    // The last digit is at 217 + 16 * 6 = 313 and 5 wide, ending at 318. That is exactly
    // MIN_SHEET_W.
    row(countdownDigits, COUNTDOWN_DIGITS, 217, S, 32, 5, 5, -2, 0);
    row(splatter, SPLAT_FRAMES, 16, S, 138, 16, 9, -8, 0);
    row(floatOpenRight, FLOAT_OPEN_FRAMES, 19, S, 96, 16, 16, -6, 0);
    row(floatOpenLeft, FLOAT_OPEN_FRAMES, 19, S, 112, 16, 16, -6, 0);
    // The swing frames reuse the rows of the opening frames, 96 and 112, at the x values of
    // FLOAT_SWING_X.
    for (int k = 0; k < FLOAT_FRAMES; ++k) {
        set(floatRight[k], FLOAT_SWING_X[k], 96, 16, 16, -6, -6);
        set(floatLeft[k], FLOAT_SWING_X[k], 112, 16, 16, -6, -6);
    }
    row(shrugRight, SHRUG_FRAMES, 20, S, 221, 9, 13, -5, -3);
    row(shrugLeft, SHRUG_FRAMES, 19, S, 234, 9, 13, -5, -3);
    row(climbRight, CLIMB_FRAMES, 17, S, 40, 15, 12, -6, -1);
    row(climbLeft, CLIMB_FRAMES, 22, S, 52, 15, 12, -3, -2);
    row(drowner, DROWN_FRAMES, 19, S, 158, 16, 9, -6, 0);
    row(burner, BURN_FRAMES, 19, S, 174, 16, 9, -6, 0);
    row(hoistRight, HOIST_FRAMES, 16, S, 64, 16, 15, -6, -2);
    row(hoistLeft, HOIST_FRAMES, 21, S, 80, 16, 15, -4, -2);
    // Both directions cut the same rectangles from row 182. They differ only in offsetX, 0 against
    // -4.
    row(goingHomeRight, GOING_HOME_FRAMES, 20, S, 182, 8, 10, 0, 0);
    row(goingHomeLeft, GOING_HOME_FRAMES, 20, S, 182, 8, 10, -4, 0);

    set(explosionMask, 176, 20, 29, 23, 0, 0);
    set(cursorRects[0], 0, 0, 28, 27, 16, 16);
    set(cursorRects[1], 0, 31, 28, 27, 16, 16);
    set(digMaskLeft[0], 245, 68, 10, 4, -3, -2);
    set(digMaskLeft[1], 256, 68, 6, 9, -5, -2);
    set(digMaskLeft[2], 271, 68, 8, 9, -8, -2);
    set(digMaskLeft[3], 287, 68, 9, 9, -10, 2);
    set(digMaskRight[0], 178, 68, 10, 4, -6, -2);
    set(digMaskRight[1], 201, 68, 5, 9, 1, -2);
    set(digMaskRight[2], 217, 68, 8, 9, 1, 0);
    set(digMaskRight[3], 233, 68, 7, 9, 1, 2);
    set(explosionImage, 248, 90, 32, 32, -16, -16);

    // Each table's first element is paired with its length so the viewer can keep frame indices
    // inside it.
    struct Entry {
        AnimObject* table;
        int frames;
    };
    // There must be exactly VIEWER_TABLES entries. More would not compile. explosionMask,
    // explosionImage and cursorRects are not shown in the viewer.
    const Entry viewer[VIEWER_TABLES] = {
        {walkRight, WALK_FRAMES},         {walkLeft, WALK_FRAMES},
        {fallRight, FALL_FRAMES},         {fallLeft, FALL_FRAMES},
        {bomberWarning, BOMBER_WARNING_FRAMES},
        {floatRight, FLOAT_FRAMES},       {floatLeft, FLOAT_FRAMES},
        {floatOpenRight, FLOAT_OPEN_FRAMES}, {floatOpenLeft, FLOAT_OPEN_FRAMES},
        {goingHomeRight, GOING_HOME_FRAMES}, {goingHomeLeft, GOING_HOME_FRAMES},
        {blocker, BLOCK_FRAMES},
        {buildRight, BUILD_FRAMES},       {buildLeft, BUILD_FRAMES},
        {shrugRight, SHRUG_FRAMES},       {shrugLeft, SHRUG_FRAMES},
        {bashRight, BASH_FRAMES},         {bashLeft, BASH_FRAMES},
        {mineRight, MINE_FRAMES},         {mineLeft, MINE_FRAMES},
        {digger, DIG_FRAMES},             {splatter, SPLAT_FRAMES},
        {drowner, DROWN_FRAMES},          {burner, BURN_FRAMES},
        {climbRight, CLIMB_FRAMES},       {climbLeft, CLIMB_FRAMES},
        {hoistLeft, HOIST_FRAMES},        {hoistRight, HOIST_FRAMES},
        {countdownDigits, COUNTDOWN_DIGITS},
        {digMaskLeft, DIG_MASKS},         {digMaskRight, DIG_MASKS},
    };
    // Without clearing, a second SetAnimations call would append the tables again.
    animations.clear();
    animationLengths.clear();
    for (int i = 0; i < VIEWER_TABLES; ++i) {
        animations.push_back(viewer[i].table);
        animationLengths.push_back(viewer[i].frames);
    }
}

// The table index wraps at both ends. At 30, +1 gives 31, which becomes 0; at 0, -1 becomes 30. A
// step of two or more past an end lands on 0 or the last table, not further round. The frame
// always restarts at 0.
void SpriteStore::TestSprite(int n)
{
    viewerAnimation += n;
    viewerFrame = 0;
    if (viewerAnimation >= (int)animations.size()) viewerAnimation = 0;
    if (viewerAnimation < 0) viewerAnimation = (int)animations.size() - 1;
}

void SpriteStore::TestFrame(int n)
{
    // There is no bound here; DrawAnimations wraps the frame when it reads it.
    viewerFrame += n;
}

void SpriteStore::DrawAnimations(SDL_Surface* surface)
{
    if (!surface || animations.empty()) return;
    SDL_FillRect(surface, &surface->clip_rect, 0);
    if (viewerAnimation < 0 || viewerAnimation >= (int)animations.size()) return;
    // The frame number runs unbounded; it wraps round the table so the viewer
    // never reads past its end.
    int n = animationLengths[viewerAnimation];
    // This is the non-negative remainder. With n 8 and viewerFrame -3: -3 % 8 is -3, plus 8 is 5,
    // and 5 % 8 is 5.
    int k = ((viewerFrame % n) + n) % n;
    AnimObject& a = animations[viewerAnimation][k];
    SDL_Rect part = a.sheetRect;
    // The frame's offset is subtracted from the fixed viewer point.
    utility->apply_surface(VIEWER_X - a.offsetX, VIEWER_Y - a.offsetY, sheet, surface, &part);
    char text[16];
    // The number shown is the raw frame count without its sign, not the wrapped index.
    snprintf(text, sizeof text, "%d", viewerFrame < 0 ? -viewerFrame : viewerFrame);
    fontRenderer->RenderNumber(surface, text, VIEWER_X, VIEWER_NUMBER_Y);
}

void SpriteStore::DrawTestAnimationBlocks(SDL_Surface* surface)
{
    if (!surface) return;
    SDL_FillRect(surface, &surface->clip_rect, 0);
    // The whole sheet is drawn shifted down by viewerOffsetY. Each box below gets the same shift
    // so it lies on its frame.
    utility->apply_surface(0, viewerOffsetY, sheet, surface, 0);
    for (size_t t = 0; t < animations.size(); ++t) {
        for (int k = 0; k < animationLengths[t]; ++k) {
            SDL_Rect& r = animations[t][k].sheetRect;
            utility->DrawBox(surface, r.x, r.y + viewerOffsetY, r.w, r.h);
        }
    }
}
