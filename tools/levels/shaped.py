#!/usr/bin/env python3
"""Shaped level drafting: courses drawn with polygons, ellipses and lines
(tools/levels/README.md) instead of boxes. A level is a course laid from
left to right out of pieces; each piece draws its terrain and says how it
is meant to be solved (plan lines), so that trundlets_levelsolve can turn
the plan into a replay. The pack tables at the end (one line per level,
chosen by hand) say which pieces make each level.

    shaped.py <levels folder> [pack ...]      write the listed packs

The pieces are written so that the action that solves them has a window of
many steps (tools/levels/README.md, "Timing for people"):

  dig      a floor over a cellar, closed by a wall: a digger anywhere on it
  bluff    a slope up to a bluff: a basher anywhere on the slope tunnels
           straight through at that height (on a mirrored, leftward course
           too: a leftward basher bashes on like a rightward one)
  mesa     a high shelf with a hollow under it: a miner anywhere on it
  step     a step too high to walk: a staircase from 10 to 24 pixels away
  bridge   a narrow gap over water, fire or a deep pit, far bank higher:
           a staircase from up to 14 pixels before the edge
  pillar   a rock to climb (climbers only)
  cliff    a drop too deep to survive (floaters only)
  pocket   a hollow in front of a thin wall that the crowd cannot leave:
           a bomber among them blows the wall open
  oneway   a bluff whose arrows point against the way: bashers stop, a
           miner from the shelf before it goes on

Starts: open (the crowd follows the worker), pen (the crowd waits in a pit
with a thin floor; a climber leads, then a digger lets them out), hold (a
blocker holds the crowd; a bomber on the blocker lets them go), turn (the
entrance faces danger; a blocker turns the crowd round).
"""
import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate  # noqa: E402  (names, themes, pictures and the writer)

WIDTH = 1600
BOTTOM = 159
BELOW = 168            # ground polygons reach past the bottom row
TRUNDLET_H = 9
SKILLS = generate.SKILLS
TEX_STRATA, TEX_GRAIN, TEX_BRICKS, TEX_CRACKS, TEX_PEBBLES, TEX_CRYSTALS, TEX_STEEL = range(7)
SHADE_A, SHADE_B, SHADE_STEEL = 1, 16, 32
STEPS_PER_SECOND = 17          # clock seconds (Game's clock base)
INTRO_STEPS = 35               # the entrance intro, before the clock starts
SAFE_FALL = 52                 # rows a trundlet may fall and live (60 kills), with room
CLOCK_LEFT = 0.4               # share of the clock left when the solution wins
CLOCK_LEFT_SECONDS = 45
# Rows under a basher's feet that must be clear of steel: the game refuses
# a click that gives a basher with steel within 8 rows of its foot test.
STEEL_DEEP = 11


