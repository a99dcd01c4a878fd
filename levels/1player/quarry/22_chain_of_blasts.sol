# Solution of "Chain of blasts": step action slot (action 0-7 skill, 8 nuke)
# source 7f07c8c3fa30ad50
# won at step 2019 with 123 seconds left; ends at step 2079 with 119 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
384 2 0
863 7 1
1293 5 1
