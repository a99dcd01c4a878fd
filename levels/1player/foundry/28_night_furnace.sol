# Solution of "Night furnace": step action slot (action 0-7 skill, 8 nuke)
# source c6817f14a892a5a4
# won at step 2925 with 130 seconds left; ends at step 2954 with 128 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
88 0 0
442 4 0
964 7 0
1369 4 0
1430 7 1
