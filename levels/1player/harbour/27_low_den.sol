# Solution of "Low Den": step action slot (action 0-7 skill, 8 nuke)
# source fdacf27b4733cd5c
# won at step 1270 with 107 seconds left
49 3 0
210 2 1
823 5 2
1639 8 0
