# Solution of "Tangled Way": step action slot (action 0-7 skill, 8 nuke)
# source b1263e9206e28cde
# won at step 1427 with 98 seconds left
50 3 0
192 7 1
368 6 1
733 5 1
838 4 1
1681 8 0
