# Solution of "Short Trail": step action slot (action 0-7 skill, 8 nuke)
# source 16108e13263a125a
# won at step 911 with 128 seconds left
73 0 0
203 4 0
356 5 1
459 5 0
558 7 0
