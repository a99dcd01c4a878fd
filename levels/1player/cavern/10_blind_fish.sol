# Solution of "Blind fish": step action slot (action 0-7 skill, 8 nuke)
# source 4a5a1f59d4ff6c31
# won at step 2818 with 136 seconds left; ends at step 2854 with 134 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
158 3 1
372 4 0
882 7 0
1262 6 0
1345 2 1
