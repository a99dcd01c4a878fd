// The trundlet sprite sheet: every animation frame, the countdown digits,
// the explosion picture and the terrain masks, each in the rectangle the
// game's frame tables name.
#ifndef GFX_SPRITESHEET_H
#define GFX_SPRITESHEET_H

#include "Canvas.h"

const int SHEET_WIDTH = 320;  // sheet pixels; the tables reach x 317
const int SHEET_HEIGHT = 360; // sheet pixels; the tables reach y 352

Canvas MakeSpriteSheet();

// A rectangle of the sheet; the tests and the contact sheet walk these.
struct SheetRect {
    const char* table; // frame table or record name
    int frame;         // frame number within the table
    int x, y, w, h;    // sheet pixels
    bool mask;         // drawn in the mask colour rather than as a picture
    int offX, offY;    // the frame's anchor (0 for the single records)
};

// Every rectangle of every table and record, in table order.
int SheetRectCount();
SheetRect SheetRectAt(int i);

#endif
