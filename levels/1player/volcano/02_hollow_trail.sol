# Solution of "Hollow Trail": step action slot (action 0-7 skill, 8 nuke)
# source a92cd2e1a1674898
# won at step 1328 with 43 seconds left
116 5 0
301 5 0
465 5 0
649 7 0
