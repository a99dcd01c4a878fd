# Solution of "Cold front": step action slot (action 0-7 skill, 8 nuke)
# source 2762e92dd674bc72
# won at step 1194 with 231 seconds left; ends at step 2350 with 163 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
117 3 1
120 7 0
272 7 0
296 7 3
443 7 3
489 5 0
1982 8 0
