# Solution of "Over the stone wall": step action slot (action 0-7 skill, 8 nuke)
# source febe75276367c978
# won at step 1568 with 269 seconds left; ends at step 3101 with 179 seconds left; narrowest action window 32 steps; trials won 20 and 20 of 20
95 0 0
138 0 1
181 0 2
224 0 3
676 5 0
2733 8 0
