# Solution of "Last camp": step action slot (action 0-7 skill, 8 nuke)
# source 290e3accb2549c3d
# won at step 3088 with 180 seconds left; ends at step 3119 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
115 3 1
285 4 0
693 4 0
1166 7 0
1509 6 0
1567 2 1
