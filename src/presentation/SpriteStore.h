// Every trundlet picture: the sprite sheet, its copy in the second player's
// colours, the cursor image, and the fixed frame tables that say where each
// animation frame lies in the sheet and where it is drawn.
#ifndef PRESENTATION_SPRITESTORE_H
#define PRESENTATION_SPRITESTORE_H

#include <SDL.h>
#include <vector>

class GraphicsUtility;
class FontRenderer;

class SpriteStore {
public:
    struct AnimObject {
        SDL_Rect sheetRect; // sheet pixels
        int offsetX;        // sheet pixels; times the zoom, added to the trundlet's x
        int offsetY;        // sheet pixels; times the zoom, added to the trundlet's y
    };

    // Frame counts, one per table; a table is indexed by the trundlet's frame number.
    static constexpr int WALK_FRAMES = 8;
    static constexpr int FALL_FRAMES = 4;
    static constexpr int DIG_FRAMES = 16;
    static constexpr int BASH_FRAMES = 32;
    static constexpr int BUILD_FRAMES = 16;
    static constexpr int BLOCK_FRAMES = 16;
    static constexpr int BOMBER_WARNING_FRAMES = 16;
    static constexpr int MINE_FRAMES = 24;
    static constexpr int COUNTDOWN_DIGITS = 7;
    static constexpr int SPLAT_FRAMES = 16;
    static constexpr int FLOAT_FRAMES = 8;
    static constexpr int FLOAT_OPEN_FRAMES = 4;
    static constexpr int SHRUG_FRAMES = 7;
    static constexpr int CLIMB_FRAMES = 8;
    static constexpr int DROWN_FRAMES = 16;
    static constexpr int BURN_FRAMES = 16;
    static constexpr int HOIST_FRAMES = 8;
    static constexpr int GOING_HOME_FRAMES = 7;
    static constexpr int CURSOR_COUNT = 2;
    static constexpr int DIG_MASKS = 4;
    static constexpr int VIEWER_TABLES = 31;

    // Sheet colours: the first player's blue and the second player's green
    // swap in sheetSwapped; mask rectangles erase their pixels of MASK colour.
    static constexpr Uint8 BLUE_R = 68, BLUE_G = 68, BLUE_B = 237;
    static constexpr Uint8 GREEN_R = 0, GREEN_G = 179, GREEN_B = 0;
    static constexpr Uint8 MASK_R = 95, MASK_G = 99, MASK_B = 255;

    // Every table's rectangle must fit in the sheet.
    static constexpr int MIN_SHEET_W = 318;
    static constexpr int MIN_SHEET_H = 353;

    std::vector<AnimObject*> animations; // first entries of the viewer's 31 tables
    std::vector<int> animationLengths;   // frames of each entry of animations, so the viewer stays inside

    AnimObject walkRight[WALK_FRAMES];
    AnimObject walkLeft[WALK_FRAMES];
    AnimObject fallLeft[FALL_FRAMES];
    AnimObject fallRight[FALL_FRAMES];
    AnimObject digger[DIG_FRAMES];
    AnimObject bashRight[BASH_FRAMES];
    AnimObject bashLeft[BASH_FRAMES];
    AnimObject buildRight[BUILD_FRAMES];
    AnimObject buildLeft[BUILD_FRAMES];
    AnimObject blocker[BLOCK_FRAMES];
    AnimObject bomberWarning[BOMBER_WARNING_FRAMES];
    AnimObject mineRight[MINE_FRAMES];
    AnimObject mineLeft[MINE_FRAMES];
    AnimObject countdownDigits[COUNTDOWN_DIGITS];
    AnimObject splatter[SPLAT_FRAMES];
    AnimObject floatRight[FLOAT_FRAMES];
    AnimObject floatLeft[FLOAT_FRAMES];
    AnimObject floatOpenRight[FLOAT_OPEN_FRAMES];
    AnimObject floatOpenLeft[FLOAT_OPEN_FRAMES];
    AnimObject shrugRight[SHRUG_FRAMES];
    AnimObject shrugLeft[SHRUG_FRAMES];
    AnimObject climbRight[CLIMB_FRAMES];
    AnimObject climbLeft[CLIMB_FRAMES];
    AnimObject drowner[DROWN_FRAMES];
    AnimObject burner[BURN_FRAMES];
    AnimObject hoistRight[HOIST_FRAMES];
    AnimObject hoistLeft[HOIST_FRAMES];
    AnimObject goingHomeRight[GOING_HOME_FRAMES];
    AnimObject goingHomeLeft[GOING_HOME_FRAMES];
    AnimObject explosionMask;
    AnimObject cursorRects[CURSOR_COUNT]; // in cursorImage: 0 plain, 1 a trundlet under the pointer
    AnimObject digMaskLeft[DIG_MASKS];
    AnimObject digMaskRight[DIG_MASKS];
    AnimObject explosionImage;

    SDL_Surface* sheet;        // "data/graphics/sprites.png", display format
    SDL_Surface* sheetSwapped; // the same with blue and green exchanged, for the second player
    SDL_Surface* cursorImage;  // "data/graphics/cursors.png"
    GraphicsUtility* utility;
    int viewerOffsetY;   // screen pixels, animation viewer
    int viewerFrame;     // animation viewer, unbounded
    int viewerAnimation; // index into animations
    FontRenderer* fontRenderer;

    SpriteStore();
    virtual ~SpriteStore();

    void SetAnimations(const char* sheetFile);

    // The animation viewer, a development aid.
    void TestFrame(int n);
    void TestSprite(int n);
    void DrawAnimations(SDL_Surface* surface);
    void DrawTestAnimationBlocks(SDL_Surface* surface);
};

#endif
