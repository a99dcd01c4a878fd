# Solution of "Dry dock": step action slot (action 0-7 skill, 8 nuke)
# source 17985c23deb30b5a
# won at step 1911 with 189 seconds left; ends at step 2597 with 149 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
46 3 0
556 7 1
1085 7 1
2229 8 0
