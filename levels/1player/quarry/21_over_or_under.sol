# Solution of "Over or under": step action slot (action 0-7 skill, 8 nuke)
# source e02f7ee9ceb9b65b
# won at step 2547 with 152 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
374 7 0
813 7 0
939 4 0
1400 5 0
