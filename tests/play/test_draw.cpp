// Game drawing checked by pixels on the 32-bit headless screen. The sprite
// sheets and the cursor picture are repainted here so that every sheet pixel
// tells where it came from (and which of the two sheets): a sprite found on
// the screen then proves both its table entry and its position.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "presentation/SpriteStore.h"
#include "presentation/StatusPanel.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

const int ZOOM = 2;
const int INTRO = 35;
const DataBuffer::NetData NO_ACTION = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};

// Colour families of the repainted pictures (the blue channel's base).
const int SHEET_BLUE = 20;
const int SWAPPED_BLUE = 100;
const int CURSOR_BLUE = 180;
// The screen is cleared to this before a bare trundlet pass; no picture uses it.
const Uint8 CLEAR_R = 3, CLEAR_G = 3, CLEAR_B = 3;

Uint32 ReadPixel(SDL_Surface* s, int x, int y)
{
    return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
}

void Rgb(SDL_Surface* s, int x, int y, Uint8* r, Uint8* g, Uint8* b)
{
    SDL_GetRGB(ReadPixel(s, x, y), s->format, r, g, b);
}

bool SameColour(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by)
{
    Uint8 r1, g1, b1, r2, g2, b2;
    Rgb(a, ax, ay, &r1, &g1, &b1);
    Rgb(b, bx, by, &r2, &g2, &b2);
    return r1 == r2 && g1 == g2 && b1 == b2;
}

bool HasColour(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b)
{
    Uint8 pr, pg, pb;
    Rgb(s, x, y, &pr, &pg, &pb);
    return pr == r && pg == g && pb == b;
}

// Every pixel a colour of its own: red and green from the position, blue
// from the family and the position's high part.
void Paint(SDL_Surface* s, int family)
{
    ASSERT_TRUE(s != NULL);
    ASSERT_EQ(4, s->format->BytesPerPixel);
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] =
                SDL_MapRGB(s->format, (Uint8)(1 + x % 200), (Uint8)(1 + y % 200),
                           (Uint8)(family + (x / 200) * 4 + y / 200));
}

// A picture from a repainted sheet: the sheet colour's family.
bool IsPictureColour(SDL_Surface* screen, int x, int y)
{
    Uint8 r, g, b;
    Rgb(screen, x, y, &r, &g, &b);
    return r >= 1 && g >= 1 && ((b >= SHEET_BLUE && b < SHEET_BLUE + 8) || (b >= SWAPPED_BLUE && b < SWAPPED_BLUE + 8));
}

// How much of a picture block drawn at (sx, sy) lies on the screen, and how
// many of those pixels show the source's pixel.
struct Match {
    int onScreen;
    int matching;
    bool Whole() const { return onScreen > 0 && matching == onScreen; }
    bool None() const { return matching == 0; }
};

Match MatchBlock(SDL_Surface* screen, SDL_Surface* source, const SDL_Rect& r, int sx, int sy, int zoom)
{
    Match m = {0, 0};
    for (int j = 0; j < r.h * zoom; j++)
        for (int i = 0; i < r.w * zoom; i++) {
            int x = sx + i, y = sy + j;
            if (x < 0 || y < 0 || x >= screen->w || y >= screen->h)
                continue;
            m.onScreen++;
            if (SameColour(screen, x, y, source, r.x + i / zoom, r.y + j / zoom))
                m.matching++;
        }
    return m;
}

class DrawTest : public ::testing::Test {
protected:
    Game* game;
    SDL_Surface* screen;
    SpriteStore* sprites;

    void SetUp() override
    {
        game = PlayFixtureGame();
        ASSERT_TRUE(game != NULL);
        screen = SDL_GetVideoSurface();
        ASSERT_TRUE(screen != NULL);
        ASSERT_EQ(32, screen->format->BitsPerPixel);
        sprites = game->spriteStore;
        Paint(sprites->sheet, SHEET_BLUE);
        Paint(sprites->sheetSwapped, SWAPPED_BLUE);
        Paint(sprites->cursorImage, CURSOR_BLUE);
        Load(PlayFixtureFlatLevel(0), StatusPanel::ONE_PLAYER);
    }

    void TearDown() override
    {
        game->SetInspectTrundletMode(false);
    }

