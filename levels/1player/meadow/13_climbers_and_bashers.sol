# Solution of "Climbers and bashers": step action slot (action 0-7 skill, 8 nuke)
# source 3c7297d168b3ae0f
# won at step 3079 with 180 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
86 0 0
121 0 1
156 0 2
191 0 3
226 0 4
261 0 5
296 0 6
331 0 7
937 5 0
