# Solution of "Powder store": step action slot (action 0-7 skill, 8 nuke)
# source 2064350cb6915b79
# won at step 1875 with 131 seconds left; ends at step 2096 with 118 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
319 2 0
787 7 1
1197 5 1