    void Load(const LevelWriter& level, StatusPanel::GameType type)
    {
        std::string path = PlayFixtureWrite(level, "draw");
        if (type == StatusPanel::ONE_PLAYER)
            PlayFixtureLoad(game, path);
        else
            PlayFixtureLoad2(game, path, type == StatusPanel::TWO_PLAYER_SERVER ? 0 : 1);
        game->introFrame = INTRO;
        game->statusPanel->viewport.x = 0;
    }

    Trundlet* Put(int slot, int x, int y, int state, int frame, int player = 1)
    {
        Trundlet* t = game->trundlets[slot];
        t->SetAlive((short)x, (short)y);
        t->state = state;
        t->frame = frame;
        t->SetPlayerNum(player);
        return t;
    }

    void Clear()
    {
        SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, CLEAR_R, CLEAR_G, CLEAR_B));
    }

    // Where a frame of a table is drawn for a trundlet at (x, y).
    int SpriteX(const SpriteStore::AnimObject& a, int x) { return x + ZOOM * a.offsetX - game->statusPanel->viewport.x; }
    int SpriteY(const SpriteStore::AnimObject& a, int y) { return y + ZOOM * a.offsetY - game->statusPanel->viewport.y; }

    Match SpriteMatch(const SpriteStore::AnimObject& a, SDL_Surface* sheet, int x, int y)
    {
        return MatchBlock(screen, sheet, a.sheetRect, SpriteX(a, x), SpriteY(a, y), ZOOM);
    }

    // The screen point of a trundlet's mini-map dot.
    int DotX(int x) { return game->statusPanel->panelX + game->statusPanel->overviewX + x / game->statusPanel->overviewScaleX; }
    int DotY(int y)
    {
        return game->statusPanel->panelY + 33 + game->statusPanel->overviewY + y / game->statusPanel->overviewScaleY;
    }
    bool DotAt(int x, int y)
    {
        Uint32 dot = game->statusPanel->markerColour;
        return ReadPixel(screen, DotX(x), DotY(y)) == dot && ReadPixel(screen, DotX(x), DotY(y) + 1) == dot;
    }
};

// ---------------------------------------------------------------------------
// The picture of each state

