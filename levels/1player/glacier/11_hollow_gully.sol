# Solution of "Hollow Gully": step action slot (action 0-7 skill, 8 nuke)
# source c97a3b6ca7d9ae56
# won at step 949 with 186 seconds left
139 6 0
554 6 0
