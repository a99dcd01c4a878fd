# Solution of "Pattern shop": step action slot (action 0-7 skill, 8 nuke)
# source c8e7edf0c27a6c4e
# won at step 2685 with 144 seconds left; ends at step 2757 with 139 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
242 6 0
843 4 0
1324 7 0
1679 5 0
