# Solution of "The broken log": step action slot (action 0-7 skill, 8 nuke)
# source b374acc96f2c00ac
# won at step 2524 with 153 seconds left; ends at step 2677 with 144 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
495 3 1
557 4 0
795 2 1
951 5 0
