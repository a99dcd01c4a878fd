# Solution of "Flash flood": step action slot (action 0-7 skill, 8 nuke)
# source f859db52ff5b8bd8
# won at step 2891 with 132 seconds left; ends at step 2932 with 129 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
158 3 1
370 4 0
781 4 0
1400 7 0
1428 2 1
