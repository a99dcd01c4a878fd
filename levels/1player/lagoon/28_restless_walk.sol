# Solution of "Restless Walk": step action slot (action 0-7 skill, 8 nuke)
# source 5acfe415fa55ba2d
# won at step 1629 with 86 seconds left
46 7 0
279 5 0
395 4 0
700 7 0
