// The landscapes of the fifteen level-set pictures on the title: each shows
// its pack's world (Meadow's hills, Burrow's tunnels, Orchard's rows of
// trees, ...), in the colours its levels are drawn in.
#ifndef GFX_PACKSCENES_H
#define GFX_PACKSCENES_H

#include "Canvas.h"

// Where a scene has room for the trundlet at work: the middle of its feet.
struct SceneSpot {
    int x, y;
};

class PackScenes {
public:
    // The scene of pack `set` (0 to 14), TITLE_ICON_W by TITLE_ICON_H, and
    // the colour its number is lettered in.
    static Canvas Scene(int set, SceneSpot* spot, Rgb* accent);
};

#endif
