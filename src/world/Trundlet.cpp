// A trundlet's state rules, skills, movement over the terrain and explosion.
// Everything here runs inside the simulation step except DrawExplosion, so
// two machines that run the same steps keep identical trundlets.
#include "world/Trundlet.h"

#include "world/GraphicsUtility.h"
#include "world/Random.h"

namespace {

// Last frame of each animation.
const short WALK_FRAME_MAX = 7;
const short FALL_FRAME_MAX = 3;
const short BUILD_FRAME_MAX = 15;
const short DIG_FRAME_MAX = 15;
const short BLOCK_FRAME_MAX = 15;
const short BASH_FRAME_MAX = 31;
const short MINE_FRAME_MAX = 23;
const short SPLAT_FRAME_MAX = 16;
const short EXIT_FRAME_MAX = 7;
const short DROWN_FRAME_MAX = 16;
const short BURN_FRAME_MAX = 16;
const short SHRUG_FRAME_MAX = 7;
// WARNING_FRAME_MAX equals NUKE_FRAME, so Nuke fires on the last frame of the warning animation
// that Move starts when the countdown reaches zero.
const short WARNING_FRAME_MAX = 16;
const short UMBRELLA_OPEN_FRAME_MAX = 3;
const short FLOAT_FRAME_MAX = 7;

// Frames on which a timed animation ends.
const int SPLAT_END_FRAME = 15;
const int SHRUG_END_FRAME = 7;
const int HOIST_END_FRAME = 7;
const int EXIT_LAST_FRAME = 6;    // saved once past it
const int DYING_LAST_FRAME = 15;  // drowned or burnt once past it

// rawNukeCount values that are not a countdown.
const short NUKE_WARNING = -1;
const short NUKE_NONE = -2;
const short NUKE_EXPLODED = -3;
// SetState gives a new bomber BOMBER_SECONDS * fps steps, which is 100 at the default 20 fps.
const int BOMBER_SECONDS = 5;

// Skill refusal masks: states in which the skill cannot be given.
const int CLIMBER_REFUSED = STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_HOISTING |
                            STATE_BURNING;
const int FLOATER_REFUSED = STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING | STATE_EXITING | STATE_BURNING;
const int DIGGER_BASHER_MINER_REFUSED = STATE_FALLING | STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING |
                                        STATE_EXITING | STATE_CLIMBING | STATE_HOISTING | STATE_BURNING;
// A bomber still counting down may block; its warning animation is refused
// separately.
const int BLOCKER_REFUSED = STATE_FALLING | STATE_SPLATTING | STATE_EXITING | STATE_CLIMBING | STATE_HOISTING |
                            STATE_BURNING;
const int NUKE_REFUSED = STATE_BOMBER | STATE_SPLATTING | STATE_EXITING | STATE_BURNING;
// Pins each refusal mask to a fixed value at build time, so changing a state bit or a mask stops
// the build until the expected values are updated too.
static_assert(CLIMBER_REFUSED == 0x140F00 && FLOATER_REFUSED == 0x100F00 &&
                  DIGGER_BASHER_MINER_REFUSED == 0x160F08 && BLOCKER_REFUSED == 0x160C08 &&
                  NUKE_REFUSED == 0x100D00,
              "both machines of a round must refuse the same skills");

// No skill reaches a trundlet that is exploding or already saved; the
// click handling never offers one, so this only stops a bad record from the
// other machine bringing such a trundlet back into play.
const int NEVER_SKILLED = STATE_EXPLODING | STATE_SAVED;

// What ClearTrundlet drops: the activities. Facing, the permanent skills, the
// countdown and the states that their own movers end are kept.
const int ACTIVITY_BITS = STATE_FALLING | STATE_DROWNING | STATE_WALKING | STATE_BUILDING |
                          STATE_BASHING | STATE_DIGGING | STATE_BLOCKING | STATE_MINING |
                          STATE_SHRUGGING | STATE_EXPLODING;

// A blocker stops these and sends them walking.
const int BLOCKER_STOPS = STATE_BASHING | STATE_MINING | STATE_DIGGING;

// Falls, in zoom-sized sub-steps.
const int FALL_SUBSTEPS = 3;
// Measured in fallDistance units, one per zoom-sized sub-step. Twenty fast steps of three reach
// exactly 60, so a plain faller landing on its 21st falling step or later splats.
const int SPLAT_DISTANCE = 60;          // a landing after more than this splats
const int FLOATER_FAST_DISTANCE = 32;   // a floater drops fast up to this
// A fall that starts at 0 reaches 30 after ten fast steps and 33 after eleven, so the slow floater
// phase always begins at exactly this distance.
const int UMBRELLA_START_DISTANCE = 33; // the umbrella begins to open here
const int BROLLY_DRAW_DISTANCE = 33;    // falling floaters are drawn with the umbrella beyond this
const int FLOATER_LEFT_PROBE_SHIFT = 4; // a floater facing left tests for ground this much further left

// Walking: the highest step climbed and the deepest drop walked, in zooms.
const int WALK_REACH = 6;
// WalkerMove tries step heights from WALK_STEP_BASE upwards, one zoom apart, below WALK_REACH
// zooms; at zoom 2 these are 2, 4, 6, 8 and 10.
const int WALK_STEP_BASE = 2; // the smallest step up

// Building.
const int BRICKS_PER_STAIRCASE = 12;
const int BRICK_FRAME = 9;
const int BRICK_STEP_FRAME = 15;
const int RUN_OUT_WARNING_BRICKS = 9; // the running-out sound plays beyond this
const int BUILDER_LOOKUP = 8;         // zooms of height the builder tests in front of it

// Bashing: the basher advances on two strokes of four frames per cycle and
// looks this many zooms ahead for something to bash.
const int BASH_STROKE_A_FIRST = 11;
const int BASH_STROKE_A_LAST = 14;
const int BASH_STROKE_B_FIRST = 27;
const int BASH_STROKE_B_LAST = 30;
const int BASH_REACH = 8;

// Digging: the frames on which the digger sinks.
const int DIG_SINK_FRAME_A = 0;
const int DIG_SINK_FRAME_B = 8;
const int DIG_SINK_FRAME_C = 15;

// Mining: the frames of its stroke.
const int MINE_SINK_FRAME = 0;
const int MINE_BACK_FRAME = 2;
const int MINE_FORWARD_FRAME = 4;
const int MINE_STEP_FRAME = 15;
const int MINED_LAST_FRAME = 3; // the mask is cut on frames 0 to this

// Explosion.
const uint32_t NUKE_SEED = 6031769u; // the same at every explosion on both machines
const int NUKE_FRAME = 16;
const int EXPLODED_FRAME = 17;
const int EXPLOSION_STEPS = 300;
// Offsets are drawn in whole pixels before scaling. The x draw gives 0 to 4, so after centring a
// particle starts up to 2 pixels either side of the trundlet's x.
const int PARTICLE_SPREAD_X = 5;   // draws of x offset, centred by PARTICLE_CENTRE_X
const int PARTICLE_CENTRE_X = 2;
const int PARTICLE_SPREAD_Y = 8;
const int PARTICLE_DROP_Y = 8;     // particles start this far below the trundlet's y
// Speed draws cover 0 to 349. Subtracting PARTICLE_SPEED_CENTRE gives horizontal speeds of -175 to
// 174 before the zoom factor is applied.
const int PARTICLE_SPEED_RANGE = 350;
const int PARTICLE_SPEED_CENTRE = 175;
const int PARTICLE_LIFE = 1500;
const int PARTICLE_LIFE_SPREAD = 10;
const int COLOUR_RANGE = 256;
const int PLAY_GRAVITY = 20;

// Blocker box and click box, in zooms around the trundlet's position.
const int BLOCKER_HALF_WIDTH = 4;
const int BLOCKER_BELOW = 4;
const int BLOCKER_FOOT_RAISE = 2; // terrain pixels
const int CLICK_LEFT = 8;
const int CLICK_RIGHT = 10;
const int CLICK_ABOVE = 4;
const int CLICK_BELOW = 8;

} // namespace

