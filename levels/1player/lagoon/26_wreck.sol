# Solution of "Wreck": step action slot (action 0-7 skill, 8 nuke)
# source eda8e432ee082691
# won at step 2813 with 136 seconds left; ends at step 2842 with 134 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
119 3 1
356 4 0
808 4 0
1304 6 0
1364 2 1
