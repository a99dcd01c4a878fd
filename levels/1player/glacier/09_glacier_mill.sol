# Solution of "Glacier mill": step action slot (action 0-7 skill, 8 nuke)
# source 7e5c3dee1ba8b311
# won at step 2595 with 149 seconds left; ends at step 2629 with 147 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
89 0 0
542 4 0
1133 6 0
1193 7 1
