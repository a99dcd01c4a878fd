// Level report: the figures that say whether the one-player packs are levels
// of their own or one course over and over, per pack and per level. It loads
// every level as the game does (run it from the build folder) and reads each
// solution beside its source.
//   trundlets_level_report [--levels] <levels folder> [pack ...]
// A solid grid of 100 x 10 cells of 16 x 16 level pixels stands for a
// level's shape; see tools/levels/README.md for every figure.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/LevelLoader.h"
#include "catalogue/LevelPacks.h"
#include "levels/LevelSight.h"
#include "world/Level.h"
#include "world/trundlets_level.h"

namespace {

const int VIEW_W = 320;                      // level pixels of the smallest window's view
const int VIEW_H = 200;
const int CELL = 16;                         // level pixels a side
const int GRID_COLS = TERRAIN_MAP_WIDTH / CELL;                         // 100
const int GRID_ROWS = (TERRAIN_MAP_HEIGHT - LEVEL_HIDDEN_ROWS) / CELL;  // 10
// With integer division (256 + 2) / 3 is 86, so a cell needs 86 or more solid pixels out of its
// 256 to count as solid; 85 leaves it open.
const int SOLID_THIRD = (CELL * CELL + 2) / 3;  // pixels that make a cell solid: a third of 256, rounded up
const int END_REACH = 320;                   // level pixels from an end that count as that end
const int EXIT_RISE = 24;                    // level pixels an exit must stand above the landing floor
const int NEAR_REACH = 400;                  // level pixels across between an exit and an entrance
const double FLOORS_MANY = 1.5;              // walkable floors per column of a level in layers
const double TWIN = 0.70;                    // Jaccard similarity of two grids that makes them twins
const int BOX_HALF = 6;                      // half a trundlet's box width, level pixels
const int LEVELS_PER_PACK = 30;
const int TEN = 10;                          // the first and last levels compared
// CountActions counts only action numbers from 0 up to 7; this value and any above it are left out
// of a level's action count.
const int NUKE_ACTION = 8;
// Per pack: the most levels end to end, the fewest of each other kind, the
// highest median similarity, the lowest rank correlation and climb of actions.
const int MOST_END_TO_END = 10;
const int FEWEST_RAISED = 6;
const int FEWEST_NEAR = 5;
const int FEWEST_LAYERED = 8;
const double MOST_MEDIAN_SIMILARITY = 0.55;
const double LEAST_RANK_CORRELATION = 0.5;
const int CLIMB_FACTOR = 2;                  // last ten's median actions over the first ten's
const int TIGHT_FACTOR = 2;                  // stock over actions in each of the last ten
const int EASY_PACKS = 3;                    // packs 1-3 against packs 11-15
const int HARD_PACKS_FROM = 10;

// One level's measures: Measure fills the shape, ends, floors, stock and sight figures, main adds
// actions from the solution file, and nearest and nearestName are set only once every level is
// loaded.
struct Figures {
    std::string path, name;
    int pack, place;
    // Indexed [column][row]; row 0 is the top visible cell row, because the hidden rows are
    // skipped when the grid is filled.
    bool grid[GRID_COLS][GRID_ROWS];
    bool endToEnd, raised, nearExit;
    double floors;
    double nearest;
    std::string nearestName;
    int actions, stock; // -1 actions: no solution found
    int worstEntranceExit, worstTrapHazard; // hidden percent
};

// The y given here is a terrain row that still counts the hidden rows, so callers add
// LEVEL_HIDDEN_ROWS themselves.
bool SolidPixel(Level* level, int x, int y) { return level->drawnSolid[level->terrain[x][y]] != 0; }

void Measure(Level* level, Figures* f) {
    for (int c = 0; c < GRID_COLS; ++c)
        for (int r = 0; r < GRID_ROWS; ++r) {
            int set = 0;
            for (int x = c * CELL; x < (c + 1) * CELL; ++x)
                for (int y = LEVEL_HIDDEN_ROWS + r * CELL; y < LEVEL_HIDDEN_ROWS + (r + 1) * CELL; ++y)
                    if (SolidPixel(level, x, y)) ++set;
            f->grid[c][r] = set >= SOLID_THIRD;
        }
    const unsigned char* rec = level->record;
    // The counts read from the record are capped at the slot limits, so a larger count never reads
    // past the last entrance or exit slot.
    int entrances = (int)std::min(LevelReadU32(rec, REC_ENTRANCE_COUNT), LEVEL_MAX_ENTRANCES);
    int exits = (int)std::min(LevelReadU32(rec, REC_EXIT_COUNT), LEVEL_MAX_EXITS);
    std::vector<int> ex, ey, nx, ny; // entrance and exit positions, visible rows
    for (int i = 0; i < entrances; ++i) {
        nx.push_back(LevelReadI32(rec, REC_ENTRANCE_X + 4 * i));
        // Subtracting the hidden rows puts entrance and exit heights in the same visible-row
        // pixels as the grid, which the landing test below relies on.
        ny.push_back(LevelReadI32(rec, REC_ENTRANCE_Y + 4 * i) - LEVEL_HIDDEN_ROWS);
    }
    for (int i = 0; i < exits; ++i) {
        ex.push_back(LevelReadI32(rec, REC_EXIT_X + 4 * i));
        ey.push_back(LevelReadI32(rec, REC_EXIT_Y + 4 * i) - LEVEL_HIDDEN_ROWS);
    }
    // All four flags start true and stay true over an empty list, which is why the end-to-end test
    // also requires at least one entrance and one exit.
    bool entrancesLeft = true, entrancesRight = true, exitsLeft = true, exitsRight = true;
    for (size_t i = 0; i < nx.size(); ++i) {
        entrancesLeft = entrancesLeft && nx[i] < END_REACH;
        entrancesRight = entrancesRight && nx[i] >= TERRAIN_MAP_WIDTH - END_REACH;
    }
    for (size_t i = 0; i < ex.size(); ++i) {
        exitsLeft = exitsLeft && ex[i] < END_REACH;
        exitsRight = exitsRight && ex[i] >= TERRAIN_MAP_WIDTH - END_REACH;
    }
    // A level runs end to end when every entrance lies within 320 pixels of one end and every exit
    // within 320 of the other; with a 1600-pixel map, an entrance at x 100 and an exit at x 1450
    // (at least 1280) qualify.
    f->endToEnd = !nx.empty() && !ex.empty() && ((entrancesLeft && exitsRight) || (entrancesRight && exitsLeft));
    f->raised = false;
    f->nearExit = false;
    if (!nx.empty()) {
        // Only the first entrance is used: its x plus half a box picks the cell column, so x 100
        // gives (100 + 6) / 16 = column 6, clamped to the grid.
        int col = std::max(0, std::min(GRID_COLS - 1, (nx[0] + BOX_HALF) / CELL));
        int landing = GRID_ROWS * CELL; // no floor: the bottom of the level
        // Scans down from the entrance's cell row to the first solid cell; landing is that cell's
        // top in pixels. A floor at row 8 gives landing 128, and an exit at y 96 rises 32, at
        // least 24, so the exit counts as raised.
        for (int r = std::max(0, ny[0] / CELL); r < GRID_ROWS; ++r)
            if (f->grid[col][r]) { landing = r * CELL; break; }
        for (size_t i = 0; i < ex.size(); ++i) f->raised = f->raised || landing - ey[i] >= EXIT_RISE;
    }
    for (size_t i = 0; i < ex.size(); ++i)
        for (size_t j = 0; j < nx.size(); ++j) f->nearExit = f->nearExit || abs(ex[i] - nx[j]) <= NEAR_REACH;
    int floors = 0;
    // A floor is an open cell directly above a solid one; floors over the 100 columns gives a
    // per-column figure, and 1.5 or more makes the level layered.
    for (int c = 0; c < GRID_COLS; ++c)
        for (int r = 0; r + 1 < GRID_ROWS; ++r)
            if (!f->grid[c][r] && f->grid[c][r + 1]) ++floors;
    f->floors = (double)floors / GRID_COLS;
    f->stock = 0;
    for (size_t t = 0; t < level->tools.size(); ++t) f->stock += level->tools[t];
    LevelSight sight;
    sight.Measure(level);
    f->worstEntranceExit = f->worstTrapHazard = 0;
    // Keeps the worst hidden percent in each group, entrances with exits and traps with hazards,
    // over every sighted object.
    for (size_t i = 0; i < sight.objects.size(); ++i) {
        const SightObject& o = sight.objects[i];
        int p = LevelSight::HiddenPercent(o);
        if (o.kind == SIGHT_ENTRANCE || o.kind == SIGHT_EXIT) f->worstEntranceExit = std::max(f->worstEntranceExit, p);
        if (o.kind == SIGHT_TRAP || o.kind == SIGHT_HAZARD) f->worstTrapHazard = std::max(f->worstTrapHazard, p);
    }
}

// Solid cells in both grids over solid cells in either; mirror flips the second grid left to
// right, so a level and its mirror image score 1. Two empty grids also score 1.0 instead of
// dividing by zero.
double Jaccard(const Figures& a, const Figures& b, bool mirror) {
    int both = 0, either = 0;
    for (int c = 0; c < GRID_COLS; ++c)
        for (int r = 0; r < GRID_ROWS; ++r) {
            bool x = a.grid[c][r], y = b.grid[mirror ? GRID_COLS - 1 - c : c][r];
            both += x && y;
            either += x || y;
        }
    return either == 0 ? 1.0 : (double)both / either;
}

// Skill actions of a replay, the closing nuke not counted; -1 when unreadable.
int CountActions(const std::string& solution) {
    std::ifstream in(solution.c_str());
    if (!in) return -1;
    std::string line;
    int actions = 0;
    // Blank lines and lines starting with '#' are skipped; a line counts only when it starts with
    // three integers and its action number lies in 0..7.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int step, action, slot;
        if (words >> step >> action >> slot && action >= 0 && action < NUKE_ACTION) ++actions;
    }
    return actions;
}