TEST_F(DrawTest, SpriteComesFromItsTableAtItsAnchor)
{
    SpriteStore* p = game->spriteStore;
    const int R = STATE_FACING_RIGHT, L = STATE_FACING_LEFT;
    const StatusPanel::GameType ONE = StatusPanel::ONE_PLAYER, HOST = StatusPanel::TWO_PLAYER_SERVER,
                                GUEST = StatusPanel::TWO_PLAYER_CLIENT;
    struct Case {
        const char* name;
        StatusPanel::GameType type;
        int player;
        int state;
        int frame;
        int fallDistance;
        SpriteStore::AnimObject* expected;
        bool swapped;
    } cases[] = {
        {"walker right", ONE, 1, R | STATE_WALKING, 3, 0, &p->walkRight[3], false},
        {"walker left", ONE, 1, L | STATE_WALKING, 0, 0, &p->walkLeft[0], false},
        {"walking bomber shows the walker", ONE, 1, R | STATE_WALKING | STATE_BOMBER, 5, 0, &p->walkRight[5], false},
        {"digger facing left", ONE, 1, L | STATE_DIGGING, 5, 0, &p->digger[5], false},
        {"digger facing right", ONE, 1, R | STATE_DIGGING, 15, 0, &p->digger[15], false},
        {"builder right", ONE, 1, R | STATE_BUILDING, 2, 0, &p->buildRight[2], false},
        {"builder left", ONE, 1, L | STATE_BUILDING, 9, 0, &p->buildLeft[9], false},
        {"climber right", ONE, 1, R | STATE_CLIMBER | STATE_CLIMBING, 7, 0, &p->climbRight[7], false},
        {"hoister left", ONE, 1, L | STATE_HOISTING, 4, 0, &p->hoistLeft[4], false},
        {"blocker", ONE, 1, L | STATE_BLOCKING, 11, 0, &p->blocker[11], false},
        {"faller right", ONE, 1, R | STATE_FALLING, 1, 0, &p->fallRight[1], false},
        {"faller left", ONE, 1, L | STATE_FALLING, 3, 0, &p->fallLeft[3], false},
        {"floater not yet far enough", ONE, 1, R | STATE_FALLING | STATE_FLOATER, 2, 33, &p->fallRight[2], false},
        {"floater opening", ONE, 1, L | STATE_FALLING | STATE_FLOATER | STATE_UMBRELLA_OPENING, 2, 34,
         &p->floatOpenLeft[2], false},
        {"floater floating", ONE, 1, R | STATE_FALLING | STATE_FLOATER, 6, 50, &p->floatRight[6], false},
        {"umbrella bit without the floater", ONE, 1, R | STATE_FALLING | STATE_UMBRELLA_OPENING, 1, 50,
         &p->fallRight[1], false},
        {"basher right, second row", ONE, 1, R | STATE_BASHING, 20, 0, &p->bashRight[20], false},
        {"basher left", ONE, 1, L | STATE_BASHING, 3, 0, &p->bashLeft[3], false},
        {"miner left, second row", ONE, 1, L | STATE_MINING, 13, 0, &p->mineLeft[13], false},
        {"miner right", ONE, 1, R | STATE_MINING, 0, 0, &p->mineRight[0], false},
        {"shrugger left", ONE, 1, L | STATE_SHRUGGING, 6, 0, &p->shrugLeft[6], false},
        {"splatter", ONE, 1, STATE_SPLATTING, 8, 0, &p->splatter[8], false},
        {"bomber warning", ONE, 1, STATE_BOMBER, 12, 0, &p->bomberWarning[12], false},
        {"going home right", ONE, 1, R | STATE_EXITING, 6, 0, &p->goingHomeRight[6], false},
        {"going home left", ONE, 1, L | STATE_EXITING, 6, 0, &p->goingHomeLeft[6], false},
        {"drowner", ONE, 1, R | STATE_DROWNING, 9, 0, &p->drowner[9], false},
        {"burner", ONE, 1, L | STATE_BURNING, 1, 0, &p->burner[1], false},
        {"host's own trundlet", HOST, 1, R | STATE_WALKING, 1, 0, &p->walkRight[1], false},
        {"host sees the guest's in the swapped sheet", HOST, 2, L | STATE_WALKING, 2, 0, &p->walkLeft[2], true},
        {"guest's own trundlet in the swapped sheet", GUEST, 2, R | STATE_BUILDING, 4, 0, &p->buildRight[4], true},
        {"guest sees the host's in the plain sheet", GUEST, 1, L | STATE_BASHING, 30, 0, &p->bashLeft[30], false},
        {"one player: a second player's number changes nothing", ONE, 2, R | STATE_WALKING, 0, 0, &p->walkRight[0],
         false},
    };
    const int X = 500, Y = 120, VIEW_X = 180;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (game->gameType != c.type)
            Load(PlayFixtureFlatLevel(0), c.type);
        for (int i = 0; i < Game::SLOT_COUNT; i++)
            game->trundlets[i]->SetDead();
        game->statusPanel->viewport.x = VIEW_X;
        Trundlet* t = Put(c.player == 2 ? 80 : 0, X, Y, c.state, c.frame, c.player);
        t->fallDistance = (short)c.fallDistance;
        game->Draw(screen);
        EXPECT_TRUE(SpriteMatch(*c.expected, c.swapped ? p->sheetSwapped : p->sheet, X, Y).Whole());
        EXPECT_TRUE(SpriteMatch(*c.expected, c.swapped ? p->sheet : p->sheetSwapped, X, Y).None());
        EXPECT_TRUE(DotAt(X, Y));
    }
}

TEST_F(DrawTest, FrameOutsideItsTableIsNotDrawn)
{
    // The trundlet's own counter indexes the table; a value past the end
    // draws no sprite (and reads nothing beside the table) but keeps its dot.
    const int X = 300, Y = 100;
    const int frames[] = {-1, SpriteStore::WALK_FRAMES, 1000};
    for (int frame : frames) {
        SCOPED_TRACE(frame);
        Put(0, X, Y, STATE_FACING_RIGHT | STATE_WALKING, frame);
        Clear();
        game->DrawTrundlets(screen);
        for (int y = 0; y < 320; y++)
            for (int x = 0; x < 640; x++)
                ASSERT_FALSE(IsPictureColour(screen, x, y)) << x << "," << y;
        EXPECT_TRUE(DotAt(X, Y));
    }
}

