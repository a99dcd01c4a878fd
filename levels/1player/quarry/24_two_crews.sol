# Solution of "Two crews": step action slot (action 0-7 skill, 8 nuke)
# source 997471d4989c3db7
# won at step 1598 with 208 seconds left; ends at step 2526 with 153 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
90 7 0
112 7 1
391 4 0
873 5 1
