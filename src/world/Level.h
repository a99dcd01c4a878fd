// The loaded level: its record, terrain map and surfaces, the graphical-object
// pictures, skill stock, trap states and animation counters, the object
// drawing and the hit tests the trundlets are checked against.
#ifndef WORLD_LEVEL_H
#define WORLD_LEVEL_H

#include <SDL.h>
#include <map>
#include <string>
#include <vector>

#include "world/GraphicsUtility.h"
#include "world/trundlets_level.h"

// The start of a graphical-object (.tgo) file, read in place from the file's
// buffer (the file is little-endian, as is every machine the game runs on).
struct tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER {
    unsigned int size;           // bytes of the whole file
    unsigned char reserved1[8];
    int width;                   // pixels of every frame
    int height;                  // pixels of every frame
    unsigned int frameCount;
    unsigned char reserved2[8];
    unsigned int baseFrame;      // frame an exit shows; first water frame
    int handleX;                 // picture point placed on the object's position
    int handleY;
    int triggerLeft;             // level pixels relative to the position, inclusive
    int triggerTop;
    int triggerRight;
    int triggerBottom;
    unsigned char reserved3[52];
    // frame offsets (uint32 each) follow; frame i's pixels at 8 + offset[i]
};

// One frame of a picture as the drawing sees it.
struct tagDSX_SPRITE {
    unsigned char* pixels;   // first pixel, inside the file's buffer
    unsigned int width;      // pixels
    unsigned int height;     // pixels
    unsigned short* palette; // stored, read by no drawing
};

class Level {
public:
    enum ToolType {
        TOOL_CLIMBER = 0,
        TOOL_FLOATER = 1,
        TOOL_BOMBER = 2,
        TOOL_BLOCKER = 3,
        TOOL_BUILDER = 4,
        TOOL_BASHER = 5,
        TOOL_MINER = 6,
        TOOL_DIGGER = 7
    };

    class AnimFrame {
    public:
        int frame; // frame shown, starts at 1
        int step;  // frames advanced per simulation step
        int count; // frames of the picture, 0 when it has none
    };

