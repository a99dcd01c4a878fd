# Solution of "Eruption": step action slot (action 0-7 skill, 8 nuke)
# source 2c4f8975970ce3e0
# won at step 2876 with 132 seconds left; ends at step 2911 with 130 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
60 0 0
419 4 0
926 7 0
1386 6 0
1424 7 1
