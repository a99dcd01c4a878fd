# Solution of "Sea cave": step action slot (action 0-7 skill, 8 nuke)
# source f9df526c5e8d747c
# won at step 1755 with 138 seconds left; ends at step 2257 with 109 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
72 7 0
311 3 0
765 5 1
1889 8 0
