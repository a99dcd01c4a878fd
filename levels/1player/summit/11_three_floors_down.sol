# Solution of "Three floors down": step action slot (action 0-7 skill, 8 nuke)
# source 09b9ac9286e89a14
# won at step 3240 with 231 seconds left; ends at step 4110 with 180 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
520 7 0
1166 7 0
2230 7 0
2376 4 0
2625 4 0
3742 8 0
