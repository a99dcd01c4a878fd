# Solution of "Moraine caves": step action slot (action 0-7 skill, 8 nuke)
# source ff329a4e013f7766
# won at step 3137 with 237 seconds left; ends at step 3892 with 193 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
203 3 0
633 7 3
1268 5 3
1639 7 3
2220 4 3
3524 8 0
