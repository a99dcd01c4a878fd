// The sprite store: its fixed frame tables and single records, the second
// player's colour-swapped sheet, the viewer's bounds and missing pictures.
#include "presentation/PictureFixtures.h"
#include "presentation/SpriteStore.h"
#include "world/GraphicsUtility.h"

#include <filesystem>

using namespace fixtures;

namespace {

// Registers the fixtures' scratch folder as a global environment, so its setup runs before any
// test in this file, the first call of Store included.
testing::Environment* const scratch = testing::AddGlobalTestEnvironment(new ScratchFolder);

// One store is built on first use, never freed, and shared by every test here; building it inside
// the function rather than as a global keeps it from loading before the environment's setup. A
// change a test makes, such as the viewer position, stays for the tests after it.
SpriteStore* Store()
{
    static SpriteStore* store = new SpriteStore();
    return store;
}

// Checks one record's sheet rectangle and draw offset, each field as its own expectation so a
// failure names the field.
void ExpectRecord(const SpriteStore::AnimObject& a, int x, int y, int w, int h, int ox, int oy)
{
    EXPECT_EQ(x, a.sheetRect.x);
    EXPECT_EQ(y, a.sheetRect.y);
    EXPECT_EQ(w, a.sheetRect.w);
    EXPECT_EQ(h, a.sheetRect.h);
    EXPECT_EQ(ox, a.offsetX);
    EXPECT_EQ(oy, a.offsetY);
}

} // namespace

// Each row is a table whose frames sit side by side on one sheet row, frame k at x0 plus dx times
// k; a negative dx runs the frames right to left. For walkLeft frame 2 that is 132 minus 32, x 100
// on y 10, 7 by 10 drawn at offset (-3, 0).
TEST(SpriteStore, SingleRowTables)
{
    SpriteStore* s = Store();
    struct Row {
        const char* name;
        const SpriteStore::AnimObject* table;
        int frames, x0, dx, y, w, h, ox, oy;
    } rows[] = {
        {"walkRight", s->walkRight, 8, 20, 16, 0, 7, 10, -3, 0},
        {"walkLeft", s->walkLeft, 8, 132, -16, 10, 7, 10, -3, 0},
        {"fallRight", s->fallRight, 4, 16, 16, 20, 6, 10, -3, 0},
        {"fallLeft", s->fallLeft, 4, 64, -16, 30, 6, 10, -3, 0},
        {"digger", s->digger, 16, 16, 16, 247, 16, 13, -8, -2},
        {"buildRight", s->buildRight, 16, 20, 16, 195, 9, 13, -5, -3},
        {"buildLeft", s->buildLeft, 16, 19, 16, 208, 9, 13, -6, -3},
        {"blocker", s->blocker, 16, 20, 16, 148, 10, 10, -5, 0},
        {"bomberWarning", s->bomberWarning, 16, 20, 16, 128, 8, 10, -4, 0},
        {"countdownDigits", s->countdownDigits, 7, 217, 16, 32, 5, 5, -2, 0},
        {"splatter", s->splatter, 16, 16, 16, 138, 16, 9, -8, 0},
        {"floatOpenRight", s->floatOpenRight, 4, 19, 16, 96, 16, 16, -6, 0},
        {"floatOpenLeft", s->floatOpenLeft, 4, 19, 16, 112, 16, 16, -6, 0},
        {"shrugRight", s->shrugRight, 7, 20, 16, 221, 9, 13, -5, -3},
        {"shrugLeft", s->shrugLeft, 7, 19, 16, 234, 9, 13, -5, -3},
        {"climbRight", s->climbRight, 8, 17, 16, 40, 15, 12, -6, -1},
        {"climbLeft", s->climbLeft, 8, 22, 16, 52, 15, 12, -3, -2},
        {"drowner", s->drowner, 16, 19, 16, 158, 16, 9, -6, 0},
        {"burner", s->burner, 16, 19, 16, 174, 16, 9, -6, 0},
        {"hoistRight", s->hoistRight, 8, 16, 16, 64, 16, 15, -6, -2},
        {"hoistLeft", s->hoistLeft, 8, 21, 16, 80, 16, 15, -4, -2},
        {"goingHomeRight", s->goingHomeRight, 7, 20, 16, 182, 8, 10, 0, 0},
        {"goingHomeLeft", s->goingHomeLeft, 7, 20, 16, 182, 8, 10, -4, 0},
    };
    for (const Row& r : rows)
        for (int k = 0; k < r.frames; ++k) {
            SCOPED_TRACE(std::string(r.name) + " frame " + std::to_string(k));
            ExpectRecord(r.table[k], r.x0 + r.dx * k, r.y, r.w, r.h, r.ox, r.oy);
        }
}