TEST_F(DrawTest, SavedAndOutOfPlayTrundletsAreSkipped)
{
    const int X = 300, Y = 100;
    Put(0, X, Y, STATE_SAVED, 0);
    Put(1, X + 100, Y, 0, 0);
    game->trundlets[1]->state = 0;
    Clear();
    game->DrawTrundlets(screen);
    EXPECT_FALSE(DotAt(X, Y));
    EXPECT_FALSE(DotAt(X + 100, Y));
    for (int y = 0; y < 320; y++)
        for (int x = 0; x < 640; x++)
            ASSERT_FALSE(IsPictureColour(screen, x, y)) << x << "," << y;
}

// ---------------------------------------------------------------------------
// What is drawn where

TEST_F(DrawTest, VisibilityBounds)
{
    // walkRight's anchor is (-3, 0): sx = x - 6 - view x, sy = y - view y.
    // The sprite is 14 by 20 screen pixels; the trundlet is 12 wide.
    struct Case {
        StatusPanel::GameType type;
        int sx, sy;
        bool drawn;
    } cases[] = {
        {StatusPanel::ONE_PLAYER, 300, 0, false},  {StatusPanel::ONE_PLAYER, 300, 1, true},
        {StatusPanel::ONE_PLAYER, 300, 319, true}, {StatusPanel::ONE_PLAYER, 300, 320, false},
        {StatusPanel::ONE_PLAYER, -12, 100, false}, {StatusPanel::ONE_PLAYER, -11, 100, true},
        {StatusPanel::ONE_PLAYER, 639, 100, true}, {StatusPanel::ONE_PLAYER, 640, 100, false},
        {StatusPanel::ONE_PLAYER, 46, 100, true},
        {StatusPanel::TWO_PLAYER_SERVER, 46, 100, false}, {StatusPanel::TWO_PLAYER_SERVER, 47, 100, true},
        {StatusPanel::TWO_PLAYER_CLIENT, 46, 100, false}, {StatusPanel::TWO_PLAYER_CLIENT, 47, 100, true},
        {StatusPanel::TWO_PLAYER_SERVER, 639, 100, true}, {StatusPanel::TWO_PLAYER_SERVER, 640, 100, false},
    };
    const int VIEW_X = 1000;
    SpriteStore::AnimObject& a = sprites->walkRight[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " sx " << c.sx << " sy " << c.sy);
        if (game->gameType != c.type)
            Load(PlayFixtureFlatLevel(0), c.type);
        game->statusPanel->viewport.x = VIEW_X;
        int x = c.sx + 6 + VIEW_X, y = c.sy;
        int slot = c.type == StatusPanel::TWO_PLAYER_CLIENT ? 80 : 0;
        Put(slot, x, y, STATE_FACING_RIGHT | STATE_WALKING, 0, slot == 80 ? 2 : 1);
        SDL_Surface* sheet = slot == 80 ? sprites->sheetSwapped : sprites->sheet;
        Clear();
        game->DrawTrundlets(screen);
        Match m = SpriteMatch(a, sheet, x, y);
        ASSERT_EQ(c.sx, SpriteX(a, x));
        if (c.drawn)
            EXPECT_TRUE(m.Whole()) << m.matching << " of " << m.onScreen;
        else
            EXPECT_TRUE(m.None()) << m.matching << " of " << m.onScreen;
        EXPECT_TRUE(DotAt(x, y)); // the dot whether or not the sprite shows
        game->trundlets[slot]->SetDead();
    }
}

