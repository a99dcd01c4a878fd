// One picture stamped on the level designer's page.
#ifndef SCREENS_TILE_H
#define SCREENS_TILE_H

class Tile {
public:
    int x;          // window pixels: the picture's left edge
    int y;          // window pixels: the picture's top edge
    int imageIndex; // index of the picture in the designer's theme

    Tile(int x, int y, int imageIndex);
    virtual ~Tile();
};

#endif
