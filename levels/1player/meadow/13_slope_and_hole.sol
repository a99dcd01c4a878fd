# Solution of "Slope and hole": step action slot (action 0-7 skill, 8 nuke)
# source df466e4d73aef7fe
# won at step 927 with 187 seconds left
154 6 0
676 7 0