// Bash and mine tables wrap onto a second sheet row after split frames and restart at x0 there.
// For bashRight frame 20, past the split of 16, x is 18 plus 16 times 4, 82, on row 271.
TEST(SpriteStore, TwoRowTablesAndTheUmbrellaSwing)
{
    SpriteStore* s = Store();
    struct Rows {
        const char* name;
        const SpriteStore::AnimObject* table;
        int frames, split, x0, y1, y2, w, h, ox, oy;
    } rows[] = {
        {"bashRight", s->bashRight, 32, 16, 18, 261, 271, 16, 10, -8, 0},
        {"bashLeft", s->bashLeft, 32, 16, 18, 281, 291, 16, 10, -4, 0},
        {"mineRight", s->mineRight, 24, 12, 16, 301, 314, 16, 13, -8, -2},
        {"mineLeft", s->mineLeft, 24, 12, 16, 327, 340, 16, 13, -9, -2},
    };
    for (const Rows& r : rows)
        for (int k = 0; k < r.frames; ++k) {
            SCOPED_TRACE(std::string(r.name) + " frame " + std::to_string(k));
            int x = k < r.split ? r.x0 + 16 * k : r.x0 + 16 * (k - r.split);
            ExpectRecord(r.table[k], x, k < r.split ? r.y1 : r.y2, r.w, r.h, r.ox, r.oy);
        }
    // The eight umbrella frames walk four columns forward then back, so frames 3 and 4 share x 131
    // and frames 0 and 7 share x 83; they lie on rows 96 and 112, the rows of the opening float
    // tables.
    const int swing[8] = {83, 99, 115, 131, 131, 115, 99, 83};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        ExpectRecord(s->floatRight[k], swing[k], 96, 16, 16, -6, -6);
        ExpectRecord(s->floatLeft[k], swing[k], 112, 16, 16, -6, -6);
    }
}

// Records outside any sequence are listed one by one with their exact rectangle and offset.
TEST(SpriteStore, SingleRecords)
{
    SpriteStore* s = Store();
    struct Rec {
        const char* name;
        const SpriteStore::AnimObject* a;
        int x, y, w, h, ox, oy;
    } recs[] = {
        {"explosionMask", &s->explosionMask, 176, 20, 29, 23, 0, 0},
        {"cursor 0", &s->cursorRects[0], 0, 0, 28, 27, 16, 16},
        {"cursor 1", &s->cursorRects[1], 0, 31, 28, 27, 16, 16},
        {"digMaskLeft 0", &s->digMaskLeft[0], 245, 68, 10, 4, -3, -2},
        {"digMaskLeft 1", &s->digMaskLeft[1], 256, 68, 6, 9, -5, -2},
        {"digMaskLeft 2", &s->digMaskLeft[2], 271, 68, 8, 9, -8, -2},
        {"digMaskLeft 3", &s->digMaskLeft[3], 287, 68, 9, 9, -10, 2},
        {"digMaskRight 0", &s->digMaskRight[0], 178, 68, 10, 4, -6, -2},
        {"digMaskRight 1", &s->digMaskRight[1], 201, 68, 5, 9, 1, -2},
        {"digMaskRight 2", &s->digMaskRight[2], 217, 68, 8, 9, 1, 0},
        {"digMaskRight 3", &s->digMaskRight[3], 233, 68, 7, 9, 1, 2},
        {"explosionImage", &s->explosionImage, 248, 90, 32, 32, -16, -16},
    };
    for (const Rec& r : recs) {
        SCOPED_TRACE(r.name);
        ExpectRecord(*r.a, r.x, r.y, r.w, r.h, r.ox, r.oy);
    }
}

