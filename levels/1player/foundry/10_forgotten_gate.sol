# Solution of "Forgotten Gate": step action slot (action 0-7 skill, 8 nuke)
# source d4e7a766f73e4c14
# won at step 2028 with 122 seconds left
37 2 0
486 5 1
630 2 1
1074 5 2
