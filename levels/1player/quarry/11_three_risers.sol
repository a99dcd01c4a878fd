# Solution of "Three risers": step action slot (action 0-7 skill, 8 nuke)
# source f623823aaa02981d
# won at step 1171 with 113 seconds left; ends at step 1454 with 96 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
137 4 0
382 4 0
634 4 0
