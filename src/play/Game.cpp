// One level in play: the game's state and level set-up, the simulation
// step that both machines of a two-player round run in lockstep, the
// terrain changes of diggers, bashers, miners, builders and explosions,
// and the thin link operations that the two-player screens call.
#include "play/Game.h"

#include <math.h>
#include <stdio.h>
#include <strings.h>

#include "catalogue/LevelHack.h"
#include "catalogue/LevelLoader.h"
#include "presentation/SamplePlayer.h"
#include "presentation/SpriteStore.h"
#include "world/GraphicsUtility.h"
#include "world/Level.h"
#include "world/Trundlet.h"

int nCurrentMaxFrameIndex = 0;

namespace {
// Set-up.
const int FRAME_RATE_TO_CLOCK = 7;      // the clock base is the frame rate less this
const int PANEL_Y = 320;                // window y of the status panel's top
const int VIEW_LEVEL_ROWS = 160;        // visible level rows
const int SUPER_CLOCK_FACTOR = 4;       // a super-speed clock second is this many normal ones
const int VIEW_START_BIAS = 16;         // level pixels the starting view sits right of the camera
const int SIDE_START_COUNT = 40;        // each side's release count in a first round
const int SIDE_MAX_COUNT = 80;          // each side's release count at most
// Why the carried counts are dropped when the peer is not the last round's.
const char* const ANOTHER_MACHINE = "the round is played against another machine";
// Why a guest drops them before it dials: all it knows then is the address,
// which may yet lead to the same machine.
const char* const ANOTHER_ADDRESS_DIALLED = "another address than the last round's host is dialled";
// The guest reads the host's answer as a signed byte: past this it is no level.
const int HIGHEST_LEVEL_BYTE = 127;
const int SECONDS_PER_MINUTE = 60;
const int TRUNDLET_WIDTH = 6;           // level pixels
const int TRUNDLET_HEIGHT = 9;          // level pixels

// The release timer: a level starts one step short of a release, and
// releases come every RELEASE_BASE - rate * 60 / 105 steps.
const int RELEASE_START_BASE = 60;
const int RELEASE_START_SCALE = 55;
const int RELEASE_BASE = 59;
const int RELEASE_SCALE = 60;
const int RELEASE_DIVISOR = 105;
const int ENTRANCE_DROP = 16;           // terrain pixels a trundlet appears above its entrance

// Entrance intro (INTRO_STEPS long): the cheer, the door, then the entrances open.
const int INTRO_DOOR_STEP = 18;
const int INTRO_OPEN_FROM = 19;

const int MUSIC_FADE_MS = 500;
const long MUSIC_FILE_MOST = 64L << 20; // bytes; a larger tune is read from its file as it plays

// End of a level.
const int END_COUNTDOWN = 25;           // steps from the end condition to the level's end
const int END_COUNTDOWN_NUKED = 250;    // the same after a nuke: the explosions play out
const int END_COMPLETE = 1;             // the countdown value that means complete
const int FULL_PERCENT = 100;

// Leaving the level.
const int LEVEL_WIDTH = 1600;           // level pixels
const int LEAVE_ROW = 158;              // level rows; a trundlet at or below this dies

// Terrain changes, in level pixels (times zoom) unless noted.
const int BRICK_LEFT_OFFSET = 5;
const int BRICK_RIGHT_OFFSET = 1;
const int DIG_LEFT = 4;
const int DIG_TOP = 7;
const int DIG_WIDTH = 9;
const int DIG_HEIGHT = 3;
const int DIG_FRAME_A = 0, DIG_FRAME_B = 8, DIG_FRAME_C = 15;
const int BASH_TEST = 2;                // terrain pixels ahead of the position
const int BASH_ONEWAY_RISE = 4;         // terrain pixels above the position
const int BASH_LEFT_MASK = 8;
const int BASH_CYCLE_HALF = 16;         // a bash cycle strikes at frames 3-5 and 19-21
const int BASH_FIRST_STRIKE = 3;
const int BASH_LAST_STRIKE = 5;
const int MINE_TEST_RIGHT = 10;         // terrain pixels
const int MINE_TEST_LEFT = 8;           // terrain pixels
const int EXPLOSION_STEEL_TEST = 8;     // terrain pixels
const int EXPLOSION_OFFSET = 8;

// Steel tests before a skill is chosen, terrain pixels from the position.
const int PICK_STEEL_DROP = 2;
const int PICK_MINE_LEFT = 6;
const int PICK_MINE_RIGHT = 8;
const int PICK_BASH_LEFT = 8;
const int PICK_BASH_RIGHT = 10;

void ClearAction(DataBuffer::NetData* d)
{
    d->action = DataBuffer::NET_NONE;
    d->index = DataBuffer::NET_NONE;
}

// The sheet colour whose pixels a mask cuts out of the terrain.
Uint32 MaskColour(SDL_Surface* sheet)
{
    return SDL_MapRGB(sheet->format, SpriteStore::MASK_R, SpriteStore::MASK_G, SpriteStore::MASK_B);
}
}

// ---------------------------------------------------------------------------
// Construction and set-up

