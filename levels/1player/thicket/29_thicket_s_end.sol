# Solution of "Thicket's end": step action slot (action 0-7 skill, 8 nuke)
# source f48a608864c38cac
# won at step 2986 with 126 seconds left; ends at step 3023 with 124 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
115 3 1
376 4 0
816 6 0
1465 4 0
1529 2 1
