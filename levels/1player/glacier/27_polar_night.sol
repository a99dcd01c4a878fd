# Solution of "Polar night": step action slot (action 0-7 skill, 8 nuke)
# source 6ad4b96beb97a25f
# won at step 2937 with 249 seconds left; ends at step 3884 with 193 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
137 7 0
449 3 0
1125 5 3
1403 7 3
1578 5 3
1791 4 3
3516 8 0
