# Solution of "Oxbow": step action slot (action 0-7 skill, 8 nuke)
# source 2173160eeff9144e
# won at step 2552 with 151 seconds left; ends at step 2579 with 150 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
89 0 0
407 4 0
902 7 0
1079 4 0
1149 7 1
