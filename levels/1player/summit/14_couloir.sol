# Solution of "Couloir": step action slot (action 0-7 skill, 8 nuke)
# source 26764e8c5963a70c
# won at step 2726 with 141 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
116 3 1
438 7 0
779 4 0
1215 4 0
1284 2 1
