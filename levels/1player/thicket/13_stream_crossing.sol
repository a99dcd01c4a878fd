# Solution of "Stream crossing": step action slot (action 0-7 skill, 8 nuke)
# source a49565193dad54ec
# won at step 2560 with 151 seconds left; ends at step 2589 with 149 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
119 3 1
340 4 0
712 4 0
1033 4 0
1095 2 1