// Fixed-point factor for particles. Nuke multiplies positions by it and DrawExplosion divides them
// back, so a velocity of 174 * zoom 2 = 348 moves 3.48 pixels per step at a factor of 100.
int explodeScale = 100;

// Shared by every trundlet. Each constructor overwrites it, so the last trundlet built sets the
// zoom that all of them move and test with.
int Trundlet::zoom = 2;
// Steps per second for the bomber countdown: SetState gives a bomber 5 * fps steps, and
// CountingDown divides by fps to show whole seconds.
short Trundlet::fps = 20;
// Refusal mask for the builder skill; SetToBuilder adds STATE_CLIMBING to it. Because it is a
// plain static, changing it changes which trundlets accept the builder skill.
int Trundlet::NoCanDo = STATE_FALLING | STATE_BOMBER | STATE_BLOCKING | STATE_SPLATTING |
                        STATE_DROWNING | STATE_BURNING;
// One gravity vector for all trundlets, added to every particle's velocity on each Exploding step.
// It stays (0, 0) until a SetDead call sets it downward.
Vector2D* Trundlet::gravity = new Vector2D{0, 0};
GraphicsUtility* Trundlet::util = GraphicsUtility::Instance();

// Leaves the trundlet unused (state 0), so SetAlive must be called before it moves. The position
// vector is allocated here and deleted by the destructor. Particles start with life 0, so
// DrawExplosion skips them until an explosion.
Trundlet::Trundlet(int width, int height, int x, int y, int zoom)
{
    this->width = width;
    this->height = height;
    position = new Vector2D{x, y};
    playerNum = 1;
    Trundlet::zoom = zoom;
    // Defined starting values; SetAlive sets what movement needs.
    pingPongAnimState = false;
    animInc = 1;
    frame = 0;
    state = 0;
    frameMax = 0;
    blockBuiltCount = 0;
    rawNukeCount = NUKE_NONE;
    fallDistance = 0;
    explosionFrame = 0;
    inThisTrundletIndex = -1;
    for (int i = 0; i < PARTICLE_COUNT; i++) {
        particles[i].position = Vector2D{0, 0};
        particles[i].velocity = Vector2D{0, 0};
        particles[i].life = 0;
        particles[i].colour = 0;
    }
    SetState(0);
}

Trundlet::~Trundlet()
{
    delete position;
}

int Trundlet::GetState()
{
    return state;
}

bool Trundlet::GetAliveState()
{
    // Any nonzero state counts, including a saved or exploding trundlet. Only 0, which SetDead,
    // Splatter or the end of an explosion sets, frees the slot.
    return state != 0;
}

void Trundlet::ClearTrundlet()
{
    state &= ~ACTIVITY_BITS;
}

