# Solution of "Polar night": step action slot (action 0-7 skill, 8 nuke)
# source 4fecfbe82fc1b3d5
# won at step 2815 with 136 seconds left; ends at step 2851 with 134 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
143 3 1
472 7 0
827 4 0
1312 6 0
1356 2 1
