# Solution of "Hold them, bridge it": step action slot (action 0-7 skill, 8 nuke)
# source ab6b0b38eee1223e
# won at step 2128 with 116 seconds left; ends at step 2175 with 114 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
109 3 1
671 4 0
733 2 1
