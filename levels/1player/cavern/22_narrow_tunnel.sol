# Solution of "Narrow Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source c25d7bdd5acc1cea
# won at step 1420 with 98 seconds left
49 3 0
103 6 1
534 7 1
713 5 1
785 4 1
1672 8 0
