# Solution of "Tundra's end": step action slot (action 0-7 skill, 8 nuke)
# source 170fc9803dfcbd48
# won at step 3151 with 176 seconds left; ends at step 3179 with 175 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
329 4 0
735 6 0
1362 7 0
1661 4 0
1723 7 1
