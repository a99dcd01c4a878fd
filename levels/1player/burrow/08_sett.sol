# Solution of "Sett": step action slot (action 0-7 skill, 8 nuke)
# source f07cf657cb85a580
# won at step 489 with 93 seconds left
45 0 0
80 0 1
115 0 2
150 0 3
176 5 0
185 0 4
220 0 5
255 0 6
290 0 7
325 0 8
360 0 9
