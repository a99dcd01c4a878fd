# Solution of "Steep Trail": step action slot (action 0-7 skill, 8 nuke)
# source f7ca17b60b543bc4
# won at step 623 with 145 seconds left
76 7 0
269 5 0
