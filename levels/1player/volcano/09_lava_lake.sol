# Solution of "Lava lake": step action slot (action 0-7 skill, 8 nuke)
# source cff0c2a5049a1722
# won at step 2796 with 137 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
122 3 1
346 4 0
710 4 0
1295 6 0
1355 2 1
