# Solution of "The long way round": step action slot (action 0-7 skill, 8 nuke)
# source c9d7e6d2d6f9dc5a
# won at step 3771 with 500 seconds left; ends at step 3890 with 493 seconds left; narrowest action window 55 steps; trials won 20 and 20 of 20
843 7 0
1739 5 0
2240 6 0
4110 5 0
