// Turns the drawn shapes of a level source (polygons, ellipses, thick
// lines) into the narrow upright strips that the level file can hold: the
// file knows only axis-aligned terrain objects, so a slope becomes one strip
// per run of columns whose filled rows are alike.
#ifndef TOOLS_LEVELS_SHAPERASTER_H
#define TOOLS_LEVELS_SHAPERASTER_H

#include <vector>

#include "levels/LevelSource.h"

struct ShapeStrip {
    int x1, x2; // first and last column, level pixels, inclusive
    int y1, y2; // first and last visible row, inclusive
};

// The cells a polygon, ellipse or line shape covers, clipped to the level's
// visible rows, as strips from left to right.
// Neighbouring columns with the same rows share one strip.
void ShapeStrips(const SourceShape& shape, std::vector<ShapeStrip>* out);

// Whether the shape covers the cell (x, y): the test the strips are made of.
bool ShapeCovers(const SourceShape& shape, int x, int y);

// The shape's bounding box (x1..y2 of the shape are set to it by the parser).
void ShapeBounds(const SourceShape& shape, int* x1, int* y1, int* x2, int* y2);

#endif
