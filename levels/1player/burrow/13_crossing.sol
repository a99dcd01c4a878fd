# Solution of "Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 210176010ffcec05
# won at step 977 with 124 seconds left
74 0 0
207 4 0
459 4 0
674 5 1
