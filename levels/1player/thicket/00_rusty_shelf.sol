# Solution of "Rusty Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 3777831a95659408
# won at step 619 with 145 seconds left
76 0 0
192 4 0
419 5 1
