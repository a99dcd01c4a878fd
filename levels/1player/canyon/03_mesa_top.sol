# Solution of "Mesa top": step action slot (action 0-7 skill, 8 nuke)
# source 47efaf9e4a149739
# won at step 2578 with 150 seconds left; ends at step 2615 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
524 4 0
1131 6 0
1180 7 1
