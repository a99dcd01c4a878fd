# Solution of "Bramble gate": step action slot (action 0-7 skill, 8 nuke)
# source cd5b02801cef0a0d
# won at step 2677 with 144 seconds left; ends at step 2715 with 142 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
109 3 1
473 4 0
1122 5 0
1162 2 1
