# Solution of "Twin vents": step action slot (action 0-7 skill, 8 nuke)
# source 1b118dc6d9ec0644
# won at step 3000 with 185 seconds left; ends at step 3306 with 167 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
92 7 0
120 7 1
951 4 0