// Takes the vector by value, so sorting does not reorder the caller's copy; an even count gives
// the mean of the middle two, so {1, 3, 5, 7} gives 4, and an empty one gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each rank is the number of values below plus half of (equal values + 1), and the equal count
// includes the value itself: {10, 20, 20, 30} ranks as 1, 2.5, 2.5, 4.
std::vector<double> Ranks(const std::vector<double>& v) {
    std::vector<double> ranks(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        int below = 0, equal = 0;
        for (size_t j = 0; j < v.size(); ++j) {
            below += v[j] < v[i];
            equal += v[j] == v[i];
        }
        ranks[i] = below + (equal + 1) / 2.0; // ties share their mean rank
    }
    return ranks;
}

// Pearson correlation of the two rank lists; when either list is empty or has every value equal,
// the sums of squares are 0 and the result is 0 instead of a division by zero.
double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> x = Ranks(a), y = Ranks(b);
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) { mx += x[i]; my += y[i]; }
    mx /= x.size();
    my /= y.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxx == 0 || syy == 0 ? 0 : sxy / sqrt(sxx * syy);
}

// The pack's folder name (meadow ... volcano).
std::string PackName(int pack) {
    std::string folder = LevelPacks::PACKS[pack].folder;
    folder = folder.substr(0, folder.size() - 1);
    return folder.substr(folder.rfind('/') + 1);
}

