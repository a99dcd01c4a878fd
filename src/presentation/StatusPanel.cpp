// The in-game status panel: slot hit tests and the skill selection, the
// figures of the text row, the overview map and the two-player home columns.
#include "presentation/StatusPanel.h"

#include "presentation/FontRenderer.h"
#include "presentation/SamplePlayer.h"
#include "world/GraphicsUtility.h"
#include "world/Level.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <sstream>

namespace {

// The narrow layout's strip, used for every view width except 400.
const char* const ICONS_FILE_640 = "data/graphics/panelIcons.png";
const char* const ICONS_FILE_800 = "data/graphics/panelIcons_800.png";
// This picture is optional. The constructor does not require it, and DrawTotals skips it when it
// is null.
const char* const TOTALS_FILE = "data/graphics/TwoplayerTotals.png";

// A view 400 level pixels wide is an 800-pixel window and takes the wide layout.
const int WIDE_VIEW_WIDTH = 400;

// All fields are panel pixels from panelX except currentRateX.
struct Layout {
    int skillsRight, iconWidth, markerHeight, markerX, overviewX, overviewY, overviewW, overviewH;
    int firstCountX;   // panel x of the climber's count
    int currentRateX;  // screen x of the current release rate
};
// Most wide values are about 5/4 of the narrow ones: 32 becomes 40, 44 becomes 55, 196 becomes
// 245, 40 becomes 50.
const Layout LAYOUT_640 = {353, 32, 44, 64, 414, 2, 196, 40, 69, 37};
const Layout LAYOUT_800 = {441, 40, 55, 80, 517, 3, 245, 50, 90, 50};
// This is a screen x: the minimum rate is drawn without panelX.
const int MIN_RATE_X = 8;

// Selected-skill values are the trundlet state bits the skills produce, in
// panel order from the climber to the digger; n is how many slots the skill's
// left edge lies left of the pause slot's right edge.
const int CLIMBER_BIT = 0x40, FLOATER_BIT = 0x80, BOMBER_BIT = 0x100, BLOCKER_BIT = 0x200;
const int BUILDER_BIT = 0x10, BASHER_BIT = 0x2000, MINER_BIT = 0x4000, DIGGER_BIT = 0x20;
// The index into this array is the skill's slot, counted from the climber.
const int SKILL_ORDER[StatusPanel::SKILL_COUNT] = {CLIMBER_BIT, FLOATER_BIT, BOMBER_BIT, BLOCKER_BIT,
                                                   BUILDER_BIT, BASHER_BIT, MINER_BIT, DIGGER_BIT};
// With the narrow layout (skillsRight 353, width 32), the climber's slot left edge is 353 - 9 * 32
// = 65. The digger's is 353 - 2 * 32 = 289, the pause slot covers (321, 353] and the nuke slot
// (353, 385].
const int CLIMBER_SLOTS_LEFT = 9; // the climber's slot starts 9 slots left of skillsRight

// Panel colours.
const Uint8 ICON_BLUE[3] = {85, 51, 254};
const Uint8 ICON_GREEN[3] = {0, 186, 0};
const Uint8 VIEW_BOX[3] = {0, 187, 0};
const Uint8 MAP_TERRAIN[3] = {0, 100, 0};
const Uint8 MAP_MARKER[3] = {175, 175, 0};

// The home columns in the game view's top-left corner.
const int TOTALS_IMAGE_Y = 1;
// The bars stack upward: arrival k is at y 301 - 2k.
const int HOME_BASE_Y = 301; // the first arrival's bar
const int BAR_H = 2;
const int BAR_W = 15;
const int BLUE_HOME_X = 14;
const int GREEN_HOME_X = 30;

// Text positions in the text row, from panelX.
const int STATUS_X_ONE_PLAYER = 1;
const int STATUS_X_TWO_PLAYER = 64;
const int OUT_X_ONE_PLAYER = 200;
const int OUT_X_TWO_PLAYER = 250;
const int IN_X = 335;
// This is measured from the right of the surface's clip rectangle, not from panelX.
const int TIME_FROM_RIGHT = 150;

// The dot's y sits one row into the icon row, and a changed map pixel two rows
// below the dot's map row, to line up with the map's drawn terrain.
const int MARKER_ROW_OFFSET = 33;
const int MARKER_MAP_DROP = 2;
const int MARKER_H = 2;

// Size of the current level's terrain surface; CreateOverviewImage sets it.
int LEVEL_X_SIZE = 3200;
int LEVEL_Y_SIZE = 336;

// The dot drawn for each trundlet on the map.
SDL_Rect r;

Uint32 map(SDL_Surface* s, const Uint8 c[3])
{
    return SDL_MapRGB(s->format, c[0], c[1], c[2]);
}

// A picture the panel cannot do without: stop with a line naming it, before
// its pixel format is needed for the colour swap.
SDL_Surface* requirePicture(SDL_Surface* picture, const char* file)
{
    // The function never returns null, so the caller may read the picture's format at once.
    if (picture) return picture;
    printf("(StatusPanel) cannot go on without the picture %s\n", file);
    fflush(stdout);
    SDL_Quit();
    exit(1);
}

// x is first narrowed to 16 bits, as SDL_Rect holds it, then kept in [0, LEVEL_X_SIZE - viewW];
// for a level 3200 wide and viewW 640 that is [0, 2560]. The upper check runs last, so a view
// wider than the level gives a negative x.
int clampViewX(int x, int viewW)
{
    x = (Sint16)x;
    if (x < 0) x = 0;
    if (x > LEVEL_X_SIZE - viewW) x = LEVEL_X_SIZE - viewW;
    return x;
}

} // namespace

