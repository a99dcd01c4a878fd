# Solution of "Charging floor": step action slot (action 0-7 skill, 8 nuke)
# source ca4e0b3e28fe286e
# won at step 2936 with 309 seconds left; ends at step 4392 with 223 seconds left; narrowest action window 34 steps; trials won 20 and 20 of 20
60 1 0
77 0 0
78 0 1
79 1 1
146 1 2
163 0 2
189 1 3
206 0 3
232 1 4
249 0 4
583 5 0
4023 8 0
