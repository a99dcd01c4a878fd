# Solution of "Magma chamber": step action slot (action 0-7 skill, 8 nuke)
# source 5341f7841575f70e
# won at step 3026 with 124 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
395 4 0
928 6 0
1552 7 0
1612 7 1
