# Solution of "Four bands": step action slot (action 0-7 skill, 8 nuke)
# source 4a4be9e5b2d0b2ed
# won at step 1844 with 133 seconds left; ends at step 1947 with 127 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 4 0
366 4 0
599 4 0
838 4 0