// The viewer steps through 31 tables in this fixed order, where hoistLeft comes before hoistRight
// unlike the other pairs. Every frame's right and bottom edges must lie within the minimum sheet
// size, the size the death test below demands of a loaded sheet.
TEST(SpriteStore, ViewerListOrderAndEveryFrameInsideTheSheet)
{
    SpriteStore* s = Store();
    const SpriteStore::AnimObject* order[31] = {
        s->walkRight, s->walkLeft, s->fallRight, s->fallLeft, s->bomberWarning, s->floatRight, s->floatLeft,
        s->floatOpenRight, s->floatOpenLeft, s->goingHomeRight, s->goingHomeLeft, s->blocker, s->buildRight,
        s->buildLeft, s->shrugRight, s->shrugLeft, s->bashRight, s->bashLeft, s->mineRight, s->mineLeft,
        s->digger, s->splatter, s->drowner, s->burner, s->climbRight, s->climbLeft, s->hoistLeft, s->hoistRight,
        s->countdownDigits, s->digMaskLeft, s->digMaskRight};
    ASSERT_EQ(31u, s->animations.size());
    ASSERT_EQ(31u, s->animationLengths.size());
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(order[i], s->animations[i]) << i;
        for (int k = 0; k < s->animationLengths[i]; ++k) {
            const SDL_Rect& r = s->animations[i][k].sheetRect;
            EXPECT_LE(r.x + r.w, SpriteStore::MIN_SHEET_W) << i << "/" << k;
            EXPECT_LE(r.y + r.h, SpriteStore::MIN_SHEET_H) << i << "/" << k;
        }
    }
    const SDL_Rect& e = s->explosionImage.sheetRect;
    EXPECT_LE(e.x + e.w, SpriteStore::MIN_SHEET_W);
}

