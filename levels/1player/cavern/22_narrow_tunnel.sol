# Solution of "Narrow Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 35bbe49928b0bf82
# won at step 2135 with 56 seconds left
49 3 0
126 6 1
547 4 1
815 2 1
1046 2 2
2400 8 0
