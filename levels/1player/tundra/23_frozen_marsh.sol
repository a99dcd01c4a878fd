# Solution of "Frozen marsh": step action slot (action 0-7 skill, 8 nuke)
# source 8016908b979a6419
# won at step 1550 with 210 seconds left; ends at step 2604 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
120 7 0
296 7 3
355 5 0
443 7 3
668 5 3
710 5 0
2236 8 0
