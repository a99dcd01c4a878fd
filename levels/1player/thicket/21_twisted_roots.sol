# Solution of "Twisted roots": step action slot (action 0-7 skill, 8 nuke)
# source 6ece50ac074ce9fa
# won at step 3049 with 122 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
318 7 0
676 6 0
1260 4 0
1697 5 0
