// The status panel: slot hit tests and selection in both layouts, the view
// scroll from the overview map, the figures' texts, the map build and marks,
// and the two-player home columns.
#include "presentation/FontRenderer.h"
#include "presentation/PictureFixtures.h"
#include "presentation/SamplePlayer.h"
#include "presentation/StatusPanel.h"
#include "presentation/TwoPlayerTotals.h"

#include <SDL_mixer.h>
#include <memory>

using namespace fixtures;

namespace {

// Global test environment built on ScratchFolder that also writes the change-selection sample and
// opens the audio device, so the shared SamplePlayer can load that sample and the move tests can
// watch a mixer channel.
class PanelFolder : public ScratchFolder {
public:
    void ExtraFiles() override
    {
        WriteWav(SamplePlayer::FILES[SFX_CHANGEOP], 3000);
        // ASSERT_EQ in a void function only returns from it, so a failed audio start skips opening
        // the mixer rather than aborting the run.
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO));
        // Mono, signed 16-bit samples in the system's byte order at 22050 Hz with a 1024-sample
        // buffer; Mix_GetError carries SDL_mixer's reason into the failure message.
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024)) << Mix_GetError();
    }
    void TearDown() override
    {
        // The mixer is closed before the base class tidies up the scratch folder.
        Mix_CloseAudio();
        ScratchFolder::TearDown();
    }
};

// Registered during static initialisation, so the folder and audio exist before any test runs;
// gtest owns and deletes the environment.
testing::Environment* const scratch = testing::AddGlobalTestEnvironment(new PanelFolder);

// Skill bit flags as GetSelectedIcon reports them; SKILLS holds them in slot order from left to
// right, which the hit tests index by slot number.
const int CLIMBER = 0x40, FLOATER = 0x80, BOMBER = 0x100, BLOCKER = 0x200;
const int BUILDER = 0x10, BASHER = 0x2000, MINER = 0x4000, DIGGER = 0x20;
const int SKILLS[8] = {CLIMBER, FLOATER, BOMBER, BLOCKER, BUILDER, BASHER, MINER, DIGGER};

// One SamplePlayer shared by every panel, created on first use and never deleted, so it outlives
// all panels the tests build.
SamplePlayer* Sound()
{
    static SamplePlayer* player = new SamplePlayer(true);
    return player;
}

// Expected geometry for the two layouts; the screen is twice the view width, and each skill slot
// is found from skillsRight and the slot width.
struct Layout {
    int viewWidth;
    int screenWidth;
    int w;           // slot width
    int skillsRight; // right edge of the pause slot
    int firstMarker; // frame x after construction
};
// For 640: the climber's slot begins at 353 - 9 * 32 = 65, so its pixels run 66..97, and the fresh
// frame at 64 sits one pixel left of that edge.
const Layout L640 = {320, 640, 32, 353, 64};
const Layout L800 = {400, 800, 40, 441, 80};

// Each test gets its own panel, deleted when the pointer leaves scope; the fourth argument
// reappears below as panelY and viewport.h.
std::unique_ptr<StatusPanel> Panel(const Layout& l)
{
    return std::unique_ptr<StatusPanel>(new StatusPanel(l.viewWidth, 160, 0, 320, Sound(), 2));
}

// A black 3200 by 336 level surface; the caller frees it.
SDL_Surface* Terrain()
{
    SDL_Surface* t = MakeSurface(3200, 336);
    SDL_FillRect(t, 0, 0);
    return t;
}

// Scans every pixel, so the count is exact for the colour IsRgb matches.
int CountRgb(SDL_Surface* s, int r, int g, int b)
{
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (IsRgb(s, x, y, r, g, b)) ++n;
    return n;
}

} // namespace

