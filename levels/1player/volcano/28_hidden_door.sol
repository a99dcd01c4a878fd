# Solution of "Hidden Door": step action slot (action 0-7 skill, 8 nuke)
# source 0a3ec818bbfb0aaf
# won at step 1297 with 165 seconds left
42 0 0
192 4 0
442 4 0
641 5 1
693 6 0
1046 7 0
