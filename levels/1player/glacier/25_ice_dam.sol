# Solution of "Ice dam": step action slot (action 0-7 skill, 8 nuke)
# source 1d40374de277446e
# won at step 2868 with 133 seconds left; ends at step 2933 with 129 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
139 3 2
904 4 0
966 2 2
1006 7 1
