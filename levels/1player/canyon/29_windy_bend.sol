# Solution of "Windy Bend": step action slot (action 0-7 skill, 8 nuke)
# source 36859d4cfcf5a0aa
# won at step 1680 with 143 seconds left
72 0 0
221 4 0
488 4 0
806 4 0
1052 5 1
1124 5 0