    bool allTools;                  // every skill available; nothing sets it
    int scale;                      // terrain pixels per level pixel: 2, 1 during the load render
    int blueHomeExit;               // exit index of the host's home
    int greenHomeExit;              // exit index of the guest's home
    SDL_Surface* terrainSurface;    // 3200 x 336, 32-bit, colour key black
    std::vector<AnimFrame*> animFrames; // one per uninteractive object
    int animCycle;                  // 7: period of the water frame and one-way scroll
    int spareCycle;                 // 4; nothing reads it
    int hazardCycle;                // 4: hazard frames run 0 to hazardCycle + 1
    int viewWidth;                  // level pixels; nothing reads it
    int viewHeight;                 // level pixels; bounds the water drawing
    int waterFrame;                 // 0 to 7
    int oneWayScroll;               // 0 to 14
    int spareCounter1;              // nothing reads it
    int hazardFrame;                // 0 to 5
    int spareCounter2;              // nothing reads it
    int entranceFrame;              // 1 to 9 while opening, then 0
    SDL_Rect* viewRect;             // terrain pixels; the caller's, not owned
    SDL_Surface* cover;             // while set, objects are drawn only where it left the target uncovered
    BlitPlacement coverPlaced;      // where the cover landed on the target
    GraphicsUtility* utility;
    SDL_Surface* pristineBackground; // terrain-only copy made at load; nothing else writes it
    std::vector<unsigned char> pristineClearRows; // per row of it: 1 when the last load left it clear
    SDL_Surface* preview;           // 400 x 80
    SDL_Surface* spriteSurface;     // 8-bit, keyed: an object frame at scale on its way to the target; grows, never shrinks
    std::vector<int> tools;         // stock per ToolType, 0 to 255 at load
    unsigned char* record;          // LEVEL_RECORD_CAPACITY bytes, the level file at its start
    std::vector<int> trapStates;    // per trap: 0 idle, 1 to 7 firing
    int waterFiles, customWaterFiles;
    int hazardFiles, customHazardFiles;
    int trapFiles, customTrapFiles;
    int exitFiles, customExitFiles;
    int entranceFiles, customEntranceFiles;
    int uninteractiveFiles, customUninteractiveFiles;
    int blueFlag;                   // uninteractive object marking the blue home, or -1
    int greenFlag;                  // uninteractive object marking the green home, or -1
    unsigned char terrain[TERRAIN_MAP_WIDTH][TERRAIN_MAP_HEIGHT]; // palette index per level pixel
    std::vector<unsigned char> terrainRows; // the same map row by row, made for drawing it
    bool terrainRowsReady;          // terrainRows is the map as it is, during the load's drawing
    bool drawnFromMap;              // the last load drew the terrain surface straight from the map
    unsigned char drawnSolid[256];  // per palette index: 1 when that load drew it as a set pixel
    bool emptyLevel;                // the last load failed, or none was made: no terrain, no objects
    std::map<int, std::vector<unsigned char> > arrowPatterns; // by direction and scale, see ArrowPattern
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> exitHeaders, customExitHeaders;
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> entranceHeaders, customEntranceHeaders;
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> hazardHeaders, customHazardHeaders;
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> trapHeaders, customTrapHeaders;
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> waterHeaders, customWaterHeaders;
    std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*> uninteractiveHeaders,
        customUninteractiveHeaders;
    std::vector<tagDSX_SPRITE*> entranceSprites, customEntranceSprites;
    std::vector<tagDSX_SPRITE*> hazardSprites, customHazardSprites;
    std::vector<tagDSX_SPRITE*> trapSprites, customTrapSprites;
    std::vector<tagDSX_SPRITE*> waterSprites, customWaterSprites;
    std::vector<tagDSX_SPRITE*> uninteractiveSprites, customUninteractiveSprites;
    std::vector<tagDSX_SPRITE*> exitSprites, customExitSprites;
    unsigned int recordLength;      // bytes of the level file held in the record
    char levelName[REC_NAME_LENGTH + 1];     // the name field, always zero-terminated
    char ratingText[REC_RATING_LENGTH + 1];  // the rating field, always zero-terminated

    Level(int viewWidth, int viewHeight);
    virtual ~Level();

    void LoadLevel(std::string* path);

    // Accessors of the loaded record.
    SDL_Surface* GetBackground();
    int GetBackgroundWidth();
    SDL_Surface* GetLevelPreview();
    int GetEntranceX(int n);
    int GetEntranceY(int n);
    int GetNumTrundlets();
    int GetTrundletsToBeSaved();
    int GetReleaseRate();
    void SetReleaseRate(int rate);
    int GetTimeInMinutes();
    int GetCamStartX();
    char* GetLevelName();
    char* GetRatingDescription();
    std::vector<int>* Tools();
    bool IsBlueHome(int exitIndex);
    void SetViewPort(SDL_Rect* rect);

    bool ToolAvailable(ToolType tool);
    void UseTool(ToolType tool);
    void ReturnTool(ToolType tool);

    void Animate();
    void AnimateEntrance();
    void ReRenderBackground();

    void CalculateTwoPLayerHomes();
    void SwapFlags();

    // Hit tests: points in terrain pixels.
    bool IsPointInWater(int x, int y);
    bool IsPointMetalArea(int x, int y);
    bool IsPointExpandedMetalArea(int x, int y);
    bool IsPointOneWayArea(int x, int y, unsigned int direction);
    bool IsPointInTrap(int x, int y);
    bool IsPointInHazard(int x, int y);
    int IsPointInHome(int x, int y);

