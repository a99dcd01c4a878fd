# Solution of "Bashers and builders": step action slot (action 0-7 skill, 8 nuke)
# source 40407feb193e1caf
# won at step 2285 with 107 seconds left; ends at step 2376 with 102 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
453 4 0
1089 5 0
