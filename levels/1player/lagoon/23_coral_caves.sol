# Solution of "Coral caves": step action slot (action 0-7 skill, 8 nuke)
# source d1f3a6e6ca0b160c
# won at step 3720 with 323 seconds left; ends at step 4581 with 272 seconds left; narrowest action window 93 steps; trials won 20 and 20 of 20
437 7 0
704 7 1
1127 7 0
1402 7 1
1675 7 0
1942 7 1
2565 7 0
2840 7 1
4332 8 0
