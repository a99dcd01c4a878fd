# Solution of "Hollow Gap": step action slot (action 0-7 skill, 8 nuke)
# source 93ec16739a24ef65
# won at step 1803 with 76 seconds left
135 5 0
213 6 0
609 4 0
840 6 0
1252 2 0
