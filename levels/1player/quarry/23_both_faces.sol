# Solution of "Both faces": step action slot (action 0-7 skill, 8 nuke)
# source 939d51326256b6ca
# won at step 1219 with 50 seconds left; narrowest action window 10 steps; trials won 19 and 20 of 20
251 6 0
282 5 1
616 4 1
831 7 0
