# Solution of "Clearing": step action slot (action 0-7 skill, 8 nuke)
# source b0503334c757e586
# won at step 2554 with 151 seconds left; ends at step 2602 with 149 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
504 4 0
1119 5 0
1161 7 1
