# Solution of "Col and couloir": step action slot (action 0-7 skill, 8 nuke)
# source d24431d9534fc3be
# won at step 3566 with 152 seconds left; ends at step 3656 with 147 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
123 3 1
239 7 0
394 4 0
727 7 0
882 4 0
1215 7 0
1358 4 0
1618 4 0
1887 4 0
2085 2 1
