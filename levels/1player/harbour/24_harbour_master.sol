# Solution of "Harbour master": step action slot (action 0-7 skill, 8 nuke)
# source 51a112ff97a12ffa
# won at step 2803 with 137 seconds left; ends at step 2838 with 135 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
388 4 0
764 4 0
1317 6 0
1377 7 1
