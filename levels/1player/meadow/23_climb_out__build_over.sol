# Solution of "Climb out, build over": step action slot (action 0-7 skill, 8 nuke)
# source 783a0e5e0633ca99
# won at step 2159 with 115 seconds left; ends at step 2206 with 112 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
59 0 0
709 4 0
797 7 1