const char* Mark(bool met) { return met ? "ok" : "NOT MET"; }

} // namespace

int main(int argc, char** argv) {
    bool perLevel = false;
    int a = 1;
    // --levels is recognised only as the first argument; anywhere else it is read as the levels
    // folder or a pack name.
    if (a < argc && strcmp(argv[a], "--levels") == 0) { perLevel = true; ++a; }
    if (a >= argc) {
        printf("usage: trundlets_level_report [--levels] <levels folder> [pack ...]\n");
        return 2;
    }
    std::string sources = argv[a++];
    // Pack names only limit which pack lines are printed; every pack is still loaded, and all
    // levels are compared for twins.
    std::vector<std::string> only(argv + a, argv + argc);
    if (!LevelSight::OpenScreen("trundlets_level_report")) return 1;
    LevelLoader loader;
    loader.Setup();
    // One Level object is reused for every load, at the same view size as the level compiler's
    // sight check.
    Level* level = new Level(VIEW_W, VIEW_H);
    std::vector<Figures>* all = new std::vector<Figures>();
    // Pack p's levels are the loader's files from levelSetStarts[p] up to levelSetStarts[p + 1];
    // the last entry only marks the end, hence p + 1 < size.
    for (int p = 0; p + 1 < (int)loader.levelSetStarts.size(); ++p) {
        std::string packName = PackName(p);
        for (int i = loader.levelSetStarts[p]; i < loader.levelSetStarts[p + 1]; ++i) {
            Figures f;
            f.path = loader.levelFiles[i];
            f.pack = p;
            f.place = i - loader.levelSetStarts[p];
            // A level that fails to load is reported and left out of every figure, so its pack can
            // show fewer than 30 levels.
            if (!LevelSight::LoadQuietly(level, f.path)) {
                printf("%s: does not load\n", f.path.c_str());
                continue;
            }
            f.name = level->GetLevelName();
            Measure(level, &f);
            std::string file = f.path.substr(f.path.rfind('/') + 1);
            // The solution is the level file's name with its last four characters replaced by
            // .sol, under <levels folder>/1player/<pack>/.
            std::string solution = sources + "/1player/" + packName + "/" + file.substr(0, file.size() - 4) + ".sol";
            f.actions = CountActions(solution);
            all->push_back(f);
        }
    }
    std::vector<Figures>& levels = *all;
    // Each level's nearest is its highest similarity to any other level, either way round or
    // mirrored; nearestName is the other level's path after "standard/".
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i].nearest = 0;
        for (size_t j = 0; j < levels.size(); ++j) {
            if (i == j) continue;
            double s = std::max(Jaccard(levels[i], levels[j], false), Jaccard(levels[i], levels[j], true));
            if (s > levels[i].nearest) {
                levels[i].nearest = s;
                levels[i].nearestName = levels[j].path.substr(levels[j].path.find("standard/") + 9);
            }
        }
    }
    int twinsAll = 0;
    std::vector<double> nearestAll;
    for (size_t i = 0; i < levels.size(); ++i) {
        twinsAll += levels[i].nearest >= TWIN;
        nearestAll.push_back(levels[i].nearest);
    }
    printf("all %zu one-player levels: %d with a twin (>= %.2f), median nearest similarity %.2f\n", levels.size(),
           twinsAll, TWIN, Median(nearestAll));
    // The action lists for the closing climb line are gathered before the pack-name filter below,
    // so that line always covers every pack.
    std::vector<double> easy, hard;
    for (int p = 0; p < LevelPacks::PACK_COUNT; ++p) {
        std::string packName = PackName(p);
        std::vector<const Figures*> pack;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i].pack == p) pack.push_back(&levels[i]);
        for (size_t i = 0; i < pack.size(); ++i) {
            // Packs are counted from 0, so indices 0-2 are packs 1-3 and index 10 on is pack 11
            // onward.
            if (p < EASY_PACKS) easy.push_back(pack[i]->actions);
            if (p >= HARD_PACKS_FROM) hard.push_back(pack[i]->actions);
        }
        if (!only.empty() && std::find(only.begin(), only.end(), packName) == only.end()) continue;
        int endToEnd = 0, raised = 0, nearExit = 0, layered = 0, twins = 0, tight = 0, hiddenEE = 0, hiddenTH = 0;
        std::vector<double> nearest, place, actions, first, last;
        for (size_t i = 0; i < pack.size(); ++i) {
            const Figures& f = *pack[i];
            endToEnd += f.endToEnd;
            raised += f.raised;
            nearExit += f.nearExit;
            layered += f.floors >= FLOORS_MANY;
            twins += f.nearest >= TWIN;
            // Exits are judged by the entrance allowance and hazards by the trap allowance.
            hiddenEE += f.worstEntranceExit > LevelSight::AllowedPercent(SIGHT_ENTRANCE);
            hiddenTH += f.worstTrapHazard > LevelSight::AllowedPercent(SIGHT_TRAP);
            nearest.push_back(f.nearest);
            place.push_back(f.place);
            actions.push_back(f.actions);
            // With 30 levels a pack, the first ten are places 0-9 and the last ten places 20-29.
            if (f.place < TEN) first.push_back(f.actions);
            if (f.place >= LEVELS_PER_PACK - TEN) {
                last.push_back(f.actions);
                // Tight means a solution was counted and the stock is at most twice its actions: 7
                // actions with 14 tools is tight, with 15 it is not; -1 and 0 never are.
                tight += f.actions > 0 && f.stock <= TIGHT_FACTOR * f.actions;
            }
            if (perLevel)
                printf("  %s %02d %-32.32s end-to-end %s raised %s near %s floors %.2f nearest %.2f (%s) actions %d "
                       "stock %d hidden %d%%/%d%%\n",
                       packName.c_str(), f.place, f.name.c_str(), f.endToEnd ? "yes" : "no ", f.raised ? "yes" : "no ",
                       f.nearExit ? "yes" : "no ", f.floors, f.nearest, f.nearestName.c_str(), f.actions, f.stock,
                       f.worstEntranceExit, f.worstTrapHazard);
        }
        // Levels without a solution enter the rank correlation and medians with -1 actions.
        double rho = Spearman(place, actions), medFirst = Median(first), medLast = Median(last);
        double medNearest = Median(nearest);
        printf("%-8s %2zu levels | end to end %2d (%s) | exit raised %2d (%s) | exit near %2d (%s) | layered %2d (%s) | "
               "twins %2d (%s) | median nearest %.2f (%s) | rank corr %.2f (%s) | median actions first ten %.1f last "
               "ten %.1f (%s) | tight stock %d of %zu (%s) | hidden entrances/exits %d, traps/hazards %d\n",
               packName.c_str(), pack.size(), endToEnd, Mark(endToEnd <= MOST_END_TO_END), raised,
               Mark(raised >= FEWEST_RAISED), nearExit, Mark(nearExit >= FEWEST_NEAR), layered,
               Mark(layered >= FEWEST_LAYERED), twins, Mark(twins == 0), medNearest,
               Mark(medNearest <= MOST_MEDIAN_SIMILARITY), rho, Mark(rho >= LEAST_RANK_CORRELATION), medFirst,
               medLast, Mark(medLast >= CLIMB_FACTOR * medFirst), tight, last.size(), Mark(tight == (int)last.size()),
               hiddenEE, hiddenTH);
    }
    // With medians of 12 for packs 11-15 and 5 for packs 1-3, 12 >= 2 * 5 prints ok.
    printf("packs climb: median actions of packs 11-15 %.1f, of packs 1-3 %.1f (%s)\n", Median(hard), Median(easy),
           Mark(Median(hard) >= CLIMB_FACTOR * Median(easy)));
    delete all;
    delete level;
    SDL_Quit();
    return 0;
}
