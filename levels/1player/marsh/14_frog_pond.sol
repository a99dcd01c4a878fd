# Solution of "Frog pond": step action slot (action 0-7 skill, 8 nuke)
# source b2e9c5a5f4cf227d
# won at step 2803 with 137 seconds left; ends at step 2832 with 135 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
120 3 1
504 6 0
1245 4 0
1307 2 1
