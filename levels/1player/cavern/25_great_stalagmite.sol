# Solution of "Great stalagmite": step action slot (action 0-7 skill, 8 nuke)
# source cd5c935a0d0bc4d0
# won at step 2954 with 308 seconds left; ends at step 4430 with 221 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
179 3 2
536 4 0
809 5 0
1201 5 0
1295 2 2
2558 0 3
2590 0 4
2622 0 5
2654 0 6
2686 0 7
4058 8 0
