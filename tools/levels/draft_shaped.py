#!/usr/bin/env python3
"""Drafts shaped packs until every level is won with room for a person:
generate, compile, solve (with the level test's timing trials); a level the
solver cannot win, or that wins too few of its trials, gets its next variant
in levels/variants.txt and is drawn afresh. The last rounds fit each clock
to its solution.

    draft_shaped.py <source folder> <build folder> <pack> [rounds]
"""
import os
import re
import subprocess
import sys

MIN_WINDOW = 1       # the trials decide
NORMAL_WINS = 19     # of 20 trials at -3..+5 (the level test's 95 %)
WIDE_WINS = 18       # of 20 at -6..+10 (90 %, beginners' packs; the others report 20)


def run(cmd, cwd):
    done = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode not in (0, 1):
        sys.exit("%s failed:\n%s" % (" ".join(cmd), done.stdout[-2000:]))
    return done.stdout


def not_drawn(pack):
    """The levels of the pack that shaped.py leaves to another tool (canyon's
    Marathon): never redrawn, their solutions never removed."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import shaped  # noqa: E402  (its rules and tables, shaped_late's KEPT among them)
    import shaped_late  # noqa: E402
    return set(i for (p, i) in shaped_late.KEPT if p == pack)


def solve(src, build, pack):
    folder = os.path.join(src, "levels", "1player", pack)
    skip = not_drawn(pack)
    for name in os.listdir(folder):
        if name[:2].isdigit() and int(name[:2]) in skip:
            continue
        # a solution from before the trials were kept in its header is made again
        if name.endswith(".sol") and "trials won" not in open(os.path.join(folder, name)).read():
            os.remove(os.path.join(folder, name))
    run(["./tools/levels/trundlets_levelc", os.path.join(src, "levels"), "data"], build)
    out = run(["./tools/levels/trundlets_levelsolve", "--trials", os.path.join(src, "levels"), "data", pack], build)
    results = {}
    folder = os.path.join(src, "levels", "1player", pack)
    for name in sorted(os.listdir(folder)):
        if name.endswith(".sol") and int(name[:2]) not in skip:
            text = open(os.path.join(folder, name)).read()
            m = re.search(r"# won at step (\d+) .*narrowest action window (\d+) steps; trials won (\d+) and (\d+)", text)
            if m:
                normal, wide = int(m.group(3)), int(m.group(4))
                ok = normal >= NORMAL_WINS and wide >= WIDE_WINS
                results[int(name[:2])] = (int(m.group(1)), 99 if ok else 0)
    for line in out.splitlines():
        m = re.search(r"/1player/%s/(\d\d)_\S+ .* win-step (-?\d+) narrowest-window (\d+)" % pack, line)
        if m and int(m.group(2)) < 0 and int(m.group(1)) not in skip:
            results[int(m.group(1))] = (-1, 0)
        m = re.search(r"/1player/%s/(\d\d)_\S+: won with no actions" % pack, line)
        if m and int(m.group(1)) not in skip:
            results[int(m.group(1))] = (-2, 0)
    return results


def bump(src, pack, index):
    path = os.path.join(src, "levels", "variants.txt")
    lines = [l for l in open(path).read().splitlines()] if os.path.exists(path) else []
    old = 0
    kept = []
    for l in lines:
        w = l.split()
        if len(w) == 3 and w[0] == pack and w[1] == str(index):
            old = int(w[2])
        else:
            kept.append(l)
    header = [l for l in kept if l.startswith("#")]
    body = sorted(l for l in kept if not l.startswith("#") and l.strip())
    body.append("%s %d %d" % (pack, index, old + 1))
    open(path, "w").write("\n".join(header + sorted(body)) + "\n")
    return old + 1


def main():
    src, build, pack = sys.argv[1], sys.argv[2], sys.argv[3]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 6
    gen = [sys.executable, os.path.join(src, "tools", "levels", "shaped.py"), os.path.join(src, "levels"), pack]
    for r in range(rounds):
        run(gen, src)
        results = solve(src, build, pack)
        bad = [i for i, (win, window) in sorted(results.items()) if win < 0 or window < MIN_WINDOW]
        print("round %d: %d levels, redrawn %s" % (r + 1, len(results), bad))
        if not bad:
            break
        for i in bad:
            bump(src, pack, i)
    # clocks fitted to the solutions, then solved once more (twice: a level
    # drawn afresh in the last round has its first solution only then)
    for _ in range(2):
        run(gen, src)
        results = solve(src, build, pack)
    bad = [i for i, (win, window) in sorted(results.items()) if win < 0 or window < MIN_WINDOW]
    print("final: %d levels, still short of room: %s" % (len(results), bad))
    return 0 if not bad else 1


if __name__ == "__main__":
    sys.exit(main())
