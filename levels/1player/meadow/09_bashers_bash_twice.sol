# Solution of "Bashers bash twice": step action slot (action 0-7 skill, 8 nuke)
# source 49e91aef49d8649b
# won at step 2195 with 112 seconds left; ends at step 2293 with 107 seconds left; narrowest action window 19 steps; trials won 20 and 19 of 20
465 5 0
899 5 0
