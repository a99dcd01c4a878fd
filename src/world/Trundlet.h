// One trundlet: its state bit-set, the skills it can be given, its movement
// over the terrain surface and the particles of its explosion.
#ifndef WORLD_TRUNDLET_H
#define WORLD_TRUNDLET_H

#include <SDL.h>

#include "world/Vector2D.h"

class GraphicsUtility;

// The state is a bit-set of these; 0 means out of play. Several bits coexist:
// the two permanent skills and the bomber countdown with any activity.
enum TrundletState {
    STATE_FACING_LEFT = 0x1,
    STATE_FACING_RIGHT = 0x2,
    STATE_WALKING = 0x4,
    STATE_FALLING = 0x8,
    STATE_BUILDING = 0x10,
    STATE_DIGGING = 0x20,
    STATE_CLIMBER = 0x40,            // permanent skill
    STATE_FLOATER = 0x80,            // permanent skill
    STATE_BOMBER = 0x100,            // countdown running; alone: the warning animation
    STATE_BLOCKING = 0x200,
    STATE_SPLATTING = 0x400,
    STATE_EXITING = 0x800,
    STATE_SHRUGGING = 0x1000,
    STATE_BASHING = 0x2000,
    STATE_MINING = 0x4000,
    STATE_EXPLODING = 0x8000,
    STATE_UMBRELLA_OPENING = 0x10000,
    STATE_CLIMBING = 0x20000,
    STATE_HOISTING = 0x40000,
    STATE_DROWNING = 0x80000,
    STATE_BURNING = 0x100000,
    STATE_SAVED = 0x200000
};

// Fixed-point scale of particle positions and velocities.
extern int explodeScale; // particle units per terrain pixel (100)

// One coloured dot of an explosion; a visual effect only, nothing in the
// simulation reads it.
struct ExplosionParticle {
    Vector2D position; // terrain pixels x explodeScale
    Vector2D velocity; // terrain pixels x explodeScale per step; y grows downward
    short life;        // non-zero while shown (1500 to 1509); 0 once it has left the view
    Uint32 colour;     // raw pixel value in the terrain surface's format
};

class Trundlet {
public:
    static constexpr int PARTICLE_COUNT = 25;

    Vector2D* position;      // owned; top-left corner of the box, terrain pixels; feet at y + height
    bool pingPongAnimState;  // the frame runs back and forth instead of wrapping
    int playerNum;           // 1 blue (host, one-player game) or 2 green (guest)
    int animInc;             // frame step, +1 or -1
    int width;               // terrain pixels (6 x zoom)
    int height;              // terrain pixels (9 x zoom)
    int frame;               // current animation frame, 0 to frameMax
    int state;               // TrundletState bit-set
    short frameMax;          // last frame of the current animation
    short blockBuiltCount;   // bricks laid by the current builder, 0 to 12
    short rawNukeCount;      // steps left of the countdown (> 0); -1 warning, -2 no bomber, -3 exploded
    short fallDistance;      // zoom-sized sub-steps fallen since the fall began
    short explosionFrame;    // steps since the explosion began, 0 to 300
    int inThisTrundletIndex; // slot of the blocker whose box this trundlet is in, -1 for none
    ExplosionParticle particles[PARTICLE_COUNT];

    static int zoom;              // terrain pixels per level pixel; every constructor sets it
    static short fps;             // steps per countdown digit; the countdown lasts 5 x fps steps
    static int NoCanDo;           // states that refuse the builder skill
    static Vector2D* gravity;     // particle units per step per step; (0, 20) during play
    static GraphicsUtility* util; // pixel reads of every terrain test

    Trundlet(int width, int height, int x, int y, int zoom);
    ~Trundlet();

    int GetState();
    bool GetAliveState();
    void SetState(int bit);
    void ClearTrundlet();
    int ChangeDirection();

    // Skills: each answers false and changes nothing when refused.
    bool SetToClimber();
    bool SetToFloater();
    bool SetToNuke();
    bool SetToBlocker();
    bool SetToBuilder();
    bool SetToBasher();
    bool SetToMiner();
    bool SetToDigger();
    void SetToWalker();

    void SetAlive(short x, short y);
    void SetDead();
    void SetGoingHome();
    void SetDrowning();
    void SetBurning();

    void CheckForBlocker(Trundlet* other, int index);
    void AnimateFrame();

    int GetRawNukeCount();
    int CountingDown();
    int GetFrame();
    int GetWidth();
    int GetHeight();
    int GetPlayerNum();
    void SetPlayerNum(int num);

    bool GetBuilderRunOut();
    bool FallingFarEnoughToOpenBrolly();
    bool Mined();
    bool ShallIDrawExplosion();
    bool ShallIBuildBlock();
    bool IsPointWithin(int x, int y);
    void Splatter();
    int getRadius();

    int GetX();
    int GetY();
    void SetX(int x);
    void SetY(int y);
    int GetAnimInc();
    int GetFrameMax();
    int GetBlockBuiltCount();
    int GetFallDistance();
    int GetExplosionFrame();
    int GetInThisTrundletIndex();
    bool GetPingPongAnimState();
    void MakeEqualTo(Trundlet* other);

    // Movement: one simulation step over the terrain surface, which it only reads.
    void Move(SDL_Surface* terrain);
    void WalkerMove(SDL_Surface* terrain);
    void Falling(SDL_Surface* terrain);
    void Climb(SDL_Surface* terrain);
    void Build(SDL_Surface* terrain);
    void Bash(SDL_Surface* terrain);
    void DigDown(SDL_Surface* terrain);
    void Mining(SDL_Surface* terrain);
    bool CheckFloor(int dx, int dy, SDL_Surface* terrain);
    bool CheckHeadHit(SDL_Surface* terrain, int bit);
    bool CheckNoBlockAhead(SDL_Surface* terrain);
    bool TestPixel(SDL_Surface* terrain, int x, int y);

    // Explosion: Nuke bursts the trundlet at the end of its warning
    // animation; Exploding is one step of the particles.
    void Nuke(SDL_Surface* terrain);
    void Exploding();
    int DrawExplosion(SDL_Surface* target, SDL_Rect* viewport, int width, int height);

    // The position is owned: copying would free it twice. MakeEqualTo copies.
    Trundlet(const Trundlet&) = delete;
    Trundlet& operator=(const Trundlet&) = delete;

private:
    bool Refuses(int mask, int ownBit);
    void Start(int bit);
    void Walk();
};

#endif
