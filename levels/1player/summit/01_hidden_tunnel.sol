# Solution of "Hidden Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 53a329770c4c14fc
# won at step 1442 with 97 seconds left
200 6 0
627 6 0
1120 4 0
