# Solution of "Summit push": step action slot (action 0-7 skill, 8 nuke)
# source 724012e6fe5684f8
# won at step 3101 with 179 seconds left; ends at step 3164 with 175 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
199 4 0
475 4 0
728 4 0
981 4 0
1234 4 0
1487 4 0
1755 4 0
1956 2 1
