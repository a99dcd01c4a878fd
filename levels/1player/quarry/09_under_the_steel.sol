# Solution of "Under the steel": step action slot (action 0-7 skill, 8 nuke)
# source 3ab7384f1a4fc11e
# won at step 1395 with 160 seconds left; ends at step 2017 with 123 seconds left; narrowest action window 46 steps; trials won 20 and 20 of 20
91 7 0
239 6 0
