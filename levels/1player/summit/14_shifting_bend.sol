# Solution of "Shifting Bend": step action slot (action 0-7 skill, 8 nuke)
# source 1736e778cb3614a3
# won at step 1342 with 43 seconds left
210 5 0
342 7 0
561 7 0
745 5 0
797 4 0
