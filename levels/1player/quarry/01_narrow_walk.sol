# Solution of "Narrow Walk": step action slot (action 0-7 skill, 8 nuke)
# source 5c889f925293ca62
# won at step 771 with 76 seconds left
209 7 0
410 7 0
