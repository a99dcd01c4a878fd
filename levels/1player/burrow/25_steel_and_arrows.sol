# Solution of "Steel and arrows": step action slot (action 0-7 skill, 8 nuke)
# source fa621d5abddfa58d
# won at step 2600 with 149 seconds left; ends at step 2700 with 143 seconds left; narrowest action window 74 steps; trials won 20 and 20 of 20
518 7 0
999 6 0
