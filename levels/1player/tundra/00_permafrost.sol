# Solution of "Permafrost": step action slot (action 0-7 skill, 8 nuke)
# source 4f89d2b4edaa1f17
# won at step 2600 with 149 seconds left; ends at step 2635 with 147 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
149 3 1
557 7 0
1016 4 0
1086 2 1
