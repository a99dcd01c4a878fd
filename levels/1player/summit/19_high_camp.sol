# Solution of "High camp": step action slot (action 0-7 skill, 8 nuke)
# source 3e7a9e529825ec52
# won at step 3519 with 155 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
215 6 0
783 4 0
1187 6 0
2351 2 1
2714 5 0