StatusPanel::StatusPanel(int viewWidth, int viewHeight, int panelX_, int panelY_, SamplePlayer* samplePlayer_,
                         int zoom)
    : icons(0), iconsSwapped(0), overviewImage(0), totalsImage(0), gameMode(ONE_PLAYER), overviewScaleX(1),
      overviewScaleY(1), secondsLeft(0), numOut(0), percentIn(0), minReleaseRate(0), currentReleaseRate(0),
      hideSelection(false), statusCount(0), markerColour(0), groundColour(0), samplePlayer(samplePlayer_), skillCounts(0)
{
    utility = GraphicsUtility::Instance();
    fontRenderer = FontRenderer::Instance();
    printf("Status Panel got: %d\n", viewWidth);

    // Only a width of exactly 400 takes the wide layout; any other width gets the 640 one.
    bool wide = viewWidth == WIDE_VIEW_WIDTH;
    const char* file = wide ? ICONS_FILE_800 : ICONS_FILE_640;
    icons = requirePicture(utility->load_image(file, true), file);
    // The two colours are mapped in the plain strip's format, then handed to load_image_swap to
    // build the second player's copy of the same file.
    iconsSwapped = requirePicture(utility->load_image_swap(file, map(icons, ICON_BLUE), map(icons, ICON_GREEN)), file);
    const Layout& l = wide ? LAYOUT_800 : LAYOUT_640;
    skillsRight = l.skillsRight;
    iconWidth = l.iconWidth;
    markerHeight = l.markerHeight;
    markerX = l.markerX;
    overviewX = l.overviewX;
    overviewY = l.overviewY;
    overviewW = l.overviewW;
    overviewH = l.overviewH;

    totalsImage = utility->load_image(TOTALS_FILE, true);

    // The viewport is the view size times the zoom; a view of 320 at zoom 2 is 640 wide.
    scale = zoom;
    panelX = panelX_;
    panelY = panelY_;
    viewport.x = 0;
    viewport.y = 0;
    viewport.w = (Uint16)(viewWidth * scale);
    viewport.h = (Uint16)(viewHeight * scale);
    // The default is set directly rather than through SetSelectedIcon, so no sound plays and
    // markerX keeps the layout's value.
    selectedIcon = CLIMBER_BIT;
    scratch.x = scratch.y = 0;
    scratch.w = scratch.h = 1;
}

