# Solution of "Cloud line": step action slot (action 0-7 skill, 8 nuke)
# source f2119f3bf55830ac
# won at step 2935 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
419 4 0
883 4 0
1431 7 0
1465 7 1
