# Solution of "Down and back through the mill": step action slot (action 0-7 skill, 8 nuke)
# source 83574d10583aad8b
# won at step 5882 with 376 seconds left; ends at step 7335 with 290 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
941 7 0
2502 4 0
4471 7 2
4695 5 2
