// Drawing one frame of the level in play: the level's objects under the
// terrain, the one-way arrows, the status panel, the trundlets with their
// countdowns and explosions, the two-player home totals and the cursor.
// Drawing leaves the simulation alone; it only marks the mini-map and plays
// the samples tied to particular animation frames.
#include "play/Game.h"

#include "presentation/SamplePlayer.h"
#include "presentation/SpriteStore.h"
#include "presentation/StatusPanel.h"
#include "world/GraphicsUtility.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {
// The sky behind the level, where neither terrain nor objects are.
const Uint8 SKY_R = 0, SKY_G = 0, SKY_B = 51;

// In the two-player game nothing is drawn over the home totals' strip at
// the left of the view.
const int TOTALS_STRIP_RIGHT = 58;      // window pixels

// Where the extra pictures sit against the trundlet, level pixels (times zoom).
const int COUNTDOWN_RISE = 6;           // the digit above the head
const int EXPLOSION_LEFT = 16;
const int EXPLOSION_RISE = 10;

// The selection cursor over an inspected trundlet, window pixels from its sprite.
const int INSPECT_CURSOR_LEFT = 4;
const int INSPECT_CURSOR_RISE = 2;

const int CURSOR_PLAIN = 0;
const int CURSOR_SELECT = 1;

// The explosion picture shows on the first drawn frame of the explosion.
const int FIRST_EXPLOSION_FRAME = 1;

// A countdown below this shows no digit: the trundlet is about to burst.
const int COUNTDOWN_SHOWN_ABOVE = 1;
const int NOT_COUNTING = -2;

// When a picture's sample plays.
enum SoundCue {
    CUE_NONE,
    CUE_RUN_OUT,    // a builder with its last bricks
    CUE_FIRST_FRAME // the animation's frame 0
};

// One animation as the drawing picks it by state.
struct Pose {
    SpriteStore::AnimObject* table; // null: nothing to draw and no mark (an exploding trundlet)
    int frames;                     // entries of the table
    StatusPanel::DrawMode mark;
    SoundCue cue;
    Sample sample;
};

Pose MakePose(SpriteStore::AnimObject* table, int frames, StatusPanel::DrawMode mark,
              SoundCue cue = CUE_NONE, Sample sample = SFX_MOUSEPRE)
{
    Pose p;
    p.table = table;
    p.frames = frames;
    p.mark = mark;
    p.cue = cue;
    p.sample = sample;
    return p;
}

// The first listed activity the state holds decides the picture, so a
// walking bomber shows as a walker with its digit above it.
Pose PoseOf(SpriteStore* sprites, Trundlet* t, int s)
{
    bool right = (s & STATE_FACING_RIGHT) != 0;
    SpriteStore* p = sprites;
    if (s & STATE_WALKING)
        return MakePose(right ? p->walkRight : p->walkLeft, SpriteStore::WALK_FRAMES, StatusPanel::MARK_ONLY);
    if (s & STATE_DIGGING)
        return MakePose(p->digger, SpriteStore::DIG_FRAMES, StatusPanel::MARK_REMOVE_TERRAIN);
    if (s & STATE_BUILDING)
        return MakePose(right ? p->buildRight : p->buildLeft, SpriteStore::BUILD_FRAMES,
                        StatusPanel::MARK_ADD_TERRAIN, CUE_RUN_OUT, SFX_TING);
    if (s & STATE_CLIMBING)
        return MakePose(right ? p->climbRight : p->climbLeft, SpriteStore::CLIMB_FRAMES, StatusPanel::MARK_ONLY);
    if (s & STATE_HOISTING)
        return MakePose(right ? p->hoistRight : p->hoistLeft, SpriteStore::HOIST_FRAMES, StatusPanel::MARK_ONLY);
    if (s & STATE_BLOCKING)
        return MakePose(p->blocker, SpriteStore::BLOCK_FRAMES, StatusPanel::MARK_ONLY);
    if (s & STATE_FALLING) {
        if ((s & STATE_FLOATER) && t->FallingFarEnoughToOpenBrolly()) {
            if (s & STATE_UMBRELLA_OPENING)
                return MakePose(right ? p->floatOpenRight : p->floatOpenLeft, SpriteStore::FLOAT_OPEN_FRAMES,
                                StatusPanel::MARK_ONLY);
            return MakePose(right ? p->floatRight : p->floatLeft, SpriteStore::FLOAT_FRAMES, StatusPanel::MARK_ONLY);
        }
        return MakePose(right ? p->fallRight : p->fallLeft, SpriteStore::FALL_FRAMES, StatusPanel::MARK_ONLY);
    }
    if (s & STATE_BASHING)
        return MakePose(right ? p->bashRight : p->bashLeft, SpriteStore::BASH_FRAMES, StatusPanel::MARK_REMOVE_TERRAIN);
    if (s & STATE_MINING)
        return MakePose(right ? p->mineRight : p->mineLeft, SpriteStore::MINE_FRAMES, StatusPanel::MARK_REMOVE_TERRAIN);
    if (s & STATE_SHRUGGING)
        return MakePose(right ? p->shrugRight : p->shrugLeft, SpriteStore::SHRUG_FRAMES, StatusPanel::MARK_ONLY);
    if (s & STATE_SPLATTING)
        return MakePose(p->splatter, SpriteStore::SPLAT_FRAMES, StatusPanel::MARK_ONLY, CUE_FIRST_FRAME, SFX_SPLAT);
    if (s & STATE_BOMBER)
        return MakePose(p->bomberWarning, SpriteStore::BOMBER_WARNING_FRAMES, StatusPanel::MARK_ONLY);
    if (s & STATE_EXITING)
        return MakePose(right ? p->goingHomeRight : p->goingHomeLeft, SpriteStore::GOING_HOME_FRAMES,
                        StatusPanel::MARK_ONLY);
    if (s & STATE_DROWNING)
        return MakePose(p->drowner, SpriteStore::DROWN_FRAMES, StatusPanel::MARK_ONLY, CUE_FIRST_FRAME, SFX_SPLASH);
    if (s & STATE_BURNING)
        return MakePose(p->burner, SpriteStore::BURN_FRAMES, StatusPanel::MARK_ONLY, CUE_FIRST_FRAME, SFX_FIRE);
    return MakePose(NULL, 0, StatusPanel::MARK_ONLY);
}
}

