# Solution of "Sled track": step action slot (action 0-7 skill, 8 nuke)
# source 51a6ab36c894b9c3
# won at step 2549 with 152 seconds left; ends at step 2692 with 143 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
190 6 0
734 4 0
1130 7 0
1530 2 1
1878 5 0