// Every change of activity goes through here: ClearTrundlet drops the current activity, the new
// bit is added, and the animation restarts at frame 0.
void Trundlet::Start(int bit)
{
    ClearTrundlet();
    state |= bit;
    frame = 0;
}

void Trundlet::Walk()
{
    SetState(STATE_WALKING);
}

void Trundlet::SetState(int bit)
{
    // These resets run before the duplicate checks, so asking again for a state the trundlet
    // already has still ends a ping-pong animation such as floating.
    pingPongAnimState = false;
    animInc = 1;
    if (bit == 0) {
        state = 0;
        return;
    }
    // The first rule whose bit the argument holds decides; a bit the
    // trundlet already has is not started again.
    if (bit & STATE_WALKING) {
        if (state & STATE_WALKING) return;
        Start(STATE_WALKING);
        fallDistance = 0;
        // A walking bomber keeps its countdown; any other trundlet that starts walking loses
        // whatever count it had.
        if (!(state & STATE_BOMBER)) rawNukeCount = NUKE_NONE;
        frameMax = WALK_FRAME_MAX;
    } else if (bit & STATE_DIGGING) {
        if (state & STATE_DIGGING) return;
        Start(STATE_DIGGING);
        frameMax = DIG_FRAME_MAX;
    } else if (bit & STATE_BUILDING) {
        if (state & STATE_BUILDING) return;
        Start(STATE_BUILDING);
        blockBuiltCount = 0;
        frameMax = BUILD_FRAME_MAX;
    } else if (bit & STATE_BLOCKING) {
        if (state & STATE_BLOCKING) return;
        Start(STATE_BLOCKING);
        frameMax = BLOCK_FRAME_MAX;
    } else if (bit & STATE_BASHING) {
        if (state & STATE_BASHING) return;
        Start(STATE_BASHING);
        frameMax = BASH_FRAME_MAX;
    } else if (bit & STATE_MINING) {
        if (state & STATE_MINING) return;
        Start(STATE_MINING);
        frameMax = MINE_FRAME_MAX;
    } else if (bit == STATE_SPLATTING) {
        if (state & STATE_SPLATTING) return;
        Start(STATE_SPLATTING);
        frameMax = SPLAT_FRAME_MAX;
    } else if (bit & STATE_FALLING) {
        if (state & STATE_FALLING) return;
        Start(STATE_FALLING);
        fallDistance = 0;
        frameMax = FALL_FRAME_MAX;
    } else if (bit & STATE_EXITING) {
        if (state & STATE_EXITING) return;
        Start(STATE_EXITING);
        frameMax = EXIT_FRAME_MAX;
    } else if (bit & STATE_DROWNING) {
        if (state & STATE_DROWNING) return;
        Start(STATE_DROWNING);
        frameMax = DROWN_FRAME_MAX;
    } else if (bit & STATE_BURNING) {
        if (state & STATE_BURNING) return;
        Start(STATE_BURNING);
        frameMax = BURN_FRAME_MAX;
    } else if (bit & STATE_BOMBER) {
        if (state & STATE_BOMBER) return;
        // There is no Start call here: the bomber bit is added beside the current activity, which
        // carries on, and frame is left alone.
        state |= STATE_BOMBER;
        rawNukeCount = (short)(BOMBER_SECONDS * fps);
    } else if (bit & STATE_SHRUGGING) {
        if (state & STATE_SHRUGGING) return;
        Start(STATE_SHRUGGING);
        frameMax = SHRUG_FRAME_MAX;
    } else if (bit & STATE_FLOATER) {
        state |= STATE_FLOATER;
    } else if (bit & STATE_CLIMBER) {
        state |= STATE_CLIMBER;
    }
}

int Trundlet::ChangeDirection()
{
    // With neither facing bit set, the else branch makes the trundlet face left.
    if (state & STATE_FACING_LEFT) {
        state &= ~STATE_FACING_LEFT;
        state |= STATE_FACING_RIGHT;
    } else {
        state &= ~STATE_FACING_RIGHT;
        state |= STATE_FACING_LEFT;
    }
    return state;
}

bool Trundlet::Refuses(int mask, int ownBit)
{
    // A skill is refused when the trundlet is in any state of the mask, already has the skill's
    // own bit, or is exploding or saved.
    return (state & (mask | ownBit | NEVER_SKILLED)) != 0;
}

bool Trundlet::SetToClimber()
{
    // State 0 is an unused slot, so each SetTo method refuses it before testing any mask.
    if (state == 0 || Refuses(CLIMBER_REFUSED, STATE_CLIMBER)) return false;
    SetState(STATE_CLIMBER);
    return true;
}

bool Trundlet::SetToFloater()
{
    if (state == 0 || Refuses(FLOATER_REFUSED, STATE_FLOATER)) return false;
    SetState(STATE_FLOATER);
    return true;
}

bool Trundlet::SetToBuilder()
{
    if (state == 0 || Refuses(NoCanDo | STATE_CLIMBING, STATE_BUILDING)) return false;
    SetState(STATE_BUILDING);
    return true;
}

bool Trundlet::SetToBasher()
{
    if (state == 0 || Refuses(DIGGER_BASHER_MINER_REFUSED, STATE_BASHING)) return false;
    SetState(STATE_BASHING);
    return true;
}

bool Trundlet::SetToMiner()
{
    if (state == 0 || Refuses(DIGGER_BASHER_MINER_REFUSED, STATE_MINING)) return false;
    SetState(STATE_MINING);
    return true;
}

