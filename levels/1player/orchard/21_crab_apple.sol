# Solution of "Crab apple": step action slot (action 0-7 skill, 8 nuke)
# source 01cfed56874d211f
# won at step 2981 with 126 seconds left; ends at step 3008 with 125 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
87 0 0
464 4 0
940 4 0
1436 6 0
1496 7 1
