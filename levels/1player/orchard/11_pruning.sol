# Solution of "Pruning": step action slot (action 0-7 skill, 8 nuke)
# source 2457f55d6d6deb46
# won at step 2741 with 140 seconds left; ends at step 2807 with 136 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
248 6 0
916 7 0
1249 6 0
1816 5 0
