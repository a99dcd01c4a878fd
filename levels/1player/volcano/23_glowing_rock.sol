# Solution of "Glowing rock": step action slot (action 0-7 skill, 8 nuke)
# source ecb3de7ee0156094
# won at step 3026 with 124 seconds left; ends at step 3061 with 122 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
60 0 0
395 4 0
839 6 0
1518 4 0
1596 7 1
