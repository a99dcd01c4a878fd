# Solution of "Windy Way": step action slot (action 0-7 skill, 8 nuke)
# source 4d7c2224ca6e394f
# won at step 1439 with 97 seconds left
45 0 0
239 4 0
495 4 0
666 5 1
829 7 0
1018 7 0
