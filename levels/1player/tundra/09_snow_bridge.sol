# Solution of "Snow bridge": step action slot (action 0-7 skill, 8 nuke)
# source 0903948c3f7f130e
# won at step 2876 with 192 seconds left; ends at step 3118 with 178 seconds left; narrowest action window 11 steps; trials won 19 and 20 of 20
402 5 0
1239 7 0
1535 5 0
