# Solution of "Quiet Steps": step action slot (action 0-7 skill, 8 nuke)
# source b3d143a5befeaaed
# won at step 670 with 142 seconds left
80 7 0
272 7 0
