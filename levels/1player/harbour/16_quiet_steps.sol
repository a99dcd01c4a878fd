# Solution of "Quiet Steps": step action slot (action 0-7 skill, 8 nuke)
# source 9d1936398d3a1be3
# won at step 849 with 72 seconds left
84 7 0
274 5 0
334 4 0
