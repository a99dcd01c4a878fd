# Solution of "Miner's lamp": step action slot (action 0-7 skill, 8 nuke)
# source d7cbcb6d2fd2c1a5
# won at step 4365 with 225 seconds left; ends at step 4390 with 223 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
108 3 1
256 6 0
901 7 0
1190 4 0
1259 2 1
2375 2 2
2724 5 0
