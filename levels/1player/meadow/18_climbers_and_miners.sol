# Solution of "Climbers and miners": step action slot (action 0-7 skill, 8 nuke)
# source addda3c208449957
# won at step 1651 with 144 seconds left; ends at step 2331 with 104 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
94 0 0
96 0 1
121 0 2
186 0 3
219 0 4
267 0 5
312 0 6
331 0 7
928 6 0
1963 8 0