TEST_F(DrawTest, LayersOfAFrame)
{
    // A one-way area over the floor with arrows, and the entrance in view.
    LevelWriter level = PlayFixtureFlatLevel(0);
    level.oneWays.push_back(LevelWriterArea(150, 150, 250, 167, 1));
    level.showArrows = 1;
    Load(level, StatusPanel::ONE_PLAYER);
    game->statusPanel->viewport.x = 200;
    SDL_Surface* terrain = game->currentLevel->GetBackground();
    game->Draw(screen);

    Uint32 sky = SDL_MapRGB(screen->format, 0, 0, 51);
    EXPECT_EQ(sky, ReadPixel(screen, 600, 10));
    // The floor through the view, at the view's offset.
    EXPECT_TRUE(SameColour(screen, 600, 300, terrain, 800, 300));
    // The entrance's picture where the terrain is empty.
    int objectPixels = 0;
    for (int y = 0; y < 280; y++)
        for (int x = 0; x < 640; x++)
            if (ReadPixel(screen, x, y) != sky)
                objectPixels++;
    EXPECT_GT(objectPixels, 0);
    // Yellow arrows over the terrain of the one-way area (terrain x 300 to
    // 501, shown from window x 100), none outside it.
    int arrows = 0, stray = 0;
    for (int y = 284; y < 320; y++)
        for (int x = 0; x < 640; x++)
            if (HasColour(screen, x, y, 255, 255, 0))
                (x >= 90 && x <= 320 ? arrows : stray)++;
    EXPECT_GT(arrows, 0);
    EXPECT_EQ(0, stray);
    // The panel below the view: its icon strip.
    EXPECT_TRUE(HasColour(screen, 395, 399, 40, 40, 40));
    // No home totals in the one-player game: the sky shows at the left.
    EXPECT_EQ(sky, ReadPixel(screen, 5, 100));

    // Terrain over the whole view hides every object behind it.
    PlayFixtureFill(game, 200, 0, 640, 320, true);
    game->Draw(screen);
    for (int y = 0; y < 320; y += 3)
        for (int x = 0; x < 640; x += 3) {
            if (!HasColour(screen, x, y, 255, 255, 0)) {
                ASSERT_TRUE(SameColour(screen, x, y, terrain, x + 200, y)) << x << "," << y;
            }
        }

    // Without the arrows flag the area shows none.
    level.showArrows = 0;
    Load(level, StatusPanel::ONE_PLAYER);
    game->statusPanel->viewport.x = 200;
    game->Draw(screen);
    for (int y = 284; y < 320; y++)
        for (int x = 0; x < 640; x++)
            ASSERT_FALSE(HasColour(screen, x, y, 255, 255, 0)) << x << "," << y;
}

TEST_F(DrawTest, HomeTotalsCoverTheLeftStripInTheTwoPlayerGame)
{
    Load(PlayFixtureFlatLevel(0), StatusPanel::TWO_PLAYER_SERVER);
    game->statusPanel->viewport.x = 1000;
    game->statusPanel->AddToBlueTotal(StatusPanel::TWO_PLAYER_SERVER);
    game->statusPanel->AddToBlueTotal(StatusPanel::TWO_PLAYER_CLIENT);
    game->Draw(screen);
    EXPECT_TRUE(HasColour(screen, 5, 100, 20, 20, 20)); // the totals picture, drawn at (0, 1)
    EXPECT_TRUE(HasColour(screen, 20, 302, 85, 51, 254)); // first bar at y 301, blue
    EXPECT_TRUE(HasColour(screen, 20, 300, 0, 186, 0));   // second at 299, green
}

// ---------------------------------------------------------------------------
// Countdown digits and explosions

TEST_F(DrawTest, BomberCountdownDigitsFourDownToZero)
{
    const int VIEW_X = 400;
    for (int player = 1; player <= 2; player++) {
        SCOPED_TRACE(player);
        Load(PlayFixtureFlatLevel(0), player == 1 ? StatusPanel::ONE_PLAYER : StatusPanel::TWO_PLAYER_CLIENT);
        game->statusPanel->viewport.x = VIEW_X;
        int slot = player == 1 ? 0 : 80;
        Trundlet* t = Put(slot, 600, FIXTURE_STANDING_Y, STATE_FACING_RIGHT | STATE_WALKING, 0, player);
        ASSERT_TRUE(t->SetToNuke());
        std::vector<int> shown; // digits in the order they appeared, -1 for none
        int zeroSteps = 0;
        for (int step = 0; step < 110 && t->state != 0 && !(t->state & STATE_EXPLODING); step++) {
            DataBuffer::NetData local = NO_ACTION, remote = NO_ACTION;
            game->ProcessFrame(&local, player == 1 ? NULL : &remote);
            game->Draw(screen);
            int x = t->position->x, y = t->position->y;
            int seen = -1;
            for (int d = 0; d < SpriteStore::COUNTDOWN_DIGITS; d++) {
                const SpriteStore::AnimObject& a = sprites->countdownDigits[d];
                // Always the plain sheet, whoever the bomber belongs to.
                Match m = MatchBlock(screen, sprites->sheet, a.sheetRect, x + ZOOM * a.offsetX - VIEW_X,
                                     y - 6 * ZOOM, ZOOM);
                if (m.Whole()) {
                    EXPECT_EQ(-1, seen);
                    seen = d;
                }
            }
            int count = t->GetRawNukeCount();
            EXPECT_EQ(count > 1 ? count / 20 : -1, seen) << "count " << count;
            if (seen == 0)
                zeroSteps++;
            if (shown.empty() || shown.back() != seen)
                shown.push_back(seen);
        }
        EXPECT_EQ((std::vector<int>{4, 3, 2, 1, 0, -1}), shown);
        EXPECT_EQ(18, zeroSteps); // counts 19 down to 2
    }
}

