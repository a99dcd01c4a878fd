# Solution of "Sunken Terrace": step action slot (action 0-7 skill, 8 nuke)
# source cb994ab3c8304260
# won at step 874 with 130 seconds left
108 6 0
472 6 0
