// The in-game pictures around the level: the status panel's icon strips,
// the two-player home columns and the two cursors.
#ifndef GFX_PANELPICTURES_H
#define GFX_PANELPICTURES_H

#include "Canvas.h"

// slotWidth 32 makes the 640-wide strip, 40 the 800-wide one; the skill
// pictures are taken from the sprite sheet.
Canvas MakePanelIcons(const Canvas& sheet, int slotWidth);
Canvas MakeTwoPlayerTotals();
Canvas MakeCursors();

// Copies a sheet rectangle, trimmed to its painted pixels, with the sheet's
// player colours replaced; used for the icons and the menu pictures.
Canvas SheetFigure(const Canvas& sheet, int x, int y, int w, int h, Rgb blue, Rgb green);

#endif
