// A seeded composer of four-channel songs: drums, bass, arpeggiated chords
// and a lead melody over chord progressions, in sections (intro, verse,
// chorus, bridge) that loop back to the start cleanly. The same style gives
// the same song, note for note and sample for sample.
#ifndef TRUNDLETS_TOOLS_COMPOSER_H
#define TRUNDLETS_TOOLS_COMPOSER_H

#include "Song.h"

#include <cstdint>
#include <string>

// Moods: each brings its own scale, groove, bass figure, chord rhythm and
// lead sound. The names are for the reader of the song tables.
enum SongMood {
    MOOD_CHEERY,
    MOOD_DRIVING,
    MOOD_MYSTERIOUS,
    MOOD_BOUNCY,
    MOOD_MELANCHOLIC,
    MOOD_HEROIC,
    MOOD_FUNKY,
    MOOD_TENSE,
    MOOD_COUNT
};

struct SongStyle {
    std::string title;     // at most 20 characters survive in the module
    uint32_t seed = 1;
    SongMood mood = MOOD_CHEERY;
    int key = 0;           // semitones above C, 0 to 11
    int tempo = 120;       // beats per minute
    int seconds = 100;     // aimed length of one pass through the song
};

class Composer {
public:
    static Song Compose(const SongStyle& style);
    // Evens out the two sides of the player's panning and sets the song's
    // loudness, through the volumes of its instruments and volume commands.
    static void Balance(Song& song);
    // Seconds one pass of the song's order lasts at its tempo.
    static double PassSeconds(const Song& song);
};

#endif
