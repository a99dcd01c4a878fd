# Solution of "Restless Climb": step action slot (action 0-7 skill, 8 nuke)
# source cb1a27f5ca7b76f6
# won at step 811 with 74 seconds left
184 6 0
668 5 0
