# Solution of "Down the hole": step action slot (action 0-7 skill, 8 nuke)
# source b807af101c9c2344
# won at step 1439 with 157 seconds left; ends at step 2402 with 100 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
164 7 0
2147 8 0
