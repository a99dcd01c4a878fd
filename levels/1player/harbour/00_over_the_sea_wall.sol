# Solution of "Over the sea wall": step action slot (action 0-7 skill, 8 nuke)
# source dea26fd5f7fa43f0
# won at step 1241 with 229 seconds left; ends at step 2626 with 147 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
583 4 0
2343 8 0
