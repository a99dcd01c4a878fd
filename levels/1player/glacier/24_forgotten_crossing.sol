# Solution of "Forgotten Crossing": step action slot (action 0-7 skill, 8 nuke)
# source f7620ec73621ca0c
# won at step 1264 with 107 seconds left
41 0 0
164 4 0
347 5 1
423 4 0
650 4 0
