# Solution of "Frozen marsh": step action slot (action 0-7 skill, 8 nuke)
# source 699007ad0976019d
# won at step 2441 with 218 seconds left; ends at step 3154 with 176 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
50 3 0
307 6 1
840 7 1
1127 7 1
1457 7 1
1685 5 1
2786 8 0
