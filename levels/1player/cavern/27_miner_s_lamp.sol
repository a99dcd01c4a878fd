# Solution of "Miner's lamp": step action slot (action 0-7 skill, 8 nuke)
# source c338a3a8baa2644b
# won at step 4363 with 225 seconds left; ends at step 4388 with 223 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
106 3 1
254 6 0
899 7 0
1188 4 0
1257 2 1
2373 2 2
2722 5 0
