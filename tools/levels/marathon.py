#!/usr/bin/env python3
"""Canyon's Marathon (level code 181), the one level played at super speed:
the game steps on every display frame, so a person's reaction spreads over
three times as many steps as at the normal pace (-9 to +15). The course is
a long race over three floors of the canyon, right along the top, right
again along the middle and back left along the bottom, and every job on it
is built so that its moment hardly matters:

  hold     a blocker near the entrance holds the crowd; a bomber on it lets
           them go whenever the leader has made the way
  leaning  a rock leaning over the way, as thick at every height: a basher
           anywhere on its long slope tunnels through in the same time, so
           a late start costs nothing further on (the second one stands
           under a vault in the roof, for a longer slope)
  trap     a floor to dig anywhere between the leaning rock and a trap
  pocket   before the exit, a hollow the crowd falls into in front of a
           thin wall: a bomber among them, any time, opens it
  crust    a long shelf over a cave, walled at both ends: a miner anywhere
           on it, either way, breaks into the cave that leads to the exit

Every stretch between jobs ends in a wall that turns the trundlets back, so
a worker that is missed comes round again.

    marathon.py <levels folder>     writes levels/1player/canyon/01_marathon.lvl.txt
"""
import os
import random
import sys

TEX_STRATA, TEX_GRAIN, TEX_BRICKS, TEX_CRACKS, TEX_PEBBLES = range(5)   # the theme archive's textures
SHADE_A, SHADE_B = 1, 16
BELOW = 168
TRUNDLET_H = 9

# The three floors: the row under the trundlets' feet, and the underside of
# each floor's slab (the ceiling of the floor below).
TOP, TOP_UNDER = 48, 58
MIDDLE, MIDDLE_UNDER = 106, 114
SHELF, CAVE_ROOF, CAVE_FLOOR = 126, 132, 144

# The leaning rocks: their slopes climb four rows every five pixels (a
# basher needs rock close ahead), the second one higher and longer.
LEAN_TOP = (44, 36)          # run and rise on the top floor
LEAN_MIDDLE = (66, 52)       # on the middle floor, under a vault in its roof
VAULT, VAULT_ROOF = (600, 720), 40
LEAN_THICK = 20
POCKET_DEPTH, POCKET_WIDTH = 8, 6

NOTE = ("The super-speed race over three floors of the canyon: a held crowd, two leaning rocks to bash, a floor\n"
        "to dig before a trap, a pocket to blow open and a long crust to mine; every job has a wide window.")


def pts(points):
    return " ".join("%d %d" % p for p in points)


