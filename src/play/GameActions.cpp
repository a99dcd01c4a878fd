// How the player's pointer and keys act on the game: edge scrolling, the
// release-rate buttons, the mini-map, choosing the trundlet under the
// pointer, skills from the local stock, the nuke, pause and music. A click
// is never applied here: it becomes the local action record, which the next
// simulation step applies on both machines alike.
#include "play/Game.h"

#include <stdio.h>

#include "presentation/StatusPanel.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {
// Edge scrolling, window pixels and terrain pixels per display frame.
const int SCROLL_ZONE_ONE_PLAYER = 2;   // left zone width; the two-player one covers the home totals
const int SCROLL_ZONE_TWO_PLAYER = 64;
const int SCROLL_RIGHT_MARGIN = 2;      // x beyond 2 * viewWidth - this scrolls right
const int SCROLL_STEP = 1;
const int SCROLL_STEP_FAST = 8;

// The release-rate buttons, window x (the plus button is measured from the icon width).
const int RATE_PLUS_FROM = 6;           // iconWidth + this < x <= 2 * iconWidth + this
const int RATE_MINUS_LEFT = 9;
const int RATE_MINUS_RIGHT = 28;
const int RATE_MAX = 99;

// CountingDown's answer for a trundlet that is not a bomber.
const int NOT_COUNTING = -2;

// The pick starts from a distance no trundlet under the pointer can reach.
const int NO_DISTANCE = 999;

// A second click on the nuke icon counts when it comes within this many
// click-handling calls of the first; the counter is held just past it so it
// can never overflow while no second click comes.
const int NUKE_WINDOW = 7;
const int NUKE_COUNT_CAP = NUKE_WINDOW + 1;

const int KEY_MUSIC = 'm';
const int KEY_PAUSE = 'p';

// The skills as the panel holds them (the state bit the skill produces) and
// the tool each one uses from the stock.
struct SkillTool {
    int bit;
    int tool;
};
const SkillTool SKILL_TOOLS[] = {
    {STATE_CLIMBER, Level::TOOL_CLIMBER}, {STATE_FLOATER, Level::TOOL_FLOATER},
    {STATE_BOMBER, Level::TOOL_BOMBER},   {STATE_BLOCKING, Level::TOOL_BLOCKER},
    {STATE_BUILDING, Level::TOOL_BUILDER}, {STATE_BASHING, Level::TOOL_BASHER},
    {STATE_MINING, Level::TOOL_MINER},    {STATE_DIGGING, Level::TOOL_DIGGER},
};

int ToolOfSkill(int bit)
{
    for (unsigned int i = 0; i < sizeof(SKILL_TOOLS) / sizeof(SKILL_TOOLS[0]); i++)
        if (SKILL_TOOLS[i].bit == bit)
            return SKILL_TOOLS[i].tool;
    return -1;
}

// The state name the panel shows for the trundlet under the pointer: the
// first that fits, so a floating climber reads as an athlete and a falling
// one as a faller. Empty when none fits.
const char* StateName(int state)
{
    if (state & STATE_FALLING)
        return "Faller";
    if ((state & STATE_CLIMBER) && (state & STATE_FLOATER))
        return "Athlete";
    if (state & STATE_FLOATER)
        return "Floater";
    if (state & STATE_CLIMBER)
        return "Climber";
    if (state & STATE_WALKING)
        return "Walker";
    if (state & STATE_BOMBER)
        return "Bomber";
    if (state & STATE_BUILDING)
        return "Builder";
    if (state & STATE_DIGGING)
        return "Digger";
    if (state & STATE_MINING)
        return "Miner";
    if (state & STATE_BASHING)
        return "Basher";
    if (state & STATE_BLOCKING)
        return "Blocker";
    return "";
}
}

bool Game::SetMousePosition(int x, int y, long, long fastScroll, long leftHeld)
{
    mouseX = x;
    mouseY = y;
    bool changed = false;
    bool twoPlayer = gameType != StatusPanel::ONE_PLAYER;
    SDL_Rect& view = statusPanel->viewport;
    int step = fastScroll ? SCROLL_STEP_FAST : SCROLL_STEP;

    int leftZone = twoPlayer ? SCROLL_ZONE_TWO_PLAYER : SCROLL_ZONE_ONE_PLAYER;
    if (x < leftZone) {
        int to = view.x - step;
        if (to <= 0) {
            view.x = 0;
        } else {
            view.x = (Sint16)to;
            changed = true;
        }
    } else if (x > 2 * viewWidth - SCROLL_RIGHT_MARGIN) {
        int to = view.x + step;
        int limit = currentLevel->GetBackgroundWidth() - zoom * viewWidth;
        if (to > limit) {
            view.x = (Sint16)limit;
        } else {
            view.x = (Sint16)to;
            changed = true;
        }
    }

    if (leftHeld) {
        if (!twoPlayer && y > statusPanel->panelY) {
            int w = statusPanel->iconWidth;
            int rate = currentLevel->GetReleaseRate();
            if (x > w + RATE_PLUS_FROM && x <= 2 * w + RATE_PLUS_FROM) {
                if (rate < RATE_MAX) {
                    currentLevel->SetReleaseRate(rate + 1);
                    changed = true;
                }
            } else if (x >= RATE_MINUS_LEFT && x <= RATE_MINUS_RIGHT) {
                if (rate > minReleaseRate) {
                    currentLevel->SetReleaseRate(rate - 1);
                    changed = true;
                }
            }
        }
        statusPanel->UpdateOverviewOffset(x, y);
    }

    currentLevel->SetViewPort(&view);
    return changed;
}

