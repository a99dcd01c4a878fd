# Solution of "Blue ice": step action slot (action 0-7 skill, 8 nuke)
# source f1ce95dba2770eb6
# won at step 2745 with 140 seconds left; ends at step 2774 with 138 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
141 3 1
526 4 0
1192 7 0
1218 2 1
