"""The twenty two-player levels, drawn in shaped terrain.

Each level is a mirror image about the middle (column c and column
1599 - c are alike), so both sides meet the same course: a half is drawn
from the middle outwards to the right and its mirror makes the other half.
A half is a ground profile (hills, slopes, steps) cut by obstacles, with
caves and hollows below it, rock hanging from the top above it, and the
home exit near its outer end.

Host (blue) trundlets set off to the right, guest (green) ones to the left;
the tweak table turns both sides round in levels 7 and 9 and swaps the
homes in levels 7, 9-13, 17 and 18. Each level's flags are placed so that
with its tweak applied the game is as its design says: "home" when each
side's trundlets set off towards their own home, "away" when they set off
towards the other side's home and must be turned round first.

The plan lines say how each side wins its own trundlets home: host slots
0-79, guest slots 80-159; the two-player level test plays both plans in
lockstep.

    twoplayer.py <levels folder>
"""
import os
import random
import sys

WIDTH = 1600
M = WIDTH - 1          # column c mirrors to M - c
MIDDLE = 800
BOTTOM = 159
TRUNDLET_H = 9
GUEST_SLOTS = 80
SKILLS = ["climber", "floater", "bomber", "blocker", "builder", "basher", "miner", "digger"]
TEX_STRATA, TEX_GRAIN, TEX_BRICKS, TEX_CRACKS, TEX_PEBBLES, TEX_CRYSTALS, TEX_STEEL = range(7)
SHADE_A, SHADE_B, SHADE_STEEL = 1, 16, 32
FLAG_GREEN, FLAG_BLUE = 0, 1
LAVA_THEMES = ("volcanic", "volcano", "foundry")   # water drawn as lava
DECOR_PICTURES = [2, 3, 4]
EXIT_TRIGGER = 6       # an exit takes trundlets from this many columns left of its position
HEADROOM = 26          # rock hanging from above stays this far over any walking floor
SWAPPED = {7, 9, 10, 11, 12, 13, 17, 18}
TOWER_TIERS = 4        # staircases up to a home on a tower
PIT_FLOORS = 4         # floors at most to dig through down to a home in a pit
TURNED = {7, 9}

# (name, theme, centre, mode, obstacles, release rate)
# centre: "one" a single entrance in the middle (stray trundlets cross to
# the other half), "two" one entrance per side with a ridge between the
# halves, "pen" a single entrance between two walls that each side opens
# towards its own home.
# The ramp up to a wall (level pixels): long enough for a person's reaction,
# gentle enough to walk up.
WALL_RAMP_RUN = 24
WALL_RAMP_RISE = 18

# (name, theme, centre, mode, obstacles, release rate, layout, finale, rise)
# layout: "out" the homes near the edges and the start in the middle, "in"
# the start by the edges and the homes back to back in the middle (each
# course is the same half drawn the other way round).
# finale: obstacles laid after the hills, just before the home: "tower"
# terraces to build up to a home on top, "pit" floor under floor to dig down
# to a home at the bottom, "islands" water after water to bridge.
# rise: 1 the course runs downhill from its start, -1 uphill.
LEVELS = [
    ("Head to head", "meadow", "one", "home", ["wall", "hill", "wall"], 65, "out", [], 1),
    ("Crossing over", "orchard", "cross", "home", ["hill", "step"], 70, "out", [], -1),
    ("Wrong way up", "quarry", "two", "away", ["wall"], 60, "out", ["tower"], -1),
    ("Two towers", "foundry", "two", "home", ["hill"], 70, "out", ["tower"], -1),
    ("Steal them", "glacier", "two", "away", ["hill"], 65, "out", ["islands"], -1),
    ("Underpass", "burrow", "two", "home", ["dig"], 60, "in", ["pit"], 1),
    ("Turnabout", "volcano", "two", "away", ["mine"], 70, "out", ["pit"], 1),
    ("About face", "thicket", "one", "home", ["wall"], 55, "out", ["tower"], -1),
    ("Meeting point", "summit", "two", "home", ["hill"], 75, "in", ["tower"], -1),
    ("Back to back", "marsh", "two", "home", ["mine", "wall"], 65, "in", [], 1),
    ("Island hopping", "harbour", "one", "home", [], 60, "out", ["islands"], -1),
    ("Mirror moat", "lagoon", "two", "home", ["hill"], 50, "in", ["islands"], -1),
    ("Cross caves", "cavern", "cross", "home", ["wall", "dig"], 70, "out", [], 1),
    ("Changing rooms", "tundra", "one", "home", ["mine"], 60, "out", ["pit"], 1),
    ("Tug of war", "meadow", "pen", "home", ["hill", "wall"], 75, "out", [], 1),
    ("Deep divide", "canyon", "two", "home", ["hill"], 65, "out", ["pit"], 1),
    ("No man's land", "marsh", "pen", "home", ["step", "hill"], 55, "out", [], -1),
    ("Exchange", "foundry", "cross", "home", ["mine", "dig"], 65, "out", [], 1),
    ("Swapped steel", "glacier", "one", "home", ["steelwall"], 70, "out", ["islands"], -1),
    ("Final round", "volcano", "two", "home", ["wall", "dig"], 60, "in", ["tower"], 1),
]