bool Trundlet::SetToDigger()
{
    if (state == 0 || Refuses(DIGGER_BASHER_MINER_REFUSED, STATE_DIGGING)) return false;
    SetState(STATE_DIGGING);
    return true;
}

bool Trundlet::SetToBlocker()
{
    // A bomber still counting down may block; one in its warning animation
    // (the bomber bit alone) may not.
    if (state == 0 || state == STATE_BOMBER || Refuses(BLOCKER_REFUSED, STATE_BLOCKING)) return false;
    SetState(STATE_BLOCKING);
    return true;
}

bool Trundlet::SetToNuke()
{
    if (state == 0 || Refuses(NUKE_REFUSED, STATE_BOMBER)) return false;
    SetState(STATE_BOMBER);
    return true;
}

void Trundlet::SetToWalker()
{
    SetState(STATE_WALKING);
}

void Trundlet::SetAlive(short x, short y)
{
    // The entry sequence works like this. The state becomes facing right, and
    // SetState(STATE_WALKING) clears fallDistance and the countdown. SetState(STATE_FALLING) then
    // drops walking through Start, so the trundlet enters play falling, facing right, with no
    // bomb.
    state = STATE_FACING_RIGHT;
    SetState(STATE_WALKING);
    SetState(STATE_FALLING);
    animInc = 1;
    frame = 0;
    explosionFrame = 0;
    position->x = x;
    position->y = y;
    inThisTrundletIndex = -1;
}

void Trundlet::SetDead()
{
    frame = 0;
    explosionFrame = 0;
    gravity->x = 0;
    // Besides freeing the slot, this is where the shared gravity gets its downward value for later
    // explosions.
    gravity->y = PLAY_GRAVITY;
    rawNukeCount = NUKE_NONE;
    pingPongAnimState = false;
    animInc = 1;
    state = 0;
}

void Trundlet::SetGoingHome()
{
    // Exiting is set first. The bomber and exploding bits are then removed, so the countdown in
    // Move cannot blow up a trundlet on its way out.
    SetState(STATE_EXITING);
    state &= ~(STATE_BOMBER | STATE_EXPLODING);
    rawNukeCount = NUKE_NONE;
}

void Trundlet::SetDrowning()
{
    SetState(STATE_DROWNING);
    state &= ~STATE_BOMBER;
    rawNukeCount = NUKE_NONE;
}

void Trundlet::SetBurning()
{
    SetState(STATE_BURNING);
    state &= ~STATE_BOMBER;
    rawNukeCount = NUKE_NONE;
}

void Trundlet::CheckForBlocker(Trundlet* other, int index)
{
    // Only a non-blocker reacts, and only to a blocking other. The box spans 4 zooms either side
    // of the blocker's x and runs from its top to 4 zooms below its height. It is tested against
    // this trundlet's foot, two pixels above its feet; at zoom 2 a blocker at x 100 covers x 92 to
    // 108.
    if (!other || !(other->state & STATE_BLOCKING) || (state & STATE_BLOCKING)) return;
    int z = zoom;
    int sx = (Sint16)position->x;
    int foot = (Sint16)(position->y + height - BLOCKER_FOOT_RAISE);
    int ox = other->position->x;
    int oy = other->position->y;
    bool inside = ox - BLOCKER_HALF_WIDTH * z <= sx && sx <= ox + BLOCKER_HALF_WIDTH * z && oy <= foot &&
                  foot <= oy + height + BLOCKER_BELOW * z;
    if (!inside) {
        // Leaving the box forgets the contact only if it was this blocker, so a remembered contact
        // with another blocker is kept.
        if (inThisTrundletIndex == index) inThisTrundletIndex = -1;
        return;
    }
    if (state & BLOCKER_STOPS) {
        state &= ~BLOCKER_STOPS;
        Walk();
    }
    // Turn once per contact, not on every step spent inside the box.
    if (inThisTrundletIndex == -1) {
        // Turns the trundlet to face away from the blocker's x; a trundlet exactly level with it
        // keeps its direction.
        if (sx > ox && (state & STATE_FACING_LEFT)) ChangeDirection();
        else if (sx < ox && (state & STATE_FACING_RIGHT)) ChangeDirection();
        inThisTrundletIndex = index;
    }
}

void Trundlet::AnimateFrame()
{
    // Looping animations run 0 to frameMax and back to 0. In ping-pong mode with frameMax 7 the
    // frames run 0..7, 7, 6..0, 0, 1 and so on.
    frame += animInc;
    if (pingPongAnimState) {
        // Each end frame shows twice as the direction turns.
        if (frame > frameMax) {
            animInc = -animInc;
            frame = frameMax;
        } else if (frame < 0) {
            animInc = -animInc;
            frame = 0;
        }
    } else if (frame > frameMax) {
        frame = 0;
    }
}

int Trundlet::GetRawNukeCount()
{
    return rawNukeCount;
}

int Trundlet::CountingDown()
{
    // Returns whole seconds left, truncated: 100 steps gives 5, 99 gives 4 and 19 gives 0. During
    // the warning (-1) and after the explosion (-3) the division also gives 0; only NUKE_NONE
    // passes through unchanged.
    if (rawNukeCount == NUKE_NONE) return NUKE_NONE;
    return rawNukeCount / fps;
}

int Trundlet::GetFrame()
{
    return frame;
}

int Trundlet::GetWidth()
{
    return width;
}

int Trundlet::GetHeight()
{
    return height;
}

int Trundlet::GetPlayerNum()
{
    return playerNum;
}

