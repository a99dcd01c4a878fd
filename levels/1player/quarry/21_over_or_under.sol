# Solution of "Over or under": step action slot (action 0-7 skill, 8 nuke)
# source a78332ed30045c6c
# won at step 2176 with 114 seconds left; ends at step 2256 with 109 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
373 7 0
828 7 0
955 4 0
1416 5 0
