# Solution of "Long Den": step action slot (action 0-7 skill, 8 nuke)
# source ccfe05ac3e0eda20
# won at step 1018 with 122 seconds left
146 6 0
580 5 0
648 4 0