TEST(SpriteStore, SwappedSheetExchangesExactlyTheTwoPlayerColours)
{
    SpriteStore* s = Store();
    ASSERT_TRUE(s->sheet && s->sheetSwapped && s->cursorImage);
    ASSERT_EQ(s->sheet->w, s->sheetSwapped->w);
    ASSERT_EQ(s->sheet->h, s->sheetSwapped->h);
    ASSERT_EQ(s->sheet->format->BitsPerPixel, s->sheetSwapped->format->BitsPerPixel);
    // Only the plain sheet and the cursor picture carry a colour key, the cursor's being magenta
    // in its own format.
    EXPECT_TRUE(s->sheet->flags & SDL_SRCCOLORKEY);
    EXPECT_FALSE(s->sheetSwapped->flags & SDL_SRCCOLORKEY);
    EXPECT_TRUE(s->cursorImage->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(Rgb(s->cursorImage, 255, 0, 255), s->cursorImage->format->colorkey);

    // Pixels are compared as raw values in the plain sheet's format, which the asserts above back
    // by matching size and depth. All three counts must be non-zero, so the swap is seen both ways
    // and some pixels are seen to stay unchanged.
    Uint32 blue = Rgb(s->sheet, 68, 68, 237), green = Rgb(s->sheet, 0, 179, 0);
    int blues = 0, greens = 0, others = 0;
    for (int y = 0; y < s->sheet->h; ++y)
        for (int x = 0; x < s->sheet->w; ++x) {
            Uint32 a = Px(s->sheet, x, y), b = Px(s->sheetSwapped, x, y);
            if (a == blue) {
                ++blues;
                ASSERT_EQ(green, b) << x << "," << y;
            } else if (a == green) {
                ++greens;
                ASSERT_EQ(blue, b) << x << "," << y;
            } else {
                ++others;
                ASSERT_EQ(a, b) << x << "," << y;
            }
        }
    EXPECT_GT(blues, 0);
    EXPECT_GT(greens, 0);
    EXPECT_GT(others, 0);
}

TEST(SpriteStore, ViewerStaysInsideItsTables)
{
    SpriteStore* s = Store();
    // The viewer index wraps at both ends of the 31 tables: one step back from 0 gives 30 and one
    // step on from 30 gives 0. TestFrame stores 1000 as given, so drawing itself must stay inside
    // fallLeft's 4 frames, and again for the negative frame set after it.
    s->viewerAnimation = 0;
    s->TestSprite(-1);
    EXPECT_EQ(30, s->viewerAnimation);
    s->TestSprite(1);
    EXPECT_EQ(0, s->viewerAnimation);
    s->TestSprite(3);
    EXPECT_EQ(3, s->viewerAnimation);
    EXPECT_EQ(0, s->viewerFrame);
    s->TestFrame(1000);
    EXPECT_EQ(1000, s->viewerFrame);
    SDL_Surface* screen = MakeSurface(200, 120);
    s->DrawAnimations(screen); // fallLeft has 4 frames; 1000 is far past them
    s->TestFrame(-1003);
    s->DrawAnimations(screen);
    s->DrawTestAnimationBlocks(screen);
    EXPECT_TRUE(IsRgb(screen, 20, 0, 200, 200, 0)); // walkRight frame 0's outline corner
    SDL_FreeSurface(screen);
}

// A sheet smaller than its frame tables would make every mask cut nothing:
// it stops the program with its size and name, as a missing sheet does. One
// pixel short in either direction is enough (the other tests load a sheet of
// exactly the size needed).
TEST(SpriteStoreDeathTest, SheetSmallerThanItsFramesStopsWithItsSize)
{
    // Each case writes, in its own folder, a sheet of the given size beside a cursor picture of
    // the right size, so only the sheet's size can stop the constructor: one far too small, one a
    // column short, one a row short.
    std::string folder = ScratchFolder::Current()->EmptyFolder() + "/small";
    std::filesystem::create_directories(folder + "/data/graphics");
    struct Case {
        int w, h;
    };
    const Case cases[] = {
        {100, 50},
        {SpriteStore::MIN_SHEET_W - 1, SpriteStore::MIN_SHEET_H},
        {SpriteStore::MIN_SHEET_W, SpriteStore::MIN_SHEET_H - 1},
    };
    for (const Case& c : cases) {
        WriteSheet(folder + "/data/graphics/sprites.png", c.w, c.h);
        WritePlain(folder + "/data/graphics/cursors.png", 28, 58, 255, 0, 255);
        std::string size = std::to_string(c.w) + " by " + std::to_string(c.h);
        // The child sends stdout to stderr because EXPECT_EXIT matches only stderr, then moves
        // into the folder so the relative data/ paths resolve there. A failed chdir exits with 3
        // and a constructor that returns exits with 0, both failing the check for code 1. The
        // expected text fixes the needed size at 318 by 353.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                if (chdir(folder.c_str()) != 0) _exit(3);
                new SpriteStore();
                _exit(0);
            },
            testing::ExitedWithCode(1),
            "data/graphics/sprites.png is " + size +
                ", smaller than the 318 by 353 its frames need\n.*cannot go on without the picture "
                "data/graphics/sprites.png")
            << size;
    }
}

TEST(SpriteStoreDeathTest, MissingPicturesStopWithTheirNames)
{
    // An empty folder holds no sheet, so the sheet is the picture named.
    std::string folder = ScratchFolder::Current()->EmptyFolder();
    EXPECT_EXIT(
        {
            dup2(2, 1);
            if (chdir(folder.c_str()) != 0) _exit(3);
            new SpriteStore();
            _exit(0);
        },
        testing::ExitedWithCode(1), "cannot go on without the picture data/graphics/sprites.png");
    std::string sheetOnly = folder + "/sheet_only";
    std::filesystem::create_directories(sheetOnly + "/data/graphics");
    // A copy of the sheet from the working directory's data/ lets loading get past the sheet, so
    // the cursors picture is the one named, the sheet being loaded before it.
    std::filesystem::copy_file("data/graphics/sprites.png", sheetOnly + "/data/graphics/sprites.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            if (chdir(sheetOnly.c_str()) != 0) _exit(3);
            new SpriteStore();
            _exit(0);
        },
        testing::ExitedWithCode(1), "cannot go on without the picture data/graphics/cursors.png");
}
