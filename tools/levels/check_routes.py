#!/usr/bin/env python3
"""Plays the other way of every level that offers two (the "# other route"
lines under a source whose stock holds the skills of both ways): the plan
with the lines that line names in place of the ones it stands for ("plan A
and plan B instead of plan C": C, or a run of lines joined by "and", is
swapped for A and B), solved in the simulation on the level's own compiled
file. Prints one line a route and exits 1 when one is not won. With --write
it keeps each won route's replay beside the level as NN_name.route (the
level test plays them) and removes the route files of levels that no longer
offer one.

    check_routes.py [--write] <levels folder> <build folder> [pack ...]
"""
import os
import re
import subprocess
import sys
import tempfile

ROUTE = re.compile(r"^# other route: (plan .*) instead of (plan .*)$")


def routes(source):
    return [m.groups() for m in (ROUTE.match(l) for l in open(source).read().splitlines()) if m]


def play(source, swaps, build, keep=None):
    rel = os.path.relpath(source, os.path.join(LEVELS, "1player"))
    pack, name = os.path.split(rel)
    compiled = os.path.join(build, "data", "levels", "1player", "standard", pack, name[:-len(".txt")])
    lines = open(source).read().splitlines()
    for other, taken in swaps:
        other, taken = other.split(" and "), taken.split(" and ")
        at = lines.index(taken[0]) if taken[0] in lines else -1
        if at < 0 or lines[at:at + len(taken)] != taken:
            return "plan lines not found in a run: %s" % " and ".join(taken)
        lines[at:at + len(taken)] = other
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, name)
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run(["./tools/levels/trundlets_levelsolve", "--one", path, os.path.abspath(compiled)],
                              cwd=build, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        result = [l for l in done.stdout.splitlines() if l.startswith(path)]
        result = result[-1][len(path):].strip() if result else done.stdout[-300:]
        solution = path[:-len(".lvl.txt")] + ".sol"
        if keep and won(result) and os.path.exists(solution):
            text = open(solution).read().replace("# Solution of", "# The other route of", 1)
            with open(keep, "w") as f:
                f.write(text)
    return result


def won(result):
    return re.search(r"\bwon\b", result) is not None and "not won" not in result


def main():
    global LEVELS
    args = sys.argv[1:]
    write = "--write" in args
    args = [a for a in args if a != "--write"]
    if len(args) < 2:
        print(__doc__)
        return 2
    LEVELS, build = os.path.abspath(args[0]), args[1]
    packs = args[2:] or sorted(os.listdir(os.path.join(LEVELS, "1player")))
    bad = 0
    count = 0
    for pack in packs:
        folder = os.path.join(LEVELS, "1player", pack)
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".lvl.txt"):
                continue
            swaps = routes(os.path.join(folder, name))
            route = os.path.join(folder, name[:-len(".lvl.txt")] + ".route")
            if not swaps:
                if write and os.path.exists(route):
                    os.remove(route)
                continue
            count += 1
            result = play(os.path.join(folder, name), swaps, build, route if write else None)
            bad += not won(result)
            print("%s/%s other route: %s" % (pack, name, result))
    print("check_routes: %d levels with another route, %d not won" % (count, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
