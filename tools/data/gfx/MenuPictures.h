// The pictures of the menu screens: backgrounds, pointers, logos, the title
// buttons and their icons, the completed stamp and the designer's theme.
#ifndef GFX_MENUPICTURES_H
#define GFX_MENUPICTURES_H

#include "Canvas.h"

#include <string>
#include <utility>
#include <vector>

// Title-screen button size; the sound-mode and level-set buttons have a
// window of the icon size at (4, 39) through which their icon shows.
const int TITLE_BUTTON_W = 120;
const int TITLE_BUTTON_H = 150;
const int TITLE_ICON_W = 112;
const int TITLE_ICON_H = 72;
const int LEVEL_SET_COUNT = 15;

// Every menu picture, as (file name relative to the data folder, picture),
// in a fixed order. fontDir holds the DejaVu fonts; sheet is the sprite sheet.
std::vector<std::pair<std::string, Canvas>> MakeMenuPictures(const Canvas& sheet, const std::string& fontDir);

#endif
