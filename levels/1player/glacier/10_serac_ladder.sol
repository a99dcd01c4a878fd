# Solution of "Serac ladder": step action slot (action 0-7 skill, 8 nuke)
# source eb2d9938bd4fc079
# won at step 3131 with 177 seconds left; ends at step 3231 with 172 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
253 4 0
781 4 6
1183 4 10
