# Solution of "Down through the peat": step action slot (action 0-7 skill, 8 nuke)
# source 7dc9ddbb4fb7f5f1
# won at step 737 with 138 seconds left; ends at step 1706 with 81 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
145 7 0
1451 8 0
