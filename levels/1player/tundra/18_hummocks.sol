# Solution of "Hummocks": step action slot (action 0-7 skill, 8 nuke)
# source 5aa079b72962f6e0
# won at step 1327 with 224 seconds left; ends at step 2700 with 143 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
205 5 0
296 7 3
448 7 3
580 5 0
700 5 3
2332 8 0
