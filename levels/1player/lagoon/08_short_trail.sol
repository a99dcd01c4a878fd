# Solution of "Short Trail": step action slot (action 0-7 skill, 8 nuke)
# source cd0c7d726ad022c7
# won at step 1305 with 105 seconds left
73 0 0
226 4 0
356 5 1
514 7 0
721 6 0
