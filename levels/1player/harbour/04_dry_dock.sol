# Solution of "Dry dock": step action slot (action 0-7 skill, 8 nuke)
# source 437e8f0136fc29a5
# won at step 1911 with 129 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
46 3 0
556 7 1
1085 7 1
2229 8 0
