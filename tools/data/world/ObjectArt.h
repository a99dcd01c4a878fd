// The pixel art of every standard graphical object: entrances, exits, traps,
// hazards, decorations (the two players' flags first) and water, each drawn
// frame by frame from shapes, with the handle and trigger box that fit it.
#ifndef TRUNDLETS_TOOLS_OBJECTART_H
#define TRUNDLETS_TOOLS_OBJECTART_H

#include "writer/TgoWriter.h"

#include <string>
#include <vector>

struct ObjectPicture {
    std::string category;   // "exit", "entrance", "trap", "hazard", "uninteractive", "water"
    std::string name;       // for the reader and the contact sheet
    TgoWriter picture;
};

class ObjectArt {
public:
    // Every picture, each category numbered from 0 in list order.
    static std::vector<ObjectPicture> All();
};

#endif
