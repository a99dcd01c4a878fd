# Solution of "Roots and branches": step action slot (action 0-7 skill, 8 nuke)
# source 8c34f0d046bd4f0e
# won at step 2045 with 241 seconds left; ends at step 3231 with 172 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
140 7 0
715 4 1
1743 4 3
2978 8 0
