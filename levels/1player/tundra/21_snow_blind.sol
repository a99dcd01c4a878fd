# Solution of "Snow blind": step action slot (action 0-7 skill, 8 nuke)
# source 59c179040afda488
# won at step 3142 with 177 seconds left; ends at step 3171 with 175 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
118 3 1
299 7 0
587 4 0
661 2 1
938 6 0
1705 2 2
2036 5 0
