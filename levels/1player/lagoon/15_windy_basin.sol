# Solution of "Windy Basin": step action slot (action 0-7 skill, 8 nuke)
# source 3d7831bcc2163903
# won at step 980 with 64 seconds left
60 2 0
326 7 1
554 7 1
718 5 1
