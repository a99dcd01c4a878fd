// Decorations that belong to one world each (reeds for the marsh, an anchor
// for the harbour, ...). They follow the standard decorations in the
// uninteractive numbering, so the pictures before them keep their numbers
// and their pixels.
#ifndef TRUNDLETS_TOOLS_WORLDDECORATIONS_H
#define TRUNDLETS_TOOLS_WORLDDECORATIONS_H

#include "ObjectArt.h"

#include <vector>

class WorldDecorations {
public:
    // The pictures in number order, each named for the world it fits.
    static std::vector<ObjectPicture> All();
};

#endif
