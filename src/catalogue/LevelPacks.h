// The fixed names of the game's data: the fifteen one-player level packs,
// the two-player level folder and the music files. Data generation and the
// level packs are built from this same list, so a name changes here only.
#ifndef CATALOGUE_LEVELPACKS_H
#define CATALOGUE_LEVELPACKS_H

namespace LevelPacks {

const int PACK_COUNT = 15;

// Every pack folder lies below this one and ends with "/".
const char* const PACK_ROOT = "data/levels/1player/standard/";
const char* const TWO_PLAYER_FOLDER = "data/levels/2player/";

struct PackRow {
    const char* folder;      // full folder path, ends with "/"
    const char* displayName; // shown on the level page
};

// Row order is the pack index. Rows 0-3, 4-7 and 8-14 choose the three music
// groups, and the title screen shows one picture per row.
const PackRow PACKS[PACK_COUNT] = {
    {"data/levels/1player/standard/meadow/", "Meadow"},
    {"data/levels/1player/standard/burrow/", "Burrow"},
    {"data/levels/1player/standard/thicket/", "Thicket"},
    {"data/levels/1player/standard/quarry/", "Quarry"},
    {"data/levels/1player/standard/harbour/", "Harbour"},
    {"data/levels/1player/standard/glacier/", "Glacier"},
    {"data/levels/1player/standard/canyon/", "Canyon"},
    {"data/levels/1player/standard/marsh/", "Marsh"},
    {"data/levels/1player/standard/orchard/", "Orchard"},
    {"data/levels/1player/standard/foundry/", "Foundry"},
    {"data/levels/1player/standard/lagoon/", "Lagoon"},
    {"data/levels/1player/standard/summit/", "Summit"},
    {"data/levels/1player/standard/cavern/", "Cavern"},
    {"data/levels/1player/standard/tundra/", "Tundra"},
    {"data/levels/1player/standard/volcano/", "Volcano"},
};

// Music of packs 0-3: thirty entries over eighteen tunes; a pack of thirty
// levels gives level i entry i, and some tunes come round twice.
const int SONGS_A_COUNT = 30;
const char* const SONGS_A[SONGS_A_COUNT] = {
    "data/music/standard_ingame/ingame01.mod", // 1
    "data/music/standard_ingame/ingame02.mod", // 2
    "data/music/standard_ingame/ingame03.mod", // 3
    "data/music/standard_ingame/ingame04.mod", // 4
    "data/music/standard_ingame/ingame05.mod", // 5
    "data/music/standard_ingame/ingame06.mod", // 6
    "data/music/standard_ingame/ingame07.mod", // 7
    "data/music/standard_ingame/ingame08.mod", // 8
    "data/music/standard_ingame/ingame09.mod", // 9
    "data/music/standard_ingame/ingame10.mod", // 10
    "data/music/standard_ingame/ingame11.mod", // 11
    "data/music/standard_ingame/ingame12.mod", // 12
    "data/music/standard_ingame/ingame03.mod", // 13 = 3
    "data/music/standard_ingame/ingame13.mod", // 14
    "data/music/standard_ingame/ingame14.mod", // 15
    "data/music/standard_ingame/ingame15.mod", // 16
    "data/music/standard_ingame/ingame16.mod", // 17
    "data/music/standard_ingame/ingame01.mod", // 18 = 1
    "data/music/standard_ingame/ingame02.mod", // 19 = 2
    "data/music/standard_ingame/ingame03.mod", // 20 = 3
    "data/music/standard_ingame/ingame04.mod", // 21 = 4
    "data/music/standard_ingame/ingame17.mod", // 22
    "data/music/standard_ingame/ingame18.mod", // 23
    "data/music/standard_ingame/ingame06.mod", // 24 = 6
    "data/music/standard_ingame/ingame07.mod", // 25 = 7
    "data/music/standard_ingame/ingame08.mod", // 26 = 8
    "data/music/standard_ingame/ingame09.mod", // 27 = 9
    "data/music/standard_ingame/ingame10.mod", // 28 = 10
    "data/music/standard_ingame/ingame11.mod", // 29 = 11
    "data/music/standard_ingame/ingame12.mod", // 30 = 12
};

// Music of packs 4-7.
const int SONGS_B_COUNT = 5;
const char* const SONGS_B[SONGS_B_COUNT] = {
    "data/music/bonus_ingame/bonus01.mod",
    "data/music/bonus_ingame/bonus02.mod",
    "data/music/bonus_ingame/bonus03.mod",
    "data/music/bonus_ingame/bonus04.mod",
    "data/music/bonus_ingame/bonus05.mod",
};

// Music of packs 8-14.
const int SONGS_C_COUNT = 2;
const char* const SONGS_C[SONGS_C_COUNT] = {
    "data/music/finale_ingame/finale01.mod",
    "data/music/finale_ingame/finale02.mod",
};

// The menu tune, played by the screens.
const char* const MENU_TUNE = "data/music/track13Remix.mp3";

} // namespace LevelPacks

#endif
