# Solution of "Sluggish stream": step action slot (action 0-7 skill, 8 nuke)
# source 270afb34bc75b467
# won at step 3243 with 171 seconds left; ends at step 3277 with 169 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
308 6 0
867 4 0
1227 4 0
1680 6 0
1731 2 1
