// The unfinished level designer: pictures of one terrain theme stamped with
// the mouse anywhere on a black page. Nothing offers it yet and nothing is
// saved.
#ifndef SCREENS_DESIGNERSCREEN_H
#define SCREENS_DESIGNERSCREEN_H

#include <string>
#include <vector>

#include "screens/MenuItem.h"

class Tile;

class DesignerScreen : public MenuItem {
public:
    std::vector<Tile*>* tiles;               // owned; in the order they were stamped
    std::vector<SDL_Surface*>* themeImages;  // owned; one per entry of themeFiles, null before a theme
    std::vector<std::string> themeFiles;     // full paths of the theme's files
    Tile* currentTile;                       // owned; follows the mouse, stamped by the next press

    explicit DesignerScreen(MenuItem* previousScreen);
    ~DesignerScreen() override;

    bool LoadTheme(const char* folder);
    void GetFilenames(const char* folder, std::vector<std::string>* list);
    void flush(std::vector<std::string>* list);

    void Init() override;
    void DrawSelf(SDL_Surface* surface) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;
};

#endif
