# Solution of "Silent Lock": step action slot (action 0-7 skill, 8 nuke)
# source 2e26cb13a4a974fd
# won at step 942 with 186 seconds left
52 7 0
275 7 0
491 7 0
627 5 0
