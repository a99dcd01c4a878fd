# Solution of "Two crowds": step action slot (action 0-7 skill, 8 nuke)
# source 0296913a0daf1321
# won at step 1971 with 126 seconds left; ends at step 2060 with 120 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
403 7 0
453 4 1
738 5 2
1561 4 3
2825 8 0
