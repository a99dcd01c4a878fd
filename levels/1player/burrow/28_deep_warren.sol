# Solution of "Deep warren": step action slot (action 0-7 skill, 8 nuke)
# source fad194288eb0ba2f
# won at step 4439 with 220 seconds left; ends at step 4875 with 195 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
177 7 0
768 5 0
1110 7 0
2520 5 5
2757 6 5