void Game::Draw(SDL_Surface* screen)
{
    if (screen == NULL)
        return;
    // The objects are placed against the view; give it to the level here as
    // well, so a frame drawn before the pointer first moves is placed right.
    currentLevel->SetViewPort(&statusPanel->viewport);
    Uint32 sky = SDL_MapRGB(screen->format, SKY_R, SKY_G, SKY_B);
    // Sky, the objects under the terrain, the terrain; in one pass where it can be.
    if (!currentLevel->DrawViewOverSky(screen, playArea, sky)) {
        utility->FillRect(screen, playArea, sky);
        currentLevel->DrawExitsEntrancesWater(screen, NULL);
        utility->apply_surface(0, 0, currentLevel->GetBackground(), screen, &statusPanel->viewport);
    }
    currentLevel->RenderAllOneWayIndicators(screen);
    statusPanel->Draw(screen);
    DrawTrundlets(screen);
    statusPanel->DrawTotals(screen);
}

void Game::DrawTrundlets(SDL_Surface* screen)
{
    if (screen == NULL)
        return;
    SDL_Rect* view = &statusPanel->viewport;
    bool twoPlayer = gameType != StatusPanel::ONE_PLAYER;
    drawnCount = 0;
    for (int i = 0; i < SLOT_COUNT; i++) {
        Trundlet* t = trundlets[i];
        int s = t->state;
        if (s == 0 || (s & STATE_SAVED))
            continue;
        int x = t->position->x;
        int y = t->position->y;
        int frame = (Sint16)t->GetFrame();

        Pose pose = PoseOf(spriteStore, t, s);
        if (pose.table != NULL) {
            // Played on every draw that meets the cue: a picture held at
            // frame 0 repeats its sample, each play cutting the last.
            if ((pose.cue == CUE_RUN_OUT && t->GetBuilderRunOut()) || (pose.cue == CUE_FIRST_FRAME && frame == 0))
                samplePlayer->PlaySample(pose.sample);
            // Frames come from the trundlet's own counter; one outside its
            // table is not drawn rather than read from beside the table.
            if (frame >= 0 && frame < pose.frames) {
                SpriteStore::AnimObject* a = &pose.table[frame];
                int sx = x + zoom * a->offsetX - view->x;
                int sy = y + zoom * a->offsetY - view->y;
                int leftmost = (twoPlayer ? TOTALS_STRIP_RIGHT : 0) - t->GetWidth();
                if (sx < playArea.w && sx > leftmost && sy > 0 && sy < playArea.h) {
                    SDL_Surface* sheet = (twoPlayer && t->GetPlayerNum() == 2) ? spriteStore->sheetSwapped
                                                                              : spriteStore->sheet;
                    utility->apply_surface_zoomed(sx, sy, sheet, screen, &a->sheetRect, zoom);
                    drawnCount++;
                    if (inspectMode && t == pickedTrundlet)
                        utility->apply_surface(sx - INSPECT_CURSOR_LEFT, sy - INSPECT_CURSOR_RISE,
                                               spriteStore->cursorImage, screen,
                                               &spriteStore->cursorRects[CURSOR_SELECT].sheetRect);
                }
            }
            statusPanel->DrawMarker(x, y, screen, pose.mark);
        }

        int digit = t->CountingDown();
        if (t->GetRawNukeCount() > COUNTDOWN_SHOWN_ABOVE && digit != NOT_COUNTING && !(s & STATE_EXPLODING) &&
            digit >= 0 && digit < SpriteStore::COUNTDOWN_DIGITS) {
            SpriteStore::AnimObject* d = &spriteStore->countdownDigits[digit];
            utility->apply_surface_zoomed(x + zoom * d->offsetX - view->x, y - COUNTDOWN_RISE * zoom - view->y,
                                          spriteStore->sheet, screen, &d->sheetRect, zoom);
        }

        if (s & STATE_EXPLODING) {
            if (t->DrawExplosion(screen, view, zoom * viewWidth, zoom * viewHeight) == FIRST_EXPLOSION_FRAME)
                utility->apply_surface_zoomed(x - EXPLOSION_LEFT * zoom - view->x, y - EXPLOSION_RISE * zoom - view->y,
                                              spriteStore->sheet, screen, &spriteStore->explosionImage.sheetRect,
                                              zoom);
        }
    }
}

void Game::DrawCursor(SDL_Surface* screen)
{
    if (screen == NULL)
        return;
    int which = (pickedTrundlet == NULL || inspectMode) ? CURSOR_PLAIN : CURSOR_SELECT;
    SpriteStore::AnimObject* c = &spriteStore->cursorRects[which];
    utility->apply_surface(mouseX - c->offsetX, mouseY - c->offsetY, spriteStore->cursorImage, screen, &c->sheetRect);
}
