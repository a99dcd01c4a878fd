# Solution of "Capstan": step action slot (action 0-7 skill, 8 nuke)
# source df5205fc7686afdf
# won at step 2228 with 111 seconds left; ends at step 2300 with 106 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
282 4 0
628 4 0
946 4 0
1492 5 0
