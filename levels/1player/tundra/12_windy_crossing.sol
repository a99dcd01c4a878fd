# Solution of "Windy Crossing": step action slot (action 0-7 skill, 8 nuke)
# source ff234d22313be678
# won at step 1632 with 86 seconds left
37 2 0
422 4 1
749 7 1
955 6 1
1305 5 1
