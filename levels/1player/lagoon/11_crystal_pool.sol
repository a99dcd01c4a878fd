# Solution of "Crystal pool": step action slot (action 0-7 skill, 8 nuke)
# source 65ca32ea1fc633fe
# won at step 3234 with 171 seconds left; ends at step 3286 with 168 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
122 3 1
286 4 0
672 6 0
728 2 1
1646 2 2
2088 5 0
