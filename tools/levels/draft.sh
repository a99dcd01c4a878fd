#!/bin/sh
# Drafts the drawn packs until the solver wins every level: each round
# regenerates, compiles and solves; a level the solver cannot win gets its
# next variant in levels/variants.txt and is drawn afresh.
#   tools/levels/draft.sh <source folder> <build folder> [rounds]
set -e
SRC=$1
BUILD=$2
ROUNDS=${3:-6}
cd "$BUILD"
for round in $(seq 1 "$ROUNDS"); do
    python3 "$SRC/tools/levels/generate.py" "$SRC/levels" > /dev/null  # the packs not yet shaped
    ./tools/levels/trundlets_levelc "$SRC/levels" data
    ./tools/levels/trundlets_levelsolve --search --update "$SRC/levels" data > /tmp/draft-solve.log 2>&1 || true
    FAILED=$(grep "win-step -1" /tmp/draft-solve.log | sed 's|.*/1player/||; s|/\([0-9][0-9]\)_.*| \1|')
    grep "levelsolve:" /tmp/draft-solve.log
    [ -z "$FAILED" ] && exit 0
    echo "$FAILED" | while read pack index; do
        index=$(expr "$index" + 0)
        old=$(grep "^$pack $index " "$SRC/levels/variants.txt" 2>/dev/null | cut -d' ' -f3)
        grep -v "^$pack $index " "$SRC/levels/variants.txt" > /tmp/variants.new 2>/dev/null || true
        echo "$pack $index $(( ${old:-0} + 1 ))" >> /tmp/variants.new
        sort /tmp/variants.new > "$SRC/levels/variants.txt"
    done
done
exit 1
