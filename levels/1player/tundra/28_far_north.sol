# Solution of "Far north": step action slot (action 0-7 skill, 8 nuke)
# source bd3ae393de68b7dd
# won at step 3554 with 153 seconds left; ends at step 3587 with 151 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
191 3 2
588 4 0
995 4 0
1384 6 0
1912 4 0
1974 2 2
2020 5 1