class Course:
    """One level being drawn, left to right."""

    def __init__(self, rng, theme, name, x, y):
        self.rng = rng
        self.theme = theme
        self.name = name
        self.x = x
        self.y = y                 # the floor row under the trundlets' feet
        self.surface = [(x, y)]    # top outline of the ground being laid
        self.grounds = []          # finished outlines
        self.shapes = []           # walls, rocks, bridges: drawn over the ground
        self.hollows = []          # erased after the shapes: cellars, tunnels
        self.backdrop = []         # scenery drawn first, onto empty cells
        self.objects = []
        self.plans = []            # (slot, skill, condition words)
        # ways the plan does not take: (its plan lines taken, the lines that
        # stand for them), kept in the source as "other route" comments
        self.other_routes = []
        self.skills = {}
        self.entrances = []
        self.exit = None
        self.losses = 0            # trundlets the plan uses up
        self.busy = []             # x spans where nothing else may be drawn under the course
        self.ground_tex = rng.choice([TEX_STRATA, TEX_GRAIN, TEX_PEBBLES])
        self.rock_tex = rng.choice([TEX_BRICKS, TEX_CRACKS, TEX_CRYSTALS, TEX_GRAIN])
        self.walk = 0              # pixels of course, for the clock estimate
        self.work = 0              # steps of work

    # drawing ----------------------------------------------------------------
    def jag(self, a, b):
        return self.rng.randint(a, b)

    def to(self, x, y):
        """Extends the ground's top outline to (x, y)."""
        self.walk += abs(x - self.x)
        self.x, self.y = x, y
        self.surface.append((x, y))

    def face(self, dy):
        """A straight drop (dy > 0) or rise in the outline."""
        self.to(self.x, self.y + dy)

    def roll(self, n, lo=None, hi=None, flat_end=12):
        """Rolling ground for n pixels: low hills a walker takes in its stride."""
        lo = 30 if lo is None else lo
        hi = 150 if hi is None else hi
        end = self.x + n - flat_end
        while self.x < end - 12:
            step = min(end - self.x, self.jag(18, 46))
            dy = self.jag(-step // 3, step // 3)
            y = max(lo, min(hi, self.y + dy))
            self.to(self.x + step, y)
        self.to(self.x + max(1, end - self.x + flat_end), self.y)

    def flat(self, n):
        self.to(self.x + n, self.y)

    def slope(self, dx, dy):
        self.to(self.x + dx, self.y + dy)

    def close_ground(self, bottom=BELOW):
        """Ends the current outline; the next piece starts a new one at x."""
        if len(self.surface) > 1:
            self.grounds.append((list(self.surface), bottom))
        self.surface = [(self.x, self.y)]

    def rock(self, points, texture=None, shade=SHADE_B):
        t = self.rock_tex if texture is None else texture
        self.shapes.append("polygon texture %d %s shade %d" % (t, pts(points), shade))

    def wall(self, x1, x2, top, bottom, lip=0, texture=None):
        """An upright rock from row top down into the ground, a little
        uneven; with lip an overhang that far to the left at its top."""
        # Faces lean only away from the trundlets that meet them: the
        # smallest overhang turns a climber back.
        j = self.jag
        p = [(x1, bottom), (x1, top + 6), (x1 - lip, top + 4), (x1 - lip, top),
             (x2 - j(0, 2), top - j(0, 2)), (x2, top + 5), (x2, bottom)]
        self.rock(p, texture)

    def steel(self, x1, y1, x2, y2):
        self.shapes.append("texture %d %d %d %d %d shade %d" % (TEX_STEEL, x1, y1, x2, y2, SHADE_STEEL))
        self.objects.append("steel %d %d %d %d" % (x1, y1, x2, y2))

    def plan(self, slot, skill, words, count=1):
        self.plans.append((slot, skill, words))
        if skill != "nuke":
            self.skills[skill] = self.skills.get(skill, 0) + count

    # starts ----------------------------------------------------------------
    def backstop(self, height=46):
        """A wall behind the entrance with an overhang that turns climbers."""
        x = self.x
        self.wall(x, x + 8, self.y - height, self.y + 2)
        self.rock([(x + 8, self.y - height), (x + 18, self.y - height + 1), (x + 18, self.y - height + 5),
                   (x + 8, self.y - height + 6)])
        self.flat(9)

    def entrance(self, drop=None):
        drop = drop if drop is not None else self.jag(14, 24)
        self.entrances.append((self.x, self.y - TRUNDLET_H - drop))

    def start_open(self):
        self.backstop()
        self.flat(14)
        self.entrance()
        self.flat(40)

    def start_hold(self, holder=1):
        """A blocker holds the crowd near the entrance; later a bomber on the
        blocker lets them go (release_hold)."""
        self.start_open()
        self.plan(holder, "blocker", "right %d walking" % (self.x - 8))
        self.losses += 1
        self.flat(30)

    def release_hold(self, holder=1, after=60):
        self.plan(holder, "bomber", "after %d" % after)

    def start_pen(self, leader=0, opener=1):
        """The entrance drops the crowd into a pit with a thin floor; the
        leader climbs out, and later a digger opens the floor into the
        cellar that runs on under the pit's wall."""
        self.backstop(height=44)
        x0 = self.x
        self.flat(14)
        self.entrance(self.jag(12, 18))
        self.flat(44)
        wx = self.x
        floor = self.y
        cellar = floor + 24
        # the pit's wall, climbable from inside
        self.wall(wx, wx + 8, floor - 26, floor + 6)
        self.flat(9)
        # the cellar under the pit and the wall, open to the right
        self.hollows.append("polygon erase %s" % pts([(x0 + 6, floor + 6), (wx + 2, floor + 7), (wx + 12, floor + 9),
                                                      (wx + 40, cellar - 12), (wx + 40, cellar - 1),
                                                      (x0 + 6, cellar - 1)]))
        self.face(cellar - floor)
        self.busy.append((x0, self.x + 40))
        self.plan(leader, "climber", "right %d walking" % (x0 + 12))
        self.pen_opener = opener
        self.flat(30)

    def release_pen(self, opener=1, after=60):
        self.plan(opener, "digger", "after %d walking" % after)

    def start_turn(self):
        """The entrance faces a pool; a blocker turns the rest the other way."""
        x = self.x
        self.objects.append("water %d %d %d" % (x - 44, x + 2, self.y + 10))
        self.hollows.append("polygon erase %s" % pts([(x - 48, self.y), (x, self.y), (x, self.y + 16), (x - 48, self.y + 16)]))
        self.flat(40)
        self.entrance(self.jag(10, 16))
        self.flat(60)
        self.turn_entrance = True

    # pieces ------------------------------------------------------------------
    def dig(self, slot=0, length=None, thick=None, depth=None, trap=False, steel=False):
        """With trap, a trap waits at the floor's far end instead of the
        wall (dig before the first one gets there); with steel the wall is
        steel (no bashing through it)."""
        n = length or self.jag(60, 90)
        t = thick or self.jag(6, 10)
        d = depth or self.jag(16, 26)
        x0, y = self.x, self.y
        low = y + t + d
        self.flat(n)
        if trap:
            self.objects.append("trap %d %d %d" % (self.rng.randrange(3), self.x - 14, y))
            self.wall(self.x, self.x + 8, y - 30, y + t)
        elif steel:
            self.steel(self.x, y - 18, self.x + 8, y + t - 1)
        else:
            self.wall(self.x, self.x + 8, y - self.jag(14, 20), y + t)
        self.hollows.append("polygon erase %s" % pts([(x0 + 4, y + t + 2), (x0 + n // 3, y + t), (self.x + 9, y + t),
                                                      (self.x + 9, low - 1), (x0 + 4, low - 1)]))
        self.flat(9)
        self.face(low - y)
        self.busy.append((x0, self.x))
        self.plan(slot, "digger", "right %d walking" % (x0 + (n // 6 if trap else n // 4)))
        self.flat(24)
        self.work += t * 6

    def bluff(self, slot=0, rise=None, thick=None, oneway=False, long=False):
        """A slope up to a bluff: the basher tunnels through from the slope.
        A basher is slow, so one that starts a few steps late arrives three
        times as many steps early at its next job; a worker's second job
        after a bluff gets a long slope (long) to take that in."""
        r = rise or (self.jag(40, 46) if long else self.jag(24, 30))
        t = thick or self.jag(14, 26)
        x0, y = self.x, self.y
        self.slope(r, -r)
        top = y - r - self.jag(16, 24)
        self.face(top - self.y)
        self.flat(t)
        self.face(y - top)
        if oneway:
            # Arrows against the way: bashers stop. A hollow under the bluff,
            # open to the far side, takes a miner from the slope down.
            self.objects.append("oneway %d %d %d %d left" % (x0, top, x0 + r + t, y + 8))
            low = y + 24
            self.hollows.append("polygon erase %s" % pts([(x0 + 4, y + 14), (x0 + r + t // 2, y + 12),
                                                          (self.x + 1, y + 12), (self.x + 1, low - 1),
                                                          (x0 + 4, low - 1)]))
            self.face(low - y)
            self.busy.append((x0 - 20, self.x))
            self.plan(slot, "miner", "right %d walking" % (x0 - 20))
            self.flat(20)
            self.work += 200
            return
        self.plan(slot, "basher", "right %d walking" % (x0 + 2))
        self.flat(20)
        self.work += (r + t) * 4

    def mesa(self, slot=0, length=None, height=None):
        """A shelf with a rim, and a hollow under it open to the right."""
        n = length or self.jag(60, 90)
        h = height or self.jag(34, 44)
        x0, y = self.x, self.y
        self.flat(n)
        self.wall(self.x - 6, self.x, y - self.jag(9, 12), y + 2)
        roof = y + self.jag(12, 15)
        self.hollows.append("polygon erase %s" % pts([(x0 + 8, roof + 3), (x0 + n // 2, roof), (self.x + 1, roof + 1),
                                                      (self.x + 1, y + h - 1), (x0 + 8, y + h - 1)]))
        self.face(h)
        self.busy.append((x0, self.x))
        self.plan(slot, "miner", "right %d walking" % (x0 + 6))
        self.flat(26)
        self.work += n * 6

    def step(self, slot=0, height=None):
        """Seven or eight rows: a builder from 6 to 24 pixels before it makes
        a staircase the others can walk up."""
        h = height or 7
        self.flat(30)
        self.face(-h)
        self.plan(slot, "builder", "right %d walking" % (self.x - 20))
        self.flat(24)
        self.work += 180

    def bridge(self, slot=0, kind="water", gap=None):
        g = gap or self.jag(6, 7)
        x0, y = self.x, self.y
        self.close_ground()
        if kind == "water":
            self.grounds.append(([(x0 - 1, y + 20), (x0 + g + 1, y + 20)], BELOW))
            self.objects.append("water %d %d %d" % (x0 - 3, x0 + g + 3, y + 12))
        elif kind == "fire":
            self.grounds.append(([(x0 - 1, y + 24), (x0 + g + 1, y + 24)], BELOW))
            self.objects.append("hazard %d %d %d" % (self.rng.randrange(3), x0 + g // 2, y + 24))
        self.x = x0 + g
        self.y = y - 5
        self.surface = [(self.x, self.y)]
        self.plan(slot, "builder", "right %d walking" % (x0 - 8))
        self.flat(24)
        self.work += 180

    def pillar(self, slot=0, height=None):
        """A rock every one of them must climb (climbers for all: the plan
        line is added once, by build())."""
        h = height or self.jag(24, 34)
        self.wall(self.x, self.x + 10, self.y - h, self.y + 2)
        self.flat(10)
        self.work += h + 10

    def cliff(self, slot=0, depth=None):
        """A drop too deep to survive (floaters for all, added by build())."""
        d = depth or self.jag(70, 85)
        self.face(min(d, 150 - self.y))
        self.flat(20)
        self.work += 120

    def pocket(self, slot=0):
        """A hollow the crowd falls into and cannot leave, in front of a thin
        wall: a bomber among them opens it."""
        x0, y = self.x, self.y
        self.face(8)
        self.flat(12)
        self.wall(self.x, self.x + 6, y - 12, self.y + 2)
        self.flat(30)
        self.plan(slot, "bomber", "right %d" % (x0 + 2))
        self.losses += 1
        self.work += 130

    def fork(self, slot=0, route="long"):
        """Two ways past a tall bluff, from a yard the crowd drops into and
        cannot leave, so that it passes every spot again and again. The
        short way: a basher anywhere on the slope or just before it. The
        long way: a digger anywhere on the yard's floor, down into a cellar
        whose far end is a step for a builder, then on through a tunnel
        under the bluff (steel deep in the rock over the tunnel keeps
        diggers from skipping the step; deep, because a click refuses a
        basher with steel near its feet). Both come out on the same ground,
        a ledge below the tunnel's mouth, so that nobody walks back into the
        cellar. The plan takes route ("short" or "long"); the other way's
        skills are offered too, one each (offer), and the source names the
        other way in an "other route" comment."""
        j = self.jag
        self.face(j(8, 11))            # into the yard: too high to walk back up
        x0, y = self.x, self.y
        th = j(7, 9)                   # the crust over the cellar
        d = j(30, 32)                  # the cellar's depth
        n = j(80, 110)
        r = j(14, 18)
        t = j(28, 40)
        yl = y + th + d
        ys = yl - 7                    # the tunnel's floor, up the builder's step
        self.flat(n)
        xs = self.x
        self.slope(r, -r)
        top = y - r - j(18, 24)
        self.face(top - self.y)
        self.flat(t)
        xb = self.x
        self.face(ys - top)
        # a ledge down from the tunnel's mouth: those that turn further on
        # cannot walk back into the cellar and be trapped there
        self.flat(6)
        self.face(8)
        roof = y + STEEL_DEEP + 3      # the tunnel's roof, under the steel
        self.hollows.append("polygon erase %s" % pts([(x0 + 4, y + th + 1), (x0 + n // 2, y + th), (xs, y + th),
                                                      (xs, roof), (xb + 1, roof), (xb + 1, ys - 1), (xs, ys - 1),
                                                      (xs, yl - 1), (x0 + 4, yl - 1)]))
        self.steel(xs, y + STEEL_DEEP, xb, roof - 1)
        self.busy.append((x0, self.x))
        short = [(slot, "basher", "right %d walking" % (xs - 1))]
        long = [(slot, "digger", "right %d walking" % (x0 + n // 4)),
                (slot, "builder", "right %d below %d walking" % (xs - 16, yl - 2))]
        take, other = (short, long) if route == "short" else (long, short)
        for line in take:
            self.plan(*line)
        for _, skill, _ in other:
            self.offer(skill)
        self.other_routes.append((take, other))
        self.work += (r + t) * 4 if route == "short" else th * 6 + 180
        self.flat(30)

    def offer(self, skill, count=1):
        """Stock for a way the plan does not take."""
        self.offered = getattr(self, "offered", {})
        self.offered[skill] = self.offered.get(skill, 0) + count

    def yard_step(self, slot=0):
        """The builder's lesson: a long flat yard from the entrance's wall to
        a step, so that the crowd walks to and fro and passes the spot where
        a staircase works (up to 24 pixels before the step) on every trip."""
        self.flat(self.jag(100, 120))
        self.face(-7)
        self.plan(slot, "builder", "right %d walking" % (self.x - 14))
        self.flat(24)
        self.work += 180

    def drop(self, d=None):
        """A ledge to walk off, safe to fall."""
        d = d or self.jag(16, 34)
        self.face(min(d, 150 - self.y))
        self.flat(self.jag(16, 30))

    def down(self, d, n=None):
        n = n or d + self.jag(10, 40)
        self.slope(n, d)

    def up(self, d, n=None):
        n = n or 2 * d + self.jag(10, 30)
        self.slope(n, -d)

    def tunnel(self):
        """A crag the course passes through by a cave at its foot."""
        w = self.jag(90, 160)
        x0, y = self.x, self.y
        top = max(6, y - self.jag(45, 80))
        j = self.jag
        self.rock([(x0, y), (x0 + j(0, 3), y - 13), (x0 + j(4, 14), y - 26), (x0 + w // 4, top + j(6, 20)),
                   (x0 + w // 2 + j(-10, 10), top), (x0 + 3 * w // 4, top + j(6, 20)),
                   (x0 + w - j(4, 14), y - 26), (x0 + w - j(0, 3), y - 13), (x0 + w, y)], self.ground_tex, SHADE_A)
        self.hollows.append("polygon erase %s" % pts([(x0 - 2, y - 1), (x0 - 2, y - 13), (x0 + 10, y - 16),
                                                      (x0 + w // 3, y - 21), (x0 + 2 * w // 3, y - 20),
                                                      (x0 + w - 10, y - 16), (x0 + w + 2, y - 13),
                                                      (x0 + w + 2, y - 1)]))
        self.flat(w)

    def span(self):
        """A chasm with water at its foot, crossed by a stone bridge."""
        w = self.jag(50, 90)
        x0, y = self.x, self.y
        self.close_ground()
        pool = min(156, y + self.jag(40, 70))
        self.grounds.append(([(x0 - 1, pool), (x0 + w + 1, pool)], BELOW))
        self.objects.append("water %d %d %d" % (x0 - 1, x0 + w + 1, pool - 6))
        sag = self.jag(2, 6)
        self.shapes.append("line texture %d 6 %d %d %d %d %d %d" % (self.rock_tex, x0 - 6, y + 2, x0 + w // 2,
                                                                     y + 2 + sag, x0 + w + 6, y + 2))
        self.x = x0 + w
        self.surface = [(self.x, y)]
        self.walk += w

    def valley(self):
        d = min(self.jag(18, 40), 146 - self.y)
        self.down(d, n=d + self.jag(10, 30))
        self.flat(self.jag(10, 40))
        self.up(d, n=2 * d + self.jag(0, 20))

    def ledge(self):
        """A drop from a ledge whose lip overhangs the lower course."""
        d = min(self.jag(18, 36), 148 - self.y)
        x0, y = self.x, self.y
        lip = self.jag(6, 14)
        self.rock([(x0 - 2, y), (x0 + lip, y), (x0 + lip, y + 4), (x0, y + 8)], self.ground_tex, SHADE_A)
        self.face(d)
        self.flat(self.jag(20, 40))

    def filler(self, n, goal):
        """Ground for about n pixels, heading towards row goal."""
        end = self.x + n
        while self.x < end - 30:
            left = end - self.x
            r = self.rng.random()
            if r >= 0.5 and self.rng.random() < 0.7:
                r = self.rng.random() * 0.5 + 0.5 if self.rng.random() < 0.5 else 0.95
            if self.y < goal - 20 and r < 0.5:
                if left > 60 and self.rng.random() < 0.5:
                    self.ledge()
                else:
                    self.down(min(goal - self.y, self.jag(14, 30), 146 - self.y))
            elif self.y > goal + 20 and r < 0.5:
                self.up(min(self.y - goal, self.jag(10, 22), self.y - 36))
            elif left > 160 and r < 0.62:
                self.tunnel()
            elif left > 130 and r < 0.72 and self.y < 110:
                self.span()
            elif left > 120 and r < 0.86 and self.y < 115:
                self.valley()
            elif left > 80 and r < 0.93 and self.y < 120:
                self.ledge()
            else:
                self.roll(min(left, self.jag(40, 90)), lo=max(30, goal - 30), hi=min(146, goal + 30))
        if self.x < end:
            self.flat(end - self.x)

    def finish(self):
        self.flat(30)
        self.exit = (self.x, self.y)
        self.flat(30)
        self.wall(self.x, self.x + 8, self.y - 44, self.y + 2)
        self.rock([(self.x - 10, self.y - 44), (self.x, self.y - 44), (self.x, self.y - 38), (self.x - 10, self.y - 40)])
        self.flat(9)
        self.close_ground()

    # scenery -----------------------------------------------------------------
    def height_at(self, x):
        best = None
        for outline, _ in self.grounds:
            for (ax, ay), (bx, by) in zip(outline, outline[1:]):
                if ax <= x <= bx and bx > ax:
                    yy = ay + (by - ay) * (x - ax) / float(bx - ax)
                    best = yy if best is None else min(best, yy)
        return best

    def scenery(self, x1, x2, base, cave_ok=True):
        """Hills beyond the course's ends: outlines of their own, with a cave
        now and then."""
        x = x1
        while x < x2 - 20:
            w = min(x2 - x, self.jag(120, 300))
            peak = max(20, base - self.jag(30, 90))
            n = self.jag(3, 6)
            top = [(x, base + 10)]
            for k in range(1, n):
                px = x + w * k // n
                top.append((px, peak + self.jag(0, 30) if k != n // 2 else peak))
            top.append((x + w, base + 10))
            self.backdrop.append("polygon texture %d %s %d %d %d %d" % (
                self.ground_tex, pts(top), x + w, BELOW, x, BELOW))
            if cave_ok and self.rng.random() < 0.5 and w > 100:
                cx = x + w // 2
                self.backdrop.append("ellipse erase %d %d %d %d" % (cx, base - 6, self.jag(12, 24), self.jag(6, 10)))
            x += w

    def sky_rocks(self, count, ceiling=False):
        """Rocks hanging from the top or floating high above the course,
        clear of the entrance's drop and every cliff."""
        placed = 0
        tries = 0
        while placed < count and tries < 60:
            tries += 1
            x = self.jag(40, WIDTH - 40)
            ground = self.height_at(x)
            near = any(abs(x - ex) < 60 for ex, _ in self.entrances)
            if ground is None or ground < 70 or near:
                continue
            clear = min(self.height_at(xx) or 160 for xx in range(x - 30, x + 31, 6))
            if clear < 70:
                continue
            if ceiling:
                w = self.jag(20, 50)
                depth = self.jag(10, int(clear) - 55)
                self.backdrop.append("polygon texture %d %d -8 %d %d %d %d %d -8 shade %d" % (
                    self.rock_tex, x - w, x - w // 3, depth, x + w // 4, depth - 4, x + w, SHADE_B))
            else:
                y = self.jag(14, int(clear) - 50)
                self.backdrop.append("ellipse texture %d %d %d %d %d shade %d" % (
                    self.rock_tex, x, y, self.jag(10, 26), self.jag(4, 8), SHADE_B))
            placed += 1

    def cave_ceiling(self):
        """A rough roof over the whole level, high enough over the course."""
        top = [(-4, -8)]
        x = -4
        while x < WIDTH + 4:
            x += self.jag(30, 70)
            near = range(max(0, x - 40), max(1, min(WIDTH, x + 40)), 8)
            ground = min([self.height_at(xx) or 160 for xx in near] or [160])
            top.append((x, max(2, min(self.jag(4, 22), int(ground) - 58))))
        top.append((WIDTH + 4, -8))
        self.backdrop.append("polygon texture %d %s shade %d" % (self.rock_tex, pts(top), SHADE_B))

    def decorate(self, count):
        spots = []
        for outline, _ in self.grounds:
            for (ax, ay), (bx, by) in zip(outline, outline[1:]):
                if ay == by and bx - ax >= 20:
                    spots.append((ax + 8, bx - 8, ay))
        for _ in range(count):
            if not spots:
                break
            a, b, y = self.rng.choice(spots)
            self.objects.append("decor %d %d %d" % (self.rng.choice(generate.WORLD_DECOR.get(self.theme, generate.DECOR_PICTURES)), self.jag(a, b), y))

    # output ------------------------------------------------------------------
    def mirror(self):
        m = WIDTH - 1

        def flip_words(line):
            w = line.split()
            k = w[0]
            if k in ("polygon", "line", "ellipse"):
                i = 3 if w[1] in ("texture", "colour") else 2
                if k == "line":
                    i += 1
                j = i
                nums = []
                while j < len(w) and re.match(r"^-?\d+$", w[j]):
                    nums.append(int(w[j]))
                    j += 1
                if k == "ellipse":
                    nums[0] = m - nums[0]
                else:
                    for q in range(0, len(nums), 2):
                        nums[q] = m - nums[q]
                return " ".join(w[:i] + [str(v) for v in nums] + w[j:])
            if k in ("texture",):
                x1, y1, x2, y2 = int(w[2]), w[3], int(w[4]), w[5]
                return " ".join([k, w[1], str(m - x2), y1, str(m - x1), y2] + w[6:])
            if k in ("steel",):
                return "steel %d %s %d %s" % (m - int(w[3]), w[2], m - int(w[1]), w[4])
            if k == "oneway":
                return "oneway %d %s %d %s %s" % (m - int(w[3]), w[2], m - int(w[1]), w[4],
                                                  "right" if w[5] == "left" else "left")
            if k == "water":
                return "water %d %d %s" % (m - int(w[2]), m - int(w[1]), " ".join(w[3:]))
            if k == "trap":
                return "trap %s %d %s" % (w[1], m - int(w[2]) - 5, w[3])
            if k in ("hazard", "decor"):
                return "%s %s %d %s" % (k, w[1], m - int(w[2]), w[3])
            return line

        self.shapes = [flip_words(s) for s in self.shapes]
        self.hollows = [flip_words(s) for s in self.hollows]
        self.backdrop = [flip_words(s) for s in self.backdrop]
        self.objects = [flip_words(s) for s in self.objects]
        self.grounds = [([(m - x, y) for (x, y) in reversed(o)], b) for (o, b) in self.grounds]
        self.entrances = [(m - x - 5, y) for (x, y) in self.entrances]
        self.exit = (m - self.exit[0], self.exit[1])

        def flip_plan(plan):
            slot, skill, words = plan
            w = words.split()
            for i in range(len(w) - 1):
                if w[i] in ("right", "left", "at") and re.match(r"^-?\d+$", w[i + 1]):
                    w[i] = {"right": "left", "left": "right", "at": "at"}[w[i]]
                    w[i + 1] = str(m - int(w[i + 1]))
            return (slot, skill, " ".join(w))

        self.plans = [flip_plan(p) for p in self.plans]
        self.other_routes = [([flip_plan(p) for p in take], [flip_plan(p) for p in other])
                             for take, other in self.other_routes]

    def text(self, trundlets, save, rate, minutes, rating, spares, note, camera=None):
        out = ["# %s" % self.name]
        out += ["# " + c for c in note.split("\n")]
        out += ["name %s" % self.name, "rating %s" % rating, "trundlets %d" % trundlets,
                "save %d" % save, "rate %d" % rate, "minutes %d" % minutes]
        stock = dict(self.skills)
        for k, v in spares.items():
            stock[k] = stock.get(k, 0) + v
        for k, v in getattr(self, "offered", {}).items():
            stock[k] = stock.get(k, 0) + v
        out.append("skills " + " ".join("%s %d" % (s, stock[s]) for s in SKILLS if stock.get(s)))
        out.append("theme %s" % self.theme)
        out.append("entrance-picture %d" % self.rng.randrange(generate.ENTRANCE_PICTURES))
        out.append("exit-picture %d" % self.rng.randrange(generate.EXIT_PICTURES))
        if any(o.startswith("water") for o in self.objects):
            out.append("water-picture %d" % (2 if self.theme in generate.LAVA_THEMES else self.rng.randrange(2)))
        # The game centres the view on the camera x: by default the compiler
        # puts it on the entrance, so the view starts there.
        if camera is not None:
            out.append("camera %d" % camera)
        for (x, y) in self.entrances:
            out.append("entrance %d %d" % (x, y))
        out.append("exit %d %d" % self.exit)
        out.append("# objects")
        out += self.objects
        out.append("# scenery, drawn first and only onto empty cells")
        out += [s + " onto-empty" if not s.startswith(("ellipse erase", "polygon erase")) else s
                for s in self.backdrop]
        out.append("# the course's ground")
        for outline, bottom in self.grounds:
            x1 = min(p[0] for p in outline)
            x2 = max(p[0] for p in outline)
            out.append("polygon texture %d %s %d %d %d %d" % (self.ground_tex, pts(outline), x2, bottom, x1, bottom))
        out.append("# rocks, walls and steel on the course")
        out += self.shapes
        out.append("# hollows: cellars and caves")
        out += self.hollows
        out.append("# how it is solved (trundlets_levelsolve turns this into the .sol replay)")
        out += [plan_line(p) for p in self.plans]
        # the way the plan does not take, for a person and for check_routes.py
        # (a comment: it changes neither the level nor its solution)
        for take, other in self.other_routes:
            out.append("# other route: %s instead of %s" % (" and ".join(plan_line(p) for p in other),
                                                            " and ".join(plan_line(p) for p in take)))
        return "\n".join(out) + "\n"


def plan_line(plan):
    return ("plan %s %s %s" % plan).rstrip()


def pts(points):
    return " ".join("%d %d" % (x, y) for x, y in points)


# Levels -----------------------------------------------------------------------

def lay(c, start, pieces, target, goals, slot_of=lambda s: s, released=None):
    """Lays the pieces of a course after its start, with ground between
    them, heading for x target; goals are the rows the ground heads for in
    each third. slot_of maps a piece's slot to the trundlet's; released is
    the slot that lets a held crowd go (the start's own by default)."""
    # rows the course must be between for each piece to fit in the level
    room = {"dig": (40, 112), "mesa": (40, 100), "cliff": (30, 76), "pocket": (30, 136), "bridge": (40, 130),
            "step": (42, 146), "bluff": (64, 146), "oneway": (64, 120), "pillar": (44, 146), "fork": (44, 88)}
    work = [w for w in pieces if w.partition(":")[0] not in ("release",)]
    busy_slots = set()
    for k, word in enumerate(pieces):
        kind, _, arg = word.partition(":")
        slot = slot_of(int(arg) if arg else 0)
        remaining = max(1, sum(1 for w in work[work.index(word) if word in work else 0:]))
        budget = max(30, (target - c.x - 100 * remaining) // (remaining + 1))
        if kind not in ("release", "yard_step"):
            lo, hi = room.get(kind.partition("-")[0], (30, 146))
            if kind == "bluff" and slot in busy_slots:
                lo = 84
            goal = max(lo + 4, min(hi - 4, goals[min(2, k * 3 // max(1, len(pieces)))]))
            c.filler(budget, goal)
            if c.y > hi:
                c.up(c.y - hi, n=2 * (c.y - hi) + 10)
            elif c.y < lo:
                c.down(lo - c.y, n=(lo - c.y) + 20)
        if kind == "release":
            if start == "pen":
                c.release_pen(*([] if released is None else [released]))
            else:
                c.release_hold(*([] if released is None else [released]))
        elif kind == "bridge" or kind.startswith("bridge-"):
            c.bridge(slot, kind.partition("-")[2] or "water")
        elif kind == "oneway":
            c.bluff(slot, oneway=True)
        elif kind == "bluff":
            c.bluff(slot, long=slot in busy_slots)
        elif kind.startswith("fork"):
            c.fork(slot, kind.partition("-")[2] or "long")
        elif kind == "dig-trap":
            c.dig(slot, trap=True)
        elif kind == "dig-steel":
            c.dig(slot, steel=True)
        else:
            getattr(c, kind)(slot)
        busy_slots.add(slot)


def build(seed, theme, name, start, pieces, trundlets, rate, rating, note, spares, extra_save=2,
          mirror=False, base_y=None, ceiling=False, minutes=None):
    """Lays one course. `pieces` are words: a piece name with its slot after
    a colon ("dig:0"), "roll", "down", "up", "drop", "release"."""
    rng = random.Random(seed)
    y = base_y if base_y is not None else rng.randint(36, 64)
    c = Course(rng, theme, name, rng.randint(40, 110), y)
    getattr(c, "start_" + start)()
    target = rng.randint(1380, 1490)
    goals = [rng.randint(100, 140), rng.randint(50, 120), rng.randint(60, 140)]
    lay(c, start, pieces, target, goals)
    c.filler(max(30, target - c.x - 70), goals[-1])
    c.finish()
    left, right = c.grounds[0][0][0][0], c.grounds[-1][0][-1][0]
    if left > 30:
        c.scenery(-10, left - 1, min(150, y + 20))
    if right < WIDTH - 30:
        c.scenery(right + 1, WIDTH + 10, min(150, c.exit[1] + 10))
    if ceiling:
        c.cave_ceiling()
    else:
        c.sky_rocks(rng.randint(2, 5))
    c.decorate(rng.randint(2, 5))
    if mirror or getattr(c, "turn_entrance", False):
        c.mirror()
    for kind, skill in (("pillar", "climber"), ("cliff", "floater")):
        if any(w.partition(":")[0] == kind for w in pieces) and skill not in c.skills:
            # Once each has landed and walked some way of its own (a player
            # clicks on walkers, and no two levels get the same replay).
            for slot in reversed(range(trundlets)):
                reach = rng.randint(6, 70)
                c.plans.insert(0, (slot, skill, "%s %d walking" % (
                    "left" if mirror else "right", c.entrances[0][0] + (-reach if mirror else reach))))
            c.skills[skill] = trundlets
    if getattr(c, "turn_entrance", False):
        ex = c.entrances[0][0]
        c.plans.insert(0, (0, "blocker", "right %d walking" % (ex + 4)))
        c.skills["blocker"] = c.skills.get("blocker", 0) + 1
        c.losses += 1
    if spares is None or isinstance(spares, int):
        per = 1 if spares is None else spares
        spares = dict((k, per) for k in c.skills)
    save = max(1, trundlets - c.losses - extra_save)
    gap = 60 - rate * 60 // 105
    est = 60 + trundlets * gap + c.walk + c.work
    if minutes is None:
        # Before there is a solution to fit the clock to: plenty of time.
        minutes = max(6, int(math.ceil(est / STEPS_PER_SECOND / 60.0 / (1 - CLOCK_LEFT))) + 2)
    return c.text(trundlets, save, rate, minutes, rating, spares, note)


def build_split(seed, theme, name, starts, pieces, trundlets, rate, rating, note, spares, extra_save=2,
                base_y=None, ceiling=False, minutes=None):
    """A split crowd: two entrances take turns, so the crowd comes down in
    two halves, each on a course of its own that needs its own work, and
    the save count needs both. The first half (the even slots) runs
    rightward from the left end to an exit near the middle, the second half
    (the odd slots) leftward from the right end to its own exit; `pieces`
    lists the first half's words, "|", then the second's, with slots
    counted within the half (0 its first trundlet, 1 its second ...)."""
    rng = random.Random(seed)
    cut = pieces.index("|")
    halves = []
    for h, (start, words) in enumerate(((starts[0], pieces[:cut]), (starts[1], pieces[cut + 1:]))):
        y = base_y if base_y is not None else rng.randint(40, 64)
        c = Course(rng, theme, name, rng.randint(40, 80), y)

        def slot_of(s, h=h):
            return 2 * s + h
        if start == "hold":
            c.start_hold(holder=slot_of(1))
        elif start == "pen":
            c.start_pen(leader=slot_of(0), opener=slot_of(1))
        else:
            c.start_open()
        target = rng.randint(660, 700)
        goals = [rng.randint(90, 130), rng.randint(60, 110), rng.randint(60, 120)]
        lay(c, start, words, target, goals, slot_of, slot_of(1))
        c.filler(max(30, target - c.x - 70), goals[-1])
        c.finish()
        halves.append(c)
    a, b = halves
    b.mirror()
    a.grounds += b.grounds
    a.shapes += b.shapes
    a.hollows += b.hollows
    a.objects += b.objects + ["exit %d %d" % b.exit]
    a.plans += b.plans
    a.other_routes += b.other_routes
    for k, v in b.skills.items():
        a.skills[k] = a.skills.get(k, 0) + v
    for k, v in getattr(b, "offered", {}).items():
        a.offer(k, v)
    a.entrances += b.entrances
    a.losses += b.losses
    a.walk = max(a.walk, b.walk)
    a.work += b.work
    a.busy += b.busy
    c = a
    left = c.grounds[0][0][0][0]
    right = max(o[-1][0] for o, _ in c.grounds)
    mid_a = max(o[-1][0] for o, _ in a.grounds[:len(a.grounds) - len(b.grounds)])
    mid_b = min(o[0][0] for o, _ in b.grounds)
    if left > 30:
        c.scenery(-10, left - 1, min(150, a.surface[0][1] + 20))
    if right < WIDTH - 30:
        c.scenery(right + 1, WIDTH + 10, min(150, b.entrances[0][1] + 40))
    if mid_b - mid_a > 8:
        c.scenery(mid_a + 1, mid_b - 1, min(150, max(c.exit[1], b.exit[1]) + 10), cave_ok=False)
    if ceiling:
        c.cave_ceiling()
    else:
        c.sky_rocks(rng.randint(2, 5))
    c.decorate(rng.randint(2, 5))
    if spares is None or isinstance(spares, int):
        per = 1 if spares is None else spares
        spares = dict((k, per) for k in c.skills)
    save = max(1, trundlets - c.losses - extra_save)
    # neither half alone reaches the save count
    assert save > (trundlets + 1) // 2, (name, save, trundlets)
    gap = 60 - rate * 60 // 105
    est = 60 + trundlets * gap + c.walk + c.work
    if minutes is None:
        minutes = max(6, int(math.ceil(est / STEPS_PER_SECOND / 60.0 / (1 - CLOCK_LEFT))) + 2)
    return c.text(trundlets, save, rate, minutes, rating, spares, note)


def clock_seconds(step):
    """Clock seconds gone by the end of a step, counted as the game counts
    them: the first ends on the first step after the intro, the others
    every STEPS_PER_SECOND steps."""
    return 0 if step <= INTRO_STEPS else 1 + (step - INTRO_STEPS - 1) // STEPS_PER_SECOND


def fit_minutes(end_step):
    """The shortest clock that the solution's replay, ended at end_step,
    leaves CLOCK_LEFT of and CLOCK_LEFT_SECONDS on."""
    used = clock_seconds(end_step)
    left_percent = int(round(CLOCK_LEFT * 100))
    need = max(-(-used * 100 // (100 - left_percent)), used + CLOCK_LEFT_SECONDS)
    return max(1, -(-need // 60))


def ends_at(path):
    """The step at which the level's solution ends the level: not the step
    with enough home, which the clock must outlast by the rest coming home,
    the closing nuke and the end countdown too. None for a solution from
    before the solver wrote it down (the level is then drawn with plenty of
    time, solved again, and fitted on the next draw)."""
    sol = path[:-len(".lvl.txt")] + ".sol"
    if os.path.exists(sol):
        for line in open(sol):
            m = re.match(r"# won at step \d+ .*; ends at step (\d+) ", line)
            if m:
                return int(m.group(1))
    return None


def load_variants(root):
    return generate.load_variants(root)


def draw_level(pack, i, row, rating_of, variants, minutes):
    """The source text of level i of a pack from its table row."""
    own, other = generate.PACK_THEMES[pack]
    pack_index = generate.PACKS.index(pack)
    (name, start, pieces, n, rate, note) = row[:6]
    opts = row[6] if len(row) > 6 else {}
    spares = opts.get("spares", 2 if pack_index == 0 else 1)
    theme = opts.get("theme", own if i % 3 != 2 else other)
    seed = 1000 * pack_index + 37 * i + opts.get("variant", 0) + 7919 * variants.get((pack, i), 0)
    if start == "split":
        return build_split(seed, theme, name, opts.get("starts", ("open", "open")), pieces, n, rate,
                           rating_of(i), note, spares, opts.get("extra", 2), opts.get("y"),
                           opts.get("ceiling", pack in ("burrow", "quarry")), minutes)
    return build(seed, theme, name, start, pieces, n, rate,
                 rating_of(i), note, spares, opts.get("extra", 2), opts.get("mirror", False),
                 opts.get("y"), opts.get("ceiling", pack in ("burrow", "quarry")), minutes)


def level_path(root, pack, i, row):
    return os.path.join(root, "1player", pack, "%02d_%s.lvl.txt" % (i, generate.slug(row[0])))


def write_pack(root, pack, table, rating_of, variants=None, only=None):
    folder = os.path.join(root, "1player", pack)
    os.makedirs(folder, exist_ok=True)
    variants = variants or {}
    for i, row in enumerate(table):
        if only is not None and i not in only:
            continue
        path = level_path(root, pack, i, row)
        for old in os.listdir(folder):
            full = os.path.join(folder, old)
            if old.startswith("%02d_" % i) and full != path and (old.endswith(".lvl.txt") or old.endswith(".sol")):
                if old[:-4] != os.path.basename(path)[:-8] or old.endswith(".lvl.txt"):
                    os.remove(full)
        end = ends_at(path)
        minutes = fit_minutes(end) if end else None
        text = draw_level(pack, i, row, rating_of, variants, minutes)
        with open(path, "w") as f:
            f.write(text)

PIECE_SKILLS = {"dig": "digger", "bluff": "basher", "mesa": "miner", "step": "builder", "bridge": "builder",
                "pillar": "climber (all)", "cliff": "floater (all)", "pocket": "bomber", "oneway": "miner",
                "yard_step": "builder"}
START_SKILLS = {"open": [], "hold": ["blocker", "bomber"], "pen": ["climber", "digger"], "turn": ["blocker"],
                "split": []}
# the two ways of a fork: the skills of the plan's way; the other way's are offered
FORK_SKILLS = {"fork": ["digger", "builder"], "fork-short": ["basher"]}
FORK_WORDS = {"fork": "fork (two routes: dig and build, or bash)",
              "fork-short": "fork (two routes: bash, or dig and build)"}
START_WORDS = {"open": "the crowd follows the worker", "hold": "held crowd: a blocker holds it, a bomber frees it",
               "pen": "held crowd: a pit with a thin floor, a climber leads, a digger lets them out",
               "turn": "the entrance faces a pool: a blocker turns the crowd",
               "split": "split crowd: two entrances take turns, each half has its own course and exit, and the "
                        "save count needs both"}


def write_table(root, pack, table, rating_of):
    """The pack's design table, beside its sources."""
    pack_index = generate.PACKS.index(pack)
    lines = ["# %s: design table" % pack.capitalize(), "",
             "Pack %d. Drawn by `tools/levels/shaped.py` from its table in `tools/levels/shaped_packs.py`;"
             " the pieces are described in shaped.py's header. Every level has at least one spare of each"
             " skill its solution uses and saves more than it needs; the clock leaves at least 40 %% and 45 s"
             " when the solution wins." % (pack_index + 1), "",
             "| # | Level | Rating | Start | Course | Skills | Idea |", "|---|---|---|---|---|---|---|"]
    held = 0
    for i, row in enumerate(table):
        name, start, pieces, n, rate, note = row[:6]
        opts = row[6] if len(row) > 6 else {}
        starts = opts.get("starts", ("open", "open")) if start == "split" else (start,)
        skills = []
        for st in starts:
            skills += [k for k in START_SKILLS[st] if k not in skills]
        course = []
        for w in pieces:
            kind = w.partition(":")[0]
            if kind == "release":
                continue
            if kind == "|":
                course.append("|")
                continue
            base = kind.partition("-")[0]
            course.append(FORK_WORDS[kind] if base == "fork" else kind)
            for skill in FORK_SKILLS[kind] if base == "fork" else [PIECE_SKILLS[base]]:
                if skill not in skills:
                    skills.append(skill)
        held += any(st in ("hold", "pen") for st in starts)
        words = START_WORDS[start]
        if start == "split":
            words += "; " + ", ".join("%s half: %s" % (which, START_WORDS[st].partition(":")[0])
                                      for which, st in zip(("first", "second"), starts))
        lines.append("| %d | %s | %s | %s | %s | %s | %s |" % (
            i + 1, name, rating_of(i), words, ", ".join(course).replace(", |, ", "; second half: ") or "-",
            ", ".join(skills), note))
    lines += ["", "Levels with a held crowd: %d of %d." % (held, len(table)), ""]
    with open(os.path.join(root, "1player", pack, "README.md"), "w") as f:
        f.write("\n".join(lines))


def rating(pack_index):
    names = [["Easy", "Easy", "Easy", "Fair"], ["Easy", "Fair", "Fair", "Tricky"],
             ["Fair", "Fair", "Tricky", "Tricky"], ["Fair", "Tricky", "Tricky", "Taxing"],
             ["Tricky", "Tricky", "Taxing", "Taxing"]][pack_index]
    return lambda i: names[min(3, i * 4 // 30)]


from shaped_packs import PACK_TABLES  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    wanted = sys.argv[2:] or list(PACK_TABLES)
    variants = load_variants(root)
    for pack in wanted:
        write_pack(root, pack, PACK_TABLES[pack], rating(generate.PACKS.index(pack)), variants)
        write_table(root, pack, PACK_TABLES[pack], rating(generate.PACKS.index(pack)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
