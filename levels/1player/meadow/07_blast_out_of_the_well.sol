# Solution of "Blast out of the well": step action slot (action 0-7 skill, 8 nuke)
# source a4135476bf30fb78
# won at step 482 with 153 seconds left; ends at step 545 with 150 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
149 2 0
