# Solution of "Dense": step action slot (action 0-7 skill, 8 nuke)
# source 385276fdf6ea862b
# won at step 2134 with 116 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
47 3 0
651 7 1
1133 6 1
2499 8 0
