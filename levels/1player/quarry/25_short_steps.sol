# Solution of "Short Steps": step action slot (action 0-7 skill, 8 nuke)
# source 6799b5b180bc8493
# won at step 889 with 69 seconds left
62 2 0
458 7 1
