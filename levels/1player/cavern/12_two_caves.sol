# Solution of "Two caves": step action slot (action 0-7 skill, 8 nuke)
# source 3fcc34401ca912c0
# won at step 2347 with 164 seconds left; ends at step 2602 with 149 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
222 7 0
849 6 1
1200 5 0
