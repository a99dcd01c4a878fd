# Solution of "Picking ladder": step action slot (action 0-7 skill, 8 nuke)
# source c1a3ff9a34618654
# won at step 2949 with 128 seconds left; ends at step 2983 with 126 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
273 4 0
663 4 0
1108 6 0
1917 2 1
