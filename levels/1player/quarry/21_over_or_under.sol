# Solution of "Over or under": step action slot (action 0-7 skill, 8 nuke)
# source 8cb8c947c5d5d89a
# won at step 2177 with 114 seconds left; ends at step 2257 with 109 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
374 7 0
829 7 0
956 4 0
1417 5 0
