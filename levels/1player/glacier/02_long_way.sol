# Solution of "Long Way": step action slot (action 0-7 skill, 8 nuke)
# source 51f5fc2c6ab37e57
# won at step 643 with 84 seconds left
197 7 0