TEST(StatusPanel, FreshPanelSelectsTheClimberWithItsFrameOnePixelLeft)
{
    for (const Layout& l : {L640, L800}) {
        auto p = Panel(l);
        EXPECT_EQ(CLIMBER, p->GetSelectedIcon());
        EXPECT_EQ(l.firstMarker, p->markerX);
        EXPECT_EQ(l.w, p->iconWidth);
        EXPECT_EQ(l.skillsRight, p->skillsRight);
        EXPECT_EQ(0, p->viewport.x);
        // The viewport is measured in screen pixels, twice the view width.
        EXPECT_EQ(2 * l.viewWidth, p->viewport.w);
        EXPECT_EQ(320, p->viewport.h);
        EXPECT_EQ(320, p->panelY);
        EXPECT_TRUE(p->icons && p->iconsSwapped && p->totalsImage);
        EXPECT_TRUE(p->overviewImage == 0);
        EXPECT_EQ(0u, p->statusText.size());
    }
    auto p = Panel(L800);
    EXPECT_EQ(517, p->overviewX);
    EXPECT_EQ(245, p->overviewW);
    EXPECT_EQ(50, p->overviewH);
    EXPECT_EQ(55, p->markerHeight);
}

TEST(StatusPanel, SlotHitTestsAndSelectionInBothLayouts)
{
    for (const Layout& l : {L640, L800}) {
        SCOPED_TRACE(l.viewWidth);
        auto p = Panel(l);
        // Row 353 is the first row of the icon strip; row 352 and above belong to the text row and
        // never hit a slot.
        const int y = 353;
        for (int i = 0; i < 8; ++i) {
            // Slot i spans left + 1 through left + w, so left itself still belongs to the slot
            // before; both ends are tried.
            int left = l.skillsRight - (9 - i) * l.w;
            for (int px : {left + 1, left + l.w}) {
                // Clearing the selection first proves each click sets the skill itself.
                p->SetSelectedIcon(0); // no skill
                EXPECT_EQ(1, p->SelectIcon(px, y)) << px;
                EXPECT_EQ(SKILLS[i], p->GetSelectedIcon()) << px;
                EXPECT_EQ(left, p->markerX) << px;
            }
        }
        // The pause slot answers 999 over its last w pixels; from skillsRight + 1 on, the nuke
        // slot answers 666.
        EXPECT_EQ(999, p->SelectIcon(l.skillsRight, y));
        EXPECT_EQ(999, p->SelectIcon(l.skillsRight - l.w + 1, y));
        EXPECT_EQ(666, p->SelectIcon(l.skillsRight + 1, y));
        EXPECT_EQ(666, p->SelectIcon(l.skillsRight + l.w, 399)); // below the icon row counts too
        // The release-rate slots, the climber's left edge and right of the nuke select nothing.
        p->SetSelectedIcon(BASHER);
        // Release-rate slots, the climber's own left edge, the first pixel past the nuke and the
        // far right all answer 1 yet leave BASHER selected.
        for (int px : {0, 2, l.w, l.skillsRight - 9 * l.w, l.skillsRight + l.w + 1, 639}) {
            EXPECT_EQ(1, p->SelectIcon(px, y)) << px;
            EXPECT_EQ(BASHER, p->GetSelectedIcon()) << px;
        }
        // The text row and everything above it.
        for (int px : {100, l.skillsRight, l.skillsRight + 1}) {
            // Clicks on or above the text row answer 0 and change nothing.
            EXPECT_EQ(0, p->SelectIcon(px, 352));
            EXPECT_EQ(0, p->SelectIcon(px, 10));
        }
        EXPECT_EQ(BASHER, p->GetSelectedIcon());
    }
}

TEST(StatusPanel, SpecificClicksFromBothLayouts)
{
    auto p = Panel(L640);
    // 97 is the climber slot's last pixel and 98 the floater's first; the marker jumps from 65 to
    // 97.
    EXPECT_EQ(1, p->SelectIcon(97, 353));
    EXPECT_EQ(CLIMBER, p->GetSelectedIcon());
    EXPECT_EQ(65, p->markerX);
    EXPECT_EQ(1, p->SelectIcon(98, 353));
    EXPECT_EQ(FLOATER, p->GetSelectedIcon());
    EXPECT_EQ(97, p->markerX);
    // 386 is skillsRight + w + 1, past the nuke: accepted but selects nothing.
    EXPECT_EQ(1, p->SelectIcon(386, 353));
    EXPECT_EQ(FLOATER, p->GetSelectedIcon());

    auto q = Panel(L800);
    EXPECT_EQ(666, q->SelectIcon(450, 400));
    q->SetSelectedIcon(DIGGER);
    // The digger is slot 7: 441 - 2 * 40 = 361.
    EXPECT_EQ(361, q->markerX);
}

