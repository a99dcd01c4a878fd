# Solution of "Misty Den": step action slot (action 0-7 skill, 8 nuke)
# source afa48e3d42393444
# won at step 1083 with 58 seconds left
48 3 0
234 7 1
408 6 1
903 5 1
1345 8 0