StatusPanel::~StatusPanel()
{
    if (icons) SDL_FreeSurface(icons);
    if (iconsSwapped) SDL_FreeSurface(iconsSwapped);
    if (overviewImage) SDL_FreeSurface(overviewImage);
    if (totalsImage) SDL_FreeSurface(totalsImage);
}

int StatusPanel::LevelWidth()
{
    // This returns the shared file-scope width, from the last CreateOverviewImage call of any
    // panel.
    return LEVEL_X_SIZE;
}

int StatusPanel::LevelHeight()
{
    return LEVEL_Y_SIZE;
}

int StatusPanel::SelectIcon(int x, int y)
{
    // Clicks on or above the text row hit nothing.
    if (y <= panelY + TEXT_ROW_H) return HIT_NONE;
    int px = x - panelX;
    int w = iconWidth;
    // Slots are open on the left and closed on the right. With the narrow layout, px 354 to 385 is
    // the nuke slot.
    if (px > skillsRight && px <= skillsRight + w) return HIT_NUKE;
    if (px > skillsRight - w && px <= skillsRight) return HIT_PAUSE;
    for (int i = 0; i < SKILL_COUNT; ++i) {
        int left = skillsRight - (CLIMBER_SLOTS_LEFT - i) * w;
        if (px > left && px <= left + w) {
            SetSelectedIcon(SKILL_ORDER[i]);
            return HIT_OTHER;
        }
    }
    // A click in the icon row outside every skill slot, such as the release-rate slots, still
    // reports HIT_OTHER without changing the selection.
    return HIT_OTHER;
}

void StatusPanel::SetSelectedIcon(int skillBit)
{
    // A bit not in SKILL_ORDER is stored as given, but it plays the sound and leaves markerX where
    // it was.
    selectedIcon = skillBit;
    if (samplePlayer) samplePlayer->PlaySample(SFX_CHANGEOP);
    for (int i = 0; i < SKILL_COUNT; ++i)
        if (SKILL_ORDER[i] == skillBit) markerX = skillsRight - (CLIMBER_SLOTS_LEFT - i) * iconWidth;
}

void StatusPanel::MoveItemLeft()
{
    for (int i = 0; i < SKILL_COUNT; ++i) {
        if (SKILL_ORDER[i] == selectedIcon) {
            // Moving left from the climber wraps to the digger. If the selection is not in
            // SKILL_ORDER, nothing moves.
            SetSelectedIcon(SKILL_ORDER[(i + SKILL_COUNT - 1) % SKILL_COUNT]);
            return;
        }
    }
}

void StatusPanel::MoveItemRight()
{
    for (int i = 0; i < SKILL_COUNT; ++i) {
        if (SKILL_ORDER[i] == selectedIcon) {
            SetSelectedIcon(SKILL_ORDER[(i + 1) % SKILL_COUNT]);
            return;
        }
    }
}

int StatusPanel::GetSelectedIcon()
{
    return selectedIcon;
}

void StatusPanel::SetGameStats(int secondsLeft_, int numOut_, int percentIn_, int currentReleaseRate_,
                               std::vector<int>* skillCounts_, int minReleaseRate_)
{
    secondsLeft = secondsLeft_;
    numOut = numOut_;
    percentIn = percentIn_;
    currentReleaseRate = currentReleaseRate_;
    // Only the pointer is kept. Draw reads the vector later, so it must still exist when Draw
    // runs.
    skillCounts = skillCounts_;
    minReleaseRate = minReleaseRate_;
}

void StatusPanel::SetSelectedStatus(std::string text, int count)
{
    statusText = text;
    statusCount = count;
}

void StatusPanel::HideSelection(bool hide)
{
    hideSelection = hide;
}

