# Solution of "Deep well": step action slot (action 0-7 skill, 8 nuke)
# source b7a135d0e3f22350
# won at step 2964 with 127 seconds left; ends at step 2989 with 126 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
72 1 0
104 1 1
136 1 2
168 1 3
200 1 4
485 7 0
1018 5 0
