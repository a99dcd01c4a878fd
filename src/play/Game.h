// One level being played, by one player or by one side of a two-player
// round: its state, its set-up, the simulation step, the terrain changes,
// the player's input, the drawing, and the link to the other machine.
// One Game lives for the whole run and is reused for every level.
#ifndef PLAY_GAME_H
#define PLAY_GAME_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

#include "play/DataBuffer.h"
#include "presentation/StatusPanel.h"

class SpriteStore;
class Level;
class Trundlet;
class GraphicsUtility;
class SamplePlayer;
class LevelLoader;
class LevelHack;

// The step count that the uncalled playback operation leaves behind.
extern int nCurrentMaxFrameIndex;

class Game {
public:
    enum {
        SLOT_COUNT = 160,       // trundlet slots; 0-79 the host's, 80-159 the guest's
        SIDE_SLOTS = 80,        // slots of one two-player side
        TOOL_COUNT = 8,         // skills, indexed by Level::ToolType
        INTRO_STEPS = 35        // steps of the entrance intro; no nuke before they are done
    };

    SpriteStore* spriteStore;           // owned; sheets, cursors, frame tables and masks
    int blueWins;                       // two-player rounds the host has won this run
    int greenWins;                      // the same for the guest
    int blueCount;                      // trundlets the host may release next round, 40-80
    int greenCount;                     // the same for the guest
    int timeRemaining;                  // seconds left on the level clock
    Level* currentLevel;                // owned; reloaded in place for every level
    int zoom;                           // terrain pixels per level pixel
    bool inspectMode;                   // a clicked trundlet stays picked
    bool superMode;                     // the super-speed level is being played
    bool levelLoaded;                   // the last level load gave a level that releases trundlets
    Trundlet* trundlets[SLOT_COUNT];    // owned; a slot is free while its state is 0
    DataBuffer* dataBuffer;             // owned; replaced by a fresh one after every round
    // Owned: the link of the round played last, left open until the next
    // round ends and takes its place. The counts and wins carried into the
    // next round are the two machines' shared figures only while both still
    // hold this link; null before any round and once it has been let go.
    DataBuffer* lastRoundLink;
    GraphicsUtility* utility;           // the shared drawing helper; not owned
    StatusPanel* statusPanel;           // owned; its viewport is the visible terrain
    SamplePlayer* samplePlayer;         // owned
    Mix_Music* music;                   // owned; the current level's music, or null
    // The music's file, read whole: the music is read from it. A plain
    // buffer, not a container, so that the runner may copy a Game bytewise.
    unsigned char* musicFile;           // owned (new[]), or null
    size_t musicFileSize;               // bytes
    SDL_RWops* musicSource;             // owned; reads musicFile for the mixer, or null
    SDL_Rect playArea;                  // the game view on the screen, window pixels
    int frameNumber;                    // simulation steps since the last reset, 1 after it
    DataBuffer::NetData localAction;    // the local player's action for the next step
    int introFrame;                     // steps of the entrance intro done, 0-INTRO_STEPS
    int nukeClicks;                     // click-handling calls since a first nuke click, 0 none
    bool winCounted;                    // the end of this level has been counted
    int player1Released;                // trundlets released for player 1; its next slot
    int player2Released;                // trundlets released for player 2; next slot 80 + this
    int entranceCounter;                // release turns so far; picks the next entrance
    int minReleaseRate;                 // the level's own release rate, the lowest allowed
    Sint16 nukeTimer;                   // steps since the nuke last set a trundlet counting
    int releaseCounter;                 // steps since the last release
    int releaseTurns;                   // release turns so far
    int activeCount;                    // trundlets in play and not exploding, this step
    int ownActiveCount;                 // the same, local side only (two-player)
    unsigned int savedCount;            // trundlets that reached a home, both sides
    bool guestNukeRequest;              // the guest asked for the nuke this round
    bool hostNukeRequest;               // the host asked for the nuke this round
    int clockFrame;                     // steps counted towards the next clock second
    int viewWidth;                      // level pixels: half the window width
    int viewHeight;                     // level pixels: half the window height
    int clockBase;                      // steps per clock second at normal speed, plus one
    int framesPerClockSecond;           // clockBase, or four times it in super mode
    bool musicOff;                      // the player switched the level music off
    bool musicPlaying;                  // the level music was started and not faded out
    bool soundEnabled;                  // sound was on at construction
    int endCountdown;                   // steps, -1 idle, 1 the level is complete
    Trundlet* pickedTrundlet;           // the trundlet under the pointer, or null
    int pickedIndex;                    // its slot, SLOT_COUNT when none
    int drawnCount;                     // trundlet sprites the last Draw put on the screen
    StatusPanel::GameType gameType;     // host, guest or one player
    bool peerLeft;                      // two-player: the other machine stopped answering this round
    int mouseX;                         // window pixels
    int mouseY;                         // window pixels
    bool nuked;                         // the nuke is running
    bool paused;                        // the one-player game is paused
    LevelHack* levelHack;               // the loaded two-player level's tweaks; not owned
    // The other player's skill stock as this machine sees it: a peer's
    // action is applied only while it lasts, so a peer cannot hand out
    // skills it does not have.
    int peerTools[TOOL_COUNT];          // count per Level::ToolType
    // Slots that may hold a blocker during the current step's pass, in slot
    // order: those blocking when it began and any made a blocker since.
    // Only blockers turn trundlets, so a turn looks at these alone.
    int blockerSlots[SLOT_COUNT];       // slots, ascending
    int blockerSlotCount;               // entries of blockerSlots in use
    bool blockerSlotsValid;             // a step's pass is running and keeps the list

