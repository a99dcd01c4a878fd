# Solution of "Quiet Steps": step action slot (action 0-7 skill, 8 nuke)
# source 8997ee7a47a5089e
# won at step 609 with 86 seconds left
84 7 0
274 5 0
