# Solution of "Silent Den": step action slot (action 0-7 skill, 8 nuke)
# source 161c7aa56bb43852
# won at step 572 with 88 seconds left
73 7 0
312 7 0
