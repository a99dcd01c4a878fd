# Solution of "Conch": step action slot (action 0-7 skill, 8 nuke)
# source 8402455b019bf081
# won at step 3023 with 124 seconds left; ends at step 3050 with 122 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
105 3 1
295 6 0
863 4 0
923 2 1
1814 2 2
2165 6 0
