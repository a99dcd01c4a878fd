# Solution of "Last outpost": step action slot (action 0-7 skill, 8 nuke)
# source 49d71486e0087857
# won at step 3263 with 170 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
347 6 0
912 4 0
1326 4 0
1806 7 0
1845 7 1
