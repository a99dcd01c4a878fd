# Solution of "Echo wall": step action slot (action 0-7 skill, 8 nuke)
# source d277e190e9674ec4
# won at step 2529 with 153 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
520 4 0
1087 4 0
1149 7 1
