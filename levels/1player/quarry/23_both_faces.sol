# Solution of "Both faces": step action slot (action 0-7 skill, 8 nuke)
# source ce9703e1b47c20f7
# won at step 1219 with 110 seconds left; ends at step 1422 with 98 seconds left; narrowest action window 10 steps; trials won 19 and 20 of 20
251 6 0
282 5 1
616 4 1
831 7 0
