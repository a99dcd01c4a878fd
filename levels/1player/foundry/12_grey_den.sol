# Solution of "Grey Den": step action slot (action 0-7 skill, 8 nuke)
# source 9a1ec489377a4025
# won at step 1391 with 100 seconds left
43 0 0
211 4 0
344 5 1
748 4 0
1002 7 0
