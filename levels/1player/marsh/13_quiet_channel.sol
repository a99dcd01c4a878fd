# Solution of "Quiet Channel": step action slot (action 0-7 skill, 8 nuke)
# source 546b5c748c9ffc22
# won at step 802 with 74 seconds left
76 7 0
258 5 0
350 7 0