void Game::SetMouseClick(int x, int y, long click)
{
    mouseX = x;
    mouseY = y;
    if (!inspectMode) {
        pickedTrundlet = NULL;
        pickedIndex = SLOT_COUNT;
    }

    int hit = click ? statusPanel->SelectIcon(x, y) : StatusPanel::HIT_NONE;
    int skill = statusPanel->GetSelectedIcon();
    bool twoPlayer = gameType != StatusPanel::ONE_PLAYER;

    // The trundlet under the pointer, the nearest by default. With the
    // bomber selected a blocker keeps the pick over nearer walkers (freeing
    // a blocker is what a bomber is mostly for); the builder, basher and
    // miner look past a blocker, which cannot take their skills.
    int candidates = 0;
    if (!inspectMode || (click && hit == StatusPanel::HIT_NONE)) {
        Trundlet* pick = inspectMode ? pickedTrundlet : NULL;
        int reference = NO_DISTANCE;
        int px = x + statusPanel->viewport.x;
        int py = y + statusPanel->viewport.y;
        bool bomberSelected = skill == STATE_BOMBER;
        bool workerSelected = skill == STATE_BUILDING || skill == STATE_MINING || skill == STATE_BASHING;
        for (int i = 0; i < SLOT_COUNT; i++) {
            Trundlet* t = trundlets[i];
            if (!IsSkillTarget(t) || !t->IsPointWithin(px, py))
                continue;
            if (gameType == StatusPanel::TWO_PLAYER_SERVER && t->GetPlayerNum() != 1)
                continue;
            if (gameType == StatusPanel::TWO_PLAYER_CLIENT && t->GetPlayerNum() != 2)
                continue;
            int d = getDistanceToTrundlet(t, px, py);
            bool take;
            if (pick == NULL) {
                take = true;
            } else if (d < reference) {
                if (t->state & skill)
                    take = false;
                else if (bomberSelected && (pick->state & STATE_BLOCKING))
                    take = (t->state & STATE_BLOCKING) || t->state == pick->state ||
                           (pick->state & STATE_BOMBER);
                else
                    take = true;
            } else {
                take = (bomberSelected && (t->state & STATE_BLOCKING) && t->CountingDown() != NOT_COUNTING) ||
                       (bomberSelected && !(pick->state & STATE_BLOCKING) && pick->CountingDown() != NOT_COUNTING) ||
                       ((pick->state & STATE_BLOCKING) && workerSelected) ||
                       (pick->state & skill);
            }
            if (take) {
                pick = t;
                reference = d;
                pickedIndex = i;
                candidates++;
            }
            if (!inspectMode || click)
                pickedTrundlet = pick;
        }
    }

    if (nukeClicks > 0 && nukeClicks < NUKE_COUNT_CAP)
        nukeClicks++;

    int action = DataBuffer::NET_NONE;
    bool choose = inspectMode ? (click && hit != StatusPanel::HIT_NONE && pickedTrundlet != NULL) : click != 0;
    if (choose && pickedTrundlet != NULL && pickedIndex < SLOT_COUNT &&
        trundlets[pickedIndex] == pickedTrundlet) {
        int tool = ToolOfSkill(skill);
        if (tool >= 0)
            action = ChooseSkillAction(tool, pickedIndex);
    }

    if (hit == StatusPanel::HIT_NUKE) {
        puts("nuke clicked");
        if (nukeClicks >= 1 && nukeClicks <= NUKE_WINDOW) {
            if (!twoPlayer) {
                StartNuke();
            } else if (introFrame >= INTRO_STEPS) {
                action = DataBuffer::NET_ACTION_NUKE;
                pickedIndex = SLOT_COUNT;
                puts(gameType == StatusPanel::TWO_PLAYER_CLIENT ? "Client did a nuke!" : "Server did a nuke!");
            }
            nukeClicks = 0;
        } else {
            nukeClicks = 1;
        }
    }

    if (hit == StatusPanel::HIT_PAUSE && !twoPlayer)
        paused = !paused;

    if (action != DataBuffer::NET_NONE) {
        localAction.action = (unsigned char)action;
        localAction.index = (unsigned char)pickedIndex;
        printf("myGameChange: trundlet index: %d, state: %d\n", pickedIndex, action);
    }

    const char* name = pickedTrundlet != NULL ? StateName(pickedTrundlet->state) : "";
    if (name[0] != '\0') {
        int count = 1;
        if (!inspectMode && click)
            count = candidates;
        else if (inspectMode && click && hit != StatusPanel::HIT_NONE)
            count = 0;
        statusPanel->SetSelectedStatus(name, count);
    } else if (!inspectMode) {
        statusPanel->SetSelectedStatus("", 0);
    }
}

int Game::HandleKey(int key)
{
    if (key == KEY_MUSIC)
        musicOff = !musicOff;
    else if (key == KEY_PAUSE && gameType == StatusPanel::ONE_PLAYER)
        paused = !paused;
    return key;
}

void Game::SelectItem(int direction)
{
    if (direction < 0)
        statusPanel->MoveItemLeft();
    else
        statusPanel->MoveItemRight();
}
