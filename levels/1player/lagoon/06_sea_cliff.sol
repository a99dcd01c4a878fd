# Solution of "Sea cliff": step action slot (action 0-7 skill, 8 nuke)
# source fdcff978afd7f92a
# won at step 2440 with 278 seconds left; ends at step 3968 with 188 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
188 6 0
2102 4 0
3598 8 0
