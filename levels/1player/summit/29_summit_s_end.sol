# Solution of "Summit's end": step action slot (action 0-7 skill, 8 nuke)
# source 6af0f77f420a1c6c
# won at step 3087 with 180 seconds left; ends at step 3123 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
301 4 0
690 4 0
1156 6 0
1547 4 0
1601 2 1
