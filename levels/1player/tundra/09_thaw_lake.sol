# Solution of "Thaw lake": step action slot (action 0-7 skill, 8 nuke)
# source bd3c46f21e9c340d
# won at step 2880 with 132 seconds left; ends at step 2916 with 130 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
156 3 1
384 4 0
754 4 0
1331 6 0
1391 2 1
