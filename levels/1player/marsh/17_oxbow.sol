# Solution of "Oxbow": step action slot (action 0-7 skill, 8 nuke)
# source 5128b885d0d01303
# won at step 2510 with 154 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
373 4 0
867 7 0
1045 4 0
1116 7 1
