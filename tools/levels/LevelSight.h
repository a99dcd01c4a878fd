// How much of each object of a loaded level a player cannot see. Terrain is
// drawn over the objects, so an entrance under a ceiling or a hazard in a
// slot may show only a sliver; the level tools refuse such a level.
#ifndef TOOLS_LEVELS_LEVELSIGHT_H
#define TOOLS_LEVELS_LEVELSIGHT_H

#include <string>
#include <vector>

#include "levels/LevelSource.h"

class Level;

enum SightKind { SIGHT_ENTRANCE, SIGHT_EXIT, SIGHT_TRAP, SIGHT_HAZARD, SIGHT_DECOR, SIGHT_KINDS };

struct SightObject {
    int kind;    // SightKind
    int index;   // within its kind, in file order
    int x, y;    // its position, level pixels (y with the hidden rows)
    int drawn;   // pixels its picture sets, at level scale
    int hidden;  // of those, pixels under terrain or outside the visible level
    int left, top, right, bottom; // box of its drawn pixels, inclusive, level pixels (y with the hidden rows)
};

class LevelSight {
public:
    std::vector<SightObject> objects;

    // Measures every entrance, exit, trap, hazard and decoration of a loaded
    // level, each in the frame the game shows right after the load.
    void Measure(Level* level);

    // One line per object hidden more than its kind allows ("file:line:
    // what"), the lines taken from the source the level was compiled from.
    // Decorations are checked in two-player levels only: there the flags
    // that say whose home is whose are decorations.
    std::vector<std::string> Faults(const LevelSource& source, bool twoPlayer) const;

    // The screen a level tool loads levels on (SDL's dummy driver unless
    // SDL_VIDEODRIVER names another); false, with a line, when there is none.
    static bool OpenScreen(const char* tool);

    // Loads a level as the game does, keeping the load's log off stdout:
    // the tools print only what they found. False when it loaded empty.
    static bool LoadQuietly(Level* level, const std::string& path);

    // Percent of the object's drawn pixels that are hidden (0 when it draws none).
    static int HiddenPercent(const SightObject& object);
    // Most of an object of that kind that may be hidden, in percent.
    static int AllowedPercent(int kind);
    static const char* KindName(int kind);
};

#endif
