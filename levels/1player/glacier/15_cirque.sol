# Solution of "Cirque": step action slot (action 0-7 skill, 8 nuke)
# source a3f76af2f564dcd6
# won at step 2801 with 137 seconds left; ends at step 2902 with 131 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
319 3 1
590 4 0
989 5 0
1231 2 1