TEST(StatusPanel, MovingTheSelectionWrapsAndPlaysTheChangeSample)
{
    auto p = Panel(L640);
    ASSERT_TRUE(Sound()->samples[SFX_CHANGEOP] != 0);
    // The marker's left edge over each skill's slot, in SKILLS order.
    const int markerX[8] = {65, 97, 129, 161, 193, 225, 257, 289}; // panel pixels
    for (int i = 0; i < 8; ++i) {
        p->SetSelectedIcon(SKILLS[i]);
        // Halting every channel before each move means channel 1 can only hold the sample that
        // move started.
        Mix_HaltChannel(-1);
        p->MoveItemRight();
        // Moving right from the digger wraps to the climber, and moving left undoes it.
        EXPECT_EQ(SKILLS[(i + 1) % 8], p->GetSelectedIcon());
        EXPECT_EQ(markerX[(i + 1) % 8], p->markerX);
        EXPECT_EQ(Sound()->samples[SFX_CHANGEOP], Mix_GetChunk(1));
        Mix_HaltChannel(-1);
        p->MoveItemLeft();
        EXPECT_EQ(SKILLS[i], p->GetSelectedIcon());
        EXPECT_EQ(1, Mix_Playing(1));
    }
    // A selection that is no skill stays put, silently.
    p->SetSelectedIcon(0x4);
    EXPECT_EQ(markerX[7], p->markerX); // the last skill's frame stays
    Mix_HaltChannel(-1);
    p->MoveItemRight();
    p->MoveItemLeft();
    EXPECT_EQ(0x4, p->GetSelectedIcon());
    EXPECT_EQ(0, Mix_Playing(1));
    Mix_HaltChannel(-1);
}

TEST(StatusPanel, OverviewClickAndScrollMoveTheViewWithinTheLevel)
{
    SDL_Surface* t = Terrain();
    auto p = Panel(L640);
    p->CreateOverviewImage(t);
    struct Case {
        int x, y, startX, want;
    } cases[] = {
        {414, 353, 700, 0},   {500, 353, 0, 1056}, {600, 353, 0, 2560}, {639, 399, 0, 2560},
        {413, 353, 700, 700}, {500, 352, 700, 700}, {434, 400, 700, 0},
    };
    for (const Case& c : cases) {
        p->viewport.x = (Sint16)c.startX;
        p->UpdateOverviewOffset(c.x, c.y);
        EXPECT_EQ(c.want, p->viewport.x) << c.x << "," << c.y;
    }
    struct Step {
        int from, dx, want;
    } steps[] = {{20, -50, 0}, {20, 30, 50}, {2500, 100, 2560}, {2560, 0, 2560}, {100, 32700, 0}};
    for (const Step& s : steps) {
        p->viewport.x = (Sint16)s.from;
        p->Scroll(s.dx);
        EXPECT_EQ(s.want, p->viewport.x) << s.from << "+" << s.dx;
    }

    auto q = Panel(L800);
    q->CreateOverviewImage(t);
    q->UpdateOverviewOffset(617, 360); // s 13, half 800 / 13 / 2 = 30
    EXPECT_EQ((100 - 30) * 13, q->viewport.x);
    // The map's right end gives the largest start, the level width less the screen width.
    q->UpdateOverviewOffset(799, 360);
    EXPECT_EQ(3200 - 800, q->viewport.x);
    SDL_FreeSurface(t);
}

