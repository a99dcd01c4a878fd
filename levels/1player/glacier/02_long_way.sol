# Solution of "Long Way": step action slot (action 0-7 skill, 8 nuke)
# source 0eeb3fd16332cdf8
# won at step 904 with 68 seconds left
197 7 0
383 7 0