    // Graphical objects.
    void LoadGraphicalObjects();
    void DSX_GreedyGatherObjectCategory(std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>* headers,
                                        std::vector<tagDSX_SPRITE*>* sprites, int* fileCount,
                                        char const* folder, char const* category,
                                        unsigned short* palette);
    void DSX_DrawSpriteFrame(SDL_Surface* target, tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* header,
                             tagDSX_SPRITE* frames, int frame, bool centre, int x, int y,
                             unsigned short* palette);
    void DrawEntrances(SDL_Surface* target);
    void DrawExits(SDL_Surface* target);
    void DrawTraps(SDL_Surface* target);
    void DrawHazards(SDL_Surface* target);
    void DrawUninteractives(SDL_Surface* target);
    void DrawWater(SDL_Surface* target, unsigned int layer);
    void DSX_DrawWaterArea(SDL_Surface* target, tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER* header,
                           tagDSX_SPRITE* frames, int baseFrame, int x1, int x2, int y);
    void DSX_DrawSpriteStrip(SDL_Surface* target, tagDSX_SPRITE* frame, int x, int top,
                             int column, unsigned short const* palette);
    void DrawExitsEntrancesWater(SDL_Surface* target, SDL_Surface* terrainToDraw);
    // The game view: `sky` filled, the objects, then the terrain through the
    // view rectangle, drawn as the terrain in one pass over the sky and the
    // objects behind it. False, with nothing drawn, when the target cannot
    // be drawn that way.
    bool DrawViewOverSky(SDL_Surface* target, SDL_Rect sky, Uint32 skyColour);
    void RenderAllOneWayIndicators(SDL_Surface* target);
    void RenderLevelOneWayAreaIndicator(SDL_Surface* target, int x1, int y1, int x2, int y2,
                                        int direction, int showArrows);
    void DrawDebugStuff(SDL_Surface* target);
    void RedrawMetalAreas();

    // Steps of the load.
    long file_size(char const* path);
    void RenderBackgroundAndThumbnail();
    void RenderBackgroundDataToSurface(SDL_Surface* surface);
    void RenderPlaySurfaces();
    void CreateThumbnail();
    // Whether the terrain surface, as the last load drew it from the map, has
    // a set pixel in [x0, x1) x [y0, y1) (terrain pixels): read from the map
    // rows it was drawn from, a sixteenth of the surface. Only while
    // drawnFromMap and before play changes the terrain.
    bool DrawnTerrainSetIn(int x0, int y0, int x1, int y1);
    int GetDistanceBetweenPoints(int x1, int y1, int x2, int y2);

    // The picture a graphic id names in a category's lists, or false when it
    // names none (index past the list, or a file that was refused).
    enum PictureCategory {
        PICTURE_EXIT, PICTURE_ENTRANCE, PICTURE_TRAP, PICTURE_HAZARD,
        PICTURE_UNINTERACTIVE, PICTURE_WATER
    };
    bool FindPicture(PictureCategory category, unsigned int graphicId,
                     tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER** header, tagDSX_SPRITE** frames);

private:
    unsigned int Count(unsigned int offset, unsigned int capacity);
    unsigned char* NewRecord();
    void MakeEmptyRecord();
    bool ReadLevelFile(const std::string& path);
    bool ReadArchive(const std::string& levelPath, unsigned char** archive,
                     unsigned int* archiveLength);
    void FreePictures(std::vector<tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER*>* headers,
                      std::vector<tagDSX_SPRITE*>* sprites);
    void FreeAnimFrames();
    bool KindPicture(PictureCategory category, unsigned int kindsOffset, unsigned int kindCount,
                     unsigned int kindOffset, unsigned int i,
                     tagTRUNDLETS_GRAPHICAL_OBJECT_HEADER** header, tagDSX_SPRITE** frames);
    void MakeTerrainSurface(SDL_Surface** surface);
    void DrawFrameBehindCover(SDL_Surface* target, tagDSX_SPRITE* sprite, int left, int top);
    void FillBehindCover(SDL_Surface* target, SDL_Rect square, Uint32 colour);
    void TerrainColours(SDL_Surface* surface, Uint32* colours);
    const unsigned char* TerrainRows();
    static bool RowIsEmpty(const unsigned char* cells, int count);
    const unsigned char* ArrowPattern(int direction, int scale, int* period);
};

#endif
