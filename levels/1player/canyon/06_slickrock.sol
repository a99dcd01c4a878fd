# Solution of "Slickrock": step action slot (action 0-7 skill, 8 nuke)
# source 4173bd535311d456
# won at step 1432 with 217 seconds left; ends at step 2178 with 173 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
141 6 0
771 5 0
