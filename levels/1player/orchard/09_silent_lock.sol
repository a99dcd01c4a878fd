# Solution of "Silent Lock": step action slot (action 0-7 skill, 8 nuke)
# source 2cf573198646c14d
# won at step 1402 with 99 seconds left
52 7 0
254 5 0
362 6 0
722 6 0
1077 5 0
