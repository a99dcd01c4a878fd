# Solution of "Couloir": step action slot (action 0-7 skill, 8 nuke)
# source b4dc09d3c3331dba
# won at step 2771 with 139 seconds left; ends at step 2804 with 137 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
152 3 1
476 7 0
813 4 0
1250 4 0
1318 2 1
