# Solution of "Across the pit": step action slot (action 0-7 skill, 8 nuke)
# source eac80d6bd2f183c1
# won at step 511 with 152 seconds left
45 0 0
165 4 0
330 5 1
