# Solution of "Burning Den": step action slot (action 0-7 skill, 8 nuke)
# source 0f9f068b39c3c9ff
# won at step 990 with 63 seconds left
59 2 0
450 5 1
597 7 1
