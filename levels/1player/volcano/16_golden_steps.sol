# Solution of "Golden Steps": step action slot (action 0-7 skill, 8 nuke)
# source c840ca3716650f9c
# won at step 1215 with 50 seconds left
143 7 0
374 7 0
538 5 0
684 2 0
1467 8 0