TEST(StatusPanel, FigureTexts)
{
    struct Time {
        int seconds;
        const char* text;
    } times[] = {{125, "TIME 2-05"}, {120, "TIME 2-00"}, {59, "TIME 0-59"}, {0, "TIME 0-00"}, {600, "TIME 10-00"}};
    // Minutes are unpadded and seconds always two digits, so 600 seconds reads 10-00.
    for (const Time& t : times) EXPECT_EQ(t.text, StatusPanel::TimeText(t.seconds));
    EXPECT_EQ("IN 00%", StatusPanel::PercentText(0));
    EXPECT_EQ("IN 07%", StatusPanel::PercentText(7));
    // Percentages get two digits at least, and 100 keeps all three.
    EXPECT_EQ("IN 100%", StatusPanel::PercentText(100));
    EXPECT_EQ("05", StatusPanel::TwoDigits(5));
    EXPECT_EQ("12", StatusPanel::TwoDigits(12));
    EXPECT_EQ("00", StatusPanel::TwoDigits(0));
    // A count of 1 shows the bare name, and 0 blanks the line.
    EXPECT_EQ("Walker", StatusPanel::StatusLine("Walker", 1));
    EXPECT_EQ("Walker 3", StatusPanel::StatusLine("Walker", 3));
    EXPECT_EQ("", StatusPanel::StatusLine("Walker", 0));
}

TEST(StatusPanel, OnePlayerDrawingInBothLayouts)
{
    struct Case {
        Layout l;
        int firstCount, currentRateX, timeX;
    } cases[] = {{L640, 69, 37, 490}, {L800, 90, 50, 650}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l.viewWidth);
        auto p = Panel(c.l);
        p->SetGameMode(StatusPanel::ONE_PLAYER);
        // Zero and negative counts draw as two blanks, as the expected digits below show.
        std::vector<int> counts = {5, 12, 0, 1, 0, -2, 0, 9};
        // The time, out count, percentage and current rate reappear as the texts read back below,
        // and the last argument as the 01 at x 8.
        p->SetGameStats(125, 12, 7, 50, &counts, 1);
        p->SetSelectedStatus("Walker", 3);
        SDL_Surface* s = MakeSurface(c.l.screenWidth, 400);
        SDL_FillRect(s, 0, 0x445566);
        p->Draw(s);
        // Drawing starts at panelY 320, so the view's last row keeps its fill.
        EXPECT_EQ(0x445566u, Px(s, 0, 319)); // the view above is left alone
        EXPECT_EQ("Walker 3", ReadText(s, 1, 320, 8));
        EXPECT_EQ("OUT 12", ReadText(s, 200, 320, 6));
        EXPECT_EQ("IN 07%", ReadText(s, 335, 320, 6));
        EXPECT_EQ("TIME 2-05", ReadText(s, c.timeX, 320, 9));
        int y = 320 + 32 + p->overviewY;
        const char* want[8] = {"05", "12", "  ", "01", "  ", "  ", "  ", "09"};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(want[i], ReadDigits(s, c.firstCount + i * c.l.w, y, 2)) << "skill " << i;
        EXPECT_EQ("50", ReadDigits(s, c.currentRateX, y, 2));
        EXPECT_EQ("01", ReadDigits(s, 8, y, 2));
        // The selection frame, two outlines.
        EXPECT_TRUE(IsRgb(s, c.l.firstMarker, 352, 200, 200, 0));
        EXPECT_TRUE(IsRgb(s, c.l.firstMarker + 1, 353, 200, 200, 0));
        EXPECT_TRUE(IsRgb(s, c.l.firstMarker + c.l.w, 360, 200, 200, 0));

        // With the selection hidden no yellow pixel remains, and a zero count blanks the whole
        // status text, including the earlier Walker 3.
        p->HideSelection(true);
        p->SetSelectedStatus("Walker", 0);
        p->Draw(s);
        EXPECT_EQ(0, CountRgb(s, 200, 200, 0));
        EXPECT_EQ("          ", ReadText(s, 1, 320, 10));
        EXPECT_EQ("05", ReadDigits(s, c.firstCount, y, 2));
        SDL_FreeSurface(s);
    }
}

