# Solution of "Three chambers": step action slot (action 0-7 skill, 8 nuke)
# source 725a9e012b3717df
# won at step 4358 with 225 seconds left; ends at step 4542 with 214 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
441 7 0
2074 5 0
2581 7 0
