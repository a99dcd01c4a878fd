# Solution of "Misty Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 127dd98e6eaa0488
# won at step 1221 with 110 seconds left
46 0 0
174 4 0
474 4 0
637 5 1
805 7 0
