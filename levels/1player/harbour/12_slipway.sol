# Solution of "Slipway": step action slot (action 0-7 skill, 8 nuke)
# source 8e12736cf068ac5a
# won at step 4280 with 290 seconds left; ends at step 4981 with 249 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
293 6 0
1518 5 1
3114 4 2
