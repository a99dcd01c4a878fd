// Plays a Song into 16-bit stereo samples the way the game's module player
// does, for the tunes that ship as MP3 rather than as modules, and measures
// how loud each channel of a song plays.
#ifndef TRUNDLETS_TOOLS_SONGRENDERER_H
#define TRUNDLETS_TOOLS_SONGRENDERER_H

#include "Song.h"

#include <vector>

// Where the module player puts a channel: channels 1 and 4 lean left,
// 2 and 3 right. A channel at volume 64 playing a full-scale sample comes
// out at NEAR_GAIN of full scale on its own side and FAR_GAIN on the other
// (measured on SDL_mixer's output).
const double PLAYER_NEAR_GAIN = 0.274;
const double PLAYER_FAR_GAIN = 0.092;
const bool CHANNEL_LEANS_LEFT[SONG_CHANNELS] = {true, false, false, true};

class SongRenderer {
public:
    // One pass through the order, interleaved left/right.
    static std::vector<short> Render(const Song& song, int rate);
    // Mean power of each channel over one pass, before panning: a channel
    // playing a full-scale square at volume 64 throughout gives 1.
    static void ChannelPower(const Song& song, int rate, double power[SONG_CHANNELS]);
};

#endif
