# Solution of "Long night": step action slot (action 0-7 skill, 8 nuke)
# source ec6809b8b75fc4da
# won at step 2965 with 127 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
106 3 1
451 7 0
824 6 0
1457 4 0
1517 2 1
