#!/usr/bin/env python3
"""Level drafting tool: writes level sources (levels/**/NN_name.lvl.txt) from
recipes. A recipe is a list of obstacles along a course from the entrance to
the exit; each obstacle knows its terrain and the plan line that solves it,
so that trundlets_levelsolve can turn the plan into an exact replay.

    generate.py <levels folder> [2player]     write the two-player levels

The one-player packs are written by hand now (tools/levels/README.md); the
recipes below drew their first drafts and are kept for twoplayer.py and
marathon.py, which share the writer, the names and the pictures.

Packs 0 and 1 (meadow, burrow) are hand-chosen recipes, one per level, in
HAND_PACKS below; the later packs draw their recipes from templates that
grow harder with the pack and the level index. Every draft is meant to be
read and changed by hand afterwards: the sources are the shipped levels.
"""
import os
import random
import sys

PACKS = ["meadow", "burrow", "thicket", "quarry", "harbour", "glacier", "canyon", "marsh",
         "orchard", "foundry", "lagoon", "summit", "cavern", "tundra", "volcano"]

# Level geometry, level pixels; y is the visible row (0 top, 159 bottom).
WIDTH = 1600
BOTTOM = 159
TRUNDLET_H = 9
SKILLS = ["climber", "floater", "bomber", "blocker", "builder", "basher", "miner", "digger"]

# Pictures of the standard object folder.
EXIT_PICTURE = 0
ENTRANCE_PICTURE = 0
WATER_PICTURE = 0
TRAP_PICTURE = 0
HAZARD_PICTURE = 0
DECOR_PICTURES = [2, 3, 4]         # torch, flowers, crystals; 0 and 1 are the two-player flags
# Each world's own decorations, three a world in the places of torch,
# flowers and crystals (so a drafting tool's random choices stay as they
# were): 5 reeds, 6 anchor, 7 apple tree, 8 cog wheel, 9 coral, 10 cairn,
# 11 glowing mushrooms, 12 snowy fir, 13 fumarole, 14 cactus, 15 bramble,
# 16 cut blocks and pick, 17 ice spire.
WORLD_DECOR = {
    "meadow": [3, 3, 15], "burrow": [11, 3, 11], "thicket": [15, 11, 15], "quarry": [16, 2, 16],
    "harbour": [6, 2, 6], "glacier": [17, 4, 17], "canyon": [14, 2, 14], "marsh": [5, 3, 11],
    "orchard": [7, 3, 15], "foundry": [2, 8, 8], "lagoon": [9, 9, 6], "summit": [10, 12, 10],
    "cavern": [2, 11, 4], "tundra": [12, 10, 17], "volcano": [13, 2, 13],
}
ENTRANCE_PICTURES = 3              # hatch, chute, portcullis
EXIT_PICTURES = 4                  # hut, arch, pod, stump
TRAP_PICTURES = 3                  # crusher, snapper, spike plate
HAZARD_PICTURES = 3                # fire pit, tesla coil, saw blade
# Exit placement: the exit's position sits on the ground this many rows
# above the floor row.
EXIT_RAISE = 0

# Texture archives made by the data generator; every archive holds the
# same textures at the same indexes, drawn for its theme's palette. Each pack
# is a world of its own, its theme named after its folder; the first seven
# archives are the older, general ones.
ARCHIVES = ["soil", "stone", "brick", "ice", "crystal", "volcanic", "forest"] + PACKS
TEX_STRATA, TEX_GRAIN, TEX_BRICKS, TEX_CRACKS, TEX_PEBBLES, TEX_CRYSTALS, TEX_STEEL = range(7)
SHADE_A, SHADE_B, SHADE_STEEL = 1, 16, 32
# Each pack's own archive, and the one some of its levels take for a change
# (now its own too: a pack keeps to its world).
PACK_THEMES = {pack: (pack, pack) for pack in PACKS}
# Themes whose water is drawn as lava, and the icy or crystal ones whose
# rocks are crystals.
LAVA_THEMES = ("volcanic", "volcano", "foundry")   # molten rock, molten metal
CRYSTAL_THEMES = ("ice", "crystal", "glacier", "summit", "tundra", "cavern", "lagoon")


