# Solution of "Magma chamber": step action slot (action 0-7 skill, 8 nuke)
# source 6d38fa8b4f230fa5
# won at step 3066 with 181 seconds left; ends at step 3101 with 179 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
89 0 0
429 4 0
964 6 0
1585 7 0
1645 7 1
