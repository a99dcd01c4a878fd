# Solution of "Quiet Cut": step action slot (action 0-7 skill, 8 nuke)
# source 27790fbe3b267d7a
# won at step 2454 with 97 seconds left
37 2 0
476 2 1
1189 7 2
1426 5 2
1625 7 2