void StatusPanel::SetGameMode(GameType mode)
{
    gameMode = mode;
}

void StatusPanel::AddToBlueTotal(GameType owner)
{
    blueArrivals.push_back(owner);
}

void StatusPanel::AddToGreenTotal(GameType owner)
{
    greenArrivals.push_back(owner);
}

int StatusPanel::BlueHome()
{
    return (int)blueArrivals.size();
}

int StatusPanel::GreenHome()
{
    return (int)greenArrivals.size();
}

void StatusPanel::ClearTotals()
{
    blueArrivals.clear();
    greenArrivals.clear();
}

void StatusPanel::UpdateOverviewOffset(int x, int y)
{
    if (y <= panelY + TEXT_ROW_H) return;
    int px = x - panelX;
    if (px < overviewX) return;
    int s = LEVEL_X_SIZE / overviewW;
    if (s <= 0) return; // a level narrower than the map: nothing to scroll
    int half = ((int)viewport.w / s) / 2;
    viewport.x = (Sint16)clampViewX((px - overviewX - half) * s, viewport.w);
}

void StatusPanel::Scroll(int dx)
{
    viewport.x = (Sint16)clampViewX(viewport.x + dx, viewport.w);
}

std::string StatusPanel::TwoDigits(int n)
{
    std::ostringstream s;
    // Only 0 to 9 get a leading zero: 7 gives "07", 123 gives "123", and -5 gives "-5".
    if (n >= 0 && n < 10) s << '0';
    s << n;
    return s.str();
}

std::string StatusPanel::TimeText(int seconds)
{
    std::ostringstream s;
    int minutes = seconds / 60;
    // 125 seconds gives "TIME 2-05".
    s << "TIME " << minutes << "-" << TwoDigits(seconds - 60 * minutes);
    return s.str();
}

std::string StatusPanel::PercentText(int percent)
{
    return "IN " + TwoDigits(percent) + "%";
}

std::string StatusPanel::StatusLine(const std::string& text, int count)
{
    // A count of 0 or less gives an empty line, 1 gives the text alone, and 3 gives "text 3".
    if (count <= 0) return "";
    if (count == 1) return text;
    std::ostringstream s;
    s << text << ' ' << count;
    return s.str();
}

void StatusPanel::Draw(SDL_Surface* surface)
{
    // The server and one-player panels use the plain strip and the client uses the swapped one.
    // Any other mode draws nothing.
    if (gameMode == TWO_PLAYER_SERVER || gameMode == ONE_PLAYER) Draw(surface, icons);
    else if (gameMode == TWO_PLAYER_CLIENT) Draw(surface, iconsSwapped);
}