void Trundlet::SetPlayerNum(int num)
{
    playerNum = num;
}

bool Trundlet::GetBuilderRunOut()
{
    // True on the brick frame once blockBuiltCount exceeds 9, which happens only near the end of a
    // 12-brick staircase.
    return (state & STATE_BUILDING) && frame == BRICK_FRAME && blockBuiltCount > RUN_OUT_WARNING_BRICKS;
}

bool Trundlet::FallingFarEnoughToOpenBrolly()
{
    return fallDistance > BROLLY_DRAW_DISTANCE;
}

bool Trundlet::Mined()
{
    return (state & STATE_MINING) && frame >= 0 && frame <= MINED_LAST_FRAME;
}

bool Trundlet::ShallIDrawExplosion()
{
    // Nuke sets explosionFrame to 0 and the same Move then runs Exploding, which makes it 1, so
    // this is true only for an explosion's first step.
    return explosionFrame == 1;
}

bool Trundlet::ShallIBuildBlock()
{
    // Tests only the frame and not the building bit, so it is also true for a trundlet in any
    // other animation on frame 9.
    return frame == BRICK_FRAME;
}

bool Trundlet::IsPointWithin(int x, int y)
{
    int z = zoom;
    int px = position->x;
    int py = position->y;
    // The click box runs from 8 zooms left of x to 10 zooms right, and from 4 zooms above y to 8
    // zooms below the feet. At zoom 2 and x 100, that is x 84 to 120.
    return px - CLICK_LEFT * z <= x && x <= px + CLICK_RIGHT * z && py - CLICK_ABOVE * z <= y &&
           y <= py + height + CLICK_BELOW * z;
}

void Trundlet::Splatter()
{
    // Frees the slot on frame 15 of the 0-to-16 splat animation.
    if (frame == SPLAT_END_FRAME) state = 0;
}

int Trundlet::getRadius()
{
    return width / 2;
}

int Trundlet::GetX()
{
    return position->x;
}

int Trundlet::GetY()
{
    return position->y;
}

void Trundlet::SetX(int x)
{
    position->x = x;
}

void Trundlet::SetY(int y)
{
    position->y = y;
}

int Trundlet::GetAnimInc()
{
    return animInc;
}

int Trundlet::GetFrameMax()
{
    return frameMax;
}

int Trundlet::GetBlockBuiltCount()
{
    return blockBuiltCount;
}

int Trundlet::GetFallDistance()
{
    return fallDistance;
}

int Trundlet::GetExplosionFrame()
{
    return explosionFrame;
}

int Trundlet::GetInThisTrundletIndex()
{
    return inThisTrundletIndex;
}

bool Trundlet::GetPingPongAnimState()
{
    return pingPongAnimState;
}

void Trundlet::MakeEqualTo(Trundlet* other)
{
    // Copies every simulated field except width, height and the particles. The position values are
    // copied into this trundlet's own vector; the pointer is not shared.
    position->x = other->position->x;
    position->y = other->position->y;
    pingPongAnimState = other->pingPongAnimState;
    playerNum = other->playerNum;
    animInc = other->animInc;
    frame = other->frame;
    state = other->state;
    frameMax = other->frameMax;
    blockBuiltCount = other->blockBuiltCount;
    rawNukeCount = other->rawNukeCount;
    fallDistance = other->fallDistance;
    explosionFrame = other->explosionFrame;
    inThisTrundletIndex = other->inThisTrundletIndex;
}

// ---------------------------------------------------------------------------
// Movement

bool Trundlet::TestPixel(SDL_Surface* terrain, int x, int y)
{
    // Any nonzero pixel on the terrain surface counts as solid.
    return util->getpixel(terrain, x, y) != 0;
}

bool Trundlet::CheckFloor(int dx, int dy, SDL_Surface* terrain)
{
    return TestPixel(terrain, position->x + dx, position->y + height + dy);
}

bool Trundlet::CheckHeadHit(SDL_Surface* terrain, int bit)
{
    // Tests the pixel at the trundlet's position. If it is terrain, the given activity bit is
    // dropped and the trundlet walks and turns back.
    if (!TestPixel(terrain, position->x, position->y)) return false;
    state &= ~bit;
    Walk();
    ChangeDirection();
    return true;
}

