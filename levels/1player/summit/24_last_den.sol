# Solution of "Last Den": step action slot (action 0-7 skill, 8 nuke)
# source ae3daba9d2208e11
# won at step 1811 with 75 seconds left
54 7 0
274 6 0
694 7 0
857 5 0
971 5 0
1085 4 0
