# Solution of "Through the hedge": step action slot (action 0-7 skill, 8 nuke)
# source 4801829fd2f8e52f
# won at step 2190 with 113 seconds left; ends at step 2338 with 104 seconds left; narrowest action window 34 steps; trials won 20 and 20 of 20
772 5 0