class Marathon:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.lines = []

    def jag(self, a, b):
        return self.rng.randint(a, b)

    def poly(self, tex, points, shade=SHADE_A, extra=""):
        self.lines.append(("polygon texture %d %s shade %d %s" % (tex, pts(points), shade, extra)).rstrip())

    def leaning(self, x0, floor, ceiling, tex, size):
        """A rock leaning over the way: its slope rises from (x0, floor);
        at every height it is LEAN_THICK pixels thick, so a tunnel bashed
        from anywhere on the slope takes the same time. Above the slope's
        top a face too high to walk turns the walkers back."""
        run, rise = size
        top = floor - rise
        self.poly(tex, [(x0, floor), (x0 + run, top), (x0 + run, ceiling),
                        (x0 + run + LEAN_THICK, ceiling), (x0 + run + LEAN_THICK, top),
                        (x0 + LEAN_THICK, floor)], SHADE_B)

    def rolls(self, x1, x2, y, lo, hi):
        """Low hills a walker takes in its stride, from x1 to x2, back at y."""
        out = [(x1, y)]
        x = x1
        cur = y
        while x < x2 - 40:
            x += self.jag(20, 40)
            cur = max(lo, min(hi, cur + self.jag(-6, 6)))
            out.append((x, cur))
        out.append((x2 - 10, y))
        out.append((x2, y))
        return out

    def build(self):
        j = self.jag
        objects, plans = [], []
        g, rock = TEX_STRATA, TEX_CRACKS

        # scenery high above the top floor, drawn first onto empty cells
        x = 520
        while x < 1560:
            w = j(120, 220)
            peak = j(6, 22)
            self.lines.append("polygon texture %d %s onto-empty" % (TEX_PEBBLES, pts(
                [(x, TOP + 2), (x + w // 4, peak + j(4, 14)), (x + w // 2, peak), (x + 3 * w // 4, peak + j(4, 14)),
                 (x + w, TOP + 2)])))
            x += w

        # the top floor: from the wall behind the entrance to the trap
        entrance_x = 84
        top = [(40, TOP)] + self.rolls(66, 226, TOP, TOP - 4, TOP + 2)[1:] + [(500, TOP)]
        self.poly(g, top + [(500, TOP_UNDER), (300, TOP_UNDER), (280, 70), (40, 70)])
        # its slab goes on to the right as the middle floor's roof, under the hills
        roof = [(500, TOP - 10)]
        x = 500
        while x < 1600:
            x = min(1610, x + j(40, 80))
            roof.append((x, TOP - j(8, 16)))
        # with a vault over the middle floor's leaning rock, for its long slope
        bottom = [(x2, TOP_UNDER + j(2, 8)) for x2 in range(1610, 499, -j(30, 60)) if not VAULT[0] - 20 < x2 < VAULT[1] + 20]
        at = next(i for i, p in enumerate(bottom) if p[0] < VAULT[0])
        bottom[at:at] = [(VAULT[1] + 20, TOP_UNDER), (VAULT[1], VAULT_ROOF), (VAULT[0], VAULT_ROOF), (VAULT[0] - 20, TOP_UNDER)]
        self.poly(g, roof + bottom + [(500, TOP_UNDER)])
        # the wall behind the entrance, and the wall past the trap
        self.poly(rock, [(56, -4), (66, -4), (66, TOP + 2), (56, TOP + 2)], SHADE_B)
        self.poly(rock, [(500, TOP - 22), (508, TOP - 24), (510, TOP + 4), (500, TOP + 4)], SHADE_B)
        objects.append("trap %d %d %d" % (1, 480, TOP))

        # the first leaning rock, up to the top of the level
        lean1 = 230
        self.leaning(lean1, TOP, -4, rock, LEAN_TOP)

        # the middle floor, from its left wall to its end over the bottom
        mid_end = 1440
        lean2 = 620
        middle = self.rolls(40, lean2, MIDDLE, MIDDLE - 4, MIDDLE + 1)
        middle += self.rolls(lean2 + LEAN_THICK + 10, mid_end, MIDDLE, MIDDLE - 5, MIDDLE + 1)
        self.poly(g, middle + [(mid_end, MIDDLE_UNDER), (40, MIDDLE_UNDER)])
        self.poly(rock, [(32, TOP_UNDER - 4), (42, TOP_UNDER - 4), (42, MIDDLE + 2), (32, MIDDLE + 2)], SHADE_B)
        self.leaning(lean2, MIDDLE, VAULT_ROOF - 4, rock, LEAN_MIDDLE)

        # the bottom: a crust over a cave from the rim to the far wall; beyond
        # the rim a pocket in front of a thin wall, and the exit behind it
        rim, far = 300, 1552
        pocket = rim - 60
        low = CAVE_FLOOR + POCKET_DEPTH
        self.poly(g, [(pocket + POCKET_WIDTH, CAVE_FLOOR), (1610, CAVE_FLOOR), (1610, BELOW),
                      (110, BELOW), (110, low), (pocket + POCKET_WIDTH, low)])
        self.poly(g, [(rim, SHELF), (far, SHELF), (far, CAVE_ROOF), (rim, CAVE_ROOF)])
        self.poly(rock, [(rim, SHELF - 10), (rim + 6, SHELF - 11), (rim + 6, SHELF), (rim, SHELF)], SHADE_B)
        self.poly(rock, [(far, MIDDLE_UNDER - 14), (1610, MIDDLE_UNDER - 14), (1610, CAVE_FLOOR), (far, CAVE_FLOOR)],
                  SHADE_B)
        # the pocket: a drop too high to climb back behind, a thin wall in front
        self.poly(rock, [(pocket - 3, CAVE_FLOOR - 13), (pocket, CAVE_FLOOR - 12), (pocket, low), (pocket - 3, low)],
                  SHADE_B)
        # a mound between the cave's mouth and the pocket: the drop into the
        # pocket is too high to climb back even once the blast has cut it
        self.poly(g, [(pocket + POCKET_WIDTH, low), (pocket + POCKET_WIDTH, CAVE_FLOOR - 8), (pocket + 30, CAVE_FLOOR - 8),
                      (rim + 8, CAVE_FLOOR), (rim + 8, low)])
        exit_x = 170
        self.poly(rock, [(100, low - 40), (110, low - 42), (110, low), (100, low)], SHADE_B)
        self.poly(g, [(-10, low - 30), (40, low - 46), (100, low - 36), (100, BELOW), (-10, BELOW)])

        # stalactites under the top slab, clear of the floor to dig (where the
        # crowd falls through) and of the vault; the canyon's walls beyond
        # both ends of the course; torches, flowers and crystals on the floors
        for sx in (540, 780, 900, 1030, 1160, 1290, 1400):
            self.poly(rock, [(sx - 10, TOP_UNDER + 2), (sx + j(-3, 3), TOP_UNDER + j(10, 16)), (sx + 10, TOP_UNDER + 2)],
                      SHADE_B)
        self.poly(TEX_PEBBLES, [(-10, 24), (6, 10), (20, 18), (32, 6), (32, low - 30), (-10, low - 30)])
        self.poly(TEX_PEBBLES, [(1556, MIDDLE_UNDER - 14), (1556, 64), (1572, 40), (1590, 46), (1610, 22),
                                (1610, MIDDLE_UNDER - 14)])
        for dx in (420, 800, 1180):
            objects.append("decor %d %d %d" % (self.rng.choice([2, 3, 4]), dx, CAVE_FLOOR))
        objects.append("decor 2 %d %d" % (140, TOP))
        objects.append("decor 4 %d %d" % (1000, MIDDLE))
        objects.append("decor 3 %d %d" % (480, MIDDLE))
        objects.append("decor 2 %d %d" % (1300, MIDDLE))

        # how it is solved
        plans.append("plan 1 blocker right %d walking" % (entrance_x + 40))
        plans.append("plan 0 basher right %d walking" % (lean1 + 12))
        plans.append("plan 0 digger right %d walking" % (lean1 + LEAN_TOP[0] + LEAN_THICK + 40))
        plans.append("plan 1 bomber after 100")
        plans.append("plan 0 basher right %d walking" % (lean2 + 12))
        plans.append("plan 0 miner left %d walking below %d" % (far - 20, SHELF - 2))
        plans.append("plan 40 bomber left %d below %d" % (pocket + POCKET_WIDTH - 2, low - 2))

        head = ["# Marathon", "# " + NOTE.replace("\n", "\n# "), "name Marathon", "rating Taxing",
                "trundlets 80", "save 72", "rate 90", "minutes 5",
                "skills blocker 2 bomber 3 basher 3 miner 2 digger 2", "theme canyon",
                "entrance-picture 2", "exit-picture 3",
                "entrance %d %d" % (entrance_x, TOP - TRUNDLET_H - 16),
                "exit %d %d" % (exit_x, low), "# objects"]
        body = head + objects + ["# the terrain"] + self.lines
        # the cave under the crust, and a hollow under the top floor's end
        body.append("polygon erase %s" % pts([(rim + 6, CAVE_ROOF), (far, CAVE_ROOF), (far, CAVE_FLOOR - 1),
                                               (rim + 6, CAVE_FLOOR - 1)]))
        body.append("# how it is solved (trundlets_levelsolve turns this into the .sol replay)")
        body += plans
        return "\n".join(body) + "\n"


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    path = os.path.join(sys.argv[1], "1player", "canyon", "01_marathon.lvl.txt")
    with open(path, "w") as f:
        f.write(Marathon(181).build())
    return 0


if __name__ == "__main__":
    sys.exit(main())
