# Solution of "Tapping hole": step action slot (action 0-7 skill, 8 nuke)
# source 7092eb812569689c
# won at step 2793 with 137 seconds left; ends at step 2828 with 135 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
391 4 0
902 7 0
1294 4 0
1356 7 1