Game::Game(int viewW, int viewH, int frameRate, int z, bool soundOn, int)
{
    clockBase = frameRate - FRAME_RATE_TO_CLOCK;
    zoom = z;
    soundEnabled = soundOn;

    playArea.x = 0;
    playArea.y = 0;
    playArea.w = (Uint16)(viewW * zoom);
    playArea.h = (Uint16)(VIEW_LEVEL_ROWS * zoom);
    viewWidth = viewW;
    viewHeight = viewH;
    ClearAction(&localAction);

    utility = GraphicsUtility::Instance();
    samplePlayer = new SamplePlayer(soundOn);
    statusPanel = new StatusPanel(viewW, VIEW_LEVEL_ROWS, 0, PANEL_Y, samplePlayer, zoom);
    currentLevel = new Level(viewW, viewH);
    spriteStore = new SpriteStore();
    gameType = StatusPanel::ONE_PLAYER;
    peerLeft = false;
    for (int i = 0; i < SLOT_COUNT; i++)
        trundlets[i] = new Trundlet(TRUNDLET_WIDTH * zoom, TRUNDLET_HEIGHT * zoom, 0, 0, zoom);
    blueWins = greenWins = 0;
    blueCount = greenCount = SIDE_START_COUNT;
    dataBuffer = new DataBuffer();
    lastRoundLink = NULL;
    inspectMode = false;
    statusPanel->HideSelection(false);
    superMode = false;
    levelLoaded = false;

    // Everything else gets a defined value here; Init sets it for play.
    timeRemaining = 0;
    music = NULL;
    musicFile = NULL;
    musicFileSize = 0;
    musicSource = NULL;
    frameNumber = 1;
    introFrame = 0;
    nukeClicks = 0;
    winCounted = false;
    player1Released = player2Released = 0;
    entranceCounter = 0;
    minReleaseRate = 0;
    nukeTimer = 0;
    releaseCounter = 0;
    releaseTurns = 0;
    activeCount = ownActiveCount = 0;
    savedCount = 0;
    guestNukeRequest = hostNukeRequest = false;
    clockFrame = clockBase;
    framesPerClockSecond = clockBase;
    musicOff = false;
    musicPlaying = false;
    endCountdown = -1;
    pickedTrundlet = NULL;
    pickedIndex = SLOT_COUNT;
    drawnCount = 0;
    mouseX = mouseY = 0;
    nuked = false;
    paused = false;
    levelHack = NULL;
    for (int i = 0; i < TOOL_COUNT; i++)
        peerTools[i] = 0;
    blockerSlotCount = 0;
    blockerSlotsValid = false;
}

Game::~Game()
{
    delete samplePlayer;
    for (int i = 0; i < SLOT_COUNT; i++)
        delete trundlets[i];
    delete statusPanel;
    delete currentLevel;
    delete spriteStore;
    delete dataBuffer;
    delete lastRoundLink;
    FreeMusic();
}

void Game::FreeMusic()
{
    if (music != NULL) {
        Mix_FreeMusic(music);
        music = NULL;
    }
    // Only after the music that may still read them.
    if (musicSource != NULL) {
        SDL_RWclose(musicSource);
        musicSource = NULL;
    }
    delete[] musicFile;
    musicFile = NULL;
    musicFileSize = 0;
    musicPlaying = false;
}

