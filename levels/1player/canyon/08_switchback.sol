# Solution of "Switchback": step action slot (action 0-7 skill, 8 nuke)
# source 789dfd5437f7b494
# won at step 2906 with 131 seconds left; ends at step 3006 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
326 7 0
623 4 0
1042 6 0
1636 5 0
