# Solution of "Burning Den": step action slot (action 0-7 skill, 8 nuke)
# source 4a824c0684d8f17e
# won at step 1128 with 115 seconds left
59 2 0
444 5 1
591 7 1
771 7 1
