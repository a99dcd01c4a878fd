# Solution of "Stone garden": step action slot (action 0-7 skill, 8 nuke)
# source b82886b5024a91a8
# won at step 2476 with 156 seconds left; ends at step 2619 with 148 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
296 7 0
601 2 1
976 6 0
1535 5 0
