// The busy game frame shared by the drawing benchmark and the frame test.
#include "play/DrawScene.h"

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "presentation/SpriteStore.h"
#include "world/Level.h"
#include "world/Trundlet.h"
#include "writer/TgoWriter.h"

namespace {

// Stored as the game's intro frame once the level is loaded; the action tests treat INTRO - 1 as
// still inside the intro, so 35 draws the frame as it looks after the intro.
const int INTRO = 35;
// The view's scroll, in terrain pixels, which equal window pixels plus the scroll; with a
// 640-pixel window the view covers terrain x 1200 to 1839, and every trundlet PlaceInView puts
// falls in that range.
const int VIEW_X = 1200; // terrain pixels
// The 64-bit FNV-1a offset basis and prime, used by DrawSceneSurfaceHash.
const uint64_t FNV_OFFSET = 1469598103934665603ULL;
const uint64_t FNV_PRIME = 1099511628211ULL;

// Starts from the 160-trundlet flat level and adds hills, a one-way area with arrows and a second
// entrance.
LevelWriter BusyLevel()
{
    LevelWriter level = PlayFixtureFlatLevel(160);
    // Twenty-six hills at x 40, 100, ..., 1540; their tops step through 120, 128 and 136 as x / 60
    // runs 0, 1, 2 (x 40 gives 120, 100 gives 128, 160 gives 136), and all reach down to row 149,
    // the row above the fixture floor.
    for (int x = 40; x < 1560; x += 60)
        level.objects.push_back(LevelWriterObject::Rectangle(x, 120 + (x / 60) % 3 * 8, x + 20, 149, 1));
    // The one-way area sits among the hills and over the floor, and showArrows makes its arrows
    // part of the drawn frame.
    level.oneWays.push_back(LevelWriterArea(700, 110, 800, 160, 1));
    level.showArrows = 1;
    // Added to the fixture's entrance at (200, 120), so the level has two entrances.
    level.entrances.push_back(LevelWriterPoint(760, 60));
    return level;
}

// Every object category in view: water behind and in front, traps,
// hazards, decorations, exits and entrances, with terrain in front of some.
LevelWriter ObjectLevel()
{
    LevelWriter level = PlayFixtureFlatLevel(160);
    // Gives object palette entries 1 to 15 distinct colours whose components stay in 0 to 31: i *
    // 2 reaches 28, 31 - i stays at 16 or more, and the masked term never passes 31.
    for (int i = 1; i < 16; i++)
        level.objectPalette[i] = WriterColour5(i * 2, 31 - i, (i * 5) & 31);
    // Exits, entrances, traps, hazards, decorations, water and steel all sit between x 600 and
    // 920, in front of the view's default camera.
    level.exits.push_back(LevelWriterPoint(640, 150));
    level.entrances.push_back(LevelWriterPoint(700, 70));
    level.traps.push_back(LevelWriterItem(0, 660, 150));
    level.hazards.push_back(LevelWriterItem(0, 720, 150));
    level.uninteractives.push_back(LevelWriterItem(0, 760, 150));
    level.uninteractives.push_back(LevelWriterItem(0, 905, 120));
    level.water.push_back(LevelWriterWater(780, 840, 150, 0));
    level.water.push_back(LevelWriterWater(850, 900, 150, 1));
    level.steel.push_back(LevelWriterArea(610, 120, 630, 150));
    level.oneWays.push_back(LevelWriterArea(860, 100, 915, 150, 0));
    level.showArrows = 1;
    // Fourteen narrow terrain pillars at x 600, 623, ..., 899 in palette 2, with tops at 110 + x %
    // 30 (600 gives 110, 623 gives 133), so they stand in front of some objects and leave others
    // open.
    for (int x = 600; x < 920; x += 23)
        level.objects.push_back(LevelWriterObject::Rectangle(x, 110 + x % 30, x + 9, 149, 2));
    level.terrainPalette[2] = WriterColour(90, 160, 60);
    return level;
}

// Pictures for the categories the play fixture has none of, written before
// the game gathers its pictures.
void WriteObjectPictures()
{
    // These four categories get pictures here because the fixture writes only exit and entrance
    // pictures; each is written under id 0.
    const char* categories[] = {"trap", "hazard", "uninteractive", "water"};
    for (int c = 0; c < 4; c++) {
        // Picture size and pixel pattern change with the category: 14 x 12 for the first, 20 x 15
        // for the last, six frames each.
        TgoWriter picture(14 + 2 * c, 12 + c, 6);
        for (int f = 0; f < 6; f++)
            for (int y = 0; y < 12 + c; y++)
                for (int x = 0; x < 14 + 2 * c; x++)
                    picture.SetPixel(f, x, y, (unsigned char)((x + 2 * y + f + c) % 19));
        // Handle and trigger values are the same for all four pictures.
        picture.handleX = 7;
        picture.handleY = 12;
        picture.triggerRight = 5;
        picture.triggerBottom = 2;
        picture.WriteFile(TgoWriter::Path("data/standard_graphical_objects/", categories[c], 0));
    }
}

// Fills a sprite sheet with a gradient whose red and green run 1 to 200 and are never zero, so no
// pixel is black; the blue value tells the two sheets apart. Skips a null sheet. Writes each pixel
// as a 32-bit word, so the sheet must be 32 bits per pixel.
void PaintOpaque(SDL_Surface* s, Uint8 blue)
{
    if (s == NULL)
        return;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] =
                SDL_MapRGB(s->format, (Uint8)(1 + x % 200), (Uint8)(1 + y % 200), blue);
}

