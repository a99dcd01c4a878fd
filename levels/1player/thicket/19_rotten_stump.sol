# Solution of "Rotten stump": step action slot (action 0-7 skill, 8 nuke)
# source 2c2df07f175dc276
# won at step 2036 with 182 seconds left; ends at step 2877 with 132 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
320 6 0
979 4 0
1528 7 0
