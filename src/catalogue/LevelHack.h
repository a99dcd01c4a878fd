// One two-player level's tweaks: applied by the game when it loads the level
// and when it releases trundlets.
#ifndef CATALOGUE_LEVELHACK_H
#define CATALOGUE_LEVELHACK_H

class LevelHack {
public:
    bool flagA = false;     // false in every record; nothing reads it
    bool swapFlags = false; // exchange the two players' home exits after loading
    bool flagC = false;     // marks records 18 and 19; nothing reads it
    int turnPlayer2 = 0;    // 1: guest trundlets turn once more after release
    int turnPlayer1 = 0;    // 1: host trundlets turn after release
};

#endif
