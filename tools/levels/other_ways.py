#!/usr/bin/env python3
"""Plays the way a level's solution does not take: every level of the
shaped packs with a fork (two routes past a bluff) is planned again by its
other route, on the very level file that ships (the plan lines are not
compiled), and solved. A fork's other way must win too, since a person may
take either.

    other_ways.py <levels folder> <build folder> [pack ...]

Run after the levels are compiled (the build's `levels` target); prints
one line a level and exits 1 when an other way is lost.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import shaped  # noqa: E402


def forks(row):
    return any(w.partition(":")[0] in shaped.OTHER_WAY for w in row[2])


def other_way_source(root, pack, i, row, variants):
    """The shipped source with its plan lines replaced by the other way's."""
    shipped = open(shaped.level_path(root, pack, i, row)).read()
    rating_of = shaped.rating(shaped.generate.PACKS.index(pack))
    other = shaped.draw_level(pack, i, row, rating_of, variants, None, other_way=True)
    plans = [l for l in other.splitlines() if l.startswith("plan ")]
    kept = [l for l in shipped.splitlines() if not l.startswith("plan ")]
    return "\n".join(kept + plans) + "\n"


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    root, build = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    packs = sys.argv[3:] or list(shaped.PACK_TABLES)
    variants = shaped.load_variants(root)
    solver = os.path.join(build, "tools", "levels", "trundlets_levelsolve")
    lost = 0
    with tempfile.TemporaryDirectory() as scratch:
        for pack in packs:
            for i, row in enumerate(shaped.PACK_TABLES[pack]):
                if not forks(row):
                    continue
                name = os.path.basename(shaped.level_path(root, pack, i, row))
                source = os.path.join(scratch, name)
                with open(source, "w") as f:
                    f.write(other_way_source(root, pack, i, row, variants))
                level = os.path.join(build, "data", "levels", "1player", "standard", pack, name[:-len(".txt")])
                out = subprocess.run([solver, "--one", "--force", source, level], cwd=build,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
                m = re.search(r"released (\d+) saved (\d+) needed (\d+) .* win-step (-?\d+)", out)
                won = m is not None and int(m.group(4)) >= 0
                lost += not won
                print("%s/%s other way: %s" % (pack, name, "won, saved %s of %s needed" % (m.group(2), m.group(3))
                                               if won else "LOST" + (" (saved %s of %s needed)" % (
                                                   m.group(2), m.group(3)) if m else "")))
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
