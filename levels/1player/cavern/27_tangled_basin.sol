# Solution of "Tangled Basin": step action slot (action 0-7 skill, 8 nuke)
# source e0d2883c899404a1
# won at step 1642 with 85 seconds left
43 0 0
264 4 0
537 4 0
683 5 1
840 7 0
992 6 0
