# Solution of "Steep Gully": step action slot (action 0-7 skill, 8 nuke)
# source fe49d8c675b63d26
# won at step 1422 with 98 seconds left
49 7 0
277 4 0
593 7 0
802 6 0
