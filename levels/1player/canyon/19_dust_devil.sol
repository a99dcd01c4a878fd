# Solution of "Dust devil": step action slot (action 0-7 skill, 8 nuke)
# source 484246e8f6410f5d
# won at step 2521 with 153 seconds left; ends at step 2574 with 150 seconds left; narrowest action window 14 steps; trials won 19 and 20 of 20
384 4 0
943 7 0
1210 6 0
1773 5 0
