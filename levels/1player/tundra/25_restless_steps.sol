# Solution of "Restless Steps": step action slot (action 0-7 skill, 8 nuke)
# source 5446afd9c2aa4b1a
# won at step 1378 with 41 seconds left
47 7 0
346 7 0
496 5 0
627 6 0
941 5 0