    // Set-up (Game.cpp).
    Game(int viewWidth, int viewHeight, int frameRate, int zoom, bool soundOn, int unused);
    ~Game();
    void LoadLevel(LevelLoader* loader);
    void Load2PlayerLevel(LevelLoader* loader);
    void Init(StatusPanel::GameType type);
    void ResetGameToStart();

    // Queries and small operations (Game.cpp).
    SDL_Surface* GetLevelPreview();
    bool GetInspectTrundletMode();
    void SetInspectTrundletMode(bool on);
    void SetMusicOn();
    void SetMusicOff();
    unsigned int GetPercentDone();
    unsigned int TrundletsNeededPercent();
    bool WasGameWon();
    int BlueHome();
    int GreenHome();
    void Pause();
    void NormalSpeedPlaybackGame();
    void SetAllSoundOff();
    int TimeRemaining();
    StatusPanel::GameType GetGameType();
    bool WasGameNuked();
    void ResetMultiplayer();
    unsigned int TrundletsSavedPercent();
    void AddNewTrundlet(int x, int y);
    void Scroll(int dx);
    int getDistanceToTrundlet(Trundlet* t, int x, int y);
    void StartPlayback();
    // The one-player nuke, as the second click on the nuke icon starts it;
    // false when it already runs or the entrance intro is not over.
    bool StartNuke();
    // What the click handling writes for giving skill `tool` to the
    // trundlet in `slot`: the tool, or DataBuffer::NET_NONE when the slot
    // holds no trundlet that can be picked, the local stock is empty, or
    // steel stops a digger, miner or basher (with its chink).
    int ChooseSkillAction(int tool, int slot);
    // A trundlet in play that a skill can be given to.
    bool IsSkillTarget(Trundlet* t);

    // The simulation step (Game.cpp).
    bool AnimateFrame();
    void ProcessFrame(DataBuffer::NetData* local, DataBuffer::NetData* remote);
    bool DoTrundletAction(DataBuffer::NetData* record, Trundlet* t, int slot);
    int AnimateTrundlet(Trundlet* t);
    void AddNewTrundlet();
    bool IsGameComplete();

    // Terrain changes (Game.cpp).
    void DoBuildAction(Trundlet* t);
    void DoDigAction(Trundlet* t);
    void DoBasherAction(Trundlet* t);
    void DoMinerAction(Trundlet* t);
    void DoExplosion(Trundlet* t);

    // Player input (GameActions.cpp).
    bool SetMousePosition(int x, int y, long newClick, long fastScroll, long leftHeld);
    void SetMouseClick(int x, int y, long click);
    int HandleKey(int key);
    void SelectItem(int direction);

    // Drawing (GameDraw.cpp).
    void Draw(SDL_Surface* screen);
    void DrawTrundlets(SDL_Surface* screen);
    void DrawCursor(SDL_Surface* screen);

    // The link to the other machine (Game.cpp).
    bool ConnectToGame(StatusPanel::GameType type, std::string address);
    bool WaitForClientToConnect();
    int SetClientLevel(int level);
    int GetLevelFromServer();
    // The guest's handshake checked against its own list of two-player
    // levels: an index outside 0..levelCount-1, or a byte that reads as no
    // index at all (past 127), closes the link with a line and gives -1.
    int GetLevelFromServer(int levelCount);
    int CloseConnection();
    // Looks at the last round's link: when the other machine has let go of
    // it, the counts and wins go back to fresh ones. True when they did.
    bool CheckLastPeer();
    // At the handshake of a new round: the carried figures hold only for
    // the machine that played the last round, on its still-open link.
    void CheckNewPeer();
    // Guest, before it dials `address`: when that is not the last round's
    // host, the last round's link is let go at once, so that the machine
    // at its other end sees the close before it answers this guest (it
    // may be the same machine under another of its addresses). True when
    // the counts went back to fresh ones.
    bool CheckDialledHost(const std::string& address);
    void ForgetLastPeer(const char* why);

    // The level's tune: read whole and kept until it is freed (Game.cpp).
    void LoadMusic(const std::string& song);
    void FreeMusic();

private:
    unsigned int SavedPercent();
    bool IsLocalSlot(int slot);
    bool IsRemoteSlot(int slot);
    void ApplyRemoteAction(DataBuffer::NetData* remote, Trundlet* t, int slot);
    void ApplyLocalAction(DataBuffer::NetData* local, Trundlet* t, int slot);
    void RecordNukeRequests(DataBuffer::NetData* local, DataBuffer::NetData* remote);
    bool NukeAgreed();
    void CountRoundEnd();
    void NoteBlocker(int slot);
};

#endif
