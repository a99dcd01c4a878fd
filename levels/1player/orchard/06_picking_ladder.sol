# Solution of "Picking ladder": step action slot (action 0-7 skill, 8 nuke)
# source 601344b8b9b014b8
# won at step 2952 with 128 seconds left; ends at step 2986 with 126 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
276 4 0
666 4 0
1111 6 0
1920 2 1
