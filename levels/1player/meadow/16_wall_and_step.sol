# Solution of "Wall and step": step action slot (action 0-7 skill, 8 nuke)
# source d5c45f6feae084b3
# won at step 633 with 84 seconds left
130 5 0
207 4 0
