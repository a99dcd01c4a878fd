// The strip below the level view during a game: texts, the twelve icon slots
// with skill counts, the selection frame, the overview map, and in a
// two-player game the columns of trundlets that reached each home. It also
// owns the viewport, the part of the level the game view shows.
#ifndef PRESENTATION_STATUSPANEL_H
#define PRESENTATION_STATUSPANEL_H

#include <SDL.h>
#include <string>
#include <vector>

class GraphicsUtility;
class FontRenderer;
class Level;
class SamplePlayer;

class StatusPanel {
public:
    // Fixed to int: values outside the list travel through and are refused where drawn.
    enum GameType : int {
        TWO_PLAYER_SERVER = 0, // this machine hosts, blue
        TWO_PLAYER_CLIENT = 1, // this machine is the guest, green
        ONE_PLAYER = 2
    };

    // How DrawMarker changes the overview map under a trundlet.
    enum DrawMode : int {
        MARK_ONLY = 0,
        MARK_ADD_TERRAIN = 1,   // builder
        MARK_REMOVE_TERRAIN = 2 // digger, basher, miner
    };

    // SelectIcon answers for the pause and nuke slots.
    static constexpr int HIT_NONE = 0;  // the text row or above the panel
    static constexpr int HIT_OTHER = 1; // a skill slot (now selected) or anywhere else below
    static constexpr int HIT_NUKE = 666;
    static constexpr int HIT_PAUSE = 999;

    static constexpr int TEXT_ROW_H = 32; // screen pixels from panelY to the icon row
    static constexpr int SKILL_COUNT = 8;

    SDL_Rect viewport;        // terrain pixels: x the scroll position, w and h the view at zoom
    int panelX;               // screen pixels
    int panelY;               // screen pixels, top of the text row
    int scale;                // the game's zoom
    int iconWidth;            // screen pixels per icon slot
    GraphicsUtility* utility;
    FontRenderer* fontRenderer;
    SDL_Surface* icons;         // icon strip of the layout
    SDL_Surface* iconsSwapped;  // the strip in the guest's colours
    SDL_Surface* overviewImage; // overview map, null until the first level
    SDL_Surface* totalsImage;   // background of the home columns; null when its file is missing
    GameType gameMode;
    int skillsRight;    // panel pixels: right edge of the pause slot
    int markerHeight;   // screen pixels
    int selectedIcon;   // the selected skill as its trundlet state bit
    int overviewX;      // panel pixels
    int overviewY;      // screen pixels below the text row
    int overviewW;      // map pixels
    int overviewH;      // map pixels
    int markerX;        // panel pixels: left edge of the selection frame
    int overviewScaleX; // terrain pixels per map pixel
    int overviewScaleY; // terrain pixels per map pixel
    int secondsLeft;    // seconds
    int numOut;         // trundlets
    int percentIn;      // percent saved
    int minReleaseRate;
    int currentReleaseRate;
    bool hideSelection;
    std::string statusText; // state name of the trundlet under the pointer
    int statusCount;        // trundlets under the pointer; the text shows only above 0
    Uint32 markerColour;    // raw value of the trundlet dots on the map
    Uint32 groundColour;    // raw value of terrain pixels on the map
    SamplePlayer* samplePlayer;    // not owned
    std::vector<int>* skillCounts; // the level's eight skill counts, not owned
    SDL_Rect scratch;
    std::vector<GameType> blueArrivals;  // owner of each trundlet that entered the blue home
    std::vector<GameType> greenArrivals; // owner of each trundlet that entered the green home

    StatusPanel(int viewWidth, int viewHeight, int panelX, int panelY, SamplePlayer* samplePlayer, int zoom);
    ~StatusPanel();

    int SelectIcon(int x, int y);
    void SetSelectedIcon(int skillBit);
    void MoveItemLeft();
    void MoveItemRight();
    int GetSelectedIcon();

    void SetGameStats(int secondsLeft, int numOut, int percentIn, int currentReleaseRate,
                      std::vector<int>* skillCounts, int minReleaseRate);
    void SetSelectedStatus(std::string text, int count);
    void HideSelection(bool hide);
    void SetGameMode(GameType mode);

    void AddToBlueTotal(GameType owner);
    void AddToGreenTotal(GameType owner);
    int BlueHome();
    int GreenHome();
    void ClearTotals();

    void UpdateOverviewOffset(int x, int y);
    void Scroll(int dx);

    void Draw(SDL_Surface* surface);
    void Draw(SDL_Surface* surface, SDL_Surface* strip);
    // With the level just loaded onto `terrain`, the map is read from the
    // level's terrain instead of the surface, which is sixteen times larger.
    void CreateOverviewImage(SDL_Surface* terrain, Level* loaded = 0);
    void MarkOverviewBlocks(SDL_Surface* terrain, Level* loaded);
    void MarkOverviewPixels(SDL_Surface* terrain);
    void DrawMarker(int x, int y, SDL_Surface* screen, DrawMode mode);
    void DrawTotals(SDL_Surface* screen);

    // Texts of the text row, as Draw writes them.
    static std::string TwoDigits(int n);
    static std::string TimeText(int secondsLeft);
    static std::string PercentText(int percentIn);
    static std::string StatusLine(const std::string& text, int count);

    // Terrain size the map and the view limits are measured against (terrain pixels).
    static int LevelWidth();
    static int LevelHeight();
};

#endif
