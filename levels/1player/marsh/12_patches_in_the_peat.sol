# Solution of "Patches in the peat": step action slot (action 0-7 skill, 8 nuke)
# source 8de13a2a6c9d820b
# won at step 3758 with 201 seconds left; ends at step 3942 with 190 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
136 7 0
395 7 0
1389 7 0
2240 5 0
