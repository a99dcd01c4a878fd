# Solution of "Moored alongside": step action slot (action 0-7 skill, 8 nuke)
# source 245da79d7a7a1d3c
# won at step 2019 with 123 seconds left; ends at step 2076 with 119 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
423 3 1
440 4 0
623 2 1
