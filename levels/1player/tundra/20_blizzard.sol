# Solution of "Blizzard": step action slot (action 0-7 skill, 8 nuke)
# source 86d64455663090cd
# won at step 3381 with 163 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
116 3 1
365 6 0
875 4 0
1294 4 0
1775 7 0
1808 2 1
