# Solution of "Steel door": step action slot (action 0-7 skill, 8 nuke)
# source b5d6ec685243ca82
# won at step 2401 with 100 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
519 7 0
994 5 0
