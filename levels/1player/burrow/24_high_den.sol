# Solution of "High den": step action slot (action 0-7 skill, 8 nuke)
# source 95063c956c4a64ac
# won at step 2082 with 239 seconds left; ends at step 3556 with 152 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
268 0 0
300 0 1
332 0 2
364 0 3
396 0 4
578 7 0
3184 8 0