void Trundlet::Move(SDL_Surface* terrain)
{
    // The countdown runs before the activity step. It counts 100 steps down to 0, takes one step
    // to enter the warning, then calls Nuke on each step until the warning animation reaches frame
    // 16.
    if (state & STATE_BOMBER) {
        if (rawNukeCount > 0) {
            rawNukeCount--;
        } else if (rawNukeCount == 0) {
            // The warning animation: everything else is dropped, so the
            // trundlet stands still wherever it is, even in mid-air.
            state = STATE_BOMBER;
            frame = 0;
            frameMax = WARNING_FRAME_MAX;
            rawNukeCount = NUKE_WARNING;
        } else if (rawNukeCount == NUKE_WARNING) {
            Nuke(terrain);
        }
    }

    // Checked after the countdown, so in the step where Nuke fires the particles already move
    // once.
    if (state & STATE_EXPLODING) {
        Exploding();
        return;
    }

    // Exactly one branch runs per step, in this priority order, chosen from the state as it was
    // before the mover changed it.
    int s = state;
    int z = zoom;
    if (s & STATE_WALKING) {
        WalkerMove(terrain);
    } else if (s & STATE_DIGGING) {
        DigDown(terrain);
    } else if (s & STATE_BUILDING) {
        Build(terrain);
    } else if (s & STATE_BLOCKING) {
        if (!CheckFloor(0, z, terrain)) {
            state &= ~STATE_BLOCKING;
            Walk();
        }
    } else if (s & STATE_FALLING) {
        Falling(terrain);
    } else if (s & STATE_BASHING) {
        Bash(terrain);
    } else if (s & STATE_SPLATTING) {
        Splatter();
    } else if (s & STATE_SHRUGGING) {
        if (frame == SHRUG_END_FRAME) Walk();
    } else if (s & STATE_CLIMBING) {
        Climb(terrain);
    } else if (s & STATE_HOISTING) {
        if (frame == HOIST_END_FRAME) {
            int forward = (state & STATE_FACING_LEFT) ? -1 : 1;
            state &= ~STATE_HOISTING;
            Walk();
            // The hoist ends with a lift of 3 zooms and a move of 2 zooms forward onto the ledge.
            position->y -= 3 * z;
            position->x += 2 * z * forward;
        }
    } else if (s & STATE_EXITING) {
        // Past frame 6 the state becomes the saved bit alone, which GetAliveState still counts as
        // alive.
        if (frame > EXIT_LAST_FRAME) state = STATE_SAVED;
    } else if (s & (STATE_DROWNING | STATE_BURNING)) {
        if (frame > DYING_LAST_FRAME) SetDead();
    } else if (s & STATE_MINING) {
        Mining(terrain);
    }
}

void Trundlet::WalkerMove(SDL_Surface* terrain)
{
    int z = zoom;
    int forward = (state & STATE_FACING_RIGHT) ? 1 : -1;
    int x = position->x;
    int y = position->y;
    int h = height;
    // Walking tests terrain one zoom ahead. A standing trundlet keeps the solid pixel one zoom
    // below its foot point, so on flat ground the drop loop finds it at d = zoom and y does not
    // change.
    int nx = x + z * forward;

    if (TestPixel(terrain, nx, y + h)) {
        // Solid ground at foot level ahead means a rise. The smallest step whose pixel one zoom
        // above the raised foot is clear gets climbed; if none is clear below 6 zooms, it is a
        // wall.
        for (int e = WALK_STEP_BASE; e < WALK_REACH * z; e += z) {
            if (!TestPixel(terrain, nx, y + h - z - e)) {
                position->x = nx;
                position->y = y - e;
                return;
            }
        }
        // Too high to step up: a wall.
        if (state & STATE_CLIMBER) {
            frame = 0;
            state &= ~STATE_WALKING;
            state |= STATE_CLIMBING;
        } else {
            ChangeDirection();
        }
        return;
    }

    // Drops of up to 5 zooms are walked down. With no ground in reach, the trundlet still moves
    // forward and starts falling, which resets fallDistance.
    for (int d = z; d < WALK_REACH * z; d += z) {
        if (TestPixel(terrain, nx, y + h + d)) {
            position->x = nx;
            position->y = y + d - z;
            return;
        }
    }
    SetState(STATE_FALLING);
    position->x = nx;
}

void Trundlet::Falling(SDL_Surface* terrain)
{
    int z = zoom;
    int h = height;
    bool floater = (state & STATE_FLOATER) != 0;

    // Plain fallers, and floaters up to 32, move three zooms per step and test the foot after each
    // one. Landing stops at the first solid pixel, and the last sub-step is undone so the foot
    // rests one zoom above it.
    if (!floater || fallDistance <= FLOATER_FAST_DISTANCE) {
        for (int i = 0; i < FALL_SUBSTEPS; i++) {
            fallDistance++;
            position->y += z;
            if (TestPixel(terrain, position->x, position->y + h)) {
                // Floaters never splat, even when they land during the fast phase.
                if (!floater && fallDistance > SPLAT_DISTANCE) {
                    SetState(STATE_SPLATTING);
                } else {
                    position->y -= z;
                    state &= ~STATE_FALLING;
                    Walk();
                }
                return;
            }
        }
        return;
    }

    // When the opening animation reaches its last frame, the floater switches to the ping-pong
    // float animation and is raised one zoom.
    if ((state & STATE_UMBRELLA_OPENING) && frame == frameMax) {
        frameMax = FLOAT_FRAME_MAX;
        pingPongAnimState = true;
        position->y -= z;
        state &= ~STATE_UMBRELLA_OPENING;
        frame = 0;
        animInc = 1;
    }
    // The slow phase first runs with fallDistance exactly 33 (0, 3, ..., 30, 33), so the umbrella
    // starts opening then. This relies on the fall having started at 0.
    if (!(state & STATE_UMBRELLA_OPENING) && fallDistance == UMBRELLA_START_DISTANCE) {
        state |= STATE_UMBRELLA_OPENING;
        frame = 0;
        frameMax = UMBRELLA_OPEN_FRAME_MAX;
        pingPongAnimState = false;
    }
    // Floaters descend one zoom per step and land without the fast phase's one-zoom correction.
    // The ground probe sits 2 zooms right of x, or 4 pixels less when facing left.
    position->y += z;
    fallDistance++;
    int probeX = position->x + 2 * z - ((state & STATE_FACING_LEFT) ? FLOATER_LEFT_PROBE_SHIFT : 0);
    if (TestPixel(terrain, probeX, position->y + h)) {
        state &= ~STATE_FALLING;
        Walk();
    }
}

