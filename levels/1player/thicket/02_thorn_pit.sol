# Solution of "Thorn pit": step action slot (action 0-7 skill, 8 nuke)
# source 7929837d1155cf14
# won at step 2556 with 151 seconds left; ends at step 2601 with 149 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
516 4 0
1151 7 0
1180 7 1
