# Solution of "Floaters and bashers": step action slot (action 0-7 skill, 8 nuke)
# source 16c8b2a580673e6f
# won at step 1687 with 82 seconds left; ends at step 1821 with 74 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
87 1 0
98 1 1
151 1 2
199 1 3
232 1 4
269 1 5
286 1 6
314 1 7
940 5 0