void Trundlet::Climb(SDL_Surface* terrain)
{
    int z = zoom;
    int forward = (state & STATE_FACING_RIGHT) ? 1 : -1;
    // Climbing rises one zoom per step while terrain remains one zoom ahead, two zooms below the
    // new position.
    position->y -= z;
    if (TestPixel(terrain, position->x + z * forward, position->y + 2 * z)) {
        if (TestPixel(terrain, position->x, position->y)) {
            // An overhang: give up and walk back the other way.
            state &= ~STATE_CLIMBING;
            Walk();
            ChangeDirection();
        }
        return;
    }
    // The wall has ended: pull up over its edge.
    position->y -= 4 * z;
    // At the top the climber rises 4 more zooms, and a right-facing one steps back one zoom,
    // before the hoist moves it onto the ledge.
    if (state & STATE_FACING_RIGHT) position->x -= z;
    frame = 0;
    state &= ~STATE_CLIMBING;
    state |= STATE_HOISTING;
}

void Trundlet::Build(SDL_Surface* terrain)
{
    // Only two frames act: frame 9 counts a brick and frame 15 steps up onto it.
    if (frame == BRICK_FRAME) {
        blockBuiltCount++;
        return;
    }
    if (frame != BRICK_STEP_FRAME) return;

    int z = zoom;
    int forward = (state & STATE_FACING_LEFT) ? -1 : 1;
    // Terrain just above the next stair stops the builder; otherwise it steps up.
    if (!TestPixel(terrain, position->x + 4 * z * forward, position->y - 2 * z)) {
        // Each brick moves the builder 2 zooms forward and 1 zoom up, so a full 12-brick staircase
        // climbs 12 zooms.
        position->x += 2 * z * forward;
        position->y -= z;
        // The twelfth step ends the staircase with a shrug, which Move turns back into walking at
        // the shrug's frame 7.
        if (blockBuiltCount == BRICKS_PER_STAIRCASE) {
            blockBuiltCount = 0;
            SetState(STATE_SHRUGGING);
            frame = 0;
            return;
        }
        if (CheckHeadHit(terrain, STATE_BUILDING)) {
            blockBuiltCount = 0;
            frame = 0;
            return;
        }
        // CheckNoBlockAhead returns false when there is no ground ahead at foot level, and
        // building goes on. When it returns true, it has either lifted the builder onto a step
        // ahead or turned it at a wall, and the stop below runs.
        if (!CheckNoBlockAhead(terrain)) {
            frame = 0;
            return;
        }
    }
    // Reached when terrain blocks the next stair or ground lies ahead: the builder walks and turns
    // round.
    state &= ~STATE_BUILDING;
    blockBuiltCount = 0;
    Walk();
    ChangeDirection();
    frame = 0;
}

bool Trundlet::CheckNoBlockAhead(SDL_Surface* terrain)
{
    int z = zoom;
    int forward = (state & STATE_FACING_RIGHT) ? 1 : -1;
    int px = position->x + z * forward;
    int foot = position->y + height;
    if (!TestPixel(terrain, px, foot)) return false;
    // Heights tried start at 1 and go up one zoom at a time, below 8 zooms; at zoom 2 they are 1,
    // 3, ..., 15. A clear pixel found first at 15 counts as a wall.
    int highest = BUILDER_LOOKUP * z - 1;
    for (int e = 1; e < BUILDER_LOOKUP * z; e += z) {
        if (!TestPixel(terrain, px, foot - e)) {
            if (e == highest) break;
            position->y -= e;
            return true;
        }
    }
    // A wall too high to stand on: turned here and again by the stop, the
    // builder walks on towards the wall.
    ChangeDirection();
    return true;
}

void Trundlet::Bash(SDL_Surface* terrain)
{
    // The basher moves only on frames 11 to 14 and 27 to 30, one zoom each, so it advances 8 zooms
    // per 32-frame cycle.
    bool stroke = (frame >= BASH_STROKE_A_FIRST && frame <= BASH_STROKE_A_LAST) ||
                  (frame >= BASH_STROKE_B_FIRST && frame <= BASH_STROKE_B_LAST);
    if (!stroke) return;
    int z = zoom;
    int forward = (state & STATE_FACING_RIGHT) ? 1 : -1;
    position->x += z * forward;
    int x = position->x;
    int y = position->y;
    // Bashing continues while terrain appears at mid-height within 8 zooms ahead and there is
    // floor one zoom past the feet ahead; otherwise the basher stops and walks.
    for (int e = 0; e < BASH_REACH * z; e += z) {
        if (TestPixel(terrain, x + e * forward, y + height / 2) &&
            TestPixel(terrain, x + z * forward, y + height + z))
            return;
    }
    state &= ~STATE_BASHING;
    Walk();
}

void Trundlet::DigDown(SDL_Surface* terrain)
{
    int z = zoom;
    int x = position->x;
    int below = position->y + height + z;
    // Terrain at any of four points one zoom below the feet, from 4 zooms left to 8 zooms right,
    // keeps the digger going. It sinks one zoom on frames 0, 8 and 15, so three zooms per 16-frame
    // cycle.
    if (TestPixel(terrain, x, below) || TestPixel(terrain, x - 4 * z, below) ||
        TestPixel(terrain, x + 4 * z, below) || TestPixel(terrain, x + 8 * z, below)) {
        if (frame == DIG_SINK_FRAME_A || frame == DIG_SINK_FRAME_B || frame == DIG_SINK_FRAME_C)
            position->y += z;
        return;
    }
    // With nothing left below, the digger drops one zoom and walks, and WalkerMove takes over from
    // there.
    position->y += z;
    state &= ~STATE_DIGGING;
    Walk();
}

