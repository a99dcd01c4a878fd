# Solution of "Ice dam": step action slot (action 0-7 skill, 8 nuke)
# source 36c97783eb54921a
# won at step 2870 with 133 seconds left; ends at step 2935 with 129 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
141 3 2
906 4 0
968 2 2
1008 7 1
