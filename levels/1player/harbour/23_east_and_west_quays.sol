# Solution of "East and west quays": step action slot (action 0-7 skill, 8 nuke)
# source e5f1d6ff8952f1c2
# won at step 1240 with 109 seconds left; ends at step 1334 with 103 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
59 0 0
309 7 1
365 4 0
396 7 2
575 5 1