class Level:
    """One level being drafted, built left to right; mirror() flips it."""

    def __init__(self, rng, theme, name, floor=130):
        self.rng = rng
        self.theme = theme
        self.name = name
        self.lines = []        # terrain statements
        self.objects = []      # object statements
        self.plans = []        # [slot, skill, facing, x, extras]
        self.skills = {}
        self.x = 0
        self.floor = floor
        self.entrances = []
        self.exit = None
        self.cost = 0          # steps the plan's route takes, roughly
        self.losses = 0        # trundlets the plan gives up (blockers, bombers)
        self.surfaces = []
        self.scenery_lines = []    # terrain beyond the course's ends
        self.leftward = False      # the course will be mirrored to run leftward
        self.ground_texture = rng.choice([TEX_STRATA, TEX_GRAIN, TEX_PEBBLES])
        self.block_texture = rng.choice([TEX_BRICKS, TEX_CRACKS, TEX_CRYSTALS, TEX_GRAIN])

    # terrain ------------------------------------------------------------
    def ground(self, x1, x2, top, texture=None):
        if x2 < x1:
            return
        self.surfaces.append((x1, x2, top))
        self.lines.append(("texture", self.ground_texture if texture is None else texture, x1, top, x2, BOTTOM))

    def block(self, x1, y1, x2, y2, texture=None):
        t = self.block_texture if texture is None else texture
        self.lines.append(("texture", t, x1, y1, x2, y2, "shade", SHADE_B))

    def steel(self, x1, y1, x2, y2):
        self.lines.append(("texture", TEX_STEEL, x1, y1, x2, y2, "shade", SHADE_STEEL))
        self.objects.append(("steel", x1, y1, x2, y2))

    def erase(self, x1, y1, x2, y2):
        self.lines.append(("erase", x1, y1, x2, y2))

    def note(self, text):
        """A comment line among the terrain statements, for the reader."""
        self.lines.append(("#", text))

    def plan(self, slot, skill, facing=None, x=None, extra=""):
        self.plans.append([slot, skill, facing, x, extra])
        if skill != "nuke":
            self.skills[skill] = self.skills.get(skill, 0) + 1

    def flat(self, n, bumpy=True):
        """Walkable ground for n pixels, with small steps up and down."""
        end = self.x + n
        while self.x < end:
            piece = min(end - self.x, self.rng.randint(18, 50))
            if bumpy and self.rng.random() < 0.5:
                self.floor += self.rng.choice([-3, -2, 2, 3])
                self.floor = max(40, min(144, self.floor))
            self.ground(self.x, self.x + piece - 1, self.floor)
            self.x += piece
        self.cost += n

    def backstop(self, height=50):
        """A wall that turns trundlets at the course's start; its overhang
        turns climbers back before they get over it."""
        top = max(0, self.floor - height)
        self.note("the wall behind the entrance, with an overhang against climbers")
        self.block(self.x, top, self.x + 7, self.floor - 1)
        self.block(self.x + 8, top, self.x + 15, top + 5)
        self.ground(self.x, self.x + 7, self.floor)
        self.x += 8

    def start(self, drop=20, entrances=1, backstop=True):
        self.origin = self.x
        if backstop:
            self.backstop()
        self.flat(12, bumpy=False)
        drop = max(2, min(drop, self.floor - TRUNDLET_H - 2))
        for i in range(entrances):
            self.entrances.append((self.x + i * 24, self.floor - TRUNDLET_H - drop))
        self.flat(30 + 24 * (entrances - 1), bumpy=False)

    def finish(self):
        self.flat(40, bumpy=False)
        self.exit = (self.x - 20, self.floor - EXIT_RAISE)
        self.note("the wall behind the exit")
        self.ground(self.x, self.x + 7, self.floor)
        top = max(0, self.floor - 50)
        self.block(self.x, top, self.x + 7, self.floor - 1)
        self.block(self.x - 8, top, self.x - 1, top + 5)
        self.x += 8

    # obstacles ------------------------------------------------------------
    def wall(self, slot=0, height=None, thick=None, steel_rim=False):
        """A wall to bash through. Walls on a leftward course are one stroke
        thick: they were drawn so when a leftward basher still stopped after
        one stroke, and are kept so that these levels stay as they are (a
        leftward basher now bashes on like a rightward one)."""
        h = height or self.rng.randint(14, 30)
        t = thick or (self.rng.randint(5, 6) if self.leftward else self.rng.randint(8, 24))
        self.note("a wall to bash through" + (", steel above the tunnel" if steel_rim else ""))
        self.block(self.x, self.floor - h, self.x + t - 1, self.floor - 1)
        self.ground(self.x, self.x + t - 1, self.floor)
        if steel_rim:
            # Steel above the tunnel: no climbing over, no blowing away the top.
            self.steel(self.x, self.floor - h, self.x + t - 1, self.floor - 20)
        self.plan(slot, "basher", "right", self.x - (2 if self.leftward else 4), "walking")
        self.x += t
        self.cost += t * 5 + 40

    def bomb_wall(self, slot=0):
        """A wall of steel-hard rock that only a blast opens: the bomber is
        set going a hundred steps' walk before the wall, so that it stops
        against the wall as its count runs out."""
        h = self.rng.randint(12, 18)
        t = self.rng.randint(6, 9)
        self.note("a wall to blow open")
        self.block(self.x, self.floor - h, self.x + t - 1, self.floor - 1)
        self.ground(self.x, self.x + t - 1, self.floor)
        self.plan(slot, "bomber", "right", self.x - 101, "walking")
        self.losses += 1
        self.x += t
        self.cost += 160

    def climb_wall(self, height=None, thick=8):
        """A wall only a climber gets over (for the one who works ahead)."""
        h = height or self.rng.randint(20, 40)
        self.note("a wall to climb")
        self.block(self.x, self.floor - h, self.x + thick - 1, self.floor - 1)
        self.ground(self.x, self.x + thick - 1, self.floor)
        self.x += thick
        self.cost += h * 2 + 20

    def dig(self, slot=0, thick=None, drop=None, length=None, steel_end=False, back=0, skill="digger"):
        """A platform to dig through down to a lower floor. With `back` the
        platform reaches that far back under ground already laid (the pen
        floor); with skill "bomber" the floor is thin and blown open."""
        t = thick or self.rng.randint(6, 12)
        d = drop or self.rng.randint(10, 28)
        n = length or self.rng.randint(40, 70)
        f2 = min(self.floor + t + d, 146)
        d = f2 - self.floor - t
        x0 = self.x
        self.note("a floor to %s through, with a lower floor below" % ("dig" if skill == "digger" else "blow a hole"))
        if back:
            self.erase(x0 - back, self.floor + t, x0 - 1, f2 - 1)
        self.block(x0, self.floor, x0 + n - 1, self.floor + t - 1, self.ground_texture)
        end_top = self.floor - 14
        self.block(x0 + n, end_top, x0 + n + 7, self.floor + t - 1)
        if steel_end:
            self.steel(x0 + n, end_top, x0 + n + 7, self.floor + t - 1)
        self.ground(x0 - back, x0 + n + 40, f2)
        if skill == "digger":
            self.plan(slot, "digger", "right", x0 + n // 2 - back, "walking")
        else:
            self.plan(slot, "bomber", "right", x0 + n // 2 - back - 40)
            self.losses += 1
        self.floor = f2
        self.x = x0 + n + 8
        self.flat(32, bumpy=False)
        self.cost += t * 6 + n + 40

    def mine(self, slot=0, width=None, height=None, oneway=False):
        """A thick block on a ledge: mine down through it to the lower ground."""
        w = width or self.rng.randint(16, 30)
        h = height or self.rng.randint(14, 26)
        self.note("a ledge to mine down through" + (", arrows against bashers" if oneway else ""))
        self.block(self.x, self.floor - h, self.x + w - 1, self.floor - 1)
        self.ground(self.x - 6, self.x + w - 1, self.floor)
        if oneway:
            # Arrows against the way: a basher stops, a miner does not.
            self.objects.append(("oneway", self.x, self.floor - h, self.x + w - 1, self.floor - 1, "left"))
        self.plan(slot, "miner", "right", self.x - 4, "walking")
        self.x += w
        self.floor = min(self.floor + w // 2 + 10, 148)
        self.ground(self.x, self.x + 20, self.floor)
        self.x += 20
        self.cost += w * 12 + 40

    def step_up(self, slot=0, height=None):
        """A step too high to walk: build a staircase up it."""
        h = height or self.rng.randint(7, 10)
        run = 2 * h + 8
        self.note("a step too high to walk: build up it")
        self.flat(run, bumpy=False)
        self.plan(slot, "builder", "right", self.x - run + 2, "walking")
        self.floor -= h
        self.cost += 15 * 12 + 40

    def bridge(self, slot=0, gap=None, kind="pit"):
        """A gap over a deadly pit, water or a hazard: build across. The far
        side stands higher, just under the bridge's end, so that nobody
        walking back can pass under the bricks into the gap."""
        g = gap or self.rng.randint(10, 16)
        x0 = self.x
        self.note("a gap over %s: build across" % {"water": "water", "hazard": "a hazard", "pit": "a deep pit"}[kind])
        if kind == "water":
            self.ground(x0, x0 + g - 1, min(self.floor + 18, 150))
            self.objects.append(("water", x0 - 2, x0 + g + 1, self.floor + 12))
        elif kind == "hazard":
            self.ground(x0, x0 + g - 1, min(self.floor + 24, 152))
            self.objects.append(("hazard", self.rng.randrange(HAZARD_PICTURES), x0 + g // 2, min(self.floor + 24, 152)))
        self.plan(slot, "builder", "right", x0 - 3, "walking")
        self.x = x0 + g
        self.floor -= max(4, g // 2 - 1)
        self.ground(self.x, self.x + 24, self.floor)
        self.x += 24
        self.cost += 15 * 12 + 40

    def trap_ahead(self, slot=0):
        """A trap on the ground: build a staircase over it. The ground rises
        past the trap, so nobody walking back reaches it under the stairs."""
        x0 = self.x
        self.note("a trap on the ground: build over it")
        self.ground(x0, x0 + 25, self.floor)
        self.objects.append(("trap", self.rng.randrange(TRAP_PICTURES), x0 + 16, self.floor))
        self.plan(slot, "builder", "right", x0 - 2, "walking")
        self.floor -= 7
        self.ground(x0 + 26, x0 + 45, self.floor)
        self.x = x0 + 46
        self.cost += 15 * 12 + 40

    def cliff(self, depth=None):
        """A drop too deep to survive: floaters only."""
        d = depth or self.rng.randint(70, 90)
        self.note("a drop too deep to survive without floating")
        self.floor = min(self.floor + d, 146)
        self.ground(self.x, self.x + 30, self.floor)
        self.x += 30
        self.cost += 100

    def pen_wall(self, height=None, thick=None):
        """Closes the pen round the entrance; returns the wall's x."""
        h = height or self.rng.randint(18, 30)
        thick = thick or (5 if self.leftward else 8)
        self.note("the pen's wall")
        wx = self.x
        self.block(wx, self.floor - h, wx + thick - 1, self.floor - 1)
        self.ground(wx, wx + thick - 1, self.floor)
        self.x += thick
        return wx

    def scenery(self, x1, x2, base):
        """Hills and crags beyond the ends of the course, which no trundlet
        reaches: they give the level its shape without changing the puzzle."""
        x = x1
        while x < x2 - 8:
            w = min(x2 - x, self.rng.randint(90, 280))
            peak = self.rng.randint(8, 48)
            top = max(4, base - peak)
            steps = self.rng.randint(2, 4)
            for k in range(steps):
                inset = w * k // (2 * steps)
                y = base - (base - top) * (k + 1) // steps
                self.scenery_lines.append(("texture", self.ground_texture if k % 2 == 0 else self.block_texture,
                                   x + inset, y, x + w - 1 - inset, BOTTOM) +
                                  (() if k % 2 == 0 else ("shade", SHADE_B)))
            x += w

    def decorate(self, count):
        """Decorations stand on the ground; they do nothing to the trundlets."""
        wide = [s for s in self.surfaces if s[1] - s[0] >= 16]
        for _ in range(count):
            if not wide:
                break
            x1, x2, top = self.rng.choice(wide)
            self.objects.append(("decor", self.rng.choice(DECOR_PICTURES), self.rng.randint(x1 + 6, x2 - 6), top))

    # output -----------------------------------------------------------------
    def mirror_of_lines(self, source):
        m = WIDTH - 1
        lines = []
        for (k, *a) in source:
            if k == "#":
                lines.append((k,) + tuple(a))
            elif k in ("rect", "erase"):
                lines.append((k, m - a[2], a[1], m - a[0], a[3]) + tuple(a[4:]))
            else:
                lines.append((k, a[0], m - a[3], a[2], m - a[1], a[4]) + tuple(a[5:]))
        return lines

    def mirror(self):
        m = WIDTH - 1
        self.lines = self.mirror_of_lines(self.lines)
        self.scenery_lines = self.mirror_of_lines(self.scenery_lines)
        objs = []
        for o in self.objects:
            k = o[0]
            if k in ("steel",):
                objs.append((k, m - o[3], o[2], m - o[1], o[4]))
            elif k == "oneway":
                objs.append((k, m - o[3], o[2], m - o[1], o[4], "right" if o[5] == "left" else "left"))
            elif k == "water":
                objs.append((k, m - o[2], m - o[1], o[3]))
            elif k == "trap":
                objs.append((k, o[1], m - o[2] - 5, o[3]))
            else:
                objs.append((k, o[1], m - o[2], o[3]))
        self.objects = objs
        self.entrances = [(m - x - 5, y) for (x, y) in self.entrances]
        self.exit = (m - self.exit[0], self.exit[1])
        for p in self.plans:
            if p[2] in ("right", "left"):
                p[2] = "left" if p[2] == "right" else "right"
                p[3] = m - p[3]

    def text(self, trundlets, save, rate, minutes, rating, extra_skills=None, comment=""):
        archive = self.theme
        out = ["# %s" % self.name]
        if comment:
            out += ["# " + c for c in comment.split("\n")]
        out += ["name %s" % self.name, "rating %s" % rating, "trundlets %d" % trundlets,
                "save %d" % save, "rate %d" % rate, "minutes %d" % minutes]
        stock = dict(self.skills)
        for k, v in (extra_skills or {}).items():
            stock[k] = stock.get(k, 0) + v
        out.append("skills " + " ".join("%s %d" % (s, stock[s]) for s in SKILLS if stock.get(s)))
        out.append("theme %s" % archive)
        out.append("entrance-picture %d" % self.rng.randrange(ENTRANCE_PICTURES))
        out.append("exit-picture %d" % self.rng.randrange(EXIT_PICTURES))
        if any(o[0] == "water" for o in self.objects):
            out.append("water-picture %d" % (2 if self.theme in LAVA_THEMES else self.rng.randrange(2)))
        for (x, y) in self.entrances:
            out.append("entrance %d %d" % (x, y))
        out.append("exit %d %d" % self.exit)
        if self.objects:
            out.append("# objects")
        for o in self.objects:
            out.append(" ".join(str(v) for v in o))
        out.append("# the course, from the entrance on")
        for l in self.lines:
            out.append(" ".join(str(v) for v in l))
        if self.scenery_lines:
            out.append("# scenery beyond the ends of the course")
        for l in self.scenery_lines:
            out.append(" ".join(str(v) for v in l))
        if self.plans:
            out.append("# how it is solved (trundlets_levelsolve turns this into the .sol replay)")
        for (slot, skill, facing, x, extra) in self.plans:
            words = ["plan", str(slot), skill]
            if facing:
                words += [facing, str(x)]
            if extra:
                words.append(extra)
            out.append(" ".join(words))
        return "\n".join(out) + "\n"


def slug(name):
    return "".join(c if c.isalnum() else "_" for c in name.lower()).strip("_")[:32]


# Obstacles that the trundlets walking behind the worker survive while the
# work goes on (they turn at walls, drop into a dug hole); the others need
# the crowd kept back in a pen until the way is made.
CROWD_SAFE = {"wall", "dig", "mine", "step", "flat", "mine-oneway", "dig-steel", "wall-steel", "bomb-wall"}


def add_obstacle(lv, token, slot=0):
    rng = lv.rng
    if token == "wall":
        lv.wall(slot)
    elif token == "wall-steel":
        lv.wall(slot, height=rng.randint(24, 34), steel_rim=True)
    elif token == "dig":
        lv.dig(slot)
    elif token == "dig-steel":
        lv.dig(slot, steel_end=True)
    elif token == "mine":
        lv.mine(slot)
    elif token == "mine-oneway":
        lv.mine(slot, oneway=True)
    elif token == "step":
        lv.step_up(slot)
    elif token == "bridge":
        lv.bridge(slot, kind="pit")
    elif token == "bridge-water":
        lv.bridge(slot, kind="water")
    elif token == "bridge-hazard":
        lv.bridge(slot, kind="hazard")
    elif token == "trap":
        lv.trap_ahead(slot)
    elif token == "bomb-wall":
        lv.bomb_wall(slot)
    elif token == "flat":
        lv.flat(rng.randint(30, 80))
    else:
        raise ValueError(token)


def compose(seed, theme, name, layout, recipe, trundlets, slack, rate, rating,
            mirror=False, entrances=1, spare=None, tightness=2.0, comment="", gaps=(30, 110)):
    """Builds one level from a layout and a list of obstacles."""
    rng = random.Random(seed)
    # Room for every descent the recipe makes, and every climb.
    down = sum(34 if t.startswith("dig") else 26 if t.startswith("mine") else 0 for t in recipe)
    down += 30 if layout in ("bombfloor", "digfloor") else 0
    up = sum(10 for t in recipe if t == "step") + sum(7 for t in recipe if t in ("trap", "bridge", "bridge-water", "bridge-hazard"))
    floor = max(44, min(134, 142 - down + up)) - rng.randint(0, 10)
    lv = Level(rng, theme, name, floor=floor)
    lv.leftward = mirror or layout == "turn"
    lv.x = rng.randint(60, 160)
    lead = 0
    if layout == "cliff":
        lv.floor = max(24, 142 - down - rng.randint(72, 85))
    lv.start(drop=rng.randint(12, 26), entrances=entrances, backstop=layout != "turn")
    pen_x = None
    if layout == "pen":
        lv.flat(rng.randint(10, 30), bumpy=False)
        pen_x = lv.pen_wall()
        # Only once it walks the course's way, or it climbs the backstop.
        lv.plan(0, "climber", "right", lv.entrances[0][0] + 1, "walking")
    elif layout == "climbers":
        lv.flat(rng.randint(10, 30), bumpy=False)
        lv.climb_wall(height=rng.randint(18, 30))
        lv.plan("0-%d" % (trundlets - 1), "climber", "right", lv.entrances[0][0] + 1, "walking")
        lv.skills["climber"] = trundlets
    elif layout == "cliff":
        lv.flat(rng.randint(20, 50))
        lv.plan("0-%d" % (trundlets - 1), "floater")
        lv.skills["floater"] = trundlets
        lv.cliff(depth=142 - down - lv.floor)
    elif layout in ("bombfloor", "digfloor"):
        lead = 1 if layout == "bombfloor" else 0
        lv.dig(0, thick=rng.randint(4, 5) if layout == "bombfloor" else None, back=42,
               length=rng.randint(30, 50), skill="bomber" if layout == "bombfloor" else "digger")
    elif layout == "turn":
        lead = 1
    last_unsafe = -1
    for token in recipe:
        lv.flat(rng.randint(*gaps) + (110 if token == "bomb-wall" else 0))
        add_obstacle(lv, token, lead)
        if token == "bomb-wall":
            lead += 1   # the bomber is gone: the next one works on
        if token not in CROWD_SAFE:
            last_unsafe = len(lv.plans) - 1
    if pen_x is not None:
        opener = [1, "basher", "right", pen_x - (2 if lv.leftward else 4), "after 120 walking"]
        lv.plans.insert(last_unsafe + 1, opener)
        lv.skills["basher"] = lv.skills.get("basher", 0) + 1
    lv.finish()
    if layout == "turn":
        # Released walking into danger: the first turns the rest round.
        x0 = lv.origin
        lv.ground(x0 - 40, x0 - 1, 150)
        lv.objects.append(("water", x0 - 44, x0 + 2, 142))
        mirror = True
    left_end = lv.origin - (60 if layout == "turn" else 0)
    if left_end > 20:
        lv.scenery(0, left_end - 1, min(150, lv.floor + rng.randint(-10, 20)))
    if lv.x < WIDTH - 20:
        lv.scenery(lv.x, WIDTH - 1, min(150, lv.floor + rng.randint(-10, 10)))
    lv.decorate(rng.randint(1, 4))
    if mirror:
        lv.mirror()
    if layout == "turn":
        ex, ey = lv.entrances[0]
        lv.plans.insert(0, [0, "blocker", "right", ex + 6, "walking"])
        lv.skills["blocker"] = lv.skills.get("blocker", 0) + 1
        lv.losses += 1
    release_gap = 60 - rate * 60 // 105
    steps = 35 + trundlets * release_gap + lv.cost + lv.x
    minutes = max(1, int(steps * tightness / 1020 + 0.999))
    save = max(1, trundlets - lv.losses - slack)
    return lv.text(trundlets, save, rate, minutes, rating, spare, comment)


def won_at(folder, index):
    """The step at which the level's current solution wins, if it has one."""
    if not os.path.isdir(folder):
        return None
    for f in os.listdir(folder):
        if f.startswith("%02d_" % index) and f.endswith(".sol"):
            for line in open(os.path.join(folder, f)):
                if line.startswith("# won at step "):
                    return int(line.split()[4])
    return None


def fit_clock(text, win_step, margin):
    """Minutes just enough for the solution's win, with the pack's margin."""
    import re
    minutes = max(1, int(win_step * margin / 1020.0 + 0.999))
    return re.sub(r"\nminutes \d+\n", "\nminutes %d\n" % minutes, text)


def write(folder, index, name, text):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "%02d_%s.lvl.txt" % (index, slug(name)))
    for old in os.listdir(folder):
        if old.startswith("%02d_" % index) and old.endswith(".lvl.txt") and os.path.join(folder, old) != path:
            os.remove(os.path.join(folder, old))
    with open(path, "w") as f:
        f.write(text)


# Hand-chosen recipes of the first two packs, one line per level:
# (name, layout, obstacles, trundlets, spare trundlets, release rate, mirrored, entrances, note)
# Layouts: open (the rest follow the worker), pen (a climber works ahead,
# a basher opens the pen after), climbers (everyone climbs), cliff
# (everyone floats), turn (a blocker sends the rest the other way),
# bombfloor / digfloor (the floor under the entrance is opened).
MEADOW = [
    ("Follow the leader", "open", [], 5, 2, 50, False, 1, "Nothing to do but watch: they walk home by themselves."),
    ("Dig for it", "open", ["dig"], 5, 2, 50, False, 1, "The digger: one hole down through the floor."),
    ("Knock knock", "open", ["wall"], 5, 2, 50, False, 1, "The basher: one tunnel through the wall."),
    ("Mind the step", "open", ["step"], 6, 2, 50, False, 1, "The builder: a staircase up the ledge."),
    ("Down the slope", "open", ["mine"], 6, 2, 50, False, 1, "The miner: a sloping tunnel down through the ledge."),
    ("Up and over", "climbers", [], 5, 0, 40, False, 1, "The climber: every one of them climbs the wall."),
    ("Gently does it", "cliff", [], 5, 0, 40, False, 1, "The floater: every one of them floats down."),
    ("Stop right there", "turn", [], 6, 1, 40, False, 1, "The blocker: one stands still and turns the rest."),
    ("Big bang", "bombfloor", [], 6, 1, 50, False, 1, "The bomber: one blows a hole in the thin floor."),
    ("Over the water", "pen", ["bridge-water"], 6, 1, 50, False, 1, "Climb out, bridge the water, then open the pen."),
    ("Two walls", "open", ["wall", "wall"], 8, 2, 50, False, 1, "Two tunnels, one worker."),
    ("Deeper still", "open", ["dig", "dig"], 8, 2, 50, True, 1, "Two floors to dig through."),
    ("Staircase", "open", ["step", "step"], 8, 2, 50, False, 1, "Two ledges, two staircases."),
    ("Slope and hole", "open", ["mine", "dig"], 8, 2, 50, True, 1, "Mine down, then dig down."),
    ("Across the pit", "pen", ["bridge"], 8, 2, 50, False, 1, "A bottomless pit: nobody may follow too soon."),
    ("Trap on the track", "pen", ["trap"], 8, 2, 50, True, 1, "A staircase over the trap."),
    ("Wall and step", "open", ["wall", "step"], 10, 2, 50, True, 1, "Bash, then build."),
    ("Down under", "digfloor", ["wall"], 10, 2, 50, False, 1, "Dig out of the pen floor, then bash."),
    ("Hot floor", "pen", ["bridge-hazard"], 10, 2, 50, False, 1, "Bridge the fire pit."),
    ("Climb then dig", "climbers", ["dig"], 8, 1, 40, True, 1, "Everyone climbs; one digs."),
    ("Float and bash", "cliff", ["wall"], 8, 1, 40, False, 1, "Everyone floats; one bashes."),
    ("Turn and dig", "turn", ["dig"], 10, 2, 40, False, 1, "Hold them back, then dig the way."),
    ("Blast and build", "bombfloor", ["step"], 10, 2, 50, True, 1, "Blow the floor, build up the ledge."),
    ("Slope and wall", "open", ["mine", "wall"], 10, 2, 50, True, 1, "Mine, then bash."),
    ("The long way", "open", ["wall", "dig", "step"], 12, 3, 50, False, 1, "Three jobs for one worker."),
    ("Bridge and bash", "pen", ["bridge", "wall"], 10, 2, 50, True, 1, "Bridge first, bash second, then let them out."),
    ("Two doors", "open", ["wall"], 12, 2, 50, False, 2, "Two entrances, one tunnel."),
    ("Steel roof", "open", ["wall-steel", "dig"], 12, 2, 50, True, 1, "The steel keeps climbers out; bash under it."),
    ("Against the arrows", "open", ["mine-oneway"], 10, 2, 50, False, 1, "Arrows stop the basher; the miner goes on."),
    ("Meadow's end", "pen", ["bridge-water", "wall", "step"], 12, 2, 50, True, 1, "Everything you have learnt."),
]

BURROW = [
    ("Burrow down", "digfloor", ["dig"], 10, 2, 50, False, 1, "Two floors between you and home."),
    ("Rabbit run", "open", ["wall", "mine"], 10, 2, 55, True, 1, "A wall, then a slope."),
    ("Warren", "open", ["dig", "wall", "dig"], 12, 2, 50, False, 1, "Down, along and down again."),
    ("Root cellar", "open", ["step", "wall"], 12, 2, 55, False, 1, "Up, then through."),
    ("Badger's door", "turn", ["wall"], 12, 2, 45, False, 1, "Block, then bash the way home."),
    ("Long tunnel", "open", ["wall", "wall", "wall"], 12, 2, 50, True, 1, "Three walls in a row."),
    ("Molehill", "open", ["mine", "mine"], 12, 2, 50, False, 1, "Two ledges to mine through."),
    ("The well", "pen", ["bridge-water", "dig"], 12, 2, 50, False, 1, "Bridge the well, dig the floor."),
    ("Sett", "climbers", ["wall"], 10, 1, 45, False, 1, "Everyone climbs, one bashes."),
    ("Fox hole", "bombfloor", ["wall"], 12, 2, 50, False, 1, "Blow the floor, bash the wall."),
    ("Burrowed deep", "open", ["dig", "dig", "dig"], 12, 2, 50, True, 1, "Three floors."),
    ("Earthworks", "open", ["step", "mine"], 12, 2, 50, True, 1, "Build up, mine down."),
    ("Tree roots", "pen", ["trap", "wall"], 12, 2, 50, False, 1, "Build over the trap, bash the roots."),
    ("Crossing", "pen", ["bridge", "bridge"], 12, 2, 50, True, 1, "Two pits to bridge."),
    ("Underground river", "pen", ["bridge-water", "wall"], 14, 2, 50, False, 1, "Water first, then the wall."),
    ("Two burrows", "open", ["dig", "wall"], 14, 2, 50, False, 2, "Two entrances, one way home."),
    ("Steel seam", "open", ["dig-steel", "wall"], 14, 2, 50, True, 1, "The steel wall: go under it."),
    ("Drop shaft", "cliff", ["dig"], 10, 1, 45, True, 1, "Float down the shaft, then dig."),
    ("Hold and dig", "turn", ["dig", "wall"], 14, 2, 45, False, 1, "A blocker, then two jobs."),
    ("Wrong way arrows", "open", ["wall", "mine-oneway"], 14, 2, 50, True, 1, "Bash the first, mine the second."),
    ("Ember hollow", "pen", ["bridge-hazard", "step"], 14, 2, 50, True, 1, "Fire below, a ledge beyond."),
    ("Climbing roots", "climbers", ["dig", "wall"], 12, 1, 45, False, 1, "Climb, dig, bash."),
    ("Blast chamber", "bombfloor", ["mine"], 14, 2, 50, True, 1, "Blow the floor, mine the ledge."),
    ("Tunnel maze", "open", ["wall", "dig", "wall", "dig"], 14, 2, 50, False, 1, "Four jobs in a row."),
    ("Flooded burrow", "pen", ["bridge-water", "bridge-water"], 14, 2, 50, False, 1, "Two pools to cross."),
    ("Stepping up", "open", ["step", "step", "step"], 14, 2, 50, True, 1, "Three ledges."),
    ("Steel and arrows", "open", ["wall-steel", "mine-oneway"], 14, 2, 50, False, 1, "Steel roof, wrong-way arrows."),
    ("Deep warren", "digfloor", ["wall", "dig"], 16, 2, 50, True, 1, "Dig, bash, dig."),
    ("Under the trap", "pen", ["trap", "dig"], 16, 2, 50, True, 1, "Over the trap, down the floor."),
    ("Burrow's end", "pen", ["bridge", "wall", "mine"], 16, 2, 50, False, 1, "The pack's last test."),
]

RATINGS = ["Easy", "Easy", "Fair", "Fair", "Tricky", "Tricky", "Taxing", "Taxing", "Hard",
           "Hard", "Harder", "Harder", "Fierce", "Fierce", "Brutal"]


def hand_pack(pack_index, table):
    pack = PACKS[pack_index]
    own, other = PACK_THEMES[pack]
    levels = []
    for i, (name, layout, recipe, n, slack, rate, mirror, entrances, note) in enumerate(table):
        theme = own if i % 3 != 2 else other
        text = compose(1000 * pack_index + i, theme, name, layout, recipe, n, slack, rate,
                       RATINGS[pack_index], mirror, entrances, tightness=2.5 if pack_index == 0 else 2.0,
                       comment=note)
        levels.append((i, name, text))
    return levels


# Later packs: recipes drawn from templates, harder with the pack. Steel,
# water, one-way areas, traps and hazards come in pack by pack.
UNSAFE = ["bridge", "bridge-water", "bridge-hazard", "trap"]
SAFE = ["wall", "dig", "mine", "step", "wall-steel", "dig-steel", "mine-oneway", "bomb-wall"]
FIRST_PACK = {"bomb-wall": 4, "wall-steel": 3, "bridge-water": 4, "mine-oneway": 5, "trap": 6, "dig-steel": 7,
              "bridge-hazard": 7}


def offered(tokens, pack_index):
    return [t for t in tokens if FIRST_PACK.get(t, 0) <= pack_index]
LAYOUTS = ["open", "open", "pen", "pen", "turn", "climbers", "cliff", "bombfloor", "digfloor"]
WORDS_A = ["Quiet", "Crooked", "Hidden", "Broken", "Narrow", "Windy", "Hollow", "Silent", "Lost",
           "Tangled", "High", "Low", "Bitter", "Sunken", "Steep", "Shifting", "Frozen", "Burning",
           "Restless", "Forgotten", "Golden", "Grey", "Rusty", "Misty", "Lonely", "Last", "Twin",
           "Long", "Short", "Wild"]
WORDS_B = ["Pass", "Ledge", "Gully", "Crossing", "Steps", "Hollow", "Shelf", "Gate", "Drop",
           "Ridge", "Tunnel", "Bend", "Climb", "Vault", "Cut", "Basin", "Walk", "Spur", "Rim",
           "Chute", "Stair", "Den", "Channel", "Terrace", "Gap", "Run", "Trail", "Lock", "Door", "Way"]


# Level code 181 (pack 6, index 1) is played at super speed: the game steps
# on every display frame and a clock second lasts four times as many steps.
# It gets the level that suits it: a long run across the whole canyon with
# many trundlets at a fast rate and six jobs spread out along the way, each
# to be done in passing while the stream keeps coming.
SUPER_SPEED = (6, 1)


def marathon(pack_index):
    # The plan wins in about 2500 steps: four minutes at normal speed, and
    # the super-speed clock gives four times as many steps.
    import re
    return re.sub(r"\nminutes \d+\n", "\nminutes 4\n", compose(6001, "stone", "Marathon", "open", ["wall", "dig", "step", "mine", "wall", "dig"],
                   50, 5, 80, RATINGS[pack_index], False, 1, {"builder": 1, "basher": 1}, 1.6,
                   comment="The super-speed level (code 181): a long run, a fast stream, jobs along the way.",
                   gaps=(110, 160)))


def load_variants(root):
    """Per level, how many drafts were thrown away (the solver could not win
    them): levels/variants.txt lines "pack index variant"."""
    variants = {}
    path = os.path.join(root, "variants.txt")
    if os.path.exists(path):
        for line in open(path):
            words = line.split("#")[0].split()
            if len(words) == 3:
                variants[(words[0], int(words[1]))] = int(words[2])
    return variants


VARIANTS = {}
USED_NAMES = set(n[0] for n in MEADOW + BURROW) | {"Marathon"}


def drawn_pack(pack_index):
    pack = PACKS[pack_index]
    own, other = PACK_THEMES[pack]
    levels = []
    names = USED_NAMES
    for i in range(30):
        if (pack_index, i) == SUPER_SPEED:
            levels.append((i, "Marathon", marathon(pack_index)))
            continue
        v = VARIANTS.get((pack, i), 0)
        rng = random.Random(7919 * pack_index + 104729 * i + 15485863 * v)
        # Difficulty from 0 to 1 across all drawn packs, rising within each.
        d = min(1.0, (pack_index - 2) / 12.0 + i / 29.0 * 0.25)
        layout = LAYOUTS[(i * 7 + pack_index) % len(LAYOUTS)]
        count = 2 + int(d * 2.5) + (1 if i % 5 == 4 else 0)
        recipe = []
        descents = 0
        for k in range(count):
            if layout == "pen" and k == 0:
                recipe.append(rng.choice(offered(UNSAFE, pack_index)))
            elif layout == "pen" and rng.random() < 0.3:
                recipe.append(rng.choice(offered(UNSAFE, pack_index)))
            else:
                # Room below for at most two descents, none under a cliff.
                choices = [t for t in offered(SAFE, pack_index) if not (t.startswith(("dig", "mine")) and
                                                   (descents >= 2 or layout == "cliff"))]
                token = rng.choice(choices)
                descents += token.startswith(("dig", "mine"))
                recipe.append(token)
        if layout == "pen":
            # The unsafe jobs come first, before the pen is opened.
            recipe.sort(key=lambda t: t not in UNSAFE)
        trundlets = 10 + int(d * 10) + rng.randint(0, 4)
        slack = max(0, int((1 - d) * 4) + rng.randint(0, 1))
        rate = rng.randint(35 + int(d * 20), 55 + int(d * 30))
        a, b = (i + pack_index * 11) % 30, (i * 7 + pack_index * 3) % 30
        name = "%s %s" % (WORDS_A[a], WORDS_B[b])
        while name in names:
            b = (b + 1) % 30
            name = "%s %s" % (WORDS_A[a], WORDS_B[b])
        names.add(name)
        theme = own if i % 3 != 1 else other
        tight = 2.0 - d * 0.6
        spare = {}
        if d < 0.5 and rng.random() < 0.5:
            spare[rng.choice(["climber", "floater", "builder", "basher", "digger"])] = 1
        text = compose(1000 * pack_index + i + 100000 * v, theme, name, layout, recipe, trundlets, slack, rate,
                       RATINGS[pack_index], rng.random() < 0.5, 1 + (i % 4 == 3), spare, tight,
                       comment="Drafted from the recipe %s / %s." % (layout, ", ".join(recipe) or "nothing"))
        levels.append((i, name, text))
    return levels


# The two-player levels are drawn by twoplayer.py beside this file.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import twoplayer  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    # Every one-player pack is written by hand now: drawing one would
    # overwrite its levels with boxes, so only the two-player levels are drawn.
    wanted = sys.argv[2:] or ["2player"]
    for pack in wanted:
        if pack != "2player":
            print("generate.py: %s is written by hand, not drawn; only 2player is" % pack)
    if "2player" in wanted:
        print("2player: %d levels" % twoplayer.write_all(root))
    return 0
    VARIANTS.update(load_variants(root))
    for p, pack in enumerate(PACKS):
        if pack not in wanted:
            continue
        if p == 0:
            levels = hand_pack(0, MEADOW)
        elif p == 1:
            levels = hand_pack(1, BURROW)
        else:
            levels = drawn_pack(p)
        folder = os.path.join(root, "1player", pack)
        # Clocks tighten from two and a half times the solution's time in the
        # first pack to a quarter more in the last.
        margin = 2.5 - 1.25 * p / (len(PACKS) - 1)
        for (i, name, text) in levels:
            step = won_at(folder, i)
            if step is not None and (p, i) != SUPER_SPEED:
                text = fit_clock(text, step, margin)
            write(folder, i, name, text)
        print("%s: %d levels" % (pack, len(levels)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
