# Solution of "Harbour's end": step action slot (action 0-7 skill, 8 nuke)
# source b958ea92a4b0c80d
# won at step 3361 with 164 seconds left; ends at step 3394 with 162 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
115 3 1
303 4 0
646 4 0
1098 6 0
1740 5 0
1803 2 1
