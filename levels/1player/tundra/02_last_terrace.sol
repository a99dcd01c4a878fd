# Solution of "Last Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 3a6d1b3df334de5e
# won at step 1271 with 47 seconds left
153 4 0
379 6 0
764 2 0
