# Solution of "Hidden Walk": step action slot (action 0-7 skill, 8 nuke)
# source 8ca5fd4d1c5b21d7
# won at step 463 with 94 seconds left
171 7 0
