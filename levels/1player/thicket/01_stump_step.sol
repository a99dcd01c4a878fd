# Solution of "Stump step": step action slot (action 0-7 skill, 8 nuke)
# source 8324f007cb311358
# won at step 620 with 145 seconds left; ends at step 1577 with 89 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
291 4 0
1290 8 0