void StatusPanel::Draw(SDL_Surface* surface, SDL_Surface* strip)
{
    if (!surface) return;
    bool onePlayer = gameMode == ONE_PLAYER;
    // The layout is told apart by iconWidth alone, since the constructor took it from one of the
    // two layouts.
    bool wide = iconWidth == LAYOUT_800.iconWidth;
    const Layout& l = wide ? LAYOUT_800 : LAYOUT_640;
    int w = iconWidth;
    int iconRowY = panelY + TEXT_ROW_H;

    SDL_Rect back;
    back.x = (Sint16)panelX;
    back.y = (Sint16)panelY;
    back.w = (Uint16)surface->w;
    // The cleared area starts at panelX but is the full surface width. It is empty when panelY
    // lies at or below the surface's bottom.
    back.h = (Uint16)(surface->h > panelY ? surface->h - panelY : 0);
    if (back.h > 0) utility->FillRect(surface, back, 0);

    if (strip) utility->apply_surface(panelX, iconRowY, strip, surface, 0);

    if (overviewImage) {
        int mx = panelX + overviewX, my = iconRowY + overviewY;
        utility->apply_surface(mx, my, overviewImage, surface, 0);
        Uint32 green = map(surface, VIEW_BOX);
        // The viewport is divided down to map pixels. With scale 16, a viewport 640 wide is a box
        // 40 map pixels wide.
        int bx = mx + viewport.x / overviewScaleX;
        int by = my + viewport.y / overviewScaleY;
        int bw = viewport.w / overviewScaleX;
        utility->DrawBox(surface, bx, by, bw, overviewH, green);
        // A second box, one pixel right and one up, thickens the outline.
        utility->DrawBox(surface, bx + 1, by - 1, bw, overviewH, green);
    }

    if (statusCount > 0)
        fontRenderer->RenderString(surface, StatusLine(statusText, statusCount),
                                   panelX + (onePlayer ? STATUS_X_ONE_PLAYER : STATUS_X_TWO_PLAYER), panelY,
                                   FONT_GREEN, POS_LEFT);

    std::ostringstream out;
    out << "OUT " << numOut;
    fontRenderer->RenderString(surface, out.str(), panelX + (onePlayer ? OUT_X_ONE_PLAYER : OUT_X_TWO_PLAYER),
                               panelY, FONT_GREEN, POS_LEFT);

    if (onePlayer) {
        fontRenderer->RenderString(surface, PercentText(percentIn), panelX + IN_X, panelY, FONT_GREEN, POS_LEFT);
        fontRenderer->RenderString(surface, TimeText(secondsLeft), (int)surface->clip_rect.w - TIME_FROM_RIGHT,
                                   panelY, FONT_GREEN, POS_LEFT);
    }

    int numberY = iconRowY + overviewY;
    if (skillCounts) {
        // At most SKILL_COUNT counts are drawn, fewer if the vector is shorter. A count of zero
        // leaves its slot blank.
        int n = (int)skillCounts->size() < SKILL_COUNT ? (int)skillCounts->size() : SKILL_COUNT;
        for (int i = 0; i < n; ++i) {
            int count = (*skillCounts)[i];
            if (count > 0) fontRenderer->RenderNumber(surface, TwoDigits(count), panelX + l.firstCountX + i * w, numberY);
        }
    }
    // currentRateX is a screen x, so panelX is not added.
    fontRenderer->RenderNumber(surface, TwoDigits(currentReleaseRate), l.currentRateX, numberY);
    fontRenderer->RenderNumber(surface, TwoDigits(minReleaseRate), MIN_RATE_X, numberY);

    // The marker is drawn last so it lies over the strip and numbers. The inner box is inset one
    // pixel.
    if (!hideSelection) {
        utility->DrawBox(surface, panelX + markerX, iconRowY, w, markerHeight);
        utility->DrawBox(surface, panelX + markerX + 1, iconRowY + 1, w - 2, markerHeight - 1);
    }
}

