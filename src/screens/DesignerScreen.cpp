// The level designer page.
#include "screens/DesignerScreen.h"

#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include "screens/Tile.h"
#include "world/GraphicsUtility.h"

namespace {

// Paths are built by appending each entry's name straight onto this folder, so it must end with a
// slash.
const char* const THEME_FOLDER = "data/designer_terrain_images/Soil/";
const int FIRST_TILE_X = 40; // window pixels
const int FIRST_TILE_Y = 40;
// Names this short are "." and ".." (and nothing a theme would hold).
const size_t SHORTEST_SKIPPED_NAME = 3;

// 'a' steps back and 'q' steps forward through the theme's pictures; both stop at the ends of the
// list instead of wrapping.
const int KEY_PREVIOUS_PICTURE = 97; // 'a'
const int KEY_NEXT_PICTURE = 113;    // 'q'

// Frees the pictures and the list, leaving it null.
void FreeImages(std::vector<SDL_Surface*>*& images) {
    if (!images) return;
    for (size_t i = 0; i < images->size(); i++)
        if ((*images)[i]) SDL_FreeSurface((*images)[i]);
    delete images;
    images = nullptr;
}

} // namespace

DesignerScreen::DesignerScreen(MenuItem* previousScreen)
    : MenuItem(previousScreen), tiles(nullptr), themeImages(nullptr), currentTile(nullptr) {
    // The picture of the current tile is the pointer.
    drawPointer = false;
    tiles = new std::vector<Tile*>();
    LoadTheme(THEME_FOLDER);
    // The tile starts on the theme's first picture; with an empty theme it is never drawn, because
    // DrawSelf checks the index against the picture count.
    currentTile = new Tile(FIRST_TILE_X, FIRST_TILE_Y, 0);
}

DesignerScreen::~DesignerScreen() {
    if (tiles) {
        // The list owns every stamped tile, so each is deleted before the vector itself.
        for (size_t i = 0; i < tiles->size(); i++) delete (*tiles)[i];
        delete tiles;
        tiles = nullptr;
    }
    delete currentTile;
    currentTile = nullptr;
    FreeImages(themeImages);
    themeFiles.clear();
}

void DesignerScreen::GetFilenames(const char* folder, std::vector<std::string>* list) {
    if (!folder || !list) return;
    DIR* dir = opendir(folder);
    if (!dir) {
        printf("\nERROR! pdir could not be initialised correctly %s\n", folder);
        return;
    }
    struct dirent* entry;
    while ((entry = readdir(dir)) != nullptr) {
        // The order of the paths is whatever readdir gives, and a theme's picture numbers follow
        // it.
        if (strlen(entry->d_name) <= SHORTEST_SKIPPED_NAME) continue;
        list->push_back(std::string(folder) + entry->d_name);
    }
    closedir(dir);
}

bool DesignerScreen::LoadTheme(const char* folder) {
    GetFilenames(folder, &themeFiles);
    FreeImages(themeImages);
    themeImages = new std::vector<SDL_Surface*>();
    // One picture per path, pushed in the same order, so a tile's imageIndex names both the file
    // and its surface.
    for (size_t i = 0; i < themeFiles.size(); i++) themeImages->push_back(utility->load_image(themeFiles[i], true));
    return true;
}

void DesignerScreen::flush(std::vector<std::string>* list) {
    // The strings go with the vector that holds them.
    delete list;
}

void DesignerScreen::Init() {}

void DesignerScreen::HandleKey(int key) {
    if (!currentTile) return;
    // With no picture list, last is -1, so 'q' never moves the index.
    int last = themeImages ? (int)themeImages->size() - 1 : -1;
    if (key == KEY_PREVIOUS_PICTURE) {
        if (currentTile->imageIndex > 0) currentTile->imageIndex--;
    } else if (key == KEY_NEXT_PICTURE) {
        if (currentTile->imageIndex < last) currentTile->imageIndex++;
    }
}

void DesignerScreen::HandleMouse(int, int, long, long) {
    // Each press stamps the current tile into the list, which now owns it; a fresh tile with the
    // same picture index replaces it, so repeated clicks lay down the same picture.
    if (!leftclick || !currentTile) return;
    currentTile->x = mouse_x;
    currentTile->y = mouse_y;
    tiles->push_back(currentTile);
    currentTile = new Tile(mouse_x, mouse_y, currentTile->imageIndex);
}

void DesignerScreen::DrawSelf(SDL_Surface* surface) {
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // A tile whose picture is missing (an empty theme, a failed load) is left out.
    int count = themeImages ? (int)themeImages->size() : 0;
    // Tiles are drawn in stamp order, so later ones cover earlier ones.
    for (size_t i = 0; tiles && i < tiles->size(); i++) {
        Tile* t = (*tiles)[i];
        if (t->imageIndex >= 0 && t->imageIndex < count)
            utility->apply_surface(t->x, t->y, (*themeImages)[t->imageIndex], surface, nullptr);
    }
    // The current tile is drawn last, at the pointer, standing in for the hidden pointer.
    if (currentTile && currentTile->imageIndex >= 0 && currentTile->imageIndex < count)
        utility->apply_surface(mouse_x, mouse_y, (*themeImages)[currentTile->imageIndex], surface, nullptr);
}
