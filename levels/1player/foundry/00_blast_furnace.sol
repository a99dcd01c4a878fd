# Solution of "Blast furnace": step action slot (action 0-7 skill, 8 nuke)
# source 72292b3dcbb02259
# won at step 2588 with 149 seconds left; ends at step 2630 with 147 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
148 3 1
466 4 0
1146 7 0
1181 2 1