// Brings every slot to life as a player-1 trundlet inside the view, cycling through eight kinds of
// activity.
void PlaceInView(Game* game)
{
    const int kinds[] = {
        STATE_WALKING, STATE_BUILDING, STATE_DIGGING, STATE_BASHING, STATE_MINING,
        STATE_FALLING, STATE_BLOCKING, STATE_CLIMBING | STATE_CLIMBER,
    };
    for (int i = 0; i < Game::SLOT_COUNT; i++) {
        Trundlet* t = game->trundlets[i];
        // Spreads the slots over 600 terrain pixels: slot 0 at 1220, slot 159 at 1220 + 95400 /
        // 160 = 1816, both inside the view.
        int x = VIEW_X + 20 + (i * 600) / Game::SLOT_COUNT;
        // Ten rows, y 40 to 256 in steps of 24.
        int y = 40 + (i % 10) * 24;
        t->SetAlive((short)x, (short)y);
        t->SetPlayerNum(1);
        // Facing changes every eight slots: slots 0 to 7 face right, 8 to 15 face left, and so on.
        t->state = kinds[i % 8] | ((i / 8) % 2 ? STATE_FACING_LEFT : STATE_FACING_RIGHT);
        t->frame = i % 4;
        // Every fifth slot counts down as a bomber, with counts 20 to 99 (slot 85 gets 20 + 5 =
        // 25).
        if (i % 5 == 0) {
            t->state |= STATE_BOMBER;
            t->rawNukeCount = (short)(20 + i % 80);
        }
    }
}

} // namespace

Game* DrawSceneSetUp(DrawSceneKind kind)
{
    // The object pictures are written once per process; the first call also enters the fixture
    // folder, and later calls re-enter it through PlayFixtureGame.
    static bool pictures = false;
    if (!pictures) {
        if (PlayFixtureEnter().empty())
            return NULL;
        WriteObjectPictures();
        pictures = true;
    }
    Game* game = PlayFixtureGame();
    // Null when the fixture has no game or SDL has no video surface, so callers can skip the
    // scene.
    if (game == NULL || SDL_GetVideoSurface() == NULL)
        return NULL;
    // Each kind writes its own level file under the fixture folder before loading it for one
    // player.
    if (kind == SCENE_OBJECTS)
        PlayFixtureLoad(game, PlayFixtureWrite(ObjectLevel(), "draw_objects"));
    else
        PlayFixtureLoad(game, PlayFixtureWrite(BusyLevel(), "draw_scene"));
    game->introFrame = INTRO;
    // Painted after the load, onto the sheets the sprite store holds at that point.
    PaintOpaque(game->spriteStore->sheet, 20);
    PaintOpaque(game->spriteStore->sheetSwapped, 100);
    // The objects scene shows its objects with no trundlets over them.
    if (kind == SCENE_BUSY)
        PlaceInView(game);
    // Set after loading, so it replaces the view that the load left.
    game->statusPanel->viewport.x = VIEW_X;
    // The pointer rests at window (320, 150), terrain x 1520, with no button held; the click call
    // with button 0 makes a pick without writing an action.
    game->SetMousePosition(320, 150, 0, 0, 0);
    game->SetMouseClick(320, 150, 0);
    return game;
}

uint64_t DrawSceneSurfaceHash(SDL_Surface* surface)
{
    // A null surface hashes to the offset basis alone.
    uint64_t h = FNV_OFFSET;
    if (surface == NULL)
        return h;
    // Width and height go into the hash first, so surfaces with the same pixel bytes but a
    // different shape hash differently.
    int size[2] = {surface->w, surface->h};
    const unsigned char* bytes = (const unsigned char*)size;
    for (size_t i = 0; i < sizeof size; i++)
        h = (h ^ bytes[i]) * FNV_PRIME;
    // Only the used bytes of each row are hashed, skipping any pitch padding: a 640-pixel row at 4
    // bytes per pixel hashes 2560 bytes whatever the pitch.
    size_t rowBytes = (size_t)surface->w * surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; y++) {
        const unsigned char* row = (const unsigned char*)surface->pixels + (size_t)y * surface->pitch;
        for (size_t i = 0; i < rowBytes; i++)
            h = (h ^ row[i]) * FNV_PRIME;
    }
    return h;
}
