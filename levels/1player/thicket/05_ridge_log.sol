# Solution of "Ridge log": step action slot (action 0-7 skill, 8 nuke)
# source 1ee5ba13a9debd13
# won at step 2825 with 195 seconds left; ends at step 3529 with 154 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
373 4 0
1603 5 1