void Trundlet::Mining(SDL_Surface* terrain)
{
    int z = zoom;
    int forward = (state & STATE_FACING_RIGHT) ? 1 : -1;
    // Each 24-frame cycle sinks one zoom, moves back one zoom, then forward one, then forward two,
    // for a net 2 zooms forward.
    switch (frame) {
    case MINE_SINK_FRAME:
        position->y += z;
        break;
    case MINE_BACK_FRAME:
        position->x -= z * forward;
        break;
    case MINE_FORWARD_FRAME:
        position->x += z * forward;
        break;
    case MINE_STEP_FRAME:
        position->x += 2 * z * forward;
        // The floor test lies 2 zooms to the right of x whichever way the miner faces. With no
        // floor there, the miner drops one zoom and walks.
        if (!TestPixel(terrain, position->x + 2 * z, position->y + height + 2 * z)) {
            position->y += z;
            state &= ~STATE_MINING;
            Walk();
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Explosion

void Trundlet::Nuke(SDL_Surface* terrain)
{
    // Waits for frame 16 of the warning animation; rawNukeCount stays at -1 until then.
    if (frame != NUKE_FRAME) return;
    // A fixed seed makes every explosion's pattern the same relative to the trundlet. It also
    // restarts the shared Random sequence, so any draws made elsewhere afterwards follow this
    // seed.
    Random::Seed(NUKE_SEED);
    int z = zoom;
    int x = position->x;
    int y = position->y;
    for (int i = 0; i < PARTICLE_COUNT; i++) {
        ExplosionParticle& p = particles[i];
        // The draws come in a fixed order: both machines must consume the
        // sequence identically.
        p.position.x = (x + (Random::Next() % PARTICLE_SPREAD_X) - PARTICLE_CENTRE_X) * explodeScale;
        p.position.y = (y + (Random::Next() % PARTICLE_SPREAD_Y) + PARTICLE_DROP_Y) * explodeScale;
        // A zero speed is redrawn, and each redraw consumes a value in the same order on both
        // machines. The horizontal draw is zero only at 175, and vertical speeds are always
        // negative, that is, upward.
        do {
            p.velocity.x = ((Random::Next() % PARTICLE_SPEED_RANGE) - PARTICLE_SPEED_CENTRE) * z;
        } while (p.velocity.x == 0);
        do {
            p.velocity.y = -(2 * z) * (Random::Next() % PARTICLE_SPEED_RANGE);
        } while (p.velocity.y == 0);
        // Life is 1500 to 1509. Only DrawExplosion changes it, setting 0 when a particle leaves
        // the view.
        p.life = (short)(PARTICLE_LIFE + (Random::Next() % PARTICLE_LIFE_SPREAD));
        int b = Random::Next() % COLOUR_RANGE;
        int g = Random::Next() % COLOUR_RANGE;
        int r = Random::Next() % COLOUR_RANGE;
        // Without a terrain surface the colour is packed with red in bits 16 to 23, green in 8 to
        // 15 and blue in 0 to 7.
        if (terrain)
            p.colour = SDL_MapRGB(terrain->format, (Uint8)r, (Uint8)g, (Uint8)b);
        else
            p.colour = ((Uint32)r << 16) | ((Uint32)g << 8) | (Uint32)b;
    }
    // The state becomes exploding alone, dropping the bomber and facing bits. Frame 17 lies past
    // the warning's last frame.
    state = STATE_EXPLODING;
    explosionFrame = 0;
    frame = EXPLODED_FRAME;
    rawNukeCount = NUKE_EXPLODED;
}

void Trundlet::Exploding()
{
    for (int i = 0; i < PARTICLE_COUNT; i++) {
        // Velocity is applied before gravity, so a particle's first move uses its drawn velocity
        // unchanged.
        particles[i].position.Add(&particles[i].velocity);
        particles[i].velocity.Add(gravity);
    }
    explosionFrame++;
    // After 300 steps the trundlet returns to state 0, which frees its slot.
    if (explosionFrame > EXPLOSION_STEPS) {
        explosionFrame = 0;
        frame = 0;
        SetState(0);
    }
}

int Trundlet::DrawExplosion(SDL_Surface* target, SDL_Rect* viewport, int viewWidth, int viewHeight)
{
    // With a null viewport nothing is drawn or culled; only the frame count is returned.
    if (!viewport) return explosionFrame;
    int z = zoom;
    SDL_Rect dot;
    dot.w = (Uint16)z;
    dot.h = (Uint16)z;
    for (int i = 0; i < PARTICLE_COUNT; i++) {
        ExplosionParticle& p = particles[i];
        if (p.life == 0) continue;
        // Converts the fixed-point position back to pixels relative to the viewport. A null target
        // still culls particles but draws nothing; each drawn dot is zoom by zoom pixels.
        Sint16 sx = (Sint16)(p.position.x / explodeScale - viewport->x);
        Sint16 sy = (Sint16)(p.position.y / explodeScale - viewport->y);
        if (sx < 0 || sx > viewWidth || sy < 0 || sy > viewHeight) {
            // Once out of view a particle is gone for good on this machine.
            p.life = 0;
            continue;
        }
        dot.x = sx;
        dot.y = sy;
        if (target) SDL_FillRect(target, &dot, p.colour);
    }
    return explosionFrame;
}