// The tune is read into memory in one go: the mixer's loader reads a module
// a byte at a time, and through a file each byte is a locked stdio call. The
// file's name still tells its kind, as the mixer's own file load does. A
// missing or empty file never reaches the mixer, whose file load keeps its
// reader when it fails; only a tune too large to keep is played from its file.
void Game::LoadMusic(const std::string& song)
{
    // The previous level's music is released before the next one is loaded.
    // Without sound the mixer was never opened and cannot read a tune.
    FreeMusic();
    if (!soundEnabled || song.empty())
        return;
    FILE* file = fopen(song.c_str(), "rb");
    long size = -1;
    if (file != NULL && fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    if (size > MUSIC_FILE_MOST) {
        fclose(file);
        music = Mix_LoadMUS(song.c_str()); // played from its file
        return;
    }
    if (size > 0 && fseek(file, 0, SEEK_SET) == 0) {
        musicFile = new unsigned char[(size_t)size];
        musicFileSize = fread(musicFile, 1, (size_t)size, file) == (size_t)size ? (size_t)size : 0;
    }
    if (file != NULL)
        fclose(file);
    if (musicFileSize == 0) {
        printf("(Game) cannot read the level music \"%s\"\n", song.c_str());
        FreeMusic();
        return;
    }
    musicSource = SDL_RWFromConstMem(musicFile, (int)musicFileSize);
    size_t dot = song.rfind('.');
    bool mp3 = dot != std::string::npos && strcasecmp(song.c_str() + dot + 1, "mp3") == 0;
    if (musicSource != NULL)
        music = Mix_LoadMUSType_RW(musicSource, mp3 ? MUS_MP3 : MUS_NONE, 0);
    if (music == NULL) {
        printf("(Game) cannot play the level music \"%s\": %s\n", song.c_str(), Mix_GetError());
        FreeMusic();
    }
}

void Game::LoadLevel(LevelLoader* loader)
{
    if (currentLevel == NULL || loader == NULL)
        return;
    puts("(Game) currentLevel is Not Null at least");
    currentLevel->LoadLevel(loader->GetLevel());
    // A level that failed to load is left empty: nobody to save, so it must
    // never count as won (the headless runner judges it the same way).
    levelLoaded = currentLevel->GetNumTrundlets() > 0;
    puts("(Game) Creating overview image next:");
    statusPanel->CreateOverviewImage(currentLevel->GetBackground(), currentLevel);
    LoadMusic(loader->GetSong());
}

void Game::Load2PlayerLevel(LevelLoader* loader)
{
    if (currentLevel == NULL || loader == NULL)
        return;
    currentLevel->LoadLevel(loader->GetTwoPlayerLevel(0));
    levelLoaded = currentLevel->GetNumTrundlets() > 0;
    // Super speed belongs to one one-player level. Left on from it, this
    // machine's clock would run slower than the other's and the two would
    // part ways when the time runs out.
    superMode = false;
    levelHack = loader->Get2PlayerLevelHack();
    if (levelHack != NULL && levelHack->swapFlags)
        currentLevel->SwapFlags();
    statusPanel->CreateOverviewImage(currentLevel->GetBackground(), currentLevel);
    LoadMusic(loader->GetSong());
}

void Game::ResetGameToStart()
{
    pickedIndex = SLOT_COUNT;
    pickedTrundlet = NULL;
    ownActiveCount = 0;
    savedCount = 0;
    activeCount = 0;
    releaseTurns = 0;
    entranceCounter = 0;
    player2Released = 0;
    player1Released = 0;
    introFrame = 0;
    nukeClicks = 0;
    winCounted = false;
    hostNukeRequest = false;
    guestNukeRequest = false;
    minReleaseRate = currentLevel->GetReleaseRate();
    timeRemaining = currentLevel->GetTimeInMinutes() * SECONDS_PER_MINUTE;
    releaseCounter = RELEASE_START_BASE - (currentLevel->GetReleaseRate() * RELEASE_START_SCALE / 100);
    statusPanel->SetGameStats(0, 0, 0, 0, NULL, 0);
    frameNumber = 1;
    for (int i = 0; i < SLOT_COUNT; i++)
        trundlets[i]->SetDead();
    statusPanel->ClearTotals();
}

void Game::Init(StatusPanel::GameType type)
{
    if (type != StatusPanel::ONE_PLAYER)
        CheckLastPeer();
    ResetGameToStart();
    paused = false;
    peerLeft = false;
    nuked = false;
    musicPlaying = false;
    gameType = type;
    clockFrame = clockBase;
    framesPerClockSecond = clockBase;
    if (superMode) {
        framesPerClockSecond = SUPER_CLOCK_FACTOR * clockBase;
        puts("super trundlet!");
    }
    statusPanel->viewport.x =
        (Sint16)(zoom * (currentLevel->GetCamStartX() - viewWidth / 2 + VIEW_START_BIAS));
    printf("statusPanel->viewport.x: %d\n", statusPanel->viewport.x);
    if (type != StatusPanel::ONE_PLAYER)
        statusPanel->viewport.x = (Sint16)(statusPanel->viewport.x - viewWidth / 4);
    statusPanel->SetGameMode(type);
    endCountdown = -1;

    // Both machines start the other side's stock from the same level stock.
    std::vector<int>* stock = currentLevel->Tools();
    for (int i = 0; i < TOOL_COUNT; i++)
        peerTools[i] = (stock != NULL && i < (int)stock->size()) ? (*stock)[i] : 0;
}

// ---------------------------------------------------------------------------
// Queries and small operations

SDL_Surface* Game::GetLevelPreview() { return currentLevel->GetLevelPreview(); }

bool Game::GetInspectTrundletMode() { return inspectMode; }

void Game::SetInspectTrundletMode(bool on)
{
    inspectMode = on;
    statusPanel->HideSelection(on);
}

void Game::SetMusicOn() { musicOff = false; }
void Game::SetMusicOff() { musicOff = true; }

unsigned int Game::SavedPercent()
{
    int total = currentLevel->GetNumTrundlets();
    if (total <= 0)
        return 0;
    return savedCount * 100u / (unsigned int)total;
}

unsigned int Game::GetPercentDone() { return SavedPercent(); }
unsigned int Game::TrundletsSavedPercent() { return SavedPercent(); }

unsigned int Game::TrundletsNeededPercent()
{
    int total = currentLevel->GetNumTrundlets();
    if (total <= 0)
        return 0;
    return (unsigned int)currentLevel->GetTrundletsToBeSaved() * 100u / (unsigned int)total;
}

bool Game::WasGameWon()
{
    if (gameType == StatusPanel::ONE_PLAYER)
        return levelLoaded && savedCount >= (unsigned int)currentLevel->GetTrundletsToBeSaved();
    int blue = BlueHome();
    int green = GreenHome();
    if (blue == green)
        return false;
    if (gameType == StatusPanel::TWO_PLAYER_SERVER)
        return blue > green;
    return green > blue;
}

int Game::BlueHome() { return statusPanel->BlueHome(); }
int Game::GreenHome() { return statusPanel->GreenHome(); }
void Game::Pause() { paused = !paused; }
void Game::NormalSpeedPlaybackGame() {}
void Game::SetAllSoundOff() {}
int Game::TimeRemaining() { return timeRemaining; }
StatusPanel::GameType Game::GetGameType() { return gameType; }

bool Game::WasGameNuked() { return nuked && nukeTimer > 100 && activeCount == 0; }

void Game::ResetMultiplayer()
{
    blueWins = greenWins = 0;
    blueCount = greenCount = SIDE_START_COUNT;
}

void Game::AddNewTrundlet(int x, int y)
{
    if (player1Released < 0 || player1Released >= SLOT_COUNT)
        return;
    Trundlet* t = trundlets[player1Released];
    t->SetAlive((short)(x + statusPanel->viewport.x), (short)(y + statusPanel->viewport.y));
    t->SetPlayerNum(1);
    player1Released++;
}

void Game::Scroll(int dx) { statusPanel->Scroll(dx); }

int Game::getDistanceToTrundlet(Trundlet* t, int x, int y)
{
    double dx = (double)(x - t->position->x);
    double dy = (double)(y - t->position->y);
    return (int)sqrt(dx * dx + dy * dy);
}

void Game::StartPlayback()
{
    nCurrentMaxFrameIndex = frameNumber;
    ResetGameToStart();
    currentLevel->ReRenderBackground();
}

bool Game::StartNuke()
{
    if (nuked || introFrame < INTRO_STEPS)
        return false;
    samplePlayer->PlaySample(SFX_YIKES);
    nuked = true;
    pickedIndex = SLOT_COUNT;
    nukeTimer = 0;
    return true;
}

bool Game::IsSkillTarget(Trundlet* t)
{
    int state = t->state;
    return state != 0 && !(state & (STATE_EXPLODING | STATE_SAVED));
}

int Game::ChooseSkillAction(int tool, int slot)
{
    if (tool < 0 || tool >= TOOL_COUNT || slot < 0 || slot >= SLOT_COUNT || !IsLocalSlot(slot))
        return DataBuffer::NET_NONE;
    Trundlet* t = trundlets[slot];
    if (!IsSkillTarget(t) || !currentLevel->ToolAvailable((Level::ToolType)tool))
        return DataBuffer::NET_NONE;
    int x = t->position->x;
    int y = t->position->y;
    bool left = (t->state & STATE_FACING_LEFT) != 0;
    bool steel = false;
    if (tool == Level::TOOL_DIGGER)
        steel = currentLevel->IsPointMetalArea(x, y + PICK_STEEL_DROP);
    else if (tool == Level::TOOL_MINER)
        steel = currentLevel->IsPointMetalArea(left ? x - PICK_MINE_LEFT : x + PICK_MINE_RIGHT, y + PICK_STEEL_DROP);
    else if (tool == Level::TOOL_BASHER)
        steel = currentLevel->IsPointExpandedMetalArea(left ? x - PICK_BASH_LEFT : x + PICK_BASH_RIGHT,
                                                       y - PICK_STEEL_DROP);
    if (steel) {
        samplePlayer->PlaySample(SFX_CHINK);
        return DataBuffer::NET_NONE;
    }
    return tool;
}

// ---------------------------------------------------------------------------
// The simulation step

bool Game::AnimateFrame()
{
    if (gameType == StatusPanel::ONE_PLAYER) {
        ProcessFrame(&localAction, NULL);
        ClearAction(&localAction);
        return true;
    }

    DataBuffer::NetData remote;
    ClearAction(&remote);
    if (!peerLeft && dataBuffer->RequestForData(&localAction, &remote) == 0) {
        // The link has closed itself; the round goes on with this side
        // alone and ends by its own nuke.
        peerLeft = true;
        puts("(Game) the other player has left: playing on alone");
    }

    bool wasComplete = IsGameComplete();
    ProcessFrame(&localAction, &remote);
    ClearAction(&localAction);

    if (!wasComplete && IsGameComplete()) {
        // The finished round's link stays open until the next round ends
        // (and takes its place), so that each side can tell before and at
        // the next handshake whether it still plays the same machine; the
        // next round connects anew on a fresh link.
        delete lastRoundLink;
        lastRoundLink = dataBuffer;
        dataBuffer = new DataBuffer();
        return false;
    }
    return true;
}

bool Game::IsLocalSlot(int slot)
{
    if (gameType == StatusPanel::TWO_PLAYER_SERVER)
        return slot >= 0 && slot < SIDE_SLOTS;
    if (gameType == StatusPanel::TWO_PLAYER_CLIENT)
        return slot >= SIDE_SLOTS && slot < SLOT_COUNT;
    return slot >= 0 && slot < SLOT_COUNT;
}

bool Game::IsRemoteSlot(int slot)
{
    if (gameType == StatusPanel::TWO_PLAYER_SERVER)
        return slot >= SIDE_SLOTS && slot < SLOT_COUNT;
    if (gameType == StatusPanel::TWO_PLAYER_CLIENT)
        return slot >= 0 && slot < SIDE_SLOTS;
    return false;
}

void Game::ApplyRemoteAction(DataBuffer::NetData* remote, Trundlet* t, int slot)
{
    // The record comes from the other machine: it may only give its own
    // trundlets skills it still has. An honest peer never sends anything
    // else, so both machines still run the same step.
    if (remote->index != slot || remote->action >= TOOL_COUNT)
        return;
    if (!IsRemoteSlot(slot) || !IsSkillTarget(t))
        return;
    int tool = remote->action;
    if (!currentLevel->allTools && peerTools[tool] <= 0)
        return;
    if (DoTrundletAction(remote, t, slot) && !currentLevel->allTools)
        peerTools[tool]--;
}

void Game::ApplyLocalAction(DataBuffer::NetData* local, Trundlet* t, int slot)
{
    if (local->index != slot || local->action >= TOOL_COUNT)
        return;
    // The click handling checks both already; checking again here keeps a
    // scripted or stale record from spending stock that is not there.
    if (!IsLocalSlot(slot) || !IsSkillTarget(t))
        return;
    Level::ToolType tool = (Level::ToolType)local->action;
    if (!currentLevel->ToolAvailable(tool))
        return;
    if (DoTrundletAction(local, t, slot)) {
        currentLevel->UseTool(tool);
        samplePlayer->PlaySample(SFX_MOUSEPRE);
    }
}

void Game::RecordNukeRequests(DataBuffer::NetData* local, DataBuffer::NetData* remote)
{
    if (gameType == StatusPanel::ONE_PLAYER)
        return; // the one-player nuke starts from the click handling
    bool host = gameType == StatusPanel::TWO_PLAYER_SERVER;
    if (local != NULL && local->action == DataBuffer::NET_ACTION_NUKE) {
        if (host) {
            hostNukeRequest = true;
            puts("green nuked");
        } else {
            guestNukeRequest = true;
            puts("blue nuked");
        }
    }
    if (remote != NULL && remote->action == DataBuffer::NET_ACTION_NUKE) {
        if (host) {
            guestNukeRequest = true;
            puts("blue nuked");
        } else {
            hostNukeRequest = true;
            puts("green nuked");
        }
    }
}

bool Game::NukeAgreed()
{
    // A player who has left counts as having asked, or the round, which
    // has no clock, could never end.
    bool hostAsked = hostNukeRequest || (peerLeft && gameType == StatusPanel::TWO_PLAYER_CLIENT);
    bool guestAsked = guestNukeRequest || (peerLeft && gameType == StatusPanel::TWO_PLAYER_SERVER);
    return hostAsked && guestAsked;
}

void Game::ProcessFrame(DataBuffer::NetData* local, DataBuffer::NetData* remote)
{
    if (paused)
        return;

    frameNumber++;
    currentLevel->Animate();

    int shown = (gameType == StatusPanel::ONE_PLAYER) ? activeCount : ownActiveCount;
    statusPanel->SetGameStats(timeRemaining, shown, (int)SavedPercent(),
                              currentLevel->GetReleaseRate(), currentLevel->Tools(), minReleaseRate);

    if (introFrame < INTRO_STEPS) {
        if (introFrame == 0)
            samplePlayer->PlaySample(SFX_LETSGO);
        if (introFrame == INTRO_DOOR_STEP)
            samplePlayer->PlaySample(SFX_DOOR);
        if (introFrame >= INTRO_OPEN_FROM)
            currentLevel->AnimateEntrance();
        introFrame++;
        return;
    }

    if (soundEnabled) {
        if (musicOff && musicPlaying) {
            Mix_FadeOutMusic(MUSIC_FADE_MS);
            puts("fading out music");
            musicPlaying = false;
        } else if (!musicOff && !musicPlaying) {
            if (Mix_PlayMusic(music, -1) != -1)
                musicPlaying = true;
        }
    }

    clockFrame++;
    if (clockFrame >= framesPerClockSecond && gameType == StatusPanel::ONE_PLAYER) {
        timeRemaining--;
        clockFrame = 1;
    }

    if (nuked) {
        nukeTimer++;
    } else {
        releaseCounter++;
        int rate = currentLevel->GetReleaseRate();
        if (releaseCounter > RELEASE_BASE - (rate * RELEASE_SCALE / RELEASE_DIVISOR) &&
            releaseTurns < currentLevel->GetNumTrundlets()) {
            if (SavedPercent() <= 99)
                AddNewTrundlet();
            releaseCounter = 0;
        }

        if (NukeAgreed()) {
            nukeTimer = 0;
            samplePlayer->PlaySample(SFX_YIKES);
            nuked = true;
        } else {
            RecordNukeRequests(local, remote);
        }
    }

    activeCount = 0;
    ownActiveCount = 0;
    blockerSlotCount = 0;
    for (int i = 0; i < SLOT_COUNT; i++)
        if (trundlets[i]->state & STATE_BLOCKING)
            blockerSlots[blockerSlotCount++] = i;
    blockerSlotsValid = true;
    for (int i = 0; i < SLOT_COUNT; i++) {
        Trundlet* t = trundlets[i];
        if (remote != NULL)
            ApplyRemoteAction(remote, t, i);
        if (local != NULL)
            ApplyLocalAction(local, t, i);
        if (t->state & STATE_BLOCKING)
            NoteBlocker(i);
        int r = AnimateTrundlet(t);
        if (r >= 0) {
            StatusPanel::GameType owner = (t->GetPlayerNum() == 2) ? StatusPanel::TWO_PLAYER_CLIENT
                                                                   : StatusPanel::TWO_PLAYER_SERVER;
            if (r == 0)
                statusPanel->AddToBlueTotal(owner);
            else
                statusPanel->AddToGreenTotal(owner);
        }
    }

    blockerSlotsValid = false;

    bool countdownWasRunning = endCountdown != -1;
    if (endCountdown == -1) {
        bool ended = timeRemaining <= 0 || SavedPercent() >= (unsigned int)FULL_PERCENT ||
                     (releaseTurns == currentLevel->GetNumTrundlets() && activeCount == 0);
        if (ended)
            endCountdown = nuked ? END_COUNTDOWN_NUKED : END_COUNTDOWN;
        else if (nuked && activeCount == 0)
            endCountdown = END_COUNTDOWN_NUKED;
    }
    if (countdownWasRunning && endCountdown > END_COMPLETE) {
        endCountdown--;
        if (endCountdown == END_COMPLETE && !winCounted) {
            winCounted = true;
            if (gameType != StatusPanel::ONE_PLAYER)
                CountRoundEnd();
        }
    }
}

void Game::CountRoundEnd()
{
    int blue = statusPanel->BlueHome();
    int green = statusPanel->GreenHome();
    if (green > blue)
        greenWins++;
    else if (green < blue)
        blueWins++;
    greenCount = green + SIDE_START_COUNT < SIDE_MAX_COUNT ? green + SIDE_START_COUNT : SIDE_MAX_COUNT;
    blueCount = blue + SIDE_START_COUNT < SIDE_MAX_COUNT ? blue + SIDE_START_COUNT : SIDE_MAX_COUNT;
}

bool Game::IsGameComplete() { return endCountdown == END_COMPLETE; }

void Game::NoteBlocker(int slot)
{
    int at = blockerSlotCount;
    while (at > 0 && blockerSlots[at - 1] >= slot) {
        if (blockerSlots[at - 1] == slot)
            return;
        at--;
    }
    for (int k = blockerSlotCount; k > at; k--)
        blockerSlots[k] = blockerSlots[k - 1];
    blockerSlots[at] = slot;
    blockerSlotCount++;
}

bool Game::DoTrundletAction(DataBuffer::NetData* record, Trundlet* t, int slot)
{
    if (record->index == DataBuffer::NET_NONE || record->index != slot || record->action > 7)
        return false;
    switch (record->action) {
    case Level::TOOL_CLIMBER: return t->SetToClimber();
    case Level::TOOL_FLOATER: return t->SetToFloater();
    case Level::TOOL_BOMBER: return t->SetToNuke();
    case Level::TOOL_BLOCKER: return t->SetToBlocker();
    case Level::TOOL_BUILDER: return t->SetToBuilder();
    case Level::TOOL_BASHER: return t->SetToBasher();
    case Level::TOOL_MINER: return t->SetToMiner();
    case Level::TOOL_DIGGER: return t->SetToDigger();
    }
    return false;
}

int Game::AnimateTrundlet(Trundlet* t)
{
    int state = t->state;
    if (state == 0 || (state & STATE_SAVED))
        return -1;

    if (!(state & STATE_EXPLODING)) {
        activeCount++;
        if ((gameType == StatusPanel::TWO_PLAYER_SERVER && t->GetPlayerNum() == 1) ||
            (gameType == StatusPanel::TWO_PLAYER_CLIENT && t->GetPlayerNum() == 2))
            ownActiveCount++;
    }

    SDL_Surface* terrain = currentLevel->GetBackground();
    t->AnimateFrame();
    t->Move(terrain);

    int px = t->position->x;
    int py = t->position->y;
    if (px < 0 || px >= LEVEL_WIDTH * zoom || py < 0 || py >= LEAVE_ROW * zoom) {
        samplePlayer->PlaySample(SFX_DIE);
        t->SetDead();
        return -1;
    }

    // Only a blocker can turn a trundlet, and a blocker is never turned, so
    // the pairs that cannot act are skipped before the call. During a step
    // only the listed slots can be blocking; the order stays slot order.
    if (!(t->state & STATE_BLOCKING)) {
        if (blockerSlotsValid) {
            for (int k = 0; k < blockerSlotCount; k++) {
                Trundlet* other = trundlets[blockerSlots[k]];
                if (other != t && (other->state & STATE_BLOCKING))
                    t->CheckForBlocker(other, blockerSlots[k]);
            }
        } else {
            for (int j = 0; j < SLOT_COUNT; j++) {
                Trundlet* other = trundlets[j];
                if (other != t && (other->state & STATE_BLOCKING))
                    t->CheckForBlocker(other, j);
            }
        }
    }

    int s = t->state;
    int x = t->position->x;
    int y = t->position->y;

    if (nuked && nukeTimer > 1 &&
        !(t->state & (STATE_EXITING | STATE_BOMBER | STATE_EXPLODING | STATE_DROWNING | STATE_BURNING))) {
        t->SetToNuke();
        nukeTimer = 1;
    }

    int current = t->state;
    if (current != 0 && !(current & (STATE_EXITING | STATE_EXPLODING | STATE_SAVED)) &&
        currentLevel->IsPointInHome(x, y) >= 0) {
        t->SetGoingHome();
        samplePlayer->PlaySample(SFX_BOING);
    }

    int result = -1;
    if (t->state & STATE_SAVED) {
        int home = currentLevel->IsPointInHome(x, y);
        if (home >= 0) {
            savedCount++;
            result = currentLevel->IsBlueHome(home) ? 0 : 1;
        }
    }

    if (currentLevel->IsPointInTrap(x, y)) {
        t->SetDead();
    } else if (s != 0 && !(s & (STATE_DROWNING | STATE_BURNING)) && currentLevel->IsPointInHazard(x, y)) {
        t->SetBurning();
    } else if (s != 0 && !(s & STATE_DROWNING) && currentLevel->IsPointInWater(x, y)) {
        t->SetDrowning();
    }

    if (s & STATE_DIGGING) {
        DoDigAction(t);
    } else if (s & STATE_MINING) {
        DoMinerAction(t);
    } else if (s & STATE_BASHING) {
        DoBasherAction(t);
    } else if ((s & STATE_BOMBER) && !nuked && t->GetRawNukeCount() == 1) {
        samplePlayer->PlaySample(SFX_YIKES);
    } else if ((s & STATE_EXPLODING) && t->ShallIDrawExplosion()) {
        DoExplosion(t);
    } else if ((s & STATE_BUILDING) && t->ShallIBuildBlock()) {
        DoBuildAction(t);
    }
    return result;
}

void Game::AddNewTrundlet()
{
    int side = 0; // 0 nobody, 1 the host (or the one player), 2 the guest
    int p1 = player1Released;
    int p2 = player2Released;
    if (gameType == StatusPanel::ONE_PLAYER) {
        if (p1 < SLOT_COUNT)
            side = 1;
    } else {
        // Each side keeps inside its own 80 slots whatever the counts say.
        bool blueLeft = p1 < blueCount && p1 < SIDE_SLOTS;
        bool greenLeft = p2 < greenCount && p2 < SIDE_SLOTS;
        bool oddTurn = (releaseTurns % 2) != 0;
        if (blueLeft && greenLeft)
            side = oddTurn ? 2 : 1;
        else if (oddTurn && greenLeft)
            side = 2;
        else if (blueLeft)
            side = 1;
    }

    short x = (short)currentLevel->GetEntranceX(entranceCounter);
    short y = (short)(currentLevel->GetEntranceY(entranceCounter) - ENTRANCE_DROP);
    bool twoPlayer = gameType != StatusPanel::ONE_PLAYER;
    if (side == 1) {
        Trundlet* t = trundlets[p1];
        t->SetAlive(x, y);
        t->SetPlayerNum(1);
        player1Released++;
        if (twoPlayer && levelHack != NULL && levelHack->turnPlayer1 == 1)
            t->ChangeDirection();
    } else if (side == 2) {
        Trundlet* t = trundlets[SIDE_SLOTS + p2];
        t->SetAlive(x, y);
        t->SetPlayerNum(2);
        t->ChangeDirection();
        player2Released++;
        if (twoPlayer && levelHack != NULL && levelHack->turnPlayer2 == 1)
            t->ChangeDirection();
    }
    releaseTurns++;
    entranceCounter++;
}

// ---------------------------------------------------------------------------
// Terrain changes

void Game::DoBuildAction(Trundlet* t)
{
    SDL_Surface* terrain = currentLevel->GetBackground();
    if (terrain == NULL)
        return;
    int x = t->position->x;
    int y = t->position->y;
    SDL_Rect brick;
    brick.x = (Sint16)((t->state & STATE_FACING_LEFT) ? x - BRICK_LEFT_OFFSET * zoom
                                                           : x + BRICK_RIGHT_OFFSET * zoom);
    brick.y = (Sint16)(y + t->GetHeight());
    brick.w = (Uint16)t->GetWidth();
    brick.h = (Uint16)zoom;
    SDL_FillRect(terrain, &brick, SDL_MapRGB(terrain->format, 255, 255, 255));
}

void Game::DoDigAction(Trundlet* t)
{
    int x = t->position->x;
    int y = t->position->y;
    if (currentLevel->IsPointMetalArea(x, y)) {
        samplePlayer->PlaySample(SFX_CHINK);
        t->SetToWalker();
        return;
    }
    int frame = t->GetFrame();
    if (frame != DIG_FRAME_A && frame != DIG_FRAME_B && frame != DIG_FRAME_C)
        return;
    SDL_Surface* terrain = currentLevel->GetBackground();
    if (terrain == NULL)
        return;
    SDL_Rect hole;
    hole.x = (Sint16)(x - DIG_LEFT * zoom);
    hole.y = (Sint16)(y + DIG_TOP * zoom);
    hole.w = (Uint16)(DIG_WIDTH * zoom);
    hole.h = (Uint16)(DIG_HEIGHT * zoom);
    // Empty terrain is pixel value 0 whatever the sheet's format holds.
    SDL_FillRect(terrain, &hole, SDL_MapRGB(terrain->format, 0, 0, 0));
}

void Game::DoBasherAction(Trundlet* t)
{
    int x = t->position->x;
    int y = t->position->y;
    bool right = (t->state & STATE_FACING_RIGHT) != 0;
    int ahead = right ? x + BASH_TEST : x - BASH_TEST;
    if (currentLevel->IsPointMetalArea(ahead, y) ||
        currentLevel->IsPointOneWayArea(ahead, y - BASH_ONEWAY_RISE, right ? 1u : 0u)) {
        samplePlayer->PlaySample(SFX_CHINK);
        t->SetToWalker();
        return;
    }
    int strike = t->GetFrame() % BASH_CYCLE_HALF;
    if (t->GetFrame() < 0 || strike < BASH_FIRST_STRIKE || strike > BASH_LAST_STRIKE)
        return;
    int entry = strike - BASH_FIRST_STRIKE + 1;
    SDL_Surface* sheet = spriteStore->sheet;
    SDL_Surface* terrain = currentLevel->GetBackground();
    if (sheet == NULL || terrain == NULL)
        return;
    SpriteStore::AnimObject* mask = right ? &spriteStore->digMaskRight[entry] : &spriteStore->digMaskLeft[entry];
    int mx = right ? x : x - BASH_LEFT_MASK * zoom;
    utility->apply_mask(mx, y + zoom, sheet, terrain, &mask->sheetRect, MaskColour(sheet), zoom);
}

void Game::DoMinerAction(Trundlet* t)
{
    int x = t->position->x;
    int y = t->position->y;
    bool right = (t->state & STATE_FACING_RIGHT) != 0;
    if (currentLevel->IsPointMetalArea(right ? x + MINE_TEST_RIGHT : x - MINE_TEST_LEFT, y)) {
        samplePlayer->PlaySample(SFX_CHINK);
        t->SetToWalker();
        return;
    }
    if (!t->Mined())
        return;
    int frame = t->GetFrame();
    if (frame < 0 || frame > 3)
        return;
    SDL_Surface* sheet = spriteStore->sheet;
    SDL_Surface* terrain = currentLevel->GetBackground();
    if (sheet == NULL || terrain == NULL)
        return;
    SpriteStore::AnimObject* mask = right ? &spriteStore->digMaskRight[frame] : &spriteStore->digMaskLeft[frame];
    utility->apply_mask(x + zoom * mask->offsetX, y + zoom * mask->offsetY, sheet, terrain, &mask->sheetRect,
                        MaskColour(sheet), zoom);
}

void Game::DoExplosion(Trundlet* t)
{
    int x = t->position->x;
    int y = t->position->y;
    if (!currentLevel->IsPointExpandedMetalArea(x - EXPLOSION_STEEL_TEST, y - EXPLOSION_STEEL_TEST)) {
        SDL_Surface* sheet = spriteStore->sheet;
        SDL_Surface* terrain = currentLevel->GetBackground();
        if (sheet != NULL && terrain != NULL)
            utility->apply_mask(x - EXPLOSION_OFFSET * zoom, y - EXPLOSION_OFFSET * zoom, sheet, terrain,
                                &spriteStore->explosionMask.sheetRect, MaskColour(sheet), zoom);
    }
    samplePlayer->PlaySample(SFX_EXPLODE);
}

// ---------------------------------------------------------------------------
// The link to the other machine

bool Game::ConnectToGame(StatusPanel::GameType, std::string address)
{
    // A guest retries on every frame; its link says what changes.
    if (!dataBuffer->connecting && !dataBuffer->retrying)
        puts("Connecting machines");
    if (gameType == StatusPanel::TWO_PLAYER_SERVER)
        return dataBuffer->ConnectToClient();
    if (gameType == StatusPanel::TWO_PLAYER_CLIENT)
        return dataBuffer->ConnectToServer(address);
    return false;
}

bool Game::WaitForClientToConnect() { return dataBuffer->IsClientConnected(); }
int Game::SetClientLevel(int level) { return dataBuffer->SetClientLevel(level); }
int Game::GetLevelFromServer() { return dataBuffer->GetLevelFromServer(); }

int Game::GetLevelFromServer(int levelCount)
{
    int level = dataBuffer->GetLevelFromServer();
    if (level < 0 && dataBuffer->handshakeRefused)
        return -1; // the link has closed its socket and goes on retrying quietly
    if (level < 0 || level >= levelCount) {
        if (level >= 0)
            printf("(Game) host sent two-player level %d, which this machine does not have\n", level);
        else if (dataBuffer->answerByte >= 0)
            printf("(Game) host sent two-player level byte %d, which this machine reads as no level "
                   "(levels are 0-%d)\n",
                   dataBuffer->answerByte, HIGHEST_LEVEL_BYTE);
        dataBuffer->CloseConnection();
        return -1;
    }
    return level;
}

int Game::CloseConnection() { return dataBuffer->CloseConnection(); }

bool Game::CheckLastPeer()
{
    // The machine that let go of the link starts again from nothing, or its
    // player plays someone else: so does this one. What the link cannot
    // show (a machine that lost its power or network, a second game behind
    // the same address) is beyond this check.
    if (lastRoundLink == NULL || lastRoundLink->PeerStillThere())
        return false;
    ForgetLastPeer("the last round's other player has gone");
    return true;
}

void Game::CheckNewPeer()
{
    if (CheckLastPeer() || lastRoundLink == NULL)
        return;
    if (lastRoundLink->PeerAddress() != dataBuffer->PeerAddress())
        ForgetLastPeer(ANOTHER_MACHINE);
}

bool Game::CheckDialledHost(const std::string& address)
{
    if (lastRoundLink == NULL)
        return false;
    Uint32 host = 0;
    if (DataBuffer::ResolveAddress(address, &host) && host == lastRoundLink->PeerAddress())
        return false;
    // Nothing is connected yet: all that is known is the address.
    ForgetLastPeer(ANOTHER_ADDRESS_DIALLED);
    return true;
}

void Game::ForgetLastPeer(const char* why)
{
    printf("(Game) %s: the next round starts from fresh counts\n", why);
    delete lastRoundLink;
    lastRoundLink = NULL;
    ResetMultiplayer();
}
