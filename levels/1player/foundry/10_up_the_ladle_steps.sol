# Solution of "Up the ladle steps": step action slot (action 0-7 skill, 8 nuke)
# source 216cc7ee4bb3799f
# won at step 2603 with 208 seconds left; ends at step 3239 with 171 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
623 4 0
986 4 0
1355 4 0
