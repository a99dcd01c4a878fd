# Solution of "Twin Steps": step action slot (action 0-7 skill, 8 nuke)
# source 200e923eb913bd5c
# won at step 697 with 81 seconds left
42 0 0
160 4 0
346 5 1
467 7 0
