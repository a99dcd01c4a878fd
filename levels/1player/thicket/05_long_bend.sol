# Solution of "Long Bend": step action slot (action 0-7 skill, 8 nuke)
# source 23fdac557a4fdfa8
# won at step 447 with 95 seconds left
125 4 0
