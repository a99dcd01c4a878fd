# Solution of "Top of the world": step action slot (action 0-7 skill, 8 nuke)
# source a760348a1d44dfed
# won at step 3121 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
353 4 0
739 4 0
1044 4 0
1638 7 0
1654 7 1
