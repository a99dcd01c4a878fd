# Solution of "Mind the step": step action slot (action 0-7 skill, 8 nuke)
# source 406b8cb9784c22f0
# won at step 599 with 86 seconds left
167 4 0
