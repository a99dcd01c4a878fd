# Solution of "Sett": step action slot (action 0-7 skill, 8 nuke)
# source 98335c5d7c503d4a
# won at step 474 with 94 seconds left
45 0 0
80 0 1
115 0 2
150 0 3
161 5 0
185 0 4
220 0 5
255 0 6
290 0 7
325 0 8
360 0 9
