# Solution of "Butte": step action slot (action 0-7 skill, 8 nuke)
# source c3a9299dc703ee1a
# won at step 1262 with 227 seconds left; ends at step 1603 with 207 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
209 4 0
432 4 0
661 4 0
