# Solution of "Moraine": step action slot (action 0-7 skill, 8 nuke)
# source 5ee4b9a46d19b2a5
# won at step 2638 with 146 seconds left; ends at step 2675 with 144 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
541 4 0
1161 7 0
1200 7 1