class Half:
    """The right half of a level, from the middle outwards; every x here is
    a column of the right half, walked rightwards."""

    def __init__(self, rng, floor):
        self.rng = rng
        self.x = MIDDLE
        self.floor = floor
        self.runs = [[(MIDDLE, floor)]]   # ground profile, broken at pits
        self.under = []      # caves and hollows, painted after the ground
        self.over = []       # rock, walls and boulders, painted last
        self.objects = []    # ("water", x1, x2, y), ("steel", ...)
        self.plans = []      # (order, skill, x, extra): the leader's work
        self.no_roof = []    # column ranges where nothing may hang from above
        self.lowest = {}     # column -> highest floor row walked there
        self.deepest = {}    # column -> lowest floor row walked there
        self.no_arch = []    # column ranges to keep solid below (diggers, miners, water)
        self.ground_tex = rng.choice([TEX_STRATA, TEX_GRAIN, TEX_PEBBLES])
        self.rock_tex = rng.choice([TEX_BRICKS, TEX_CRACKS, TEX_CRYSTALS])

    # the profile -----------------------------------------------------------
    def point(self, x, y):
        self.runs[-1].append((x, y))
        a = self.runs[-1][-2] if len(self.runs[-1]) > 1 else (x, y)
        for c in range(min(a[0], x), max(a[0], x) + 1):
            self.lowest[c] = min(self.lowest.get(c, BOTTOM), a[1], y)
            self.deepest[c] = max(self.deepest.get(c, 0), a[1], y)
        self.x, self.floor = x, y

    def flat(self, n, wobble=True):
        """Walkable ground with gentle rises and dips."""
        end = self.x + n
        while self.x < end:
            piece = min(end - self.x, self.rng.randint(20, 45))
            y = self.floor
            if wobble and piece > 12 and self.rng.random() < 0.6:
                y = max(30, min(146, y + self.rng.choice([-3, -2, 2, 3])))
            self.point(self.x + piece, y)

    def hill(self, n=None, h=None, descent=0):
        """A hill to walk over, its slopes at most two rows a column; it
        ends `descent` rows lower than it began."""
        n = n or self.rng.randint(70, 120)
        h = h or self.rng.randint(12, min(28, n // 4))
        x0, f = self.x, self.floor
        top = max(16, f - h)
        self.point(x0 + n * 3 // 10, top + self.rng.randint(0, 2))
        self.point(x0 + n // 2, top)
        self.point(x0 + n * 7 // 10, top + self.rng.randint(1, 4))
        end = max(30, min(146, f + descent))
        self.point(x0 + n, end)
        if f - top > 18 and self.rng.random() < 0.4:
            # a boulder half sunk in the crown
            self.over.append(("ellipse", ("texture", TEX_PEBBLES, "shade", SHADE_B), x0 + n // 2 + self.rng.randint(-6, 6),
                              top + 2, self.rng.randint(5, 8), 3))

    def wall(self, order, h=None, steel=False):
        """A wall one basher stroke thick, with a boulder on its top. A
        basher stops at once with nothing ahead of it, so the walker's few
        steps between seeing the wall and turning back from it are too few
        for a person: a ramp leads up to the wall, and a basher given
        anywhere on it tunnels through the ramp into the wall. (A steel wall
        is not bashed, and keeps its flat approach.)"""
        h = h or self.rng.randint(16, 26)
        self.flat(self.rng.randint(20, 40))
        ramp, below = self.x, self.floor
        if not steel:
            self.point(self.x + WALL_RAMP_RUN, self.floor - WALL_RAMP_RISE)
        x, f = self.x, self.floor
        self.over.append(("polygon", ("texture", self.rock_tex, "shade", SHADE_B),
                          [(x, f - h), (x + 4, f - h - 1), (x + 4, f - 1), (x, f - 1)]))
        if steel:
            top = f - h - 12
            self.over.append(("polygon", ("texture", TEX_STEEL, "shade", SHADE_STEEL),
                              [(x - 2, top), (x + 6, top), (x + 6, f - 20), (x - 2, f - 20)]))
            self.objects.append(("steel", x - 2, top, x + 6, f - 20))
        else:
            self.over.append(("ellipse", ("texture", TEX_PEBBLES, "shade", SHADE_B), x + 2, f - h - 3, 6, 4))
        self.plans.append((order, "basher", x - 4 if steel else ramp + WALL_RAMP_RUN // 2, "walking"))
        self.no_roof.append((min(ramp, x - 30), x + 30))
        # down again beyond the wall, so the course goes on as it did
        self.point(x + 5, f)
        if not steel:
            self.point(x + 5 + WALL_RAMP_RISE // 2, below)

    def step(self, order, h=None):
        """A ledge too high to walk up: build a staircase."""
        h = h or self.rng.randint(7, 9)
        run = 2 * h + 8
        self.flat(self.rng.randint(10, 30), wobble=False)
        start = self.x
        self.point(self.x + run, self.floor)
        self.plans.append((order, "builder", start + 2, "walking"))
        self.no_roof.append((start - 10, self.x + 40))
        x = self.x
        self.runs[-1].append((x, self.floor - h))
        self.floor -= h
        # the ledge's face leans out a little at the top
        self.over.append(("line", ("texture", self.rock_tex, "shade", SHADE_B), 3,
                          [(x + 1, self.floor), (x + 14, self.floor)]))
        self.point(x + 24, self.floor)

    def dig(self, order, thick=None, drop=None, n=None):
        """A crust over a cave: dig down into it; the cave's mouth opens
        under an overhanging lip beyond."""
        t = thick or self.rng.randint(6, 9)
        d = drop or self.rng.randint(12, 22)
        n = n or self.rng.randint(44, 64)
        if self.floor > 118:
            self.hill(descent=-24)     # room below for the cave
        self.flat(self.rng.randint(15, 30))
        x0, f = self.x, self.floor
        f2 = min(f + t + d, 148)
        self.point(x0 + n + 8, f)
        lip = f - 14
        self.over.append(("polygon", ("texture", self.rock_tex, "shade", SHADE_B),
                          [(x0 + n, lip), (x0 + n + 7, lip - 2), (x0 + n + 9, f + t - 1), (x0 + n, f + t - 1)]))
        # the cave: an arch under the crust, its floor flat
        arch = [(x0, f2 - 1), (x0, f + t + 3), (x0 + 6, f + t), (x0 + n - 2, f + t), (x0 + n + 10, f + t + 4),
                (x0 + n + 14, f2 - 1)]
        self.under.append(("polygon", ("erase",), arch))
        self.plans.append((order, "digger", x0 + n // 2, "walking"))
        self.no_arch.append((x0 - 5, x0 + n + 20))
        self.no_roof.append((x0 - 5, x0 + n + 30))
        self.runs.append([(x0 + n + 8, f2)])
        self.x, self.floor = x0 + n + 8, f2
        for c in range(x0, x0 + n + 15):
            self.lowest[c] = min(self.lowest.get(c, BOTTOM), lip)
        self.flat(self.rng.randint(20, 30), wobble=False)

    def mine(self, order, w=None, h=None):
        """A bank on a ledge: mine down through it to the lower ground."""
        w = w or self.rng.randint(18, 26)
        h = h or self.rng.randint(16, 22)
        if self.floor > 118:
            self.hill(descent=-24)     # room below for the lower ground
        self.flat(self.rng.randint(20, 35), wobble=False)
        x, f = self.x, self.floor
        self.over.append(("polygon", ("texture", self.rock_tex, "shade", SHADE_B),
                          [(x, f - h), (x + w // 2, f - h - 4), (x + w - 1, f - h), (x + w - 1, f - 1), (x, f - 1)]))
        self.plans.append((order, "miner", x - 4, "walking"))
        self.no_arch.append((x - 10, x + w + 30))
        self.no_roof.append((x - 10, x + w + 30))
        for c in range(x, x + w):
            self.lowest[c] = min(self.lowest.get(c, BOTTOM), f - h - 4)
        self.point(x + w - 1, f)
        low = min(f + w // 2 + 10, 146)
        self.runs[-1].append((x + w - 1, low))
        self.floor = low
        self.point(x + w + 20, low)

    def moat(self, order):
        """Water between two banks: build across; the far bank stands just
        under the bridge's end."""
        g = self.rng.randint(11, 14)
        if self.floor > 124:
            self.hill(descent=-20)     # room below for the water
        self.flat(self.rng.randint(20, 35), wobble=False)
        x0, f = self.x, self.floor
        bed = min(f + 18, 150)
        self.point(x0 + g // 2, bed)
        self.runs[-1].append((x0 + g - 1, bed))
        self.objects.append(("water", x0 - 2, x0 + g + 1, f + 12))
        self.plans.append((order, "builder", x0 - 3, "walking"))
        self.no_arch.append((x0 - 10, x0 + g + 10))
        self.no_roof.append((x0 - 10, x0 + g + 40))
        far = f - max(4, g // 2 - 1)
        self.runs[-1].append((x0 + g, far))
        self.x, self.floor = x0 + g, far
        self.point(x0 + g + 24, far)

    # the outer end -------------------------------------------------------------
    def home(self):
        """The exit on a flat, a wall behind it with a lip against climbers,
        then hills out to the level's edge."""
        self.flat(40, wobble=False)
        self.exit = (self.x - 15, self.floor)
        x, f = self.x, self.floor
        top = max(0, f - 50)
        self.over.append(("polygon", ("texture", self.rock_tex, "shade", SHADE_B),
                          [(x, top), (x + 7, top), (x + 9, f), (x, f), (x - 1, f - 20)]))
        self.over.append(("polygon", ("texture", self.rock_tex, "shade", SHADE_B),
                          [(x - 9, top), (x, top), (x, top + 5), (x - 9, top + 3)]))
        self.point(x + 9, f)
        self.no_roof.append((x - 60, x + 10))
        # scenery out to the edge: hills nobody walks
        while self.x < M - 12:
            n = min(M - self.x, self.rng.randint(60, 160))
            peak = max(8, min(150, self.floor - self.rng.randint(-20, 40)))
            self.runs[-1].append((self.x + n // 2, peak))
            end = max(20, min(150, self.floor + self.rng.randint(-15, 15)))
            self.runs[-1].append((self.x + n, end))
            if n > 90 and BOTTOM - peak > 50 and self.rng.random() < 0.5:
                self.under.append(("ellipse", ("erase",), self.x + n // 2, (peak + BOTTOM) // 2 + 10,
                                   n // 4, max(4, (BOTTOM - peak) // 8)))
            self.x += n
            self.floor = end
        self.runs[-1].append((M, self.floor))

    def roof(self):
        """Rock hanging from the top where it leaves the walkers room."""
        x = MIDDLE + self.rng.randint(20, 60)
        while x < M - 40:
            n = self.rng.randint(40, 110)
            cols = range(x, min(M, x + n))
            clear = min(self.lowest.get(c, BOTTOM) for c in cols) - HEADROOM
            blocked = any(a <= x + n and x <= b for (a, b) in self.no_roof)
            if not blocked and clear > 14:
                depth = self.rng.randint(min(10, clear), clear)
                pts = [(x, -1), (x + n, -1), (x + n - n // 5, depth * 2 // 3), (x + n // 2 + self.rng.randint(-8, 8), depth),
                       (x + n // 5, depth // 2)]
                self.over.append(("polygon", ("texture", self.ground_tex, "shade", SHADE_B), pts))
            x += n + self.rng.randint(30, 120)

    def arches(self):
        """Hollows under the course, so that it runs on rock bridges over
        arches open to the bottom, over low vaults, or over closed caves;
        stalagmites stand in the tall ones and roots hang from the crust."""
        x = MIDDLE + self.rng.randint(20, 90)
        while x < M - 50:
            kind = self.rng.choice(["arch", "arch", "vault", "cave"])
            n = self.rng.randint(50, 110) if kind == "arch" else self.rng.randint(90, 170)
            cols = range(x, min(M, x + n))
            crust = max(self.deepest.get(c, BOTTOM) for c in cols) + self.rng.randint(10, 18)
            blocked = any(a <= x + n and x <= b for (a, b) in self.no_arch)
            room = BOTTOM - crust
            if blocked or room < 14:
                x += self.rng.randint(20, 60)
                continue
            mid = x + n // 2 + self.rng.randint(-n // 8, n // 8)
            if kind == "arch":
                pts = [(x, BOTTOM + 1), (x + n // 10, crust + room // 2), (x + n // 4, crust + 3), (mid, crust),
                       (x + n * 3 // 4, crust + 2), (x + n * 9 // 10, crust + room // 2), (x + n, BOTTOM + 1)]
            elif kind == "vault":
                low = crust + room // 2 + self.rng.randint(0, room // 4)
                pts = [(x, BOTTOM + 1), (x + n // 8, low), (x + n // 3, crust + 2), (mid, crust),
                       (x + n * 2 // 3, crust + 3), (x + n * 7 // 8, low + 2), (x + n, BOTTOM + 1)]
            else:
                floor = BOTTOM - self.rng.randint(4, 10)
                pts = [(x, floor - 2), (x + n // 6, crust + room // 3), (mid, crust), (x + n * 5 // 6, crust + room // 4),
                       (x + n, floor - 4), (x + n * 2 // 3, floor), (x + n // 3, floor + 1)]
            self.under.append(("polygon", ("erase",), pts))
            if room > 30 and self.rng.random() < 0.7:
                sx = x + n // 3 + self.rng.randint(0, n // 3)
                tip = crust + room // 2 + self.rng.randint(-4, 8)
                base = BOTTOM if kind != "cave" else BOTTOM - 4
                self.over.append(("polygon", ("texture", self.rock_tex, "shade", SHADE_B),
                                  [(sx - 6, base), (sx - 1, tip + 3), (sx + 1, tip), (sx + 5, base)]))
            if self.rng.random() < 0.5:
                rx = x + n // 4 + self.rng.randint(0, n // 2)
                self.over.append(("line", ("texture", self.ground_tex, "shade", SHADE_B), 2,
                                  [(rx, crust - 1), (rx + self.rng.randint(-4, 4), crust + room // 4),
                                   (rx + self.rng.randint(-6, 6), crust + room // 3)]))
            x += n + self.rng.randint(30, 160)

    def ground(self):
        shapes = []
        for run in self.runs:
            if len(run) < 2:
                continue
            pts = list(run) + [(run[-1][0], BOTTOM), (run[0][0], BOTTOM)]
            shapes.append(("polygon", ("texture", self.ground_tex), pts))
        return shapes


def mirror_shape(s):
    k = s[0]
    if k == "polygon":
        return (k, s[1], [(M - x, y) for (x, y) in s[2]])
    if k == "line":
        return (k, s[1], s[2], [(M - x, y) for (x, y) in s[3]])
    if k == "ellipse":
        return (k, s[1], M - s[2], s[3], s[4], s[5])
    raise ValueError(k)


def shape_text(s):
    k = s[0]
    # The paint comes first ("erase", or "texture T"), its options after the points.
    words = [str(w) for w in s[1]]
    paint, opts = (words[:1], words[1:]) if words[0] == "erase" else (words[:2], words[2:])
    if k == "polygon":
        body = " ".join("%d %d" % p for p in s[2])
    elif k == "line":
        body = "%d %s" % (s[2], " ".join("%d %d" % p for p in s[3]))
    else:
        body = "%d %d %d %d" % s[2:6]
    return " ".join([k] + paint + [body] + opts)


def mirror_object(o):
    if o[0] == "water":
        return ("water", M - o[2], M - o[1], o[3])
    if o[0] == "steel":
        return ("steel", M - o[3], o[2], M - o[1], o[4])
    return (o[0], o[1], M - o[2], o[3])


def level(index, name, theme, centre, mode, recipe, rate, layout, finale, rise):
    rng = random.Random(90000 + 17 * index)
    trend = rise
    floor = rng.randint(40, 60) if trend > 0 else rng.randint(118, 134)
    if "tower" in finale:
        floor = rng.randint(132, 138)
    half = Half(rng, floor)
    blue_walks = "left" if index in TURNED else "right"
    blue_home = blue_walks if mode == "home" else ("left" if blue_walks == "right" else "right")
    if layout == "in":
        # The homes lie between the starts, so blue walking right finds its
        # home left of the middle.
        blue_home = "left" if blue_walks == "right" else "right"
    # The drawn half is walked rightwards from column MIDDLE. Placed "out",
    # it is the right half as drawn; placed "in", it is moved to the left
    # half, its start by the left edge. The other half is its mirror.
    shift = 0 if layout == "out" else -MIDDLE
    place = lambda x: x + shift
    # Orders of the half's plan lines: the leader does the course's work;
    # in the away levels with two entrances the first one turns the rest.
    entrances_right = []
    turn = None
    leader = 0
    f = floor
    if centre == "one":
        half.point(MIDDLE + 6, f)
        entrances = [(MIDDLE, f - TRUNDLET_H - 16)]
    elif centre in ("two", "cross"):
        # A ridge between the halves keeps each side's strays in its half
        # (placed "in", it is the wall at the level's edge); crossing starts
        # have none, as each crowd walks through the other's.
        ridge = [(MIDDLE, f - 44), (MIDDLE + 5, f - 44), (MIDDLE + 5, f - 1), (MIDDLE, f - 1)]
        lip = [(MIDDLE + 5, f - 44), (MIDDLE + 12, f - 42), (MIDDLE + 12, f - 39), (MIDDLE + 5, f - 39)]
        if mode == "home" and centre == "two":
            half.over.append(("polygon", ("texture", half.rock_tex, "shade", SHADE_B), ridge))
            half.over.append(("polygon", ("texture", half.rock_tex, "shade", SHADE_B), lip))
        half.point(MIDDLE + 50, f)
        entrances_right = [MIDDLE + 30, f - TRUNDLET_H - 16]
        if mode == "away":
            # the entrance on this half belongs to the side whose home is
            # here, and it sets off into the middle, towards the wrong home,
            # until its first turns the rest
            turn = (0, "blocker", MIDDLE + 30 - 8, "walking")
            leader = 1
    else:
        # the pen: a wall each side opens towards its own home
        half.point(MIDDLE + 40, f)
        x = MIDDLE + 40
        half.over.append(("polygon", ("texture", half.rock_tex, "shade", SHADE_B),
                          [(x, f - 22), (x + 4, f - 24), (x + 4, f - 1), (x, f - 1)]))
        half.over.append(("line", ("texture", half.rock_tex, "shade", SHADE_B), 4, [(x + 2, f - 24), (x - 10, f - 34)]))
        half.plans.append((0, "basher", x - 4, "walking"))
        half.no_roof.append((MIDDLE, x + 40))
        half.point(x + 5, f)
        entrances = [(MIDDLE, f - TRUNDLET_H - 16)]
    half.no_roof.append((MIDDLE - 10, MIDDLE + 60))
    for token in recipe:
        half.flat(rng.randint(30, 70))
        if token == "hill":
            half.hill(descent=trend * rng.randint(4, 18))
        elif token == "steelwall":
            half.wall(leader, h=rng.randint(30, 36), steel=True)
        else:
            # wall, step, dig, mine, moat: the leader's work
            getattr(half, token)(leader)
    # Out towards the home: hills and valleys, then the finale.
    finale_run = {"tower": 330, "pit": 380, "islands": 240}
    target = rng.randint(1400, 1470) - sum(finale_run[t] for t in finale)
    while half.x < target - 60:
        half.flat(rng.randint(20, 50))
        if half.x < target - 130:
            if finale:
                fall = rng.randint(-4, 4)
            else:
                fall = rng.randint(2, 16) if trend > 0 else -rng.randint(10, 24)
            half.hill(n=rng.randint(70, min(130, target - half.x - 40)), descent=fall)
    for token in finale:
        if token == "tower":
            # terraces up to a home on top, a staircase for each
            while half.floor > 118:
                half.hill(n=rng.randint(60, 80), h=rng.randint(6, 10), descent=-12)
            # back to back in the middle the homes need the room of a lower tower
            for k in range(TOWER_TIERS if layout == "out" else TOWER_TIERS - 1):
                half.step(leader, h=rng.randint(8, 9))
        elif token == "pit":
            # floor under floor down to a home at the bottom
            for k in range(PIT_FLOORS):
                if half.floor > 112:
                    break
                half.dig(leader, thick=rng.randint(6, 8), drop=rng.randint(10, 14), n=rng.randint(44, 52))
        else:
            # water after water, each island a little higher
            for k in range(3):
                half.moat(leader)
                half.flat(rng.randint(24, 40), wobble=False)
    half.home()
    half.roof()
    half.arches()
    if turn:
        half.plans.insert(0, turn)

    # Both halves: the drawn one placed, the other its mirror.
    def moved(s):
        k = s[0]
        if k == "polygon":
            return (k, s[1], [(place(x), y) for (x, y) in s[2]])
        if k == "line":
            return (k, s[1], s[2], [(place(x), y) for (x, y) in s[3]])
        return (k, s[1], place(s[2])) + tuple(s[3:])

    def moved_object(o):
        if o[0] == "water":
            return ("water", place(o[1]), place(o[2]), o[3])
        if o[0] == "steel":
            return ("steel", place(o[1]), o[2], place(o[3]), o[4])
        return (o[0], o[1], place(o[2]), o[3])

    drawn = [moved(s) for s in half.ground() + half.under + half.over]
    shapes = [mirror_shape(s) for s in drawn] + drawn
    placed_objects = [moved_object(o) for o in half.objects]
    objects = [mirror_object(o) for o in placed_objects] + placed_objects
    # Exit 0 is on the left; the drawn exit is walked into from the left.
    drawn_exit = (place(half.exit[0]), half.exit[1])
    mirror_exit = (M - drawn_exit[0] + EXIT_TRIGGER, drawn_exit[1])
    exits = sorted([drawn_exit, mirror_exit])

    # Which half each side works: the drawn copy is walked rightwards.
    def walks_drawn(side):
        home_right = (blue_home == "right") == (side == "blue")
        return home_right if layout == "out" else not home_right

    if centre in ("two", "cross"):
        drawn_entrance = (place(entrances_right[0]), entrances_right[1])
        if centre == "cross":
            # each crowd starts across the middle from its own half
            drawn_entrance = (M - drawn_entrance[0], drawn_entrance[1])
        mirror_entrance = (M - drawn_entrance[0], drawn_entrance[1])
        # The host takes entrance 0, the one its course starts from.
        entrances = [drawn_entrance, mirror_entrance] if walks_drawn("blue") else [mirror_entrance, drawn_entrance]
    plans = []
    for side, first_slot in (("blue", 0), ("green", GUEST_SLOTS)):
        on_drawn = walks_drawn(side)
        for item in half.plans:
            (order, skill, x, extra) = item
            # The course is walked outwards from its start; the turner
            # stands by the side's entrance, facing the other way.
            outwards = item != turn
            facing = "right" if on_drawn == outwards else "left"
            plans.append("plan %d %s %s %d %s" % (first_slot + order, skill, facing,
                                                  place(x) if on_drawn else M - place(x), extra))

    # Flags: which exit is blue's in the file, before the tweak swaps them;
    # each stands just behind its exit, on the home's wall side.
    file_blue = blue_home if index not in SWAPPED else ("left" if blue_home == "right" else "right")
    blue_exit = exits[0] if file_blue == "left" else exits[1]
    green_exit = exits[1] if file_blue == "left" else exits[0]
    gap = 12
    behind = lambda e: (gap if e == drawn_exit else -gap)
    flags = [(FLAG_GREEN, green_exit[0] + behind(green_exit), green_exit[1]),
             (FLAG_BLUE, blue_exit[0] + behind(blue_exit), blue_exit[1])]
    decor = [("decor",) + fl for fl in flags]
    # A few decorations, mirrored.
    pics = rng.sample(DECOR_PICTURES, 2)
    for k, pic in enumerate(pics):
        run = half.runs[0]
        a, b = run[min(k + 1, len(run) - 2)], run[min(k + 2, len(run) - 1)]
        if b[0] - a[0] >= 16 and a[1] == b[1]:
            x = place((a[0] + b[0]) // 2)
            decor += [("decor", pic, x, a[1]), ("decor", pic, M - x, a[1])]

    stock = {}
    for (order, skill, x, extra) in half.plans:
        stock[skill] = stock.get(skill, 0) + 1
    for k in list(stock):
        stock[k] = stock[k] + 2
    stock["blocker"] = stock.get("blocker", 0) + 2
    stock["builder"] = stock.get("builder", 0) + 1

    tweak = [w for w, on in (("homes swapped", index in SWAPPED), ("both sides turned round", index in TURNED)) if on]
    note = ("Tweak: %s. " % ", ".join(tweak)) if tweak else "No tweak. "
    # "home" when blue's home lies on the side of the middle it walks to.
    word = "home" if blue_walks == blue_home else "away"
    note += "Blue sets off %s, its home is the %s exit (%s)." % (blue_walks, blue_home, word)
    if layout == "in":
        note += " Each side's home lies ahead of it, between the starts: \"away\" only says which side of the middle."
    starts = {"one": "one entrance in the middle", "two": "an entrance for each side",
              "cross": "an entrance for each side across the middle, the crowds crossing",
              "pen": "one entrance in a pen that each side opens"}[centre]
    where = "the homes by the edges" if layout == "out" else "the starts by the edges, the homes back to back in the middle"
    out = ["# %s" % name, "# " + note,
           "# Drawn by tools/levels/twoplayer.py: %s, %s, the course %s." % (
               starts, where, ", ".join(recipe + finale) or "open"),
           "name %s" % name, "rating Two player", "trundlets 80", "save 0", "rate %d" % rate, "minutes 5",
           "skills " + " ".join("%s %d" % (s, stock[s]) for s in SKILLS if stock.get(s)),
           "theme %s" % theme, "entrance-picture %d" % rng.randrange(3), "exit-picture %d" % rng.randrange(4)]
    if objects and any(o[0] == "water" for o in objects):
        out.append("water-picture %d" % (2 if theme in LAVA_THEMES else rng.randrange(2)))
    for e in entrances:
        out.append("entrance %d %d" % e)
    for e in exits:
        out.append("exit %d %d" % e)
    out.append("# objects")
    for o in objects + decor:
        out.append(" ".join(str(v) for v in o))
    out.append("# the terrain: one half is the other's mirror image")
    for s in shapes:
        out.append(shape_text(s))
    # Nothing may hide a home: clear the rock round each exit and flag.
    out.append("# in sight: the homes and their flags")
    for e in exits:
        out.append("erase %d %d %d %d" % (e[0] - 24, e[1] - 34, e[0] + 12, e[1] - 1))
    for (pic, x, y) in flags:
        out.append("erase %d %d %d %d" % (x - 5, y - 31, x + 16, y - 1))
    out.append("# each side's plan (host slots 0-79, guest 80-159)")
    out += plans
    return "\n".join(out) + "\n"


def write_all(root):
    # The drafting tool's writer; imported here, since it imports this file.
    from generate import write
    folder = os.path.join(root, "2player")
    for i, row in enumerate(LEVELS):
        write(folder, i, row[0], level(i, *row))
    return len(LEVELS)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    print("2player: %d levels" % write_all(sys.argv[1]))