void StatusPanel::CreateOverviewImage(SDL_Surface* terrain, Level* loaded)
{
    scratch.w = 1;
    scratch.h = 1;
    puts("In StatusPanel CreateOverViewImage");
    if (!terrain) return;
    // This sets the shared level size that LevelWidth, clampViewX and DrawMarker use.
    LEVEL_X_SIZE = terrain->w;
    LEVEL_Y_SIZE = terrain->h;
    // A terrain smaller than the map would give a scale of 0; one terrain pixel
    // per map pixel is the closest sound answer.
    overviewScaleX = LEVEL_X_SIZE / overviewW > 0 ? LEVEL_X_SIZE / overviewW : 1;
    overviewScaleY = LEVEL_Y_SIZE / overviewH > 0 ? LEVEL_Y_SIZE / overviewH : 1;

    SDL_PixelFormat* f = terrain->format;
    // A map of another depth is made again. One of the same depth is cleared and reused.
    if (overviewImage && overviewImage->format->BitsPerPixel != f->BitsPerPixel) {
        SDL_FreeSurface(overviewImage);
        overviewImage = 0;
    }
    if (overviewImage) {
        SDL_FillRect(overviewImage, 0, 0);
    } else {
        // The map takes the terrain's depth and masks so that 32-bit terrain can be marked
        // straight into its pixels.
        overviewImage = SDL_CreateRGBSurface(terrain->flags & (SDL_SWSURFACE | SDL_HWSURFACE), overviewW, overviewH,
                                             f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
        if (!overviewImage) {
            printf("(StatusPanel) cannot make the overview map: %s\n", SDL_GetError());
            return;
        }
    }

    // groundColour must be mapped before marking, since both marking methods write it.
    groundColour = map(overviewImage, MAP_TERRAIN);
    // The block scan needs both surfaces at 32 bits. The level is asked only when it drew this
    // same surface from its map; otherwise the surface itself is scanned.
    if (f->BytesPerPixel == 4 && overviewImage->format->BytesPerPixel == 4)
        MarkOverviewBlocks(terrain, loaded != 0 && loaded->drawnFromMap && loaded->GetBackground() == terrain
                                        ? loaded
                                        : 0);
    else
        MarkOverviewPixels(terrain);
    markerColour = map(overviewImage, MAP_MARKER);
}

namespace {

// Whether a 32-bit surface has a set pixel in [left, right) x [top, bottom),
// four pixels at a time.
bool SurfaceBlockSet(const SDL_Surface* terrain, int left, int top, int right, int bottom)
{
    for (int i = top; i < bottom; ++i) {
        const Uint32* in = (const Uint32*)((const Uint8*)terrain->pixels + (size_t)i * terrain->pitch);
        int j = left;
#if defined(__SSE2__)
        __m128i any = _mm_setzero_si128();
        // Four pixels are ORed at a time. The compare against zero yields mask 0xFFFF only when
        // all four lanes stayed zero.
        for (; j + 4 <= right; j += 4) any = _mm_or_si128(any, _mm_loadu_si128((const __m128i*)(in + j)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF) return true;
#endif
        // This handles the pixels left over when the span is not a multiple of four, and the whole
        // row in builds without SSE2.
        for (; j < right; ++j)
            if (in[j] != 0) return true;
    }
    return false;
}

} // namespace

// A map pixel is ground when any terrain pixel of its block is set. Row 0
// and column 0 of the terrain are never looked at, and the terrain past the
// map's last whole block is left out. The level that has just drawn the
// terrain answers from its map, a sixteenth of the surface's size.
void StatusPanel::MarkOverviewBlocks(SDL_Surface* terrain, Level* loaded)
{
    // For a height of 336 with scale 8 and a map 40 high, lastRow is 320, so rows 320 to 335 are
    // never read. Likewise a width of 3200 stops at column 16 * 196 = 3136.
    int lastRow = terrain->h < overviewH * overviewScaleY ? terrain->h : overviewH * overviewScaleY;
    int lastColumn = terrain->w < overviewW * overviewScaleX ? terrain->w : overviewW * overviewScaleX;
    // Surfaces are locked terrain first and unlocked in reverse order.
    if (SDL_MUSTLOCK(terrain)) SDL_LockSurface(terrain);
    if (SDL_MUSTLOCK(overviewImage)) SDL_LockSurface(overviewImage);
    for (int my = 0; my * overviewScaleY < lastRow; ++my) {
        // The first block row starts at 1, not 0.
        int top = my * overviewScaleY > 1 ? my * overviewScaleY : 1;
        int bottom = (my + 1) * overviewScaleY < lastRow ? (my + 1) * overviewScaleY : lastRow;
        Uint32* out = (Uint32*)((Uint8*)overviewImage->pixels + (size_t)my * overviewImage->pitch);
        for (int mx = 0; mx * overviewScaleX < lastColumn; ++mx) {
            int left = mx * overviewScaleX > 1 ? mx * overviewScaleX : 1;
            int right = (mx + 1) * overviewScaleX < lastColumn ? (mx + 1) * overviewScaleX : lastColumn;
            bool set = loaded != 0 ? loaded->DrawnTerrainSetIn(left, top, right, bottom)
                                   : SurfaceBlockSet(terrain, left, top, right, bottom);
            // Only ground is written; a block with nothing set keeps the map's current pixel.
            if (set) out[mx] = groundColour;
        }
    }
    if (SDL_MUSTLOCK(overviewImage)) SDL_UnlockSurface(overviewImage);
    if (SDL_MUSTLOCK(terrain)) SDL_UnlockSurface(terrain);
}

// The same for surfaces of other depths, one pixel at a time.
void StatusPanel::MarkOverviewPixels(SDL_Surface* terrain)
{
    for (int i = 1; i < terrain->h; ++i) {
        int my = i / overviewScaleY;
        // A terrain row past the map's last row ends the whole scan; a column past the map's width
        // ends only that row.
        if (my >= overviewH) break;
        for (int j = 1; j < terrain->w; ++j) {
            if (utility->getpixel(terrain, j, i) == 0) continue;
            int mx = j / overviewScaleX;
            if (mx >= overviewW) break;
            scratch.x = (Sint16)mx;
            scratch.y = (Sint16)my;
            scratch.w = 1;
            scratch.h = 1;
            SDL_FillRect(overviewImage, &scratch, groundColour);
        }
    }
}

void StatusPanel::DrawMarker(int x, int y, SDL_Surface* screen, DrawMode mode)
{
    if (!screen) return;
    // x and y are level pixels. With scales 16 and 8, (1600, 160) gives map pixel (100, 20).
    int mx = x / overviewScaleX, my = y / overviewScaleY;
    r.x = (Sint16)(panelX + overviewX + mx);
    r.y = (Sint16)(panelY + MARKER_ROW_OFFSET + overviewY + my);
    r.w = 1;
    r.h = MARKER_H;
    utility->FillRect(screen, r, markerColour);
    // The dot is drawn on the screen even when there is no map to edit.
    if (!overviewImage) return;
    // The terrain change is written two rows below the dot's map row.
    if (mode == MARK_ADD_TERRAIN) utility->SetPixel(overviewImage, mx, my + MARKER_MAP_DROP, groundColour);
    else if (mode == MARK_REMOVE_TERRAIN) utility->SetPixel(overviewImage, mx, my + MARKER_MAP_DROP, 0);
}

void StatusPanel::DrawTotals(SDL_Surface* screen)
{
    if (!screen || gameMode == ONE_PLAYER) return;
    if (totalsImage) {
        // The picture's area is cleared first so bars from an earlier frame do not show through.
        SDL_Rect back = {0, 0, (Uint16)totalsImage->w, (Uint16)totalsImage->h};
        SDL_FillRect(screen, &back, 0);
        utility->apply_surface(0, TOTALS_IMAGE_Y, totalsImage, screen, 0);
    }
    Uint32 blue = map(screen, ICON_BLUE), green = map(screen, ICON_GREEN);
    const std::vector<GameType>* homes[2] = {&blueArrivals, &greenArrivals};
    const int xs[2] = {BLUE_HOME_X, GREEN_HOME_X};
    for (int h = 0; h < 2; ++h) {
        for (size_t k = 0; k < homes[h]->size(); ++k) {
            int y = HOME_BASE_Y - BAR_H * (int)k;
            // y + 2 <= 0 first holds at k 152, so at most 152 bars (k 0 to 151) are drawn per
            // column.
            if (y + BAR_H <= 0) break; // the column has run off the top of the screen
            SDL_Rect bar = {(Sint16)xs[h], (Sint16)y, (Uint16)BAR_W, (Uint16)BAR_H};
            // Each bar is coloured by its owner: server-owned arrivals are blue and all others
            // green.
            SDL_FillRect(screen, &bar, (*homes[h])[k] == TWO_PLAYER_SERVER ? blue : green);
        }
    }
}
