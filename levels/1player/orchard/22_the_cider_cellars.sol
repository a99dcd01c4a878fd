# Solution of "The cider cellars": step action slot (action 0-7 skill, 8 nuke)
# source 7c8cd0a545db8517
# won at step 5846 with 258 seconds left; ends at step 5924 with 253 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
983 7 0
2273 7 0
3065 7 0
3350 5 0
5445 4 2
