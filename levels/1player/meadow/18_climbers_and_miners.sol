# Solution of "Climbers and miners": step action slot (action 0-7 skill, 8 nuke)
# source 026ecb1326080702
# won at step 1651 with 84 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
86 0 0
121 0 1
156 0 2
191 0 3
226 0 4
261 0 5
296 0 6
331 0 7
928 6 0
1963 8 0
