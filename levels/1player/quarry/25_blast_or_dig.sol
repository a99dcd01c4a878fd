# Solution of "Blast or dig": step action slot (action 0-7 skill, 8 nuke)
# source 306f5079a826c228
# won at step 2366 with 102 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
408 7 0
889 5 0
1321 6 0
