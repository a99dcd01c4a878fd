# Solution of "Sunken causeway": step action slot (action 0-7 skill, 8 nuke)
# source 57ab58e752141569
# won at step 2864 with 133 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
119 3 1
338 4 0
810 4 0
1365 7 0
1394 2 1
