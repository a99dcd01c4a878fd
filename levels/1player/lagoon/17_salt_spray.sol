# Solution of "Salt spray": step action slot (action 0-7 skill, 8 nuke)
# source b3f47b997e5595d8
# won at step 2879 with 132 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
394 4 0
864 4 0
1394 6 0
1424 7 1
