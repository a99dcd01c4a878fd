# Solution of "Across the pit": step action slot (action 0-7 skill, 8 nuke)
# source 75c1a29e49440654
# won at step 554 with 89 seconds left
45 0 0
209 4 0
330 5 1
