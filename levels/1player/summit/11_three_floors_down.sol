# Solution of "Three floors down": step action slot (action 0-7 skill, 8 nuke)
# source f76457696609f09d
# won at step 3611 with 269 seconds left; ends at step 4361 with 225 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
520 7 0
1166 7 0
2230 7 0
2376 4 0
2619 4 0
2868 4 0
4112 8 0
