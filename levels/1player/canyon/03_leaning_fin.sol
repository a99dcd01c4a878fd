# Solution of "Leaning fin": step action slot (action 0-7 skill, 8 nuke)
# source 1558dfd7ea0505de
# won at step 1056 with 179 seconds left; ends at step 1404 with 159 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
317 5 0
