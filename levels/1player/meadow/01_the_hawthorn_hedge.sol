# Solution of "The hawthorn hedge": step action slot (action 0-7 skill, 8 nuke)
# source 48e31ac70242da3b
# won at step 1259 with 108 seconds left; ends at step 1387 with 100 seconds left; narrowest action window 28 steps; trials won 20 and 20 of 20
216 5 0
