# Solution of "The long floe": step action slot (action 0-7 skill, 8 nuke)
# source 1ef09494029de149
# won at step 3046 with 182 seconds left; ends at step 3362 with 164 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
120 7 0
272 7 0
907 5 0