TEST_F(DrawTest, ExplosionShowsParticlesAndItsPictureOnlyOnTheFirstFrame)
{
    const int VIEW_X = 400;
    game->statusPanel->viewport.x = VIEW_X;
    // A bomber at the end of its warning animation bursts in the next step.
    Trundlet* t = Put(0, 600, FIXTURE_STANDING_Y, STATE_BOMBER, 15);
    t->frameMax = 16;
    t->rawNukeCount = -1;
    int x = t->position->x, y = t->position->y;
    const SDL_Rect& picture = sprites->explosionImage.sheetRect;

    DataBuffer::NetData local = NO_ACTION;
    game->ProcessFrame(&local, NULL);
    ASSERT_EQ(STATE_EXPLODING, t->state);
    ASSERT_EQ(1, t->GetExplosionFrame());
    game->Draw(screen);
    EXPECT_TRUE(MatchBlock(screen, sprites->sheet, picture, x - 16 * ZOOM - VIEW_X, y - 10 * ZOOM, ZOOM).Whole());
    EXPECT_FALSE(DotAt(x, y));

    local = NO_ACTION;
    game->ProcessFrame(&local, NULL);
    ASSERT_EQ(2, t->GetExplosionFrame());
    game->Draw(screen);
    EXPECT_TRUE(MatchBlock(screen, sprites->sheet, picture, x - 16 * ZOOM - VIEW_X, y - 10 * ZOOM, ZOOM).None());
    EXPECT_FALSE(DotAt(x, y));
    // Each live particle is a zoom-sized square in its colour; a later one
    // covers an earlier one.
    std::map<std::pair<int, int>, Uint32> expected;
    int live = 0;
    for (int i = 0; i < Trundlet::PARTICLE_COUNT; i++) {
        const ExplosionParticle& q = t->particles[i];
        if (q.life == 0)
            continue;
        live++;
        int px = (Sint16)(q.position.x / 100 - VIEW_X), py = (Sint16)(q.position.y / 100);
        for (int j = 0; j < ZOOM; j++)
            for (int k = 0; k < ZOOM; k++)
                expected[std::make_pair(px + k, py + j)] = q.colour;
    }
    EXPECT_GT(live, 10);
    for (const auto& e : expected) {
        int px = e.first.first, py = e.first.second;
        if (px < 0 || py < 0 || px >= screen->w || py >= screen->h)
            continue;
        EXPECT_EQ(e.second, ReadPixel(screen, px, py)) << px << "," << py;
    }
    // No sprite of any table anywhere in the view, apart from the particles
    // (whose random colours may fall into a sheet's family).
    for (int sy = 0; sy < 320; sy++)
        for (int sx = 0; sx < 640; sx++) {
            if (expected.find(std::make_pair(sx, sy)) == expected.end()) {
                ASSERT_FALSE(IsPictureColour(screen, sx, sy)) << sx << "," << sy;
            }
        }
}

// ---------------------------------------------------------------------------
// The mini-map