TEST(StatusPanel, TwoPlayerDrawingMovesTheTextsAndDropsTheClock)
{
    auto p = Panel(L640);
    p->SetGameMode(StatusPanel::TWO_PLAYER_SERVER);
    // A null counts list is accepted when drawing in this mode.
    p->SetGameStats(125, 4, 50, 50, 0, 50);
    p->SetSelectedStatus("Walker", 1);
    SDL_Surface* s = MakeSurface(640, 400);
    p->Draw(s);
    // In two-player play the status text starts at x 64, OUT moves right, and the percentage and
    // clock are not drawn.
    EXPECT_EQ("Walker ", ReadText(s, 64, 320, 7));
    EXPECT_EQ("OUT 4", ReadText(s, 250, 320, 5));
    EXPECT_EQ("      ", ReadText(s, 335, 320, 6));
    EXPECT_EQ("         ", ReadText(s, 490, 320, 9));
    EXPECT_EQ(' ', ReadText(s, 1, 320, 1)[0]);
    SDL_FreeSurface(s);
}

TEST(StatusPanel, EachModeDrawsItsOwnIconStrip)
{
    auto p = Panel(L640);
    SDL_Surface* s = MakeSurface(640, 400);
    struct Case {
        int mode;
        bool drawn;
        int rgb[3]; // the strip's blue dot as it appears
    } cases[] = {{0, true, {85, 51, 254}}, {2, true, {85, 51, 254}}, {1, true, {0, 186, 0}}, {7, false, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SDL_FillRect(s, 0, 0x445566);
        p->SetGameMode((StatusPanel::GameType)c.mode);
        p->Draw(s);
        if (!c.drawn) {
            EXPECT_EQ(640 * 400, CountRgb(s, 0x44, 0x55, 0x66));
            continue;
        }
        EXPECT_TRUE(IsRgb(s, 3, 352 + 3, c.rgb[0], c.rgb[1], c.rgb[2]));
        EXPECT_TRUE(IsRgb(s, 6, 352 + 3, 10, 10, 10));
    }
    SDL_FreeSurface(s);
}

TEST(StatusPanel, OverviewMapBuildAndViewFrame)
{
    SDL_Surface* t = Terrain();
    Put(t, 0, 50, 0xFFFFFF);    // column 0 is not looked at
    Put(t, 50, 0, 0xFFFFFF);    // nor row 0
    Put(t, 320, 80, 0xFFFFFF);  // map (20, 10)
    Put(t, 3199, 100, 0xFFFFFF); // right of the map's last column
    Put(t, 100, 330, 0xFFFFFF); // below its last row
    auto p = Panel(L640);
    p->CreateOverviewImage(t);
    ASSERT_TRUE(p->overviewImage != 0);
    // The 640 map samples every 16th column and 8th row; terrain pixel (320, 80) turns map pixel
    // (20, 10) the terrain green, and only one pixel in all turns green.
    EXPECT_EQ(16, p->overviewScaleX);
    EXPECT_EQ(8, p->overviewScaleY);
    EXPECT_EQ(196, p->overviewImage->w);
    EXPECT_EQ(40, p->overviewImage->h);
    EXPECT_EQ(1, CountRgb(p->overviewImage, 0, 100, 0));
    EXPECT_TRUE(IsRgb(p->overviewImage, 20, 10, 0, 100, 0));
    EXPECT_EQ(Rgb(p->overviewImage, 175, 175, 0), p->markerColour);

    SDL_Surface* s = MakeSurface(640, 400);
    p->SetGameMode(StatusPanel::ONE_PLAYER);
    // x 1600 is map x 100, so the light green view frame starts at screen column 414 + 100 = 514
    // and spans 40 map pixels.
    p->viewport.x = 1600;
    p->Draw(s);
    EXPECT_TRUE(IsRgb(s, 414 + 20, 354 + 10, 0, 100, 0));
    // The visible part: 640 / 16 = 40 map pixels wide from map x 100.
    EXPECT_TRUE(IsRgb(s, 514, 354, 0, 187, 0));
    EXPECT_TRUE(IsRgb(s, 554, 394, 0, 187, 0));
    EXPECT_TRUE(IsRgb(s, 515, 353, 0, 187, 0));
    EXPECT_TRUE(IsRgb(s, 555, 393, 0, 187, 0));

    // The next level reuses the map and starts it black.
    SDL_Surface* before = p->overviewImage;
    SDL_Surface* empty = Terrain();
    p->CreateOverviewImage(empty);
    EXPECT_EQ(before, p->overviewImage);
    EXPECT_EQ(0, CountRgb(p->overviewImage, 0, 100, 0));

    auto q = Panel(L800);
    q->CreateOverviewImage(t);
    // The 800 layout samples every 13th column and 6th row.
    EXPECT_EQ(13, q->overviewScaleX);
    EXPECT_EQ(6, q->overviewScaleY);
    EXPECT_TRUE(IsRgb(q->overviewImage, 320 / 13, 80 / 6, 0, 100, 0));
    SDL_FreeSurface(t);
    SDL_FreeSurface(empty);
    SDL_FreeSurface(s);
}

TEST(StatusPanel, MarkersDotTheScreenAndAddOrRemoveMapTerrain)
{
    SDL_Surface* t = Terrain();
    auto p = Panel(L640);
    p->CreateOverviewImage(t);
    SDL_Surface* s = MakeSurface(640, 400);
    SDL_FillRect(s, 0, 0);

    // Adding terrain paints two marker-colour pixels on the screen's map and sets map pixel (20,
    // 22) to terrain green.
    p->DrawMarker(320, 160, s, StatusPanel::MARK_ADD_TERRAIN);
    EXPECT_TRUE(IsRgb(s, 434, 375, 175, 175, 0));
    EXPECT_TRUE(IsRgb(s, 434, 376, 175, 175, 0));
    EXPECT_EQ(2, CountRgb(s, 175, 175, 0));
    EXPECT_TRUE(IsRgb(p->overviewImage, 20, 22, 0, 100, 0));

    // MARK_ONLY leaves the map as it is; MARK_REMOVE_TERRAIN turns that map pixel black.
    p->DrawMarker(320, 160, s, StatusPanel::MARK_ONLY);
    EXPECT_TRUE(IsRgb(p->overviewImage, 20, 22, 0, 100, 0));
    p->DrawMarker(320, 160, s, StatusPanel::MARK_REMOVE_TERRAIN);
    EXPECT_TRUE(IsRgb(p->overviewImage, 20, 22, 0, 0, 0));

    // A trundlet at the level's bottom edge would mark below the map: nothing changes there.
    p->DrawMarker(100, 335, s, StatusPanel::MARK_ADD_TERRAIN);
    EXPECT_EQ(0, CountRgb(p->overviewImage, 0, 100, 0));
    SDL_FreeSurface(t);
    SDL_FreeSurface(s);
}

TEST(StatusPanel, HomeListsAndColumns)
{
    auto p = Panel(L640);
    // Blue homes count regardless of which side reports them: two server calls and one client call
    // make 3.
    p->AddToBlueTotal(StatusPanel::TWO_PLAYER_SERVER);
    p->AddToBlueTotal(StatusPanel::TWO_PLAYER_SERVER);
    p->AddToBlueTotal(StatusPanel::TWO_PLAYER_CLIENT);
    p->AddToGreenTotal(StatusPanel::TWO_PLAYER_CLIENT);
    EXPECT_EQ(3, p->BlueHome());
    EXPECT_EQ(1, p->GreenHome());

    SDL_Surface* s = MakeSurface(640, 400);
    SDL_FillRect(s, 0, 0x445566);
    // In one-player mode DrawTotals leaves the surface untouched.
    p->SetGameMode(StatusPanel::ONE_PLAYER);
    p->DrawTotals(s);
    EXPECT_EQ(640 * 400, CountRgb(s, 0x44, 0x55, 0x66));

    p->SetGameMode(StatusPanel::TWO_PLAYER_CLIENT);
    p->DrawTotals(s);
    // The backing row, the picture's grey and a fill pixel outside it fix where the totals picture
    // lands.
    EXPECT_TRUE(IsRgb(s, 0, 0, 0, 0, 0));      // the black backing row above the picture
    EXPECT_TRUE(IsRgb(s, 0, 1, 30, 30, 30));   // the totals picture from y 1
    EXPECT_TRUE(IsRgb(s, 50, 5, 0x44, 0x55, 0x66));
    struct Bar {
        int x, y, rgb[3];
    } bars[] = {{14, 301, {85, 51, 254}}, {28, 302, {85, 51, 254}}, {14, 299, {85, 51, 254}},
                {14, 297, {0, 186, 0}},   {30, 301, {0, 186, 0}},   {44, 302, {0, 186, 0}}};
    for (const Bar& b : bars) EXPECT_TRUE(IsRgb(s, b.x, b.y, b.rgb[0], b.rgb[1], b.rgb[2])) << b.x << "," << b.y;
    EXPECT_TRUE(IsRgb(s, 14, 296, 30, 30, 30));
    EXPECT_TRUE(IsRgb(s, 29, 301, 30, 30, 30));
    EXPECT_TRUE(IsRgb(s, 30, 299, 30, 30, 30));

    // ClearTotals sets both counts back to zero.
    p->ClearTotals();
    EXPECT_EQ(0, p->BlueHome());
    EXPECT_EQ(0, p->GreenHome());
    SDL_FreeSurface(s);
}

TEST(TwoPlayerTotals, BarsStandOnTheBaseline)
{
    TwoPlayerTotals totals;
    ASSERT_TRUE(totals.image != 0);
    totals.SetBlues(3);
    totals.SetGreens(5);
    SDL_Surface* s = MakeSurface(640, 400);
    SDL_FillRect(s, 0, 0x445566);
    totals.Draw(s);
    EXPECT_TRUE(IsRgb(s, 0, 4, 0, 0, 0));
    EXPECT_TRUE(IsRgb(s, 0, 5, 30, 30, 30));
    // Each home adds 15 pixels to its bar: 3 blues make 45 blue pixels and 5 greens 75 green ones.
    EXPECT_EQ(15 * 3, CountRgb(s, 85, 51, 254));
    EXPECT_EQ(15 * 5, CountRgb(s, 0, 186, 0));
    EXPECT_TRUE(IsRgb(s, 14, 302, 85, 51, 254));
    EXPECT_TRUE(IsRgb(s, 28, 304, 85, 51, 254));
    EXPECT_TRUE(IsRgb(s, 14, 301, 30, 30, 30));
    EXPECT_TRUE(IsRgb(s, 30, 300, 0, 186, 0));
    EXPECT_TRUE(IsRgb(s, 30, 305, 30, 30, 30));
    SDL_FreeSurface(s);
}

TEST(StatusPanelDeathTest, MissingIconStripStopsWithItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the mixer runs a thread
    std::string folder = ScratchFolder::Current()->EmptyFolder();
    for (const Layout& l : {L640, L800}) {
        // Each layout loads its own strip file, whose name must appear in the message.
        std::string name = l.viewWidth == 400 ? "data/graphics/panelIcons_800.png" : "data/graphics/panelIcons.png";
        // The child sends stdout to stderr so the printed message can be matched, loads the font
        // before moving into the empty folder, and exits with 3 if it cannot move there; only exit
        // code 1 with the message passes, and a constructor that returns reaches _exit(0) and
        // fails the test.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                FontRenderer::Instance(); // the font is there; only the strip is missing
                if (chdir(folder.c_str()) != 0) _exit(3);
                new StatusPanel(l.viewWidth, 160, 0, 320, 0, 2);
                _exit(0);
            },
            testing::ExitedWithCode(1), "cannot go on without the picture " + name);
    }
}
