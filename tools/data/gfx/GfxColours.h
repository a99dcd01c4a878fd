// The colours that the game's code gives a meaning to, and the shared art
// colours of the pictures.
#ifndef GFX_GFXCOLOURS_H
#define GFX_GFXCOLOURS_H

#include "Canvas.h"

namespace gfx {

// Fixed by the game: the sprite sheet's player colours (swapped for the
// second player), the terrain-mask colour and the colour key of pictures.
const Rgb SHEET_BLUE{68, 68, 237};
const Rgb SHEET_GREEN{0, 179, 0};
const Rgb MASK{95, 99, 255};
const Rgb KEY{255, 0, 255};
const Rgb BLACK{0, 0, 0};
// Panel strip player colours (swapped for the guest) and home-column bars.
const Rgb PANEL_BLUE{85, 51, 254};
const Rgb PANEL_GREEN{0, 186, 0};

// Art colours.
const Rgb SKIN{250, 204, 164};
const Rgb SKIN_HOT{240, 120, 96};
const Rgb WHITE{244, 244, 244};
const Rgb BRICK{206, 112, 52};
const Rgb BRICK_LIGHT{242, 170, 104};
const Rgb STEEL{196, 200, 212};
const Rgb STEEL_DARK{120, 124, 140};
const Rgb WOOD{204, 156, 92};
const Rgb UMBRELLA{222, 44, 52};
const Rgb WATER{44, 112, 208};
const Rgb WATER_LIGHT{150, 204, 250};
const Rgb FIRE_WHITE{255, 246, 170};
const Rgb FIRE_YELLOW{255, 206, 40};
const Rgb FIRE_ORANGE{250, 130, 20};
const Rgb FIRE_RED{200, 48, 16};
const Rgb ASH{70, 66, 64};
const Rgb SMOKE{128, 124, 120};
const Rgb DIRT{136, 86, 48};
const Rgb DIRT_DARK{96, 60, 34};
const Rgb GOLD{255, 214, 64};

} // namespace gfx

#endif
