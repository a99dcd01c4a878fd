"""What the later packs (glacier to volcano) add to shaped.py: their
ratings, which run harder pack by pack, the one level that is not drawn
here (canyon's Marathon, the super-speed race, drawn by marathon.py), and
pieces of their own (below): a crowd split between two entrances, two
ways on, a start that faces the wrong way, and terrain of their themes.

A later level asks more of the player by combining more pieces, by giving
the jobs to several workers, by holding or splitting the crowd while the
way is made, and by steel, traps, fire and arrows along the way. Courses
run leftward too, bluffs and all: a basher facing left tunnels through as
one facing right does. Imported by shaped_packs_late.py, so that shaped.py's
own main draws these packs too; a level without the new pieces or start is
drawn by shaped.py's own build, unchanged.
"""
import os
import sys

# When shaped.py runs as the program it is __main__; these rules must change
# that module, not a second copy of it.
shaped = sys.modules.get("shaped") or sys.modules["__main__"]

# Rating words by quarter of the pack, one row per later pack: each pack
# starts where the one before left off.
LATE_RATINGS = {
    "glacier": ["Tricky", "Taxing", "Taxing", "Hard"],
    "canyon": ["Taxing", "Taxing", "Hard", "Hard"],
    "marsh": ["Taxing", "Hard", "Hard", "Harder"],
    "orchard": ["Hard", "Hard", "Harder", "Harder"],
    "foundry": ["Hard", "Harder", "Harder", "Fierce"],
    "lagoon": ["Harder", "Harder", "Fierce", "Fierce"],
    "summit": ["Harder", "Fierce", "Fierce", "Brutal"],
    "cavern": ["Fierce", "Fierce", "Brutal", "Brutal"],
    "tundra": ["Fierce", "Brutal", "Brutal", "Merciless"],
    "volcano": ["Brutal", "Brutal", "Merciless", "Merciless"],
}

# Levels made by hand and left alone by the drafting tool: (pack, index).
KEPT = {("canyon", 1)}

_first_rating = shaped.rating
_first_write_pack = shaped.write_pack


