# Solution of "Against the arrows": step action slot (action 0-7 skill, 8 nuke)
# source 79d0f1d10ef85c74
# won at step 447 with 155 seconds left
93 6 0
