# Solution of "Burrow down": step action slot (action 0-7 skill, 8 nuke)
# source 3c12617665f54cd7
# won at step 1994 with 124 seconds left; ends at step 2058 with 121 seconds left; narrowest action window 64 steps; trials won 20 and 20 of 20
523 7 0
1062 6 0
