# Solution of "Down, then up": step action slot (action 0-7 skill, 8 nuke)
# source 20e005c75df41db3
# won at step 3137 with 177 seconds left; ends at step 3386 with 162 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
86 7 0
914 7 0
1535 4 0
1780 4 0
2031 4 0
