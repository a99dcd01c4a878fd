// Plays a Song into 16-bit stereo samples the way a tracker would, for the
// tunes that ship as MP3 rather than as modules.
#ifndef TRUNDLETS_TOOLS_SONGRENDERER_H
#define TRUNDLETS_TOOLS_SONGRENDERER_H

#include "Song.h"

#include <vector>

class SongRenderer {
public:
    // One pass through the order, interleaved left/right.
    static std::vector<short> Render(const Song& song, int rate);
};

#endif
