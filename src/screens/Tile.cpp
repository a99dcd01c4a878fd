// A stamped designer picture: where it lies and which picture it is.
#include "screens/Tile.h"

Tile::Tile(int tileX, int tileY, int index) : x(tileX), y(tileY), imageIndex(index) {}

Tile::~Tile() {}
