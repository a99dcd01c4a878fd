# Solution of "Snow bank": step action slot (action 0-7 skill, 8 nuke)
# source 13adb291c522c700
# won at step 1318 with 224 seconds left; ends at step 2471 with 156 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
90 7 0
119 3 1
256 5 0
296 7 3
578 5 3
626 5 0
2103 8 0
