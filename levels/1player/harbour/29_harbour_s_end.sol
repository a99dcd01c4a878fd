# Solution of "Harbour's end": step action slot (action 0-7 skill, 8 nuke)
# source 785505bc7f939754
# won at step 3360 with 164 seconds left; ends at step 3393 with 162 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
114 3 1
302 4 0
645 4 0
1097 6 0
1739 5 0
1802 2 1
