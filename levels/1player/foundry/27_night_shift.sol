# Solution of "Night shift": step action slot (action 0-7 skill, 8 nuke)
# source 9a2ddeae9207af38
# won at step 1970 with 246 seconds left; ends at step 3429 with 160 seconds left; narrowest action window 35 steps; trials won 20 and 20 of 20
71 0 0
73 1 1
147 0 2
185 1 3
223 0 4
261 1 5
422 5 0
3061 8 0
