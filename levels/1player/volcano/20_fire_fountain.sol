# Solution of "Fire fountain": step action slot (action 0-7 skill, 8 nuke)
# source 1a3e69e1dc2dd437
# won at step 3362 with 164 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
274 4 0
701 4 0
1179 6 0
1798 7 0
1845 2 1