def rating(pack_index):
    pack = shaped.generate.PACKS[pack_index]
    if pack not in LATE_RATINGS:
        return _first_rating(pack_index)
    names = LATE_RATINGS[pack]
    return lambda i: names[min(3, i * 4 // 30)]


def write_pack(root, pack, table, rating_of, variants=None, only=None):
    kept = set(i for (p, i) in KEPT if p == pack)
    if kept:
        only = set(range(len(table)) if only is None else only) - kept
    return _first_write_pack(root, pack, table, rating_of, variants, only)


def kept_level(name, start, pieces, trundlets, rate, note):
    """A table line for a level that is not drawn here (KEPT): its design
    table row only (the start and pieces say what its course asks for)."""
    return (name, start, pieces, trundlets, rate, note)


shaped.rating = rating
shaped.write_pack = write_pack

# What each later pack asks beyond the one before, for its design table.
LATE_INTROS = {
    "glacier": "Three or four jobs a level, often shared between the leader and a second worker; the crowd is held "
               "while the leader bridges meltwater, and steel and traps close floors.",
    "canyon": "Four jobs in most levels; the held crowd waits while two crossings and a floor are made. Level 2, "
              "Marathon, is the super-speed race, drawn by `tools/levels/marathon.py`; its jobs are built for a "
              "person's reaction at super speed (the level test times it with delays three times as long).",
    "marsh": "Water and fire everywhere: up to three crossings before the crowd is let go, and a hollow to blow "
             "open for the crowd once it follows.",
    "orchard": "Four jobs and more, walls of steel behind floors, and hollows where the crowd must wait for a bomber "
               "among them.",
    "foundry": "Steel and fire: floors that end in steel, crossings over embers, and traps, four or five jobs a "
               "level.",
    "lagoon": "Channels to bridge before and after the crowd is freed, five jobs in the last levels, shared among "
              "the leader and two more workers.",
    "summit": "Steps upon steps, climbs and drops: the leader builds the way up while the crowd is held, then "
              "hollows and bluffs for the crowd.",
    "cavern": "Under a roof from end to end: floors, shelves and lakes in the dark, four or five jobs a level.",
    "tundra": "Five jobs a level in most: the held crowd waits through four of them, and the last ones come after "
              "it is freed.",
    "volcano": "Lava to bridge two and three times a level, traps and steel among them, five and six jobs, three "
               "workers.",
}

_first_write_table = shaped.write_table


def write_table(root, pack, table, rating_of):
    _first_write_table(root, pack, table, rating_of)
    if pack not in LATE_INTROS:
        return
    path = os.path.join(root, "1player", pack, "README.md")
    text = open(path).read()
    text = text.replace("its table in `tools/levels/shaped_packs.py`", "its table in `tools/levels/shaped_packs_late.py`")
    head, sep, rest = text.partition("\n\n| # |")
    text = head + "\n\n" + LATE_INTROS[pack] + " Ratings run from " + LATE_RATINGS[pack][0] + " to " + \
        LATE_RATINGS[pack][-1] + "." + sep + rest
    with open(path, "w") as f:
        f.write(text)


shaped.write_table = write_table


def kinds_of(row):
    """The kinds of puzzle a table line makes, for the design table's count."""
    start, pieces = row[1], row[2]
    opts = row[6] if len(row) > 6 else {}
    kinds = [w.partition(":")[0] for w in pieces]
    leftward = opts.get("mirror", False) or start in ("turn", "wrongway")
    return {"split": any(k in SPLIT_PIECES for k in kinds),
            "routes": any(k.partition("-")[0] == "mound" for k in kinds),
            "wrongway": start in ("turn", "wrongway"),
            "leftward bash": leftward and any(k in ("bluff", "vault", "perch") for k in kinds),
            "own terrain": any(k.partition("-")[0] in NEW_PIECES for k in kinds)}


_late_write_table = shaped.write_table


def write_table_counted(root, pack, table, rating_of):
    _late_write_table(root, pack, table, rating_of)
    if pack not in LATE_INTROS:
        return
    counts = dict((k, 0) for k in kinds_of(table[0]))
    for row in table:
        for k, v in kinds_of(row).items():
            counts[k] += v
    path = os.path.join(root, "1player", pack, "README.md")
    text = open(path).read().rstrip("\n")
    text += ("\nSplit crowds (two entrances, both halves needed): %(split)d; two ways on: %(routes)d; starts facing "
             "the wrong way: %(wrongway)d; bashers facing left: %(leftward bash)d; the later packs' own terrain "
             "(loft, perch, mound, ice bridge, gallery, vault): %(own terrain)d.\n" % counts)
    with open(path, "w") as f:
        f.write(text)


shaped.write_table = write_table_counted


# Pieces of the later packs' own ---------------------------------------------
#
#   loft       a second entrance drops half the crowd (the odd slots) onto a
#              walled slab over the course: a digger anywhere on the slab
#              lets that half down, and the save count needs both halves
#   perch      the same half on a ledge that rises to a bluff: a basher from
#              the slope tunnels out and the half drops onto the course
#   mound      two ways on: a thin floor over a tunnel (dig down) or a mound
#              with a step (build up); the plan takes one, the stock holds
#              both ("mound" digs, "mound-up" builds), and the source keeps
#              the other way as an "other route" comment
#   icebridge  a wide channel under an arch of ice (of stone outside the
#              cold themes) broken near its far end: a staircase across
#              the break
#   gallery    a roofed floor over a cellar with crushers along it: dig
#              before the first one
#   vault      a slope up to a bluff under a domed roof: the far wall of the
#              vault is bashed through from the slope
#
# A level with a loft or a perch is released by two entrances in turn: the
# even slots are the course's own half (the hold's blocker and the pit's
# opener are slot 2 there), the odd ones the other half.

NEW_PIECES = ("loft", "perch", "mound", "icebridge", "gallery", "vault")
SPLIT_PIECES = ("loft", "perch")


# shaped.build lays its course with shaped.Course, which build() below swaps
# for LateCourse while it draws a later line: the class's own methods call
# the original.
Course = shaped.Course


class LateCourse(Course):
    """shaped.Course with the later packs' pieces, and the hooks that let
    shaped.build lay them: shaped.build draws the course with this class
    while `level` holds what the table line asks beyond shaped.py's words."""

    level = {}     # split, deferred (the split half freed after the release), wrongway

    def __init__(self, *args):
        Course.__init__(self, *args)
        self.split = self.level.get("split", False)
        self.deferred = self.level.get("deferred", False)
        self.wrongway = self.level.get("wrongway", False)
        self.split_plan = None
        self.worked = set()        # slots given a job so far

    def plan(self, slot, skill, words, count=1):
        Course.plan(self, slot, skill, words, count)
        self.worked.add(slot)

    def room(self, lo, hi):
        """Brings the course into rows lo to hi, as shaped.build does for its
        own pieces."""
        if self.y > hi:
            self.up(self.y - hi, n=2 * (self.y - hi) + 10)
        elif self.y < lo:
            self.down(lo - self.y, n=(lo - self.y) + 20)

    # With a split crowd the odd slots are the other half: the course's own
    # half holds and opens with slot 2.
    def start_hold(self, holder=1):
        Course.start_hold(self, 2 if self.split else holder)

    def release_hold(self, holder=1, after=60):
        Course.release_hold(self, 2 if self.split else holder, after)
        self.free_split()

    def start_pen(self, leader=0, opener=1):
        Course.start_pen(self, leader, 2 if self.split else opener)

    def release_pen(self, opener=1, after=60):
        Course.release_pen(self, 2 if self.split else opener, after)
        self.free_split()

    def free_split(self):
        if self.split_plan:
            slot, skill, words = self.split_plan
            self.plan(slot, skill, "after 40 " + words)
            self.split_plan = None

    def split_job(self, slot, skill, words):
        """The split half's way down: once the held crowd is freed when the
        way ahead is still being made, else at once."""
        if self.deferred:
            self.split_plan = (slot, skill, words)
        else:
            self.plan(slot, skill, words)

    def mirror(self):
        Course.mirror(self)
        if self.wrongway:
            ex = self.entrances[0][0]
            self.plans.insert(0, (0, "blocker", "right %d walking" % (ex + 12)))
            self.skills["blocker"] = self.skills.get("blocker", 0) + 1
            self.losses += 1

    def start_wrongway(self):
        """The turn start with a longer walk to the pool, so that the
        blocker has a window a person can hit (shaped.build mirrors the
        course for it, and mirror() adds the blocker)."""
        x = self.x
        self.objects.append("water %d %d %d" % (x - 44, x + 2, self.y + 10))
        self.hollows.append("polygon erase %s" % shaped.pts([(x - 48, self.y), (x, self.y), (x, self.y + 16),
                                                             (x - 48, self.y + 16)]))
        self.flat(self.jag(70, 90))
        self.entrance(self.jag(10, 16))
        self.flat(60)

    def loft(self, slot=1):
        """A walled slab over the course with the second entrance above it."""
        self.room(66, 140)
        x0, y = self.x, self.y
        ly = y - 28
        w = self.jag(60, 80)
        xl, xr = x0 + 24, x0 + 24 + w
        j = self.jag
        self.rock([(xl - 8, ly - 13), (xl, ly - 12), (xl, ly), (xr, ly), (xr, ly - 12), (xr + 8, ly - 13),
                   (xr + 8, ly + 4), (xr, ly + 8), (xl + w // 2 + j(-8, 8), ly + 11), (xl, ly + 8),
                   (xl - 8, ly + 4)])
        self.entrances.append((xl + w // 3 + j(-6, 6), ly - shaped.TRUNDLET_H - j(12, 16)))
        self.flat(xr + 40 - x0)
        self.busy.append((x0, self.x))
        self.split_job(slot, "digger", "right %d walking" % (xl + 10 + j(0, 8)))
        self.work += 160

    def perch(self, slot=1):
        """A ledge over the course whose floor rises to a bluff; bashed
        through, the half drops off its far end."""
        self.room(70, 140)
        x0, y = self.x, self.y
        ly = y - 28
        xl = x0 + 20
        flat = self.jag(16, 24)
        r = 12
        t = self.jag(14, 20)
        top = ly - r - self.jag(16, 20)
        xs = xl + flat
        xb = xs + r
        xe = xb + t + self.jag(14, 20)
        self.rock([(xl - 8, ly - 13), (xl, ly - 12), (xl, ly), (xs, ly), (xb, ly - r), (xb, top),
                   (xb + t - 2, top - 1), (xb + t, top + 4), (xb + t, ly), (xe, ly), (xe, ly + 6),
                   (xe - 10, ly + 9), ((xl + xe) // 2, ly + 12), (xl, ly + 8), (xl - 8, ly + 4)])
        self.entrances.append((xl + flat // 3, ly - shaped.TRUNDLET_H - self.jag(12, 16)))
        self.flat(xe + 40 - x0)
        self.busy.append((x0, self.x))
        self.split_job(slot, "basher", "right %d walking" % (xs + 2))
        self.work += (r + t) * 4

    def mound(self, slot=0, up=False):
        """A thin floor over a tunnel that runs on under a mound: dig down,
        or build up the mound's step and drop off its far side."""
        self.room(40, 108)
        x0, y = self.x, self.y
        n = self.jag(50, 70)
        t = self.jag(6, 8)
        d = self.jag(16, 20)
        low = y + t + d
        m = self.jag(50, 70)
        self.flat(n)
        xs = self.x
        self.face(-7)
        self.flat(m)
        xe = self.x
        self.face(low - self.y)
        self.hollows.append("polygon erase %s" % shaped.pts([(x0 + 4, y + t + 2), (x0 + n // 3, y + t),
                                                             (xe + 1, y + t), (xe + 1, low - 1), (x0 + 4, low - 1)]))
        self.busy.append((x0, xe))
        dig = (slot, "digger", "right %d walking" % (x0 + n // 4))
        build = (slot, "builder", "right %d walking" % (xs - 20))
        take, other = (build, dig) if up else (dig, build)
        self.plan(*take)
        self.skills[other[1]] = self.skills.get(other[1], 0) + 1
        self.other_routes.append(([self.plans[-1]], [other]))
        self.flat(24)
        self.work += 180

    def icebridge(self, slot=0):
        """A channel spanned by an arch of ice with a break near its far end."""
        self.room(44, 124)
        x0, y = self.x, self.y
        w = self.jag(90, 120)
        g = self.jag(6, 7)
        crest = y - self.jag(5, 8)
        xc = x0 + w * 2 // 5
        xg = xc + self.jag(14, 22)
        far = y - self.jag(2, 6)
        self.close_ground()
        self.grounds.append(([(x0 - 1, y + 24), (x0 + w + 1, y + 24)], shaped.BELOW))
        self.objects.append("water %d %d %d" % (x0 - 3, x0 + w + 3, y + 14))
        # ice in the cold packs, a broken stone arch elsewhere
        ice = shaped.TEX_CRYSTALS if self.theme in shaped.generate.CRYSTAL_THEMES else self.rock_tex
        self.shapes.append("line texture %d 5 %d %d %d %d %d %d shade %d" % (
            ice, x0 - 6, y + 2, xc, crest + 2, xg - 2, crest + 2, shaped.SHADE_B))
        self.shapes.append("line texture %d 5 %d %d %d %d %d %d shade %d" % (
            ice, xg + g + 2, crest - 3, xg + g + 16, crest - 3, x0 + w + 6, far + 2, shaped.SHADE_B))
        self.plan(slot, "builder", "right %d walking" % (xg - 8))
        self.x, self.y = x0 + w, far
        self.surface = [(self.x, self.y)]
        self.walk += w
        self.flat(24)
        self.work += 180

    def gallery(self, slot=0):
        """A floor under a low roof with crushers along it, over a cellar."""
        self.room(44, 112)
        n = self.jag(110, 140)
        t = self.jag(6, 8)
        d = self.jag(16, 22)
        x0, y = self.x, self.y
        low = y + t + d
        self.flat(n)
        roof = y - self.jag(16, 20)
        self.rock([(x0 + 6, -8), (x0 + 6, roof - 4), (x0 + 12, roof), (self.x + 8, roof), (self.x + 8, -8)],
                  shaped.TEX_BRICKS)
        for k in (0.6, 0.8):
            self.objects.append("trap %d %d %d" % (self.rng.randrange(3), x0 + int(n * k), y))
        self.wall(self.x, self.x + 8, roof + 2, y + t)
        self.hollows.append("polygon erase %s" % shaped.pts([(x0 + 4, y + t + 2), (x0 + n // 3, y + t),
                                                             (self.x + 9, y + t), (self.x + 9, low - 1),
                                                             (x0 + 4, low - 1)]))
        self.flat(9)
        self.face(low - y)
        self.busy.append((x0, self.x))
        self.plan(slot, "digger", "right %d walking" % (x0 + n // 6))
        self.flat(24)
        self.work += t * 6

    def vault(self, slot=0):
        """A bluff under a domed roof hanging from the top of the level: the
        roof comes down onto the bluff, so the bluff is the vault's far wall.
        A worker's second job gets the long slope, as a bluff does."""
        long = slot in self.worked
        self.room(84 if long else 72, 146)
        x0, y = self.x, self.y
        before = [py for (px, py) in self.surface if px >= x0 - 60] or [y]
        self.bluff(slot, long=long)
        top = min(py for (px, py) in self.surface if px >= x0)
        face = [px for (px, py) in self.surface if px >= x0 and py == top]
        xf, xr = min(face), max(face)
        j = self.jag
        lip = min(before) - j(22, 26)
        dome = max(2, min(lip, top) - j(14, 22))
        self.rock([(x0 - 50, -8), (x0 - 50, lip - 6), (x0 - 40, lip), (x0 - 26, lip - j(2, 6)),
                   (x0 - 8, (lip + dome) // 2), (x0 + (xf - x0) // 3, dome), (x0 + 2 * (xf - x0) // 3, dome + j(0, 4)),
                   (xf - 2, top - 4), (xf, top + 1), (xr, top + 1), (xr + 4, top - 8), (xr + 10, -8)],
                  self.ground_tex, shaped.SHADE_A)
        self.busy.append((x0 - 50, xr))


setattr(LateCourse, "mound-up", lambda self, slot=0: self.mound(slot, up=True))
_first_build = shaped.build


def build(seed, theme, name, start, pieces, trundlets, rate, rating, note, spares, extra_save=2,
          mirror=False, base_y=None, ceiling=False, minutes=None):
    """shaped.build, with LateCourse laying the course when the line asks
    for the later packs' pieces or start; other lines are drawn as before."""
    kinds = [w.partition(":")[0] for w in pieces]
    if start != "wrongway" and not any(k.partition("-")[0] in NEW_PIECES for k in kinds):
        return _first_build(seed, theme, name, start, pieces, trundlets, rate, rating, note, spares, extra_save,
                            mirror, base_y, ceiling, minutes)
    split = [i for i, k in enumerate(kinds) if k in SPLIT_PIECES]
    LateCourse.level = {"split": bool(split), "deferred": bool(split) and "release" in kinds[split[0]:],
                        "wrongway": start == "wrongway"}
    shaped.Course = LateCourse
    try:
        return _first_build(seed, theme, name, start, pieces, trundlets, rate, rating, note, spares, extra_save,
                            mirror or start == "wrongway", base_y, ceiling, minutes)
    finally:
        shaped.Course = Course


shaped.build = build
shaped.START_SKILLS["wrongway"] = ["blocker"]
shaped.START_WORDS["wrongway"] = "the crowd sets off the wrong way, towards a pool: a blocker turns it"
shaped.PIECE_SKILLS.update({"loft": "digger (second half)", "perch": "basher (second half)",
                            "mound": "digger or builder", "icebridge": "builder", "gallery": "digger",
                            "vault": "basher"})
