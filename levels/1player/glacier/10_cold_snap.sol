# Solution of "Cold snap": step action slot (action 0-7 skill, 8 nuke)
# source d370dff041aca8e9
# won at step 2133 with 116 seconds left; ends at step 2214 with 111 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
432 7 0
840 6 0
1475 5 0
