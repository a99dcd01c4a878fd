# Solution of "Rope walk": step action slot (action 0-7 skill, 8 nuke)
# source 9ff43cab68771fc2
# won at step 2541 with 152 seconds left; ends at step 2570 with 150 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
120 3 1
340 4 0
704 4 0
1020 4 0
1083 2 1
