# Solution of "Islands in the pond": step action slot (action 0-7 skill, 8 nuke)
# source b3718ad8631f7b27
# won at step 2673 with 144 seconds left; ends at step 2793 with 137 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
76 0 0
386 4 0
637 4 0
1144 7 1
1994 4 3
