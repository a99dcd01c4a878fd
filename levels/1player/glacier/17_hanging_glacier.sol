# Solution of "Hanging glacier": step action slot (action 0-7 skill, 8 nuke)
# source 64d0f24149cc3071
# won at step 2980 with 186 seconds left; ends at step 3050 with 182 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
746 6 0
1849 5 0
2294 4 0
