# Solution of "Thorn pit": step action slot (action 0-7 skill, 8 nuke)
# source fd4b748eb3f2fc42
# won at step 2577 with 150 seconds left; ends at step 2614 with 148 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
60 0 0
514 4 0
1151 7 0
1187 7 1
