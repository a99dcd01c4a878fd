# Solution of "Deepest hall": step action slot (action 0-7 skill, 8 nuke)
# source 79feead6b2a2bf9a
# won at step 3003 with 125 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
363 7 0
723 6 0
1272 4 0
1550 7 0
1594 7 1
