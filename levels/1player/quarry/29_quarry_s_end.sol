# Solution of "Quarry's end": step action slot (action 0-7 skill, 8 nuke)
# source 21e7b4c0641cb6d8
# won at step 3665 with 206 seconds left; ends at step 3847 with 195 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
73 0 0
444 4 0
762 4 0
1190 7 0
1567 4 0
1871 5 0
1955 7 1
