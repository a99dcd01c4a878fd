# Solution of "Rusty Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source a496687092f6fdfc
# won at step 1103 with 117 seconds left
205 6 0
587 2 0
