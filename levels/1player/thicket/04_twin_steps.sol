# Solution of "Twin Steps": step action slot (action 0-7 skill, 8 nuke)
# source 54663e8525d5e09b
# won at step 1207 with 111 seconds left
42 0 0
160 4 0
342 5 1
467 7 0
689 6 0
