# Solution of "Quiet Climb": step action slot (action 0-7 skill, 8 nuke)
# source ba49828f409f9806
# won at step 1129 with 55 seconds left
43 0 0
175 4 0
299 5 1
476 7 0
672 5 0
