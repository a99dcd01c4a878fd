# Solution of "Restless Drop": step action slot (action 0-7 skill, 8 nuke)
# source 26c3d62bb5ec8fb9
# won at step 915 with 128 seconds left
51 3 0
210 6 1
664 4 1
1240 8 0
