# Solution of "Down the slope": step action slot (action 0-7 skill, 8 nuke)
# source 1cca074d60189504
# won at step 454 with 95 seconds left
106 6 0
