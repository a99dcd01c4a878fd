# Solution of "Snow fox": step action slot (action 0-7 skill, 8 nuke)
# source 95a563b364133784
# won at step 3121 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
351 4 0
745 4 0
1206 7 0
1589 6 0
1653 7 1
