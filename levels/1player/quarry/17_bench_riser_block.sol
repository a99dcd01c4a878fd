# Solution of "Bench, riser, block": step action slot (action 0-7 skill, 8 nuke)
# source c34134f7166f6854
# won at step 2382 with 161 seconds left; ends at step 2504 with 154 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
86 7 0
369 4 0
614 4 0
864 5 0
