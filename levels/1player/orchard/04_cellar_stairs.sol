# Solution of "Cellar stairs": step action slot (action 0-7 skill, 8 nuke)
# source 71ee21c9708fa20f
# won at step 1991 with 244 seconds left; ends at step 3469 with 158 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
99 7 0
339 7 0
3101 8 0
