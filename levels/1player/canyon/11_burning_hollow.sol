# Solution of "Burning Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 629fce12dbb18dfc
# won at step 1241 with 109 seconds left
74 0 0
223 4 0
514 4 0
696 5 1
797 7 0
