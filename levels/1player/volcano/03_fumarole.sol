# Solution of "Fumarole": step action slot (action 0-7 skill, 8 nuke)
# source 804130736ce936bb
# won at step 3500 with 156 seconds left; ends at step 3525 with 154 seconds left; narrowest action window 36 steps; trials won 19 and 20 of 20
105 3 1
331 7 0
669 6 0
734 2 1
1754 2 2
2155 6 0
