# Solution of "The wrong gallery": step action slot (action 0-7 skill, 8 nuke)
# source ffad93a738bd1f7c
# won at step 2810 with 256 seconds left; ends at step 3534 with 214 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
239 3 0
840 5 1
1451 7 1
3166 8 0