TEST_F(DrawTest, OverviewMarksForBuildersAndDiggers)
{
    SDL_Surface* map = game->statusPanel->overviewImage;
    ASSERT_TRUE(map != NULL);
    Uint32 ground = SDL_MapRGB(map->format, 0, 100, 0);
    Uint32 probe = SDL_MapRGB(map->format, 90, 90, 90);
    struct Case {
        int state;
        int x, y;
        Uint32 before, after; // the map pixel under the dot, two rows down
    } cases[] = {
        {STATE_FACING_RIGHT | STATE_BUILDING, 320, 160, 0, ground},
        {STATE_FACING_LEFT | STATE_DIGGING, 640, 80, probe, 0},
        {STATE_FACING_RIGHT | STATE_BASHING, 960, 80, probe, 0},
        {STATE_FACING_LEFT | STATE_MINING, 1280, 80, probe, 0},
        {STATE_FACING_RIGHT | STATE_WALKING, 1600, 80, probe, probe},
        {STATE_FACING_RIGHT | STATE_BLOCKING, 1920, 80, probe, probe},
        {STATE_FACING_RIGHT | STATE_WALKING, 3000, 100, probe, probe}, // out of view
    };
    int slot = 0;
    for (const Case& c : cases) {
        Put(slot++, c.x, c.y, c.state, 0);
        int mx = c.x / game->statusPanel->overviewScaleX, my = c.y / game->statusPanel->overviewScaleY + 2;
        ((Uint32*)((Uint8*)map->pixels + my * map->pitch))[mx] = c.before;
    }
    game->statusPanel->viewport.x = 0;
    game->Draw(screen);
    // The builder at (320, 160): dot at (434, 375), map pixel (20, 22).
    EXPECT_EQ(434, DotX(320));
    EXPECT_EQ(375, DotY(160));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.x);
        EXPECT_TRUE(DotAt(c.x, c.y));
        int mx = c.x / game->statusPanel->overviewScaleX, my = c.y / game->statusPanel->overviewScaleY + 2;
        EXPECT_EQ(c.after, ((Uint32*)((Uint8*)map->pixels + my * map->pitch))[mx]);
    }
}

// ---------------------------------------------------------------------------
// Cursors

TEST_F(DrawTest, CursorsShowWhetherAClickWouldFindATrundlet)
{
    const SpriteStore::AnimObject& plain = sprites->cursorRects[0];
    const SpriteStore::AnimObject& select = sprites->cursorRects[1];
    const int MX = 200, MY = 150;
    game->statusPanel->viewport.x = 100;
    Trundlet* t = Put(3, MX + 100 - 4, MY, STATE_FACING_RIGHT | STATE_WALKING, 0);

    // Nothing under the pointer: the plain cursor, its hot spot on the pointer.
    game->SetMouseClick(MX + 200, MY, 0);
    Clear();
    game->DrawCursor(screen);
    EXPECT_TRUE(MatchBlock(screen, sprites->cursorImage, plain.sheetRect, MX + 200 - 16, MY - 16, 1).Whole());

    // A trundlet under the pointer: the selection cursor.
    game->SetMouseClick(MX, MY, 0);
    ASSERT_EQ(t, game->pickedTrundlet);
    Clear();
    game->DrawCursor(screen);
    EXPECT_TRUE(MatchBlock(screen, sprites->cursorImage, select.sheetRect, MX - 16, MY - 16, 1).Whole());
    EXPECT_TRUE(MatchBlock(screen, sprites->cursorImage, plain.sheetRect, MX - 16, MY - 16, 1).None());

    // Inspect mode: the pointer stays plain and the selection cursor sits on
    // the inspected trundlet, over its sprite.
    game->SetInspectTrundletMode(true);
    game->SetMouseClick(MX, MY, 1);
    ASSERT_EQ(t, game->pickedTrundlet);
    game->SetMouseClick(MX + 200, MY + 50, 0);
    game->Draw(screen);
    const SpriteStore::AnimObject& a = sprites->walkRight[0];
    int sx = SpriteX(a, t->position->x), sy = SpriteY(a, t->position->y);
    EXPECT_TRUE(MatchBlock(screen, sprites->cursorImage, select.sheetRect, sx - 4, sy - 2, 1).Whole());
    game->DrawCursor(screen);
    EXPECT_TRUE(MatchBlock(screen, sprites->cursorImage, plain.sheetRect, MX + 200 - 16, MY + 50 - 16, 1).Whole());

    // Without inspect mode no cursor is drawn on the trundlet.
    game->SetInspectTrundletMode(false);
    game->SetMouseClick(MX, MY, 0);
    game->Draw(screen);
    EXPECT_TRUE(MatchBlock(screen, sprites->cursorImage, select.sheetRect, sx - 4, sy - 2, 1).None());
}

} // namespace
