# Solution of "Quiet Channel": step action slot (action 0-7 skill, 8 nuke)
# source 9a94268307622dcd
# won at step 1151 with 114 seconds left
76 7 0
258 5 0
350 7 0
564 6 0
