# Solution of "Quiet Drop": step action slot (action 0-7 skill, 8 nuke)
# source f693a44331e6bb1a
# won at step 697 with 141 seconds left
49 3 0
160 7 1
332 5 1
1003 8 0
