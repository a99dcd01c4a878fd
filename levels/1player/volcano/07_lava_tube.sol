# Solution of "Lava tube": step action slot (action 0-7 skill, 8 nuke)
# source 40786d9dad721b63
# won at step 1197 with 231 seconds left; ends at step 1782 with 197 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
93 7 0
514 4 0
