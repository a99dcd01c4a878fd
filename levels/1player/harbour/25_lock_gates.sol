# Solution of "Lock gates": step action slot (action 0-7 skill, 8 nuke)
# source df63d6f1dc914687
# won at step 2763 with 139 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
260 6 0
923 7 0
1261 5 0
1722 6 0
