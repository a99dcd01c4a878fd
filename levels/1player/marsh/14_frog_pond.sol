# Solution of "Frog pond": step action slot (action 0-7 skill, 8 nuke)
# source e87a01e294904d18
# won at step 2803 with 137 seconds left; ends at step 2832 with 135 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
120 3 1
504 6 0
1245 4 0
1307 2 1
